#include "print/labels/frmTak.h"

#include "platform/AppError.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/GiroLayoutDb.h"
#include "print/engine/LayoutRowGrid.h"
#include "print/engine/PrintHost.h"
#include "print/engine/frmBomPrn.h"
#include "print/engine/frmPrint.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/OptionFolder.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <optional>

namespace {

const QString kAddress = QStringLiteral("주소1 & 주소2");
const QString kDirect = QStringLiteral("직접입력");

QString layoutDbPath() { return QDir(gAppPath).filePath(QStringLiteral("지로/viri.mdb")); }
QString heightFile() { return optionFile(QStringLiteral("기타.opt")); }

QLineEdit* box(QWidget* parent, double l, double t, double w) {
    auto* b = new QLineEdit(parent);
    setTwips(b, l, t, w, 330);
    return b;
}

}  // namespace

frmTak::frmTak(PrintHost* host, QStringList captions, QWidget* parent)
    : QDialog(parent), host_(host), captions_(std::move(captions)) {
    setWindowTitle(QStringLiteral("기타 양식"));
    buildControls();
    gPrintWindows.frmTak = this;
    gFreeFormLayout = [this] { return layout(); };
    showPreview = [](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        preview.exec();
    };
    Form_Load();
}

frmTak::~frmTak() {
    if (gPrintWindows.frmTak == this) gPrintWindows.frmTak = nullptr;
    gFreeFormLayout = nullptr;
}

void frmTak::buildControls() {
    setFixedSize(twipsSize(9600, 6960));
    FrameEdit = new QGroupBox(QStringLiteral("항목 편집"), this);
    setTwips(FrameEdit, 120, 120, 9360, 1560);
    setTwips(new QLabel(QStringLiteral("세로 가로  내용              크기 "), FrameEdit), 120, 300, 6000, 270);
    txtTop = box(FrameEdit, 120, 600, 720);
    txtTop->setText(QStringLiteral("30"));
    txtLeft = box(FrameEdit, 900, 600, 720);
    txtLeft->setText(QStringLiteral("50"));
    cboItem = new QComboBox(FrameEdit);
    setTwips(cboItem, 1680, 600, 3540, 330);
    connect(cboItem, qOverload<int>(&QComboBox::activated), this, [this] { cboItem_Click(); });
    // The free text lies over the list's text and leaves its arrow free.
    txtInput = box(FrameEdit, 1680, 600, 3180);
    txtInput->hide();
    cboFont = new QComboBox(FrameEdit);
    cboFont->setEditable(true);
    setTwips(cboFont, 5280, 600, 900, 330);
    cboFont->setEditText(QStringLiteral("10"));
    const char* captions[] = {"추  가", "수  정", "삭  제", "초기값"};
    for (int i = 0; i < 4; ++i) {
        cmdButton[i] = new QPushButton(QString::fromUtf8(captions[i]), FrameEdit);
        setTwips(cmdButton[i], 120 + i * 1140, 1050, 1080, 390);
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { CmdButton_Click(i); });
    }
    setTwips(new QLabel(QStringLiteral("※ 가로,세로 길이의 단위는 미리미터(mm)입니다."), FrameEdit), 4800, 1080, 4440, 330);

    DBGrid1 = new QTableView(this);
    setTwips(DBGrid1, 120, 1800, 6000, 5040);
    rows_ = new LayoutRowGrid(DBGrid1, "Tak", this);
    rows_->showRow = [this](dao::Recordset& rs) { showRow(rs); };

    cmdFirst = new QPushButton(QStringLiteral("새로고침(&F)"), this);
    setTwips(cmdFirst, 6300, 1800, 1500, 420);
    connect(cmdFirst, &QPushButton::clicked, this, [this] { trap("Tak", "cmdFirst_Click", [&] { cmdFirst_Click(); }); });
    setTwips(new QLabel(QStringLiteral("용지세로길이(mm,소숫점가능)"), this), 6300, 2460, 3180, 330);
    txtHeight_ = box(this, 6300, 2820, 900);
    txtHeight_->setMaxLength(5);
    txtHeight_->setText(QStringLiteral("297"));

    Command1[1] = new QPushButton(QStringLiteral("인쇄"), this);
    setTwips(Command1[1], 6300, 6390, 1500, 450);
    Command1[0] = new QPushButton(QStringLiteral("닫기"), this);
    setTwips(Command1[0], 7920, 6390, 1500, 450);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
}

