/*
 * Opens the envelope settings windows over a temporary home folder and checks the option files
 * they write, what they read back and what reaches the print globals. The fixture lays down the
 * folders and the sender database that the windows expect, and open() replaces the preview with a
 * counter. The windows share globals and files but differ in how they read, save and handle a
 * failed write, so many tests run one table of cases over several of them. Tests that change
 * gDocKind do so before opening. The last tests carry a window's values on into page drawing and
 * the wrapper layout.
 */
#include "print/envelopes/EnvelopeSettings.h"

#include "LayoutCheck.h"
#include "PlainPrintWindows.h"
#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "print/engine/DocKinds.h"
#include "print/engine/SendTemplate.h"
#include "print/envelopes/LinePosFile.h"
#include "print/envelopes/SenderStore.h"
#include "print/envelopes/frmBig.h"
#include "print/envelopes/frmJung.h"
#include "print/envelopes/frmNews.h"
#include "print/envelopes/frmPost.h"
#include "print/envelopes/frmPutSend.h"
#include "shared/GmSys.h"
#include "shared/PrintEnv.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "print/envelopes/MarkOutline.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Maker = std::unique_ptr<EnvelopeSettings> (*)(PrintHost*);
// Gives each window class a function of one common type, so that a table of cases can hold the
// windows side by side.
template <class W>
std::unique_ptr<EnvelopeSettings> make(PrintHost* h) {
    return std::make_unique<W>(h);
}

// The members, with home first among them, exist before the constructor's body runs, so GetDir and
// the paths after it already find the temporary folder.
class EnvelopeSettingsTest : public ::testing::Test {
protected:
    EnvelopeSettingsTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        QDir(gAppPath).mkpath(QStringLiteral("보내는사람"));
        SendTemplate::ensure();
        // The copy gives each test a fresh sender database. QFile::copy does not overwrite, so it
        // counts on no file being there yet.
        QFile::copy(SendTemplate::templatePath(), SenderStore::path());
        // These globals stay changed after a test, so they go back to their defaults before each
        // window opens.
        gHonor = PrintEnvDefaults::honor;
        gStartNo = PrintEnvDefaults::startNo;
        gAddrLines = PrintEnvDefaults::addrLines;
        gLineItem = PrintEnvDefaults::lineItem;
        gNoTitle = 0;
        gTitleRight = 1;
        gDocKind = dkEnvelopeTwoUp;
        host.count = 3;
        host.record.txtData[1] = QStringLiteral("홍길동");
        host.record.txtData[2] = QStringLiteral("과장");
        host.record.txtData[3] = QStringLiteral("서울 강남구");
        host.record.txtData[5] = QStringLiteral("135-790");
        // The windows reach the print options through this global pointer. The destructor clears
        // it, since options goes with the fixture.
        gPrintWindows.frmPrint = &options;
    }
    ~EnvelopeSettingsTest() override {
        gPrintWindows.frmPrint = nullptr;
        // Closes the shared record sets and then their database while the temporary folder still
        // exists, because home is destroyed after this body.
        gRsSend.Close();
        gRsSendPos.Close();
        gDbSend.Close();
    }
    std::unique_ptr<EnvelopeSettings> open(Maker m) {
        auto w = m(&host);
        // Counts preview requests and opens nothing. It is set before the window is shown.
        w->showPreview = [this](PrintHost*, QWidget*) { ++previews; };
        layout::show(*w);
        return w;
    }
    QStringList lines(const QString& name) { return SettingsFile::readLines(home.file(QStringLiteral("옵션/") + name)); }
    void write(const QString& name, const QStringList& l) { SettingsFile::writeLines(home.file(QStringLiteral("옵션/") + name), l); }
    // Collects every log file, decoded from code page 949, as one list of lines.
    QStringList logLines() {
        QStringList out;
        for (const QString& f : QDir(home.file(QStringLiteral("Log"))).entryList(QDir::Files))
            out << Cp949::decode(home.read(QStringLiteral("Log/") + f)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        return out;
    }
    static QStringList texts(const EnvelopeSettings& w) {
        QStringList t;
        for (int i = 5; i <= 9; ++i) t << w.Text1(i);
        return t;
    }

    TempHome home;
    ScriptedUi boxes;
    CountHost host;
    PrintKindOptions options;
    int previews = 0;
};

