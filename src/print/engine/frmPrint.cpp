/*
 * Lets the user pick one of twenty print kinds and its options, then opens the matching preview.
 * The option files are read into the widgets at construction and written back once, by done() or
 * else by the destructor. OK prepares the shared state in order: the document kind, the work table
 * and grid selection without unaddressed members, the options structure, then the delivery codes;
 * a preview opens unless the table is counted as empty. Renderers reach the options through
 * gPrintWindows while the window lives. Kinds the window does not open itself come from a registry
 * of openers keyed by number.
 */
#include "print/engine/frmPrint.h"

#include "platform/text/Format.h"
#include "platform/ui/Ui.h"
#include "postal/ZipDb.h"
#include "print/engine/DocKinds.h"
#include "print/engine/GiroLayoutDb.h"
#include "print/engine/PreviewSettings.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/Registry.h"
#include "print/engine/frmBomPrn.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "shared/Workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace PrintKindWindows {
namespace {
// Built at first use, so an opener can be added even during the start-up of another source, before
// this one's own globals are set up.
Registry<int, Opener>& table() {
    static Registry<int, Opener> t;
    return t;
}
}  // namespace
// The kind is the index into kKinds. Kinds 0 to 3 and dkMemberSheet are opened by frmPrint before
// it looks here, so an opener added for one of them is not used by that window.
void add(int kind, Opener opener) { table().add(kind, std::move(opener)); }
void remove(int kind) { table().remove(kind); }
const Opener* find(int kind) { return table().find(kind); }
}  // namespace PrintKindWindows

