/*
 * Drives the column choice window through its own widgets and checks three things: what the boxes
 * show, what reaches the layout file, and what the preview prints. The fixture prepares the option
 * folder, the global print windows and a few test captions. A test that needs its own layout file
 * writes it first and then calls open(), because the window reads the file while loading. File
 * checks go through lines(), which turns the code page 949 text back into a list indexed by row
 * and line. Global hooks and registrations set by a test are undone by that test or by the
 * fixture's destructor.
 */
#include "print/lists/frmPrnOpt.h"

#include "LayoutCheck.h"
#include "ListSupport.h"
#include "PdfReader.h"
#include "ScriptedFileDialog.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/sys/Sys.h"
#include "platform/xl/SheetReader.h"
#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintKindOptions.h"
#include "print/engine/frmBomPrn.h"
#include "print/engine/frmPrint.h"
#include "print/lists/AddressBooks.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class frmPrnOptTest : public ::testing::Test, public ListFixture {
protected:
    frmPrnOptTest() {
        Gm::GetDir();
        // The layout file named by opt() lies in this folder. mkpath also succeeds when the folder
        // already exists.
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        // Cleared first, so no window pointer from an earlier test remains, then pointed at this
        // fixture's own options member.
        gPrintWindows = {};
        gPrintWindows.frmPrint = &options;
        // Entries 20 to 22 exercise the caption rule. Blanks are taken out, so 20 shows as "가입일자".
        // An empty or blank caption takes the text of the entry before it plus " #2", so 21
        // becomes "가입일자 #2" and 22 becomes "가입일자 #2 #2".
        host.captions[20] = QStringLiteral("가입 일자 ");
        host.captions[21] = QString();
        host.captions[22] = QStringLiteral("  ");
    }
    // Runs before the members are destroyed, so gPrintWindows lets go of options while it still
    // exists. The modal hook goes too, since the one set in this file captures a local variable of
    // its test.
    ~frmPrnOptTest() override {
        gPrintWindows = {};
        ui::setModalHook({});
    }
    // The caller owns the window. Whatever the load depends on, such as optprn.opt or a scripted
    // message box, must be in place before this call.
    std::unique_ptr<frmPrnOpt> open() {
        auto w = std::make_unique<frmPrnOpt>(&host);
        layout::show(*w);
        return w;
    }
    QString opt() const { return QStringLiteral("옵션/optprn.opt"); }
    // A row takes six lines, three for its upper line and then three for its lower one; in each
    // three the item comes first and the width third. Row 3 lower thus has its item at 3*6+3 = 21
    // and its width at 23.
    QStringList lines(const QString& relative) const {
        QStringList l = Cp949::decode(home.read(relative)).split(QStringLiteral("\r\n"));
        // The line end after the last line makes split() return one empty entry too many. Without
        // this the size checks would see 121 instead of 120.
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    // Width line of row i on a line (0 upper, 1 lower) in a file's lines.
    static QString widthIn(const QStringList& l, int line, int i) { return l[i * 6 + line * 3 + 2]; }
    // Counterpart of lines(): the last line gets a line end as well, so a list written here reads
    // back with the same number of entries.
    void writeOpt(const QStringList& l, const QString& relative) {
        home.write(relative, Cp949::encode(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    PrintKindOptions options;
};

}  // namespace

// The file is written twice with different content. Loading without a file stores the plain
// defaults, where row 5 upper has width 15, although the box shows 0 because the row is unticked.
// Closing stores what the boxes show, so the same line becomes 0.
TEST_F(frmPrnOptTest, WithoutAFileTheDefaultsAreWrittenShownAndRewrittenOnClose) {
    {
        auto w = open();
        EXPECT_THAT(layout::problems(w.get()), IsEmpty());
        EXPECT_TRUE(w->ready());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("인쇄할 항목 선택"));
        EXPECT_EQ(gColumnChoice, w.get());
        EXPECT_TRUE(w->chkLine());
        // Valid item indexes are therefore 0 to 39, and 39 is the blank column. The check is fatal
        // because the texts below are read by index.
        ASSERT_EQ(w->cboHang[0]->count(), 40);
        EXPECT_EQ(w->cboHang[0]->itemText(20), QStringLiteral("가입일자"));
        EXPECT_EQ(w->cboHang[0]->itemText(21), QStringLiteral("가입일자 #2"));
        EXPECT_EQ(w->cboHang[0]->itemText(22), QStringLiteral("가입일자 #2 #2"));
        EXPECT_EQ(w->cboHang2[7]->itemText(39), QStringLiteral("빈칸(Space)"));
        EXPECT_EQ(w->row(1, 3).itemText, QStringLiteral("빈칸(Space)"));
        EXPECT_EQ(w->row(0, 3).width, QStringLiteral("45"));
        EXPECT_EQ(w->row(0, 5).width, QStringLiteral("0"));
        // An unticked row has both its width box and its item box disabled.
        EXPECT_FALSE(w->txtCol[5]->isEnabled());
        EXPECT_FALSE(w->cboHang[5]->isEnabled());
        EXPECT_TRUE(w->chkPrint2(4));
        // Read while the window is still open: the file holds the default 15 and the screen
        // already holds 0.
        EXPECT_EQ(widthIn(lines(opt()), 0, 5), QStringLiteral("15"));
        EXPECT_EQ(w->txtCol[0]->maxLength(), 2);
        // Kept on screen a while for a look on a real display.
        if (!qEnvironmentVariableIsEmpty("PRNOPT_LOOK")) QTest::qWait(4000);
        w->close();
    }
    const QStringList after = lines(opt());
    // Twenty rows of six lines. The lines below are read by index, so a shorter file has to end
    // the test here.
    ASSERT_EQ(after.size(), 120);
    EXPECT_EQ(widthIn(after, 0, 5), QStringLiteral("0"));
    EXPECT_EQ(widthIn(after, 1, 0), QStringLiteral("0"));
    EXPECT_EQ(widthIn(after, 0, 3), QStringLiteral("45"));
    // Index 21 is the item of row 3's lower line, and 39 is the blank column also seen in the
    // window.
    EXPECT_EQ(after[3 * 6 + 3], QStringLiteral("39"));
}

// Ticking a row enables its boxes and turns a width of exactly "0" into "15". Unticking sets the
// width to "0" and disables them, provided the width box was enabled at that moment.
TEST_F(frmPrnOptTest, TheMarkRuleSetsWidthsAndEnablesTheRow) {
    auto w = open();
    struct Case {
        const char* before;
        const char* after;
    };
    // The width is compared as text, not as a number: "0" becomes "15", while "00" and an empty
    // box stay as they are. Each round ends with the row unticked, so the next one starts from the
    // same state.
    for (const Case& c : {Case{"0", "15"}, Case{"00", "00"}, Case{"", ""}}) {
        // setText() also works on a disabled box, which this one is until the click.
        w->txtCol[6]->setText(QString::fromUtf8(c.before));
        w->chkPrint_[6]->click();
        EXPECT_EQ(w->txtCol[6]->text(), QString::fromUtf8(c.after)) << c.before;
        EXPECT_TRUE(w->txtCol[6]->isEnabled());
        EXPECT_TRUE(w->cboHang[6]->isEnabled());
        w->chkPrint_[6]->click();  // unticking an enabled row
        EXPECT_EQ(w->txtCol[6]->text(), QStringLiteral("0"));
        EXPECT_FALSE(w->txtCol[6]->isEnabled());
    }
    // A ticked row whose width box is disabled keeps its width when unticked.
    w->txtCol2[4]->setEnabled(false);
    w->txtCol2[4]->setText(QStringLiteral("12"));
    // Row 4 lower is ticked by default, so this click unticks it. With the width box disabled
    // beforehand, 12 stays where 0 would otherwise be written.
    w->chkPrint2_[4]->click();
    EXPECT_EQ(w->txtCol2[4]->text(), QStringLiteral("12"));
    // The reset sets widths after marks.
    w->Command1[2]->click();
    EXPECT_EQ(w->row(0, 0).item, 0);
    EXPECT_TRUE(w->row(0, 0).printed);
    // Unticked but 15 wide, a state that clicking the mark does not give. Because the widths come
    // last, the mark rule cannot turn them into 0.
    EXPECT_FALSE(w->row(1, 0).printed);
    EXPECT_EQ(w->row(1, 0).width, QStringLiteral("15"));
    EXPECT_TRUE(w->row(0, 3).printed);
    EXPECT_FALSE(w->row(0, 4).printed);
    EXPECT_EQ(w->row(0, 4).width, QStringLiteral("0"));
    EXPECT_TRUE(w->row(1, 4).printed);
    EXPECT_EQ(w->row(1, 4).width, QStringLiteral("45"));
    EXPECT_EQ(w->row(1, 3).width, QStringLiteral("0"));
    EXPECT_EQ(w->row(1, 12).item, 12);
    EXPECT_EQ(w->row(0, 12).width, QStringLiteral("15"));  // unticked, yet 15 counts on its line
}

// Menu index 1 saves the layout under a chosen name and index 0 opens one. Both put the full path
// into the window title.
TEST_F(frmPrnOptTest, NamedLayoutsSaveAndOpen) {
    auto w = open();
    ScriptedFileDialog files;
    ScriptedUi boxes;
    const QString folder = home.file(QStringLiteral("인쇄폼저장/원하는항목"));
    // A name without an extension gets ".txt". "LIST2.TXT" further down keeps its name, so the
    // extension is recognised in capitals too.
    files.choose(folder + QStringLiteral("/list"));
    w->mnuFileOpen_Click(1);
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_EQ(files.shown[0].title, QStringLiteral("새파일 만들기"));
    EXPECT_EQ(files.shown[0].filters[0].patterns, QStringList{QStringLiteral("*.txt")});
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/list.txt")));
    EXPECT_EQ(lines(QStringLiteral("인쇄폼저장/원하는항목/list.txt")).size(), 120);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("원하는항목-") + folder + QStringLiteral("/list.txt"));
    files.choose(folder + QStringLiteral("/LIST2.TXT"));
    w->mnuFileOpen_Click(1);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/LIST2.TXT")));
    // With a wildcard as the name, no file "*.txt" may appear.
    files.choose(folder + QStringLiteral("/*"));
    w->mnuFileOpen_Click(1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/*.txt")));
    // An existing name asks; No writes nothing and keeps the caption.
    const QString caption = w->windowTitle();
    // Makes the screen differ from the saved file, so an overwrite would be visible: the file must
    // still say 15, not 9.
    w->txtCol[0]->setText(QStringLiteral("9"));
    // The answer is queued before the menu call, because the question is asked inside it.
    boxes.then(ui::Answer::No);
    files.choose(folder + QStringLiteral("/list.txt"));
    w->mnuFileOpen_Click(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("같은 이름의 파일이 존재합니다.\n덮어씌우기를 하시겠습니까?"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("파일 있슴"));
    EXPECT_EQ(widthIn(lines(QStringLiteral("인쇄폼저장/원하는항목/list.txt")), 0, 0), QStringLiteral("15"));
    EXPECT_EQ(w->windowTitle(), caption);

    // A 60-line file sets rows 0..9; an item of 40 leaves its box alone.
    QStringList sixty = lines(QStringLiteral("인쇄폼저장/원하는항목/list.txt")).mid(0, 60);
    // Index 0 is the item of row 0's upper line and index 2 its width, so the row must show item 5
    // and width 7 after opening.
    sixty[0] = QStringLiteral("5");
    sixty[2] = QStringLiteral("7");
    // One past the last valid index of 39, placed in row 1's upper item.
    sixty[1 * 6] = QStringLiteral("40");
    writeOpt(sixty, QStringLiteral("인쇄폼저장/원하는항목/short.txt"));
    // Row 15 lies beyond the ten rows of the short file. The 3 typed here does not survive the
    // opening: the row goes back to the 15 stored in optprn.opt.
    w->txtCol[15]->setText(QStringLiteral("3"));
    w->cboHang[1]->setCurrentIndex(9);  // the user's choice in row 1
    w->setFocus();
    files.choose(folder + QStringLiteral("/short.txt"));
    w->mnuFileOpen_Click(0);
    EXPECT_EQ(files.shown.back().title, QStringLiteral("파일 열기"));
    EXPECT_EQ(w->row(0, 0).item, 5);
    EXPECT_EQ(w->row(0, 0).width, QStringLiteral("7"));
    EXPECT_EQ(w->row(0, 1).item, 9);  // the 40 left the user's choice alone
    EXPECT_EQ(w->row(0, 15).width, QStringLiteral("15"));  // row 15 as read from optprn.opt
    EXPECT_EQ(w->windowTitle(), QStringLiteral("원하는항목-") + folder + QStringLiteral("/short.txt"));
}

// A load that fails part of the way leaves the window open but not ready. Rows are filled in
// order, so those before the bad one keep their values and the bad one stays at -1.
TEST_F(frmPrnOptTest, AFailedLoadLeavesTheWindowNotReady) {
    // Fixes the date that names the log file, 20260501.log, which is read below.
    FixedClock clock{QDateTime(QDate(2026, 5, 1), QTime(9, 0))};
    QStringList l = columnLayoutLines(defaultColumnLayout());
    l[2 * 6] = QStringLiteral("40");  // row 2, upper
    writeOpt(l, opt());
    // Has to exist before open(), since the message box appears during the load.
    ScriptedUi boxes;
    auto w = open();
    EXPECT_FALSE(w->ready());
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(w->row(0, 1).item, 1);  // the rows before it are set
    EXPECT_TRUE(w->row(0, 1).printed);
    EXPECT_EQ(w->row(0, 2).item, -1);
    const QString log = Cp949::decode(home.read("Log/20260501.log"));
    // One failure leaves two log entries, one under DefLabel and one under Form_Load, yet just one
    // message box was shown.
    EXPECT_TRUE(log.contains("\tPrnOpt\tDefLabel\t"));
    EXPECT_TRUE(log.contains("\tPrnOpt\tForm_Load\t"));
    // Not ready: a mark changes nothing.
    w->txtCol[9]->setText(QStringLiteral("0"));
    // In a ready window the same click would turn this 0 into 15.
    w->chkPrint_[9]->click();
    EXPECT_EQ(w->txtCol[9]->text(), QStringLiteral("0"));
    // A short file fails before any row.
    writeOpt(l.mid(0, 119), opt());
    ScriptedUi again;
    auto s = open();
    EXPECT_FALSE(s->ready());
    // With 119 lines not even row 0 is set, unlike the bad item above, which let rows 0 and 1
    // through.
    EXPECT_EQ(s->row(0, 0).item, -1);
}

TEST_F(frmPrnOptTest, WidthBoxesMoveByEnterDownAndUp) {
    auto w = open();
    // Qt reports a focus widget only for an active window; without this, press() could return
    // null.
    QApplication::setActiveWindow(w.get());
    // Puts the focus on the box, sends one key and returns the widget that has the focus
    // afterwards. A key that moves nothing gives back the same box.
    const auto press = [](QLineEdit* box, Qt::Key key) {
        box->setFocus();
        QTest::keyClick(box, key);
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    EXPECT_EQ(press(w->txtCol[0], Qt::Key_Return), w->txtCol[1]);
    EXPECT_EQ(press(w->txtCol[1], Qt::Key_Down), w->txtCol[2]);
    EXPECT_EQ(press(w->txtCol[2], Qt::Key_Up), w->txtCol[1]);
    EXPECT_EQ(press(w->txtCol[0], Qt::Key_Up), w->txtCol[0]);
    // A disabled box cannot take the focus, so both columns are ticked in full before the moves at
    // the end of the list are tried.
    for (int i = 0; i < 20; ++i) w->chkPrint2_[i]->setChecked(true);
    for (int i = 0; i < 20; ++i) w->chkPrint_[i]->setChecked(true);
    // At the last upper box Down and Return part ways: Down stays there, while Return goes on to
    // the first box of the lower column.
    EXPECT_EQ(press(w->txtCol[19], Qt::Key_Down), w->txtCol[19]);
    EXPECT_EQ(press(w->txtCol[19], Qt::Key_Return), w->txtCol2[0]);
    // Typed characters are not filtered.
    w->txtCol2[5]->clear();
    QTest::keyClicks(w->txtCol2[5], QStringLiteral("a7"));
    EXPECT_EQ(w->txtCol2[5]->text(), QStringLiteral("a7"));
}

TEST_F(frmPrnOptTest, TheExcelButtonWritesTheChoiceAsAWorkbook) {
    members(2);
    QStringList opened;
    // Catches the path of the workbook instead of starting a program for it; returning true
    // reports the opening as done.
    sys::setUrlOpener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    auto w = open();
    w->xCmdExcel->click();
    // Removed right after the click, because the opener refers to the local list.
    sys::setUrlOpener({});
    ASSERT_EQ(opened.size(), 1);
    const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(opened[0]);
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("순번"));
    EXPECT_EQ(sheet.text(5, 3), QStringLiteral("m1"));  // the default layout's 성명, member 1's upper line
}

// The timer handler is called directly, so the test needs no waiting. Four ticks must give exactly
// four entries; a tick that left two frames visible, or none, would spoil the sequence.
TEST_F(frmPrnOptTest, TheFramesRunZeroTwoOne) {
    auto w = open();
    std::vector<int> seen;
    for (int k = 0; k < 4; ++k) {
        w->Timer1_Timer();
        for (int f = 0; f < 3; ++f)
            if (w->Picture1[f]->isVisible()) seen.push_back(f);
    }
    EXPECT_THAT(seen, ElementsAre(2, 1, 0, 2));
}

// First the opener registered for this document kind must bring up the column window, then the
// chosen columns are printed to a PDF and measured there.
TEST_F(frmPrnOptTest, KindFourOpensTheWindowAndItsPreviewPrintsAlignedColumns) {
    members(12, {{"성명", QStringLiteral("홍길동")}, {"전화1", QStringLiteral("02-1")}});
    registerListRenderers();
    registerPrnOptWindow();
    QString shown;
    std::unique_ptr<frmBomPrn> preview;
    // Stands in for running a dialog: it notes the class name and returns 0 at once, so neither
    // window blocks the test.
    ui::setModalHook([&](QDialog& d) {
        shown = d.metaObject()->className();
        return 0;
    });
    gDocKind = dkAddrColumns;
    const PrintKindWindows::Opener* opener = PrintKindWindows::find(dkAddrColumns);
    ASSERT_NE(opener, nullptr);
    (*opener)(&host, nullptr);
    EXPECT_EQ(shown, QStringLiteral("frmPrnOpt"));
    // The chosen columns into a PDF, in both default faces.
    auto w = open();
    w->Command1[0]->click();
    EXPECT_EQ(shown, QStringLiteral("frmBomPrn"));
    QTemporaryDir out;
    for (const QString face : {QStringLiteral("굴림체"), QStringLiteral("바탕체")}) {
        // A new preview for each face, so nothing from the first run carries over into the second.
        auto p = std::make_unique<frmBomPrn>(&host);
        p->show();
        p->page.cboFontName = face;
        const QString pdf = out.filePath(face + ".pdf");
        // The function passed in sends the print run to a PDF file.
        p->printRun([pdf](printing::PrinterSurface& s) { s.setPdfFile(pdf); });
        // Columns 0..3 of the upper line: 일자, 성명, 직책, 전화1.
        std::map<QString, std::vector<double>> lefts;
        for (const PdfWord& word : pdfWords(pdf)) {
            if (word.text.startsWith(QStringLiteral("일자"))) lefts["일자"].push_back(word.mm.left());
            if (word.text == QStringLiteral("홍길동")) lefts["성명"].push_back(word.mm.left());
            if (word.text.startsWith(QStringLiteral("직책"))) lefts["직책"].push_back(word.mm.left());
            if (word.text == QStringLiteral("02-1")) lefts["전화1"].push_back(word.mm.left());
        }
        double before = 0;
        for (const char* col : {"일자", "성명", "직책", "전화1"}) {
            const auto& xs = lefts[col];
            // One hit for each of the 12 members. This also guards xs[0] below against an empty
            // list.
            ASSERT_EQ(xs.size(), 12u) << col << face.toStdString();
            // Every member's value must start within 0.3 of the first one's, so the column is
            // straight in both faces.
            for (double x : xs) EXPECT_NEAR(x, xs[0], 0.3) << col;
            // Each column has to begin to the right of the one before it, which holds them in the
            // chosen order.
            EXPECT_GT(xs[0], before) << col;
            before = xs[0];
        }
        p->close();
    }
    // The document kind, the renderers and the opener are global and would otherwise stay in place
    // for later tests.
    gDocKind = 0;
    for (const char* name : {"Print0", "Print1", "Print2", "Print3", "Print4", "Print5", "Print6"})
        Renderers::remove(QString::fromUtf8(name));
    PrintKindWindows::remove(dkAddrColumns);
}