QString frmTak::txtHeight() const { return txtHeight_->text(); }

dao::Recordset* frmTak::Data1() { return rows_->rows(); }

FreeFormLayout frmTak::layout() {
    FreeFormLayout l;
    l.items = cboItem->count();
    l.height = txtHeight();
    if (dao::Recordset* rs = rows_->rows()) {
        for (int r = 0; r < rs->RecordCount(); ++r) {
            const QVariantList v = rs->ValuesAt(r);
            std::array<QString, 4> row;
            for (int i = 0; i < 4 && i < v.size(); ++i) row[i] = v[i].toString();
            l.rows.push_back(row);
        }
    }
    return l;
}

// --- handlers

void frmTak::Form_Load() {
    trap("Tak", "Form_Load", [&] {
        rows_->ready = false;
        rows_->updating = false;
        DefNorDbName();
        db_ = dao::Database::Open(layoutDbPath());
    });
}

void frmTak::DefNorDbName() {
    trap("Tak", "DefNorDbName", [&] {
        const QString path = layoutDbPath();
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !GiroLayoutDb::copyTemplateTo(path))
            throw vbError(75, QDir::toNativeSeparators(path));
    });
}

void frmTak::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!setUp_) {
        setUp_ = true;
        Form_Resize();
    }
}

void frmTak::Form_Resize() {
    {
        WaitCursor hourglass;
        passOver([&] {
            cboItem->clear();
            for (int i = 0; i < 34; ++i) cboItem->addItem(captions_.value(i));
            cboItem->addItem(kAddress);
            cboItem->addItem(kDirect);
            cboItem->setCurrentIndex(1);
        });
        passOver([&] {
            cboFont->clear();
            for (int i = 1; i <= 20; ++i) cboFont->addItem(QString::number(i));
            cboFont->setEditText(QStringLiteral("10"));
        });
        passOver([&] { CardDef(); });
    }
    passOver([&] { Command1[1]->setFocus(); });
    rows_->ready = true;
    trap("Tak", "cmdFirst_Click", [&] { cmdFirst_Click(); });
    passOver([&] { GridSetting(); });
    if (rows_->rows() && rows_->count() == 0) CmdButton_Click(3);
}

void frmTak::CardDef() {
    logAndRethrow("Tak", "CardDef", [&] {
        if (!SettingsFile::exists(heightFile())) SettingsFile::writeLines(heightFile(), {QStringLiteral("297")});
        const QStringList lines = SettingsFile::readLines(SettingsFile::resolve(heightFile()));
        if (!lines.isEmpty()) txtHeight_->setText(lines[0]);
    });
}

void frmTak::GridSetting() {
    logAndRethrow("Tak", "GridSetting", [&] {
        rows_->setColumns({"세로위치(mm)", "가로위치(mm)", "내용", "크기"}, {1000, 1000, 2000, 1000});
    });
}

void frmTak::cmdFirst_Click() {
    gSql = QStringLiteral("Select * from 택배1 order by val(세로), val(가로)");
    rows_->refresh(db_, gSql);
}

void frmTak::Data1_Reposition() { rows_->reposition(); }

