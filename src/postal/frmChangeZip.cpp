#include "postal/frmChangeZip.h"

#include "platform/ui/Ui.h"
#include "postal/AddressSearch.h"
#include "postal/ZipPickList.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/WaitCursor.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr const char* kSource = "frmChangeZip";
}

frmChangeZip::frmChangeZip(const QString& xCmdEditZipTag, std::span<QLineEdit* const> txtData, QWidget* parent)
    : QDialog(parent), tag_(xCmdEditZipTag), txtData_(txtData) {
    setObjectName(QStringLiteral("frmChangeZip"));
    setWindowTitle(QStringLiteral("우편번호 바꾸기"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE6, 0xEA, 0xD8));
    setPalette(p);
    resize(twipsSize(9225, 9180));

    xTxtDong = new QLineEdit(this);
    xTxtDong->setObjectName(QStringLiteral("xTxtDong"));
    xTxtDong->setFont(QFont(QStringLiteral("굴림"), 11.25));
    setTwips(xTxtDong, 90, 60, 3825, 315);
    xTxtDong->installEventFilter(this);
    xCmdFind = new QPushButton(this);
    xCmdFind->setObjectName(QStringLiteral("xCmdFind"));
    xCmdFind->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    xCmdFind->setToolTip(QStringLiteral("시트 화면을 펼쳐 줍니다."));
    xCmdFind->setAutoDefault(false);
    setTwips(xCmdFind, 3960, 60, 795, 315);
    connect(xCmdFind, &QPushButton::clicked, this, [this] { xCmdFind_Click(); });

    listZipCode = new ZipPickList(this);
    listZipCode->setObjectName(QStringLiteral("listZipCode"));
    listZipCode->setFont(QFont(QStringLiteral("굴림"), 9.75));
    setTwips(listZipCode, 90, 420, 9075, 3540);
    connect(listZipCode, &ZipPickList::MouseDown, this, [this] { listZipCode_MouseDown(); });
    connect(listZipCode, &ZipPickList::Click, this, [this] { ListZipCode_Click(); });
    connect(listZipCode, &ZipPickList::KeyPress, this, [this](int k) { ListZipCode_KeyPress(k); });

    Picture1 = new QWidget(this);
    setTwips(Picture1, 2040, 1710, 5055, 825);
    lblMessage = new QLabel(QStringLiteral("우편번호 검색중...."), Picture1);
    lblMessage->setAlignment(Qt::AlignCenter);
    QFont note(QStringLiteral("굴림체"), 14.25, QFont::Bold, true);
    lblMessage->setFont(note);
    setTwips(lblMessage, 150, 240, 4815, 435);
    Picture1->hide();

    trap(kSource, "Form_Load", [&] { Form_Load(); });
}

void frmChangeZip::Form_Load() {
    // A tag that does not begin with a number counts as 0.
    JusoIndex = Gm::Su(tag_).toLongLong() != 0 ? 6 : 3;
    resize(width(), twipsToPx(5355));
    Gm::CenterForm(*this);
}

void frmChangeZip::xCmdFind_Click() {
    trap(kSource, "xCmdFind_Click", [&] {
        QString q = Gm::Trim(xTxtDong->text());
        if (q.size() < 2) return;
        const WaitCursor pointer;
        // A road name with its number, "중앙로 5길", is searched written together.
        if (q.endsWith(u'길')) q = Gm::xTrim(q);
        Picture1->show();
        Picture1->raise();
        const QString reply = Gm::AddressSearch(q);
        const QStringList lines = AddressReply::lines(reply);
        if (lines.isEmpty()) {
            ui::message(QStringLiteral("우편번호 명부에 없는 주소입니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            Picture1->hide();
            return;
        }
        if (lines.size() == 1) {
            codeBox()->setText(lines[0].section(u'\t', 0, 0));
            accept();
            return;
        }
        QVector<AddressReply::Hit> hits;
        for (const QString& line : lines) hits << AddressReply::hitOf(line);
        listZipCode->hide();
        listZipCode->raise();
        ListPick = false;
        listZipCode->fill(hits);
        listZipCode->show();
        listZipCode->setFocus();
        Picture1->hide();
    });
}

void frmChangeZip::xTxtDong_KeyDown(int keyCode) {
    trap(kSource, "xTxtDong_KeyDown", [&] {
        if (keyCode == 13) xCmdFind_Click();
        else if (keyCode == 27) reject();
    });
}

void frmChangeZip::listZipCode_MouseDown() {
    trap(kSource, "listZipCode_MouseDown", [&] { ListPick = true; });
}

void frmChangeZip::ListZipCode_Click() {
    trap(kSource, "ListZipCode_Click", [&] {
        if (!ListPick || closed_) return;
        const int row = listZipCode->currentRow();
        if (row >= 1) codeBox()->setText(Gm::Trim(listZipCode->item(row)->text().left(7)));
        accept();
    });
}

void frmChangeZip::ListZipCode_KeyPress(int keyAscii) {
    trap(kSource, "ListZipCode_KeyPress", [&] {
        if (keyAscii == 13) {
            ListPick = true;
            ListZipCode_Click();
        } else if (keyAscii == 27) {
            reject();
        }
    });
}

void frmChangeZip::done(int result) {
    closed_ = true;
    QDialog::done(result);
}

bool frmChangeZip::eventFilter(QObject* watched, QEvent* e) {
    if (watched == xTxtDong && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            xTxtDong_KeyDown(13);
            return true;
        }
        if (key == Qt::Key_Escape) {
            xTxtDong_KeyDown(27);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