TEST_F(EnvelopeSettingsTest, PutSendFirstOpeningWritesAndShowsItsDefaults) {
    auto w = open(make<frmPutSend>);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("편지봉투 인쇄"));
    EXPECT_THAT(layout::problems(w.get()), ::testing::IsEmpty());
    EXPECT_EQ(lines(QStringLiteral("send.opt")),
              (QStringList{" 귀 하", "10", "90", "50", "114", "10", " 1 ", " 1 ", " 0 ", " 15 ", " 160 ", " 30 ", " 30 ",
                           "rodoraz", " 10 ", " 2.6 ", " 요 금 별 납"}));
    EXPECT_EQ(texts(*w), (QStringList{"10", "90", "50", "114", "10"}));
    EXPECT_EQ(lines(QStringLiteral("putsendJung.opt")), (QStringList{"0", "정 기 간 행 물", "10", "80", "10"}));
    // Left and top in pairs for boxes 0 to 5. The seventh box has a file of its own.
    EXPECT_EQ(LinePosFile::read(home.file(QStringLiteral("옵션/NorJulPos.opt"))),
              (QVector<short>{5040, 3720, 5040, 4020, 5040, 4320, 5040, 4980, 5700, 4620, 8040, 5070}));
    EXPECT_EQ(LinePosFile::read(home.file(QStringLiteral("옵션/BarJulPos.opt"))), (QVector<short>{5430, 5400}));
    EXPECT_EQ(w->Text1(4), gHonor);
    EXPECT_EQ(w->txtMan(), QStringLiteral("3"));
    EXPECT_EQ(w->txtSu->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text2[1]->text(), QStringLiteral(" 요 금 별 납"));
    EXPECT_EQ(gMarkLeft, QStringLiteral("160"));
    // The two-up kind hides box 8, although its value, 114, is still loaded and saved.
    EXPECT_TRUE(w->Text1_[8]->isHidden());
    EXPECT_TRUE(w->txtJung[0]->isHidden());
    EXPECT_EQ(w->FrameSend->tag(), QStringLiteral("Loding"));
    EXPECT_EQ(w->PicJul[0]->text(), QStringLiteral("서울 강남구"));
    // The name box joins the name and the title with a space.
    EXPECT_EQ(w->PicJul[4]->text(), QStringLiteral("홍길동 과장"));
}

TEST_F(EnvelopeSettingsTest, EachWindowOpensWithItsOwnDefaults) {
    struct Case { Maker make; const char* settings; const char* phrase; QStringList marks; QStringList phrases; };
    const Case cases[] = {
        {make<frmJung>, "jung.opt", "JungJung.opt", {" 20 ", " 170 ", " 30 ", " 30 ", "rodoraz", " 10 ", " 3 "},
         {"0", "정 기 간 행 물", "10", "100", "20"}},
        {make<frmBig>, "big.opt", "bigJung.opt", {" 30 ", " 260 ", " 30 ", " 30 ", "rodoraz", " 10 ", " 3 "},
         {"0", "정 기 간 행 물", "10", "100", "20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        auto w = open(c.make);
        EXPECT_THAT(layout::problems(w.get()), ::testing::IsEmpty());
        // The seven lines from index 9 are the mark's top, left, width, height, post office and
        // two gaps.
        EXPECT_EQ(lines(QString::fromUtf8(c.settings)).mid(9, 7), c.marks);
        EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("옵션/") + QString::fromUtf8(c.phrase))));
        EXPECT_EQ(lines(QString::fromUtf8(c.phrase)), c.phrases);
        EXPECT_FALSE(w->Text1_[8]->isHidden());
        EXPECT_EQ(w->Text1(4), gHonor);
        w->close();
    }
    // The wrapper window: three across, its mark, and the two phrases' file.
    auto news = open(make<frmNews>);
    // The first three sample boxes are designed 240 twips apart and 285 high.
    EXPECT_THAT(layout::problems(news.get(), {{news->PicJul[1], news->PicJul[0]}, {news->PicJul[2], news->PicJul[1]}}),
                ::testing::IsEmpty());
    const QStringList n = lines(QStringLiteral("News3.opt"));
    // The wrapper's file has one line more than the other windows' 17, so its mark begins at index
    // 10 instead of 9.
    ASSERT_EQ(n.size(), 18);
    EXPECT_EQ(n.mid(1, 6), (QStringList{"10", "130", "45", "93.13", "12", "1"}));
    EXPECT_EQ(n.mid(10, 2), (QStringList{" 15 ", " 80 "}));
    EXPECT_TRUE(dynamic_cast<frmNews&>(*news).optDan(1));
    // Two phrases of three lines each, then the left and top of their two boxes.
    EXPECT_EQ(lines(QStringLiteral("Mun.opt")),
              (QStringList{"0", "정기간행물", "10", "0", "안내", "10", " 960 ", " 5820 ", " 960 ", " 6120 "}));
    EXPECT_EQ(news->Text2[0]->text(), QStringLiteral("rodoraz"));
}