void frmTak::showRow(dao::Recordset& rs) {
    txtTop->setText(rs.Value(0).toString());
    txtLeft->setText(rs.Value(1).toString());
    const QString content = rs.Value(2).toString();
    if (isColumnReference(content) && columnNumber(content) < cboItem->count()) {
        cboItem->setCurrentIndex(columnNumber(content));
        cboItem_Click();
    } else {
        txtInput->setText(Gm::Trim(content));
        txtInput->show();
    }
    cboFont->setEditText(rs.Value(3).toString());
}

void frmTak::cboItem_Click() {
    trap("Tak", "cboItem_Click", [&] {
        if (cboItem->currentIndex() == cboItem->count() - 1) {
            txtInput->show();
            txtInput->selectAll();
            txtInput->setFocus();
        } else {
            txtInput->hide();
        }
    });
}

QString frmTak::rowContent() const {
    if (txtInput->isVisible()) return txtInput->text();
    const int n = cboItem->currentIndex();
    if (n >= 0 && n <= 33) return QStringLiteral("%1 ").arg(n, 3, 10, QLatin1Char('0')) + Gm::xTrim(cboItem->itemText(n));
    return cboItem->currentText();
}

void frmTak::UpDateData() {
    logAndRethrow("Tak", "UpDateData", [&] {
        db_.Execute(QStringLiteral("DELETE FROM \"택배1\""));
        auto ref = [&](int n) {
            return QStringLiteral("%1 ").arg(n, 3, 10, QLatin1Char('0')) + Gm::xTrim(cboItem->itemText(n));
        };
        const QString labels[] = {QStringLiteral("성    명 :"), QStringLiteral("주    소 :"), QStringLiteral("회 사 명 :"),
                                  QStringLiteral("전  화 1 :"), QStringLiteral("전  화 2 :"), QStringLiteral("입력일자 :")};
        const int columns[] = {1, 3, 9, 10, 11, 0};
        const QString insert = QStringLiteral("INSERT INTO 택배1 (세로, 가로, 내용, 크기) VALUES (?, ?, ?, ?)");
        for (int i = 0; i < 6; ++i)
            db_.Execute(insert, {QString::number(30 + 10 * i), QStringLiteral("20"), QStringLiteral("    ") + labels[i],
                                 QStringLiteral("13")});
        for (int i = 0; i < 6; ++i)
            db_.Execute(insert, {QString::number(30 + 10 * i), QStringLiteral("60"), ref(columns[i]),
                                 i == 0 ? QStringLiteral("17") : QStringLiteral("13")});
    });
}

void frmTak::CmdButton_Click(int index) {
    if (index == 3) {
        rows_->updating = true;
        trap("Tak", "CmdButton_Click", [&] { UpDateData(); });
        rows_->updating = false;
        trap("Tak", "CmdButton_Click", [&] { cmdFirst_Click(); });
        return;
    }
    trap("Tak", "CmdButton_Click", [&] {
        const std::array<QString, 4> values{txtTop->text(), txtLeft->text(), rowContent(), cboFont->currentText()};
        if (index == 0) rows_->add(values);
        else if (index == 1) rows_->change(values);
        else if (index == 2) rows_->remove();
    });
}

void frmTak::Command1_Click(int index) {
    trap("Tak", "Command1_Click", [&] {
        if (index == 1) {
            if (rows_->count() == 0) {
                ui::message(QStringLiteral("인쇄할 항목을 1개이상 선택하셔야 합니다"), ui::Buttons::Ok, ui::Icon::None,
                            gAppTitle);
                return;
            }
            if (showPreview) showPreview(host_, this);
            return;
        }
        passOver([&] { SettingsFile::writeLines(heightFile(), {txtHeight()}); });
        close();
    });
}

void registerFreeFormWindow() {
    registerPrint16();
    for (int kind : {int(dkFreeForm), int(dkParcelB)})
        PrintKindWindows::add(kind, [](PrintHost* host, QWidget* parent) {
            QStringList captions;
            for (int k = 0; host && k < 34; ++k) captions << host->fieldCaption(k);
            frmTak w(host, captions, parent);
            w.exec();
        });
}