namespace {

// The index of a row in kKinds is the kind number that is saved to file and put in gDocKind; the
// row field only places the button. A caption can be moved on screen by changing its row, but not
// by moving its line in the table.
struct KindRow {
    const char* caption;
    int row;  // from the top of the column, 1-based
    QRgb colour;
};

constexpr QRgb kNavy = qRgb(0, 0, 128), kMaroon = qRgb(64, 0, 0), kRed = qRgb(255, 0, 0),
               kPurple = qRgb(128, 0, 128), kBlack = qRgb(0, 0, 0);

// Number and place differ: kind 18 stands in row 11, between kind 8 in row 10 and kind 10 in row
// 12. Its top is 120 + 10 * 360 = 3720 twips.
const KindRow kKinds[20] = {
    {"주소록(Compact)", 1, kNavy},
    {"주소록(Full)", 2, kNavy},
    {"주소록(양식)", 3, kNavy},
    {"포켓 전화번호", 6, kNavy},
    {"주소록(원하는 항목)", 4, kNavy},
    {"주소록(다이어리)", 5, kNavy},
    {"개인 명단", 7, kNavy},
    {"2단 봉투", 8, kMaroon},
    {"소봉투(연속용지)", 10, kMaroon},
    {"편지봉투(규격,낱장봉투,카드,엽서)", 13, kMaroon},
    {"대봉투(연속용지)", 12, kMaroon},
    {"엽서(연속용지)", 14, kBlack},
    {"신문띠지", 15, kBlack},
    {"라벨(A4)", 16, kRed},
    {"라벨(연속용지)", 17, kRed},
    {"지로용지", 18, kPurple},
    {"일반(원하는모양)", 19, kPurple},
    {"택배용지(B)", 20, kPurple},
    {"중봉투(연속용지)", 11, kMaroon},
    {"3단 봉투(창봉투용)", 9, kMaroon},
};

constexpr int kRowTwips = 360;
constexpr int kFirstRowTwips = 120;

QString file(const char* name) { return PreviewSettings::optionFile(QString::fromUtf8(name)); }

// A settings file of a few lines: created with the defaults, then read.
QStringList readFile(const char* name, const QStringList& defaults) {
    return PreviewSettings::loadLines(file(name), defaults);
}

// Any number other than zero counts as ticked; flag() writes the same setting back as 1 or 0.
bool on(const QString& v) { return SettingsFile::number(v) != 0; }

QString flag(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

// Builds the widgets, publishes the options and only then loads the files, since Form_Load works
// on the finished widgets.
frmPrint::frmPrint(PrintHost* host, QWidget* parent) : QDialog(parent), host_(host) {
    setWindowTitle(QStringLiteral("인쇄 종류 선택"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(6255, 7905));
    for (int k = 0; k < 20; ++k) {
        // The twenty buttons exclude each other through their common parent, the dialog. The paper
        // and orientation buttons sit in group boxes of their own, so they form separate choices.
        optJong[k] = new QRadioButton(QString::fromUtf8(kKinds[k].caption), this);
        optJong[k]->setObjectName(QStringLiteral("optJong%1").arg(k));
        setTwips(optJong[k], 120, kFirstRowTwips + (kKinds[k].row - 1) * kRowTwips, 3300, 300);
        QPalette p = optJong[k]->palette();
        p.setColor(QPalette::WindowText, QColor(kKinds[k].colour));
        optJong[k]->setPalette(p);
        connect(optJong[k], &QRadioButton::clicked, this, [this, k] { optJong_Click(k); });
    }
    // Hidden rather than left out, so that the array stays full and the kinds after it keep their
    // numbers.
    optJong[dkParcelB]->hide();

    FramePaper = new QGroupBox(QStringLiteral("용지"), this);
    setTwips(FramePaper, 3480, 0, 2640, 900);
    OptPaper[0] = new QRadioButton(QStringLiteral("A4"), FramePaper);
    OptPaper[1] = new QRadioButton(QStringLiteral("80~136 Column"), FramePaper);
    setTwips(OptPaper[0], 120, 270, 2400, 270);
    setTwips(OptPaper[1], 120, 570, 2400, 270);
    OptPaper[0]->setChecked(true);
    FrameOrient = new QGroupBox(this);
    // Starts on the same spot as the paper frame; optJong_Click moves the frames to suit the
    // chosen kind.
    setTwips(FrameOrient, 3480, 0, 2640, 900);
    OptOrient[0] = new QRadioButton(QStringLiteral("세로"), FrameOrient);
    OptOrient[1] = new QRadioButton(QStringLiteral("가로"), FrameOrient);
    xChkTwo = new QCheckBox(QStringLiteral("2단"), FrameOrient);
    setTwips(OptOrient[0], 120, 150, 1100, 300);
    setTwips(OptOrient[1], 1260, 150, 1100, 300);
    setTwips(xChkTwo, 120, 510, 1100, 300);
    OptOrient[0]->setChecked(true);
    xChkTwo->hide();

    // The giro style list stands over the caption of the giro option.
    xCboViriStyle = new QComboBox(this);
    xCboViriStyle->addItems({QStringLiteral("지로용지1"), QStringLiteral("지로용지2"), QStringLiteral("지로용지3")});
    setTwips(xCboViriStyle, 1500, kFirstRowTwips + (kKinds[dkGiro].row - 1) * kRowTwips - 30, 1500, 330);
    xCboViriStyle->hide();

    Command1[0] = new QPushButton(QStringLiteral("확인"), this);
    Command1[1] = new QPushButton(QStringLiteral("취소"), this);
    setTwips(Command1[0], 4320, 5400, 1200, 420);
    setTwips(Command1[1], 4320, 5940, 1200, 420);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

    xChkBarCode = new QCheckBox(QStringLiteral("우편번호 바크드"), this);
    xChkJBCode = new QCheckBox(QStringLiteral("집배코드"), this);
    setTwips(xChkBarCode, 3600, 6600, 2520, 300);
    setTwips(xChkJBCode, 3600, 6960, 2520, 300);
    xChkBarCode->hide();
    xChkJBCode->hide();
    xChkRemove = new QCheckBox(QStringLiteral("주소가 없는 자료는 제외"), this);
    setTwips(xChkRemove, 120, 7380, 3300, 300);
    QFont bold = xChkRemove->font();
    bold.setBold(true);
    xChkRemove->setFont(bold);
    QPalette rp = xChkRemove->palette();
    rp.setColor(QPalette::WindowText, QColor(192, 64, 0));
    xChkRemove->setPalette(rp);

    passOver([&] { Gm::CenterForm(*this); });
    // Other code reads the choices through this pointer, so it must not outlive the window; the
    // destructor takes it back.
    gPrintWindows.frmPrint = &options;
    Form_Load();
}

// Saves the choices if done() has not already done so. The shared pointer is cleared only while it
// still points here, so a newer window's options are not taken away.
frmPrint::~frmPrint() {
    if (!unloaded_) Form_Unload();
    if (gPrintWindows.frmPrint == &options) gPrintWindows.frmPrint = nullptr;
}

// Gives the kind number, or -1 when no button is ticked; callers turn that into kind 0.
int frmPrint::chosenKind() const {
    for (int k = 0; k < 20; ++k)
        if (optJong[k]->isChecked()) return k;
    return -1;
}

// Restores the last choices. Each file is read in a passOver of its own, so that trouble with one
// does not keep the others from being read.
void frmPrint::Form_Load() {
    passOver([&] {
        const QStringList kind = readFile("인쇄종류.opt", {"0", "0"});
        passOver([&] {
            bool number = false;
            const int n = kind.value(0).trimmed().toInt(&number);
            // Text that is no whole number, or one outside 0 to 19, falls back to kind 0: "7"
            // gives 7, while "25" and "abc" give 0.
            const int k = number && n >= 0 && n < 20 ? n : 0;
            optJong[k]->setChecked(true);
            // Ticking a button from code does not emit clicked, so the handler is called directly
            // to lay out the frames for the restored kind.
            optJong_Click(k);
        });
        xChkBarCode->setChecked(on(kind.value(1)));
    });
    passOver([&] { xChkJBCode->setChecked(on(readFile("집배코드.opt", {"0"}).value(0))); });
    passOver([&] { xChkRemove->setChecked(on(readFile("무주소.opt", {"0"}).value(0))); });
    passOver([&] {
        const int style = text::whole<int>(std::trunc(SettingsFile::number(readFile("지로스타일.opt", {"0"}).value(0))));
        // A style beyond the list leaves the present entry chosen. Fractions were cut above, so
        // 2.9 counts as 2.
        if (style >= 0 && style < xCboViriStyle->count()) xCboViriStyle->setCurrentIndex(style);
    });
    passOver([&] {
        // This file is only created here when absent; its content is neither read by this window
        // nor saved in Form_Unload.
        if (!SettingsFile::exists(file("PrnSu2.opt"))) SettingsFile::writeLines(file("PrnSu2.opt"), {"0"});
    });
    passOver([&] {
        const QStringList orient = readFile("PrnOrient.opt", {"0", "0"});
        const int n = text::whole<int>(std::trunc(SettingsFile::number(orient.value(0))));
        if (n == 0 || n == 1) OptOrient[n]->setChecked(true);
        xChkTwo->setChecked(on(orient.value(1)));
    });
    // Comes last, so that the published options match the restored widgets before anyone opens a
    // preview.
    syncOptions();
}

void frmPrint::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Puts the keyboard on OK, so the restored choice can be confirmed at once.
    Command1[0]->setFocus();
}

// Arranges the side options for a kind. Called both by a click and by Form_Load.
void frmPrint::optJong_Click(int index) {
    trap("PrintHw", "optjong_Click", [&] {
        // Both extras are hidden first, and the branches below bring back the one the new kind
        // uses.
        xCboViriStyle->hide();
        xChkTwo->hide();
        // The frames stand level with the chosen option, 120 twips above its top: an option at
        // 1200 twips puts them at 1080.
        const int top = optJong[index]->y() - twipsToPx(120);
        if (index <= 6) {
            FramePaper->move(FramePaper->x(), top);
            FramePaper->show();
            // Choosing a list kind sets the paper back to A4, even when the same kind is clicked
            // again.
            OptPaper[0]->setChecked(true);
            if (index == dkAddrColumns) {
                // This kind shows both frames, so the orientation goes directly below the paper
                // frame instead of over it.
                FrameOrient->move(FrameOrient->x(), FramePaper->y() + FramePaper->height());
                FrameOrient->show();
            } else {
                FrameOrient->hide();
            }
        } else if (index == 8 || index == 10 || index == 11 || index == 12 || index == 18) {
            if (index == 8 || index == 12 || index == 18) xChkTwo->show();
            FrameOrient->move(FrameOrient->x(), top);
            FrameOrient->show();
        } else {
            FramePaper->hide();
            FrameOrient->hide();
        }
        const bool codes = (index >= 7 && index <= 15) || index == 18 || index == 19;
        // Hiding a box does not untick it. The tick survives a visit to another kind and is still
        // saved, which is why Command1_Click also asks whether the delivery code box is hidden.
        xChkBarCode->setVisible(codes);
        xChkJBCode->setVisible(codes);
        if (index == dkGiro) xCboViriStyle->show();
    });
}

// Copies the widgets into the plain structure that others read. It runs after loading and on OK,
// not on each click, so changes in between do not show in options.
void frmPrint::syncOptions() {
    options.optJong = static_cast<short>(qMax(0, chosenKind()));
    options.OptPaper = OptPaper[1]->isChecked() ? 1 : 0;
    options.OptOrient = OptOrient[1]->isChecked() ? 1 : 0;
    options.xChkTwo = xChkTwo->isChecked();
    options.xChkBarCode = xChkBarCode->isChecked();
    options.xChkJBCode = xChkJBCode->isChecked();
    options.xCboViriStyle = static_cast<short>(xCboViriStyle->currentIndex());
    options.xChkRemove = xChkRemove->isChecked();
}

void frmPrint::DefNorDbName() {
    trap("PrintHw", "DefNorDbName", [&] {
        const QString viri = QDir(gAppPath).filePath(QStringLiteral("지로/viri.mdb"));
        // A failed copy is raised as error 75 with the path in the platform's own notation, rather
        // than passed on as a plain false.
        if (!GiroLayoutDb::copyTemplateTo(viri)) throw vbError(75, QDir::toNativeSeparators(viri));
    });
}

namespace {

// The renderers walk the grid's selection, not the work table: the members
// taken out of the table leave the selection too, or they print unaddressed.
// An editable list's bookmarks are the member rows the copies carry; only
// another list is matched by number.
void dropFromSelection(PrintHost& host, const QSet<qint64>& goneRows, const QSet<qint64>& goneNumbers) {
    // Two ways to recognise a member: by bookmark in an updatable list, or by the codeman field in
    // another. A list that offers neither keeps its selection as it is.
    dao::Recordset& list = host.listRecordset();
    const bool byRow = list.Updatable();
    const int codeman = list.FieldIndex(QStringLiteral("codeman"));
    if (!byRow && codeman < 0) return;
    const QVector<dao::Bookmark> chosen = host.selection();
    QVector<dao::Bookmark> kept;
    for (const dao::Bookmark b : chosen) {
        if (byRow) {
            if (!goneRows.contains(b)) kept << b;
            continue;
        }
        // A bookmark with no position gives an empty row and is kept. The size test stands before
        // the lookup, so a row too short for the codeman column is never indexed.
        const int at = list.PositionOf(b);
        const QVariantList row = at < 0 ? QVariantList{} : list.ValuesAt(at);
        if (row.size() <= codeman || !goneNumbers.contains(row[codeman].toLongLong())) kept << b;
    }
    // The grid is touched only when something was dropped, sparing it a needless new selection.
    if (kept.size() != chosen.size()) host.setSelection(kept);
}

}  // namespace

// Cancel just closes, and the choices are still saved on the way out. OK does its preparation in
// steps, most of them in their own passOver so that a failed one does not stop the print.
void frmPrint::Command1_Click(int index) {
    if (index == 1) {
        close();
        return;
    }
    const int kind = qMax(0, chosenKind());
    // Set before anything else, so the preparation and the previews below already find the new
    // kind.
    gDocKind = static_cast<short>(kind);
    if (kind == 15 || kind == 16 || kind == 17) DefNorDbName();
    // The members left out for want of an address leave the selection for
    // this print only: the user's selection is as it was once the print ends.
    struct SelectionBack {
        // Stays null until a selection has been stored, and the destructor then does nothing.
        PrintHost* host = nullptr;
        QVector<dao::Bookmark> chosen;
        // Runs on every way out of Command1_Click, including the early return when no rows are
        // left, so no exit needs its own restore.
        ~SelectionBack() {
            if (host) passOver([&] { host->setSelection(chosen); });
        }
    } selectionBack;
    passOver([&] {
        // Members are left out for kinds 7 to 14 alone, and only with the box ticked.
        if (!xChkRemove->isChecked() || kind <= 6 || kind >= 15) return;
        // The delivery place decides which address counts: a member with place '1' and an empty
        // 주소21 is left out even if 주소11 is filled.
        const QString unaddressed = QStringLiteral("WHERE (배달장소 = '0' AND trim(주소11) = '') "
                                                   "OR (배달장소 = '1' AND trim(주소21) = '')");
        QSet<qint64> goneRows, goneNumbers;
        passOver([&] {
            // The members are noted before the DELETE below, which uses the same condition;
            // afterwards the table could no longer tell who they were. No blank is added around
            // the table name, so gWorkTable has to bring its own separation.
            dao::Recordset rs = gDbWork.OpenRecordset(
                QStringLiteral("SELECT codeman, %3 FROM%1%2").arg(gWorkTable, unaddressed, kMemberRow),
                dao::RecordsetType::Snapshot);
            for (const QVariant& code : rs.ColumnValues(0)) goneNumbers.insert(code.toLongLong());
            for (const QVariant& row : rs.ColumnValues(1)) goneRows.insert(row.toLongLong());
        });
        gDbWork.Execute(QStringLiteral("DELETE FROM%1%2").arg(gWorkTable, unaddressed));
        if (host_ && !goneNumbers.isEmpty()) passOver([&] {
                // The selection is stored before the host is set. If reading it fails, the host
                // stays null and no empty selection is put back over the user's.
                selectionBack.chosen = host_->selection();
                selectionBack.host = host_;
                dropFromSelection(*host_, goneRows, goneNumbers);
            });
    });
    // Repeated here because the widgets may have changed since loading, and the steps below hand
    // options on.
    syncOptions();
    // Cleared first, so a tag from an earlier OK on the same window does not linger once the box
    // is unticked or hidden.
    options.xChkJBCodeTag.clear();
    passOver([&] {
        if (xChkJBCode->isHidden() || !xChkJBCode->isChecked()) return;
        options.xChkJBCodeTag = QStringLiteral("OK");
        TableDefJBCodeForPrint();
        passOver([&] {
            gRsJbCode = gDbZip.OpenRecordset(QStringLiteral("JBCode"), dao::RecordsetType::Table);
            gRsJbCode.setIndex(QStringLiteral("PrimaryKey"));
        });
        options.JBApi.clear();
        // The fill lets the message loop run: a second OK must not start a second fill.
        setEnabled(false);
        // The fill may not be installed, hence the test. Its own passOver ensures that the window
        // is enabled again after a failed fill.
        if (psJBCodeFill) passOver([&] { psJBCodeFill(options); });
        setEnabled(true);
    });
    // -1 marks a count that could not be taken. Only a true zero stops the print; after a failed
    // count it goes on.
    long rows = -1;
    passOver([&] { rows = gDbWork.Scalar(QStringLiteral("Select count(*) as su from") + gWorkTable).toLongLong(); });
    if (rows == 0) {
        ui::message(QStringLiteral("선택된 데이타의 주소가 없습니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    hide();
    passOver([&] {
        if (kind == 15 || kind == 16 || kind == 17) DefNorDbName();
        // Kinds 0 to 3 share one preview, and the member sheet first asks which pages to print.
        // The rest go to their registered opener; for a kind without one nothing opens and the
        // window closes.
        if (kind <= 3) {
            frmBomPrn preview(host_, this);
            ui::showModal(preview);
        } else if (kind == dkMemberSheet) {
            frmCustPrint pages(host_, this);
            ui::showModal(pages);
        } else if (const PrintKindWindows::Opener* open = PrintKindWindows::find(kind)) {
            (*open)(host_, this);
        }
    });
    // Every print run ends its own printer document: none is left open here.
    close();
}

// The counterpart of Form_Load: the same files with their lines in the same order, each saved on
// its own. A line added on one side needs its partner on the other.
void frmPrint::Form_Unload() {
    unloaded_ = true;
    passOver([&] {
        const int k = chosenKind();
        // No choice is stored as kind 0, the same fallback that Form_Load uses.
        PreviewSettings::saveLines(file("인쇄종류.opt"), {QString::number(k < 0 ? 0 : k), flag(xChkBarCode->isChecked())});
    });
    passOver([&] { PreviewSettings::saveLines(file("집배코드.opt"), {flag(xChkJBCode->isChecked())}); });
    passOver([&] { PreviewSettings::saveLines(file("무주소.opt"), {flag(xChkRemove->isChecked())}); });
    passOver([&] {
        PreviewSettings::saveLines(file("지로스타일.opt"), {QString::number(xCboViriStyle->currentIndex())});
    });
    passOver([&] {
        PreviewSettings::saveLines(file("PrnOrient.opt"),
                                   {OptOrient[0]->isChecked() ? "0" : "1", flag(xChkTwo->isChecked())});
    });
}

// Saves while the widgets are still as the user left them; the flag keeps the destructor from
// saving again.
void frmPrint::done(int result) {
    if (!unloaded_) Form_Unload();
    QDialog::done(result);
}

// Asks which pages of the member sheet to print, then runs the preview on top of itself.
frmCustPrint::frmCustPrint(PrintHost* host, QWidget* parent) : QDialog(parent), host_(host) {
    setWindowTitle(QStringLiteral("선택"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(3600, 1800));
    chkCust[0] = new QCheckBox(QStringLiteral("일반 사항(1Pg)"), this);
    chkCust[1] = new QCheckBox(QStringLiteral("메모     (1Pg)"), this);
    setTwips(chkCust[0], 240, 180, 2000, 300);
    setTwips(chkCust[1], 240, 600, 2000, 300);
    chkCust[0]->setChecked(true);
    Command1[0] = new QPushButton(QStringLiteral("확인"), this);
    Command1[1] = new QPushButton(QStringLiteral("취소"), this);
    setTwips(Command1[0], 240, 1140, 1300, 420);
    setTwips(Command1[1], 1800, 1140, 1300, 420);
    for (int i = 0; i < 2; ++i) {
        connect(chkCust[i], &QCheckBox::clicked, this, [this, i] { chkCust_Click(i); });
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    passOver([&] { Gm::CenterForm(*this); });
    // The personal list reads the memo tick under the preview.
    gPrintWindows.frmCustPrint = this;
}

// Withdraws the shared pointer, unless another window of this type has taken the place meanwhile.
frmCustPrint::~frmCustPrint() {
    if (gPrintWindows.frmCustPrint == this) gPrintWindows.frmCustPrint = nullptr;
}

bool frmCustPrint::chkCustTicked(int index) const { return chkCust[index]->isChecked(); }

// Either click ticks the first box again, so the general page cannot be left out and the memo page
// is the one real choice. setChecked emits no clicked signal, so this does not call itself.
void frmCustPrint::chkCust_Click(int) {
    trap("frmCustPrint", "chkCust_Click", [&] { chkCust[0]->setChecked(true); });
}

void frmCustPrint::Command1_Click(int index) {
    trap("frmCustPrint", "Command1_Click", [&] {
        if (index == 0) {
            frmBomPrn preview(host_, this);
            // The preview runs to its end before close(), so this window and its memo tick remain
            // readable the whole time.
            ui::showModal(preview);
        }
        close();
    });
}