TEST_F(EnvelopeSettingsTest, SettingsFilesReadOnceOrBlockAfterBlock) {
    QStringList two;
    for (const char* first : {"90, 1", "150"}) {
        two << "x" << "10" << QString::fromUtf8(first) << "50" << "114" << "10" << " 1 " << " 1 " << " 0 " << " 15 "
            << " 160 " << " 30 " << " 30 " << "우체국" << " 10 " << " 2.6 " << " 요 금 별 납";
    }
    struct Case { Maker make; const char* file; const char* shown; };
    // PutSend keeps the first block and cuts the value at the comma, Jung keeps the first block
    // with the whole line, and Big reads on, so the last block wins.
    for (const Case c : {Case{make<frmPutSend>, "send.opt", "90"}, Case{make<frmJung>, "jung.opt", "90, 1"},
                         Case{make<frmBig>, "big.opt", "150"}}) {
        SCOPED_TRACE(c.file);
        write(QString::fromUtf8(c.file), two);
        auto w = open(c.make);
        EXPECT_EQ(w->Text1(6), QString::fromUtf8(c.shown));
        // The greeting comes from gHonor, not from the "x" in the file's first line.
        EXPECT_EQ(w->Text1(4), gHonor);
        w->close();
    }
    for (const char* dan : {"0", "2"}) {
        QStringList news{"x", "10", "130", "45", "93.13", "12", QString::fromUtf8(dan), " 0 ", " 1 ", " 0 ",
                         " 15 ", " 80 ", " 30 ", " 30 ", "우체국", " 10 ", " 2.6 ", "요금"};
        write(QStringLiteral("News3.opt"), news);
        auto w = open(make<frmNews>);
        EXPECT_EQ(dynamic_cast<frmNews&>(*w).optDan(0), QString::fromUtf8(dan) == QStringLiteral("0"));
        EXPECT_EQ(gMarkText, QStringLiteral("요금"));
        w->close();
    }
}

TEST_F(EnvelopeSettingsTest, StartNumberAndReloadOnResize) {
    auto w = open(make<frmPutSend>);
    // The global takes the leading number, or 0 for an empty box, while the box keeps what was
    // typed.
    for (auto [typed, start] : {std::pair{"15abc", "15"}, std::pair{"", "0"}}) {
        w->txtSu->setText(QString::fromUtf8(typed));
        w->txtSu_LostFocus();
        EXPECT_EQ(gStartNo, QString::fromUtf8(start));
        EXPECT_EQ(w->txtSu->text(), QString::fromUtf8(typed));
    }
    w->Text1_[6]->setText(QStringLiteral("200"));
    w->PicJul[1]->move(100, 100);
    // Resizing loads the files again, so typed values and moved boxes that were not saved go back
    // to 90 and 5040.
    w->Form_Resize();
    EXPECT_EQ(w->Text1(6), QStringLiteral("90"));
    EXPECT_EQ(w->PicJul[1]->Left(), 5040);
}

