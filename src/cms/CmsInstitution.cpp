/*
 * Keeps the organisation's four values in CMS.opt and lets the user edit them in a small dialog.
 * The dialog fills its boxes from read, and on saving passes their text through problem and then
 * write. One order, that is name, bank and branch, account, holder, runs through the field table,
 * the aggregate initialisers and the boxes, and nothing but position ties them together.
 */
#include "cms/CmsInstitution.h"

#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/OptionFolder.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace CmsInstitution {
namespace {

const SettingsLayout kCmsOpt = {
    {"name", "", WholeLine}, {"bankBranch", "", WholeLine}, {"account", "", WholeLine}, {"holder", "", WholeLine}};

struct Field {
    const char* caption;
    int width;
    QString cms::Gw83Institution::*member;
};
// The widths are bytes in code page 949 and must agree with the header that cms::buildGw83 writes
// (34, 7, 15, 16), or a value accepted here is refused there.
const Field kFields[] = {
    {"이용기관명", 34, &cms::Gw83Institution::name},
    {"출금은행점코드", 7, &cms::Gw83Institution::bankBranch},
    {"출금계좌번호", 15, &cms::Gw83Institution::account},
    {"예금주명", 16, &cms::Gw83Institution::holder},
};

}  // namespace

cms::Gw83Institution read() {
    SettingsValues v(kCmsOpt);
    SettingsFile::read(optionFile(QStringLiteral("CMS.opt")), kCmsOpt, v);
    return {v.text("name"), v.text("bankBranch"), v.text("account"), v.text("holder")};
}

void write(const cms::Gw83Institution& inst) {
    SettingsValues v(kCmsOpt);
    v.set("name", inst.name);
    v.set("bankBranch", inst.bankBranch);
    v.set("account", inst.account);
    v.set("holder", inst.holder);
    const QString path = optionFile(QStringLiteral("CMS.opt"));
    // Creates the folder first, since saving into one that is missing would fail.
    QDir().mkpath(QFileInfo(path).path());
    SettingsFile::save(path, kCmsOpt, v);
}

QString problem(const cms::Gw83Institution& inst, bool allowEmpty) {
    for (const Field& f : kFields) {
        const QString& value = inst.*f.member;
        const QString caption = QString::fromUtf8(f.caption);
        if (value.isEmpty()) {
            if (allowEmpty) continue;
            return QStringLiteral("기관정보의 %1을(를) 입력해 주세요.").arg(caption);
        }
        if (f.member == &cms::Gw83Institution::bankBranch) {
            // Counts encoded bytes, not characters: a Hangul syllable takes two, so 17 of them
            // fill the 34 bytes of the name and an 18th is refused.
            if (Cp949::byteLength(value) != f.width)
                return QStringLiteral("%1은(는) %2자리로 입력해 주세요.").arg(caption).arg(f.width);
        } else if (Cp949::byteLength(value) > f.width) {
            return QStringLiteral("%1은(는) %2바이트까지 입력할 수 있습니다.").arg(caption).arg(f.width);
        }
    }
    return {};
}

}  // namespace CmsInstitution

frmCmsInstitution::frmCmsInstitution(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCmsInstitution"));
    setWindowTitle(QStringLiteral("기관정보"));
    setFixedSize(twipsSize(5400, 2700));
    const cms::Gw83Institution now = CmsInstitution::read();
    const QString values[] = {now.name, now.bankBranch, now.account, now.holder};
    int i = 0;
    // Rows are 480 twips apart, the last box at 150 + 3 * 480 = 1590. A fifth would start at 2070
    // and run into the buttons at 2100, and txtInst has only four places.
    for (const auto& f : CmsInstitution::kFields) {
        auto* label = new QLabel(QString::fromUtf8(f.caption), this);
        setTwips(label, 150, 180 + i * 480, 1500, 315);
        txtInst[i] = new QLineEdit(values[i], this);
        txtInst[i]->setObjectName(QStringLiteral("txtInst%1").arg(i));
        setTwips(txtInst[i], 1700, 150 + i * 480, 3500, 345);
        ++i;
    }
    auto* save = new QPushButton(QStringLiteral("저장"), this);
    setTwips(save, 2700, 2100, 1200, 390);
    auto* close = new QPushButton(QStringLiteral("닫기"), this);
    setTwips(close, 4000, 2100, 1200, 390);
    connect(save, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCmsInstitution::cmdSave_Click() {
    trap("xfrmCMS", "cmdSave_Click", [&] {
        const cms::Gw83Institution inst{txtInst[0]->text(), txtInst[1]->text(), txtInst[2]->text(),
                                        txtInst[3]->text()};
        const QString why = CmsInstitution::problem(inst, true);
        // The return leaves only the lambda, so the dialog stays open with the typed text. accept
        // comes after write, so an exception there does not close it as saved.
        if (!why.isEmpty()) {
            ui::message(why, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            return;
        }
        CmsInstitution::write(inst);
        accept();
    });
}