TEST_F(EnvelopeSettingsTest, CloseButtonWritesTheFilesAndTheCloseBoxOnlyThePhrase) {
    auto w = open(make<frmPutSend>);
    w->Text1_[6]->setText(QStringLiteral("95"));
    w->ChkJung->setChecked(true);
    // The window's own close saves the phrase file but drops the typed 95.
    w->close();
    EXPECT_EQ(lines(QStringLiteral("send.opt"))[2], QStringLiteral("90"));
    EXPECT_EQ(lines(QStringLiteral("putsendJung.opt"))[0], QStringLiteral("1"));

    auto again = open(make<frmPutSend>);
    again->Text1_[6]->setText(QStringLiteral("95"));
    again->Text1_[4]->setText(QStringLiteral("님"));
    gMarkWidth = QStringLiteral("abc");
    // A box may lie left of the window's edge. The negative value has to survive the file's short
    // integers and the next opening.
    again->PicJul[2]->move(-120, 300);
    again->Command1_Click(0);
    EXPECT_FALSE(again->isVisible());
    const QStringList s = lines(QStringLiteral("send.opt"));
    EXPECT_EQ(s[0], QStringLiteral("님"));
    EXPECT_EQ(s[2], QStringLiteral("95"));
    EXPECT_EQ(s[11], QStringLiteral(" 0 "));
    // The close button also writes the greeting to a second file.
    EXPECT_EQ(lines(QStringLiteral("Env70.opt"))[0], QStringLiteral("님"));
    // Values 4 and 5 are the left and top of box 2.
    EXPECT_EQ(LinePosFile::read(home.file(QStringLiteral("옵션/NorJulPos.opt"))).mid(4, 2), (QVector<short>{-120, 300}));
    auto third = open(make<frmPutSend>);
    EXPECT_EQ(third->PicJul[2]->Left(), -120);
}

TEST_F(EnvelopeSettingsTest, BigRewritesItsPhraseAfterThePreviewOnly) {
    auto w = open(make<frmBig>);
    w->txtJung[0]->setText(QStringLiteral("안내문"));
    w->Command1_Click(1);
    // Button 1 shows the preview and saves the phrase. Button 0 closes without saving it, so the
    // text typed later is missing from the file.
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(lines(QStringLiteral("bigJung.opt"))[1], QStringLiteral("안내문"));
    w->txtJung[0]->setText(QStringLiteral("나중"));
    w->Command1_Click(0);
    EXPECT_EQ(lines(QStringLiteral("bigJung.opt"))[1], QStringLiteral("안내문"));
}

TEST_F(EnvelopeSettingsTest, AFileThatCannotBeWrittenStopsPutSendButNotTheOthers) {
    struct Case { Maker make; const char* pos; bool staysOpen; };
    for (const Case c : {Case{make<frmPutSend>, "NorJulPos.opt", true}, Case{make<frmJung>, "jungjulpos.opt", false}}) {
        SCOPED_TRACE(c.pos);
        // A folder with the file's name makes opening it for writing fail, without touching
        // permissions.
        QDir(home.file(QStringLiteral("옵션"))).mkpath(QString::fromUtf8(c.pos));  // a folder in the file's place
        // Removed first, so that finding it afterwards proves this click wrote it.
        QFile::remove(home.file(QStringLiteral("옵션/Env70.opt")));
        auto w = open(c.make);
        // Forgets boxes shown while opening, so the count of one belongs to the click.
        boxes.shown.clear();
        w->Command1_Click(0);
        // PutSend stops at the failure: it stays open and does not get to the greeting file. Jung
        // reports it too, but goes on, writes that file and closes.
        EXPECT_EQ(w->isVisible(), c.staysOpen);
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(QFileInfo::exists(home.file(QStringLiteral("옵션/Env70.opt"))), !c.staysOpen);
        w->close();
        // Takes the folder away so that later code finds a normal place for the file.
        QDir(home.file(QStringLiteral("옵션/") + QString::fromUtf8(c.pos))).removeRecursively();
    }
    EXPECT_FALSE(logLines().filter(QStringLiteral("Jung\tCommand1_Click")).isEmpty());
    EXPECT_FALSE(logLines().filter(QStringLiteral("PutSend\tCommand1_Click")).isEmpty());
}

TEST_F(EnvelopeSettingsTest, PositionFilesAreReadBySetsAsEachWindowDoes) {
    QStringList eleven, twentyFour;
    // Eleven values fill five pairs and leave box 5 with a left but no top.
    for (int i = 0; i < 11; ++i) eleven << QStringLiteral(" %1 ").arg(1000 + i);
    // Two full sets of twelve, 100 and then 200, tell a window that stops after the first from one
    // that reads to the end.
    for (int i = 0; i < 24; ++i) twentyFour << QStringLiteral(" %1 ").arg(i < 12 ? 100 : 200);
    struct Case { Maker make; const char* file; QStringList values; double left0; double left5; bool logged; };
    const Case cases[] = {
        {make<frmPutSend>, "NorJulPos.opt", eleven, 1000, 8040, true},
        {make<frmPutSend>, "NorJulPos.opt", twentyFour, 200, 200, false},
        {make<frmBig>, "bigjulpos.opt", twentyFour, 100, 100, false},
        {make<frmNews>, "newsjulpos.opt", twentyFour, 200, 200, false},
        {make<frmPutSend>, "NorJulPos.opt", {}, 5040, 8040, false},
        {make<frmJung>, "jungjulpos.opt", {}, 5220, 8100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.values.size()));
        // Clears the log for each case, so a line from an earlier window cannot count for this
        // one.
        QDir(home.file(QStringLiteral("Log"))).removeRecursively();
        write(QString::fromUtf8(c.file), c.values);
        auto w = open(c.make);
        EXPECT_EQ(w->PicJul[0]->Left(), c.left0);
        EXPECT_EQ(w->PicJul[5]->Left(), c.left5);
        EXPECT_EQ(!logLines().filter(QStringLiteral("JulPos")).isEmpty(), c.logged);
        w->close();
    }
}

TEST_F(EnvelopeSettingsTest, CompanionsFollowBoxesZeroAndFour) {
    auto w = open(make<frmPutSend>);
    // The greeting box stands 3435 + 30 twips right of box 4's left edge and level with its top.
    EXPECT_EQ(leftTwips(w->Text1_[4]), 5700 + 3435 + 30);
    w->PicJul[4]->move(1500, 4500);
    // move() stands for the drag and dropped() for letting go, after which the companion is
    // expected at its new place.
    w->PicJul[4]->dropped();
    EXPECT_EQ(leftTwips(w->Text1_[4]), 1500 + 3435 + 30);
    EXPECT_EQ(topTwips(w->Text1_[4]), 4500);
    w->PicJul[0]->move(3000, 3000);
    w->PicJul[0]->dropped();
    EXPECT_EQ(leftTwips(w->ChkSendMan[1]), 3000);
    // The check box keeps box 0's left edge and stands 285 + 30 twips above it.
    EXPECT_EQ(topTwips(w->ChkSendMan[1]), 3000 - 285 - 30);
}

TEST_F(EnvelopeSettingsTest, BoxesMapOntoPaperFromTheSampleOrigin) {
    auto w = open(make<frmPutSend>);
    // Puts box 1 exactly on the sample origin, so the mapping adds nothing of its own: x stays 90,
    // and y is the 50 from the settings.
    w->PicJul[1]->move(5100, 3360);
    EXPECT_DOUBLE_EQ(w->paperX(1, 90), 90);
    EXPECT_DOUBLE_EQ(w->paperY(1, 0), 50);
    EXPECT_NEAR(w->paperX(0, 90), 90 - 1.06, 0.005);
    // The second two-up envelope: 114 + 50 + 360 / 56.7 = 170.35, the same height that the drawing
    // tests expect for its address.
    EXPECT_NEAR(w->paperY(0, 114), 114 + 50 + 6.35, 0.005);
}

TEST_F(EnvelopeSettingsTest, KindsOfTheSmallEnvelopeWindow) {
    // Set before opening, because the window shows and hides its parts by this kind.
    gDocKind = dkWindowEnvelope;
    auto w = open(make<frmPutSend>);
    EXPECT_THAT(layout::problems(w.get()), ::testing::IsEmpty());
    EXPECT_TRUE(w->FrameSend->isHidden());
    EXPECT_TRUE(w->Picture1->isHidden());
    EXPECT_FALSE(w->PicJul[6]->isHidden());
    // The frame is hidden for this kind, yet closing still saves its text to the database.
    w->FrameSend->txtSend[0]->setText(QStringLiteral("보내는이"));
    w->close();
    // Opened after the window has closed, since closing is what writes the row.
    dao::Database db = dao::Database::Open(SenderStore::path());
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT send0 FROM Send")).toString(), QStringLiteral("보내는이"));
    db.Close();
    gDocKind = dkEnvelopeSmallCont;
    auto eight = open(make<frmPutSend>);
    EXPECT_THAT(layout::problems(eight.get()), ::testing::IsEmpty());
    // The continuous kind shows box 8, which the two-up kind hides, and the paper line.
    EXPECT_FALSE(eight->Text1_[8]->isHidden());
    EXPECT_FALSE(eight->linPaper[0]->isHidden());
}

TEST_F(EnvelopeSettingsTest, MarkEditorConfirmsOrCancels) {
    auto w = open(make<frmJung>);
    {
        frmPost look;
        layout::show(look);
        EXPECT_THAT(layout::problems(&look), ::testing::IsEmpty());
        EXPECT_EQ(look.windowTitle(), QStringLiteral("그림 편집"));
        EXPECT_EQ(look.txtBul->text(), gMarkText);
    }
    // Cancel comes first, so the globals are unchanged and the hook still finds 170 in the second
    // round.
    for (int answer : {1, 0}) {
        // Runs in place of the modal dialog: it types into the editor and presses a button, where
        // 0 confirms and 1 cancels.
        ui::setModalHook([answer](QDialog& d) {
            auto& post = dynamic_cast<frmPost&>(d);
            EXPECT_EQ(post.Text1[1]->text(), QStringLiteral("170"));
            post.Text1[1]->setText(QStringLiteral("99mm"));
            post.txtBul->setText(QStringLiteral("별납"));
            post.Command1_Click(answer);
            return post.result();
        });
        // Text typed in the window without leaving the box is lost either way, because closing the
        // editor shows the mark text again.
        w->Text2[1]->setText(QStringLiteral("typed"));
        w->cmdSuPost_Click(0);
        // The hook is global, so it is taken off before anything else opens a dialog.
        ui::setModalHook({});
        // Confirming stores the text as typed, with its unit. Cancelling leaves 170.
        EXPECT_EQ(gMarkLeft, answer == 0 ? QStringLiteral("99mm") : QStringLiteral("170"));
        EXPECT_EQ(w->Text2[1]->text(), answer == 0 ? QStringLiteral("별납") : QStringLiteral(" 요 금 별 납"));
        if (answer == 0) break;
    }
    w->Text2[0]->setText(QStringLiteral("강남우체국"));
    w->Text2[1]->setText(QStringLiteral("다른"));
    // Leaving box 1 stores the post office from box 0. The text in box 1 does not reach gMarkText
    // this way.
    w->Text2_LostFocus(1);
    EXPECT_EQ(gPostOffice, QStringLiteral("강남우체국"));
    EXPECT_EQ(gMarkText, QStringLiteral("별납"));
}

TEST_F(EnvelopeSettingsTest, NamedLayoutSavedInOneWindowOpensInAnother) {
    ScriptedFileDialog dialogs;
    const QString path = home.file(QStringLiteral("인쇄폼저장/대봉투/my"));
    auto big = open(make<frmBig>);
    big->Text1_[6]->setText(QStringLiteral("170"));
    big->ChkSendMan[1]->setChecked(false);
    big->PicJul[4]->move(6000, 5000);
    // The unit is dropped on the way through the file, so the other window loads 30.
    gMarkTop = QStringLiteral("30mm");
    // The chosen name has no ending. The window adds .txt and shows the full name in its title.
    dialogs.choose(path);
    big->mnuFileOpen_Click(1);
    EXPECT_EQ(big->windowTitle(), QStringLiteral("대봉투(연속용지)-") + path + QStringLiteral(".txt"));
    ASSERT_EQ(SettingsFile::readLines(path + QStringLiteral(".txt")).size(), 30);
    big->close();

    auto small = open(make<frmPutSend>);
    // Set after opening. Loading the layout must leave it alone, and the box then shows 7.
    gStartNo = QStringLiteral("7");
    dialogs.choose(path);
    small->mnuFileOpen_Click(0);
    EXPECT_EQ(small->Text1(6), QStringLiteral("170"));
    EXPECT_FALSE(small->ChkSendMan[1]->isChecked());
    EXPECT_EQ(small->PicJul[4]->Left(), 6000);
    // The companion follows the loaded box, 6000 + 3435 + 30, without a drop.
    EXPECT_EQ(leftTwips(small->Text1_[4]), 6000 + 3435 + 30);
    // The greeting is kept as well and does not come from the layout file.
    EXPECT_EQ(small->Text1(4), gHonor);
    EXPECT_EQ(small->txtSu->text(), QStringLiteral("7"));
    EXPECT_EQ(gMarkTop, QStringLiteral("30"));
    EXPECT_EQ(small->windowTitle(), QStringLiteral("소봉투(연속용지)-") + path + QStringLiteral(".txt"));
}

}  // namespace

#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"

namespace {

// Takes the whole way from the window to the page: the renderer draws with the values of the open
// window, so w has to stay open until DrawScreen is done.
TEST_F(EnvelopeSettingsTest, ThePreviewDrawsTheWindowsEnvelopes) {
    registerEnvelopeRenderers();
    gDocKind = dkEnvelopeSmallCont;
    // Asks for two envelopes to a page, so the host's three records make two pages.
    options.xChkTwo = true;
    auto w = open(make<frmPutSend>);
    w->ChkSendMan[0]->setChecked(true);
    w->FrameSend->txtSend[0]->setText(QStringLiteral("보내는곳"));
    PageModel page;
    page.host = &host;
    page.cboFontSize = {"10", "10", "11", "12", "10"};
    page.SizeChange();
    page.psPaginate();
    EXPECT_EQ(page.TotalPages, 2);
    printing::RecordingSurface picture(100000);
    DrawPrimitives draw;
    draw.PicWorker = &picture;
    // Page 2 begins at the third envelope, so the start number 1 becomes 3 there.
    page.CurPage = 2;
    page.DrawScreen(draw);
    int senders = 0, numbers = 0;
    for (const printing::RecordedCall& c : picture.only(printing::RecordedCall::Text)) {
        // Adds 1 for each match, since a true comparison counts as 1.
        senders += c.text == QStringLiteral("보내는곳");
        numbers += c.text == QStringLiteral("3");
    }
    EXPECT_EQ(senders, 1);  // the third envelope: page 2 holds one
    EXPECT_EQ(numbers, 1);
    // Takes the renderers out of the global registry, so later tests do not find them.
    for (const char* n : {"Print7", "Print19", "Print10", "Print18"}) Renderers::remove(QString::fromUtf8(n));
}

}  // namespace

namespace {

TEST_F(EnvelopeSettingsTest, WrapperLayoutReadsEveryBoxByItsLeadingNumber) {
    auto w = open(make<frmNews>);
    // The numeric fields take the leading number, so "45mm" gives 45. The phrase size is handed
    // over as typed, "12abc".
    w->Text1_[7]->setText(QStringLiteral("45mm"));
    w->xChkMun[1]->setChecked(true);
    w->xTxtMunSize[1]->setText(QStringLiteral("12abc"));
    const WrapperLayout l = w->wrapperLayout();
    EXPECT_EQ(l.t7, 45);
    EXPECT_EQ(l.t8, 93.13);
    EXPECT_FALSE(l.phrase[0]);
    EXPECT_TRUE(l.phrase[1]);
    EXPECT_EQ(l.phraseSize[1], QStringLiteral("12abc"));
    // Boxes 6 and 7 belong to the two phrases, and 6120 is the second one's default top.
    EXPECT_EQ(l.boxTop[7], 6120);
    // The columns step by the difference of the first two: 10 + 2 × (130 - 10) = 250.
    EXPECT_EQ(wrapperColumn(l, 2), 250);
}

}  // namespace
