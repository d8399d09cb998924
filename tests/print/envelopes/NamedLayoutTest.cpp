/*
 * Saves and opens named layout files through NamedLayout::mnuFileOpen_Click, with the file dialog
 * and message boxes scripted. Index 1 takes lines from a getter callback and writes them; index 0
 * reads a file and passes its lines to a setter callback, and success puts the path in the window
 * title. The record tests then check how EnvelopeLayoutRecord and CardLayoutRecord turn their
 * fields into those lines and back, where a field's place in the list is its only identification.
 */
#include "print/envelopes/NamedLayout.h"

#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"
#include "shell/frmMyFile.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class NamedLayoutTest : public ::testing::Test {
protected:
    NamedLayoutTest() {
        Gm::GetDir();
        window.setWindowTitle(QStringLiteral("대봉투(연속용지)"));
    }
    // Returns true when a file was opened or saved, and false on a cancel, a refused replacement
    // or an error.
    bool run(int index) {
        return NamedLayout::mnuFileOpen_Click(index, kBigLayouts, &window, [this] { return saved; },
                                              [this](const QStringList& l) { applied = l; });
    }
    QString folder() const { return home.file(QStringLiteral("인쇄폼저장/대봉투")); }
    QStringList fileLines(const QString& path) { return SettingsFile::readLines(path); }

    TempHome home;
    ScriptedUi boxes;
    ScriptedFileDialog dialogs;
    QDialog window;
    // The placeholder in applied lets a test tell "setter never called" from "called with an empty
    // list".
    QStringList saved, applied{QStringLiteral("untouched")};
};

TEST_F(NamedLayoutTest, NamesEndInTxt) {
    struct Case { const char* in; const char* out; };
    // The ending is compared without regard to case, and a different ending is kept and added to:
    // abc.dat becomes abc.dat.txt.
    for (const Case c : {Case{"/x/abc", "/x/abc.txt"}, Case{"/x/ABC.TXT", "/x/ABC.TXT"},
                         Case{"/x/abc.dat", "/x/abc.dat.txt"}})
        EXPECT_EQ(NamedLayout::withTxt(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
}

TEST_F(NamedLayoutTest, CancelChangesNothingButMakesTheFolders) {
    // No choice has been queued, so the scripted dialog acts as if it were cancelled.
    EXPECT_FALSE(run(0));
    EXPECT_FALSE(run(1));
    EXPECT_TRUE(QFileInfo(folder()).isDir());
    EXPECT_EQ(applied, QStringList{QStringLiteral("untouched")});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("대봉투(연속용지)"));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("화일 열기"));
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("새화일 만들기"));
    EXPECT_EQ(dialogs.shown[1].filters, (QList<ui::FileFilter>{{QStringLiteral("(*.txt)"), {QStringLiteral("*.txt")}}}));
    EXPECT_EQ(QDir(dialogs.shown[1].initialDir), QDir(folder()));
}

TEST_F(NamedLayoutTest, SaveAsksBeforeReplacingAnExistingFile) {
    for (int i = 0; i < 30; ++i) saved << QStringLiteral("line%1").arg(i);
    const QString path = folder() + QStringLiteral("/abc");
    // One choice for each of the three saves below: a new file, a refused replacement and an
    // accepted one.
    dialogs.choose(path).choose(path).choose(path);
    EXPECT_TRUE(run(1));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("대봉투(연속용지)-") + path + QStringLiteral(".txt"));
    // The global keeps the name as it was chosen, without the ending that the file and the title
    // get.
    EXPECT_EQ(gFileName, path);
    EXPECT_TRUE(boxes.shown.empty());

    window.setWindowTitle(QStringLiteral("kept"));
    saved[0] = QStringLiteral("changed");
    boxes.then(ui::Answer::No);
    EXPECT_FALSE(run(1));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("화일 있슴"));
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("같은 이름의 화일이 존재합니다.\n덮어씌우기를 하시겠습니까?"));
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("kept"));
    // The getter would now supply "changed" as its first line, so finding "line0" proves that
    // answering No left the file alone.
    EXPECT_EQ(fileLines(path + QStringLiteral(".txt")).first(), QStringLiteral("line0"));

    boxes.then(ui::Answer::Yes);
    EXPECT_TRUE(run(1));
    EXPECT_EQ(fileLines(path + QStringLiteral(".txt")), saved);
}

TEST_F(NamedLayoutTest, OpenHandsOverAtMostTheLayoutsLines) {
    QStringList lines;
    // Three lines more than a big-envelope layout has. The blanks around each number must survive
    // the reading, since the lines are handed over untrimmed.
    for (int i = 0; i < 33; ++i) lines << QStringLiteral(" %1 ").arg(i);
    QDir().mkpath(folder());
    SettingsFile::writeLines(folder() + QStringLiteral("/long.txt"), lines);
    dialogs.choose(folder() + QStringLiteral("/long"));
    EXPECT_TRUE(run(0));
    EXPECT_EQ(applied, lines.mid(0, 30));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("대봉투(연속용지)-") + folder() + QStringLiteral("/long.txt"));
}

TEST_F(NamedLayoutTest, FilesThatCannotBeReadOrWrittenAreReported) {
    struct Case { int index; const char* path; const char* message; };
    // Opening fails because the file does not exist, saving because its folder does not. Both must
    // leave the title and the applied lines as they were.
    for (const Case c : {Case{0, "/missing", "화일을 열 수 없습니다."}, Case{1, "/no/such/folder/x", "화일을 저장할 수 없습니다."}}) {
        // Cleared for each case, so that texts() below holds the message of this case alone.
        boxes.shown.clear();
        dialogs.choose(c.index == 0 ? folder() + QString::fromUtf8(c.path) : home.file(QString::fromUtf8(c.path)));
        EXPECT_FALSE(run(c.index));
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window.windowTitle(), QStringLiteral("대봉투(연속용지)"));
        EXPECT_EQ(applied, QStringList{QStringLiteral("untouched")});
    }
    const QStringList log = QDir(home.file(QStringLiteral("Log"))).entryList(QDir::Files);
    // Both failures go into the same log file, which is decoded from CP949 before the two entries
    // are counted.
    ASSERT_EQ(log.size(), 1);
    const QString text = Cp949::decode(home.read(QStringLiteral("Log/") + log[0]));
    EXPECT_EQ(text.count(QStringLiteral("Big\tmnuFileOpen_Click")), 2);
}

EnvelopeLayoutRecord sample() {
    EnvelopeLayoutRecord r;
    r.texts = {QStringLiteral(" 귀 하"), QStringLiteral("10"), QStringLiteral("90, 1"), QStringLiteral("50"),
               QStringLiteral("114.5"), QStringLiteral("10")};
    r.checks = {1, 0, 1};
    r.mark = {QStringLiteral("30mm"), QStringLiteral("160"), QStringLiteral("abc"), QStringLiteral("30"),
              QStringLiteral("우체국"), QStringLiteral("10"), QStringLiteral("2.6"), QStringLiteral(" 요 금 별 납")};
    r.boxes = {5040, 3720, 5040, 4020, 5040, 4320, 5040, 4980, 5700, 4620, -120, 5070};
    r.senderPosition = 3;
    return r;
}

TEST_F(NamedLayoutTest, EnvelopeRecordWritesThirtyLinesAndReadsThemBack) {
    const QStringList lines = sample().lines();
    ASSERT_EQ(lines.size(), 30);
    // Most mark fields are written as numbers: "30mm" keeps its leading 30 and "abc" becomes 0.
    // The fields at 4 and 7 are text and keep their blanks.
    EXPECT_EQ(lines.mid(6, 11), (QStringList{" 1 ", " 0 ", " 1 ", " 30 ", " 160 ", " 0 ", " 30 ", "우체국", " 10 ",
                                             " 2.6 ", " 요 금 별 납"}));
    EXPECT_EQ(lines[27], QStringLiteral("-120 "));
    EXPECT_EQ(lines[29], QStringLiteral(" 3 "));
    EnvelopeLayoutRecord back;
    back.read(lines);
    EXPECT_EQ(back.texts, sample().texts);
    EXPECT_EQ(back.checks, sample().checks);
    // What comes back is the number that was written, so the unit in "30mm" is lost in a round
    // trip.
    EXPECT_EQ(back.mark[0], QStringLiteral("30"));
    EXPECT_EQ(back.mark[2], QStringLiteral("0"));
    EXPECT_EQ(back.mark[7], QStringLiteral(" 요 금 별 납"));
    EXPECT_EQ(back.boxes, sample().boxes);
    EXPECT_EQ(back.senderPosition, 3);
}

TEST_F(NamedLayoutTest, ShortEnvelopeFileKeepsTheHeldValues) {
    EnvelopeLayoutRecord held = sample();
    held.read({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(held.texts[0], QStringLiteral("a"));
    EXPECT_EQ(held.texts[2], QStringLiteral("90, 1"));
    EXPECT_EQ(held.mark, sample().mark);
    EXPECT_EQ(held.boxes, sample().boxes);
    // The exception to keeping held values: with its line absent, the sender's position becomes 0
    // and does not stay at 3.
    EXPECT_EQ(held.senderPosition, 0);
}

TEST_F(NamedLayoutTest, ANumberBeyondAnIntIsAnOverflowOfTheRead) {
    // One line from each group that is read into an int; 1e10 is a readable number but does not
    // fit. It must raise error 6 and not be cut down silently.
    for (const int line : {6, 17, 29}) {  // a check, a box, the sender's place
        QStringList lines = sample().lines();
        lines[line] = QStringLiteral(" 1e10 ");
        EnvelopeLayoutRecord back;
        try {
            back.read(lines);
            ADD_FAILURE() << "read line " << line;
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, 6) << line;
        }
    }
}

TEST_F(NamedLayoutTest, CardLayoutsKeepThirtyTwoLinesInTheirOwnFolderAndWording) {
    CardLayoutRecord r;
    r.texts = sample().texts;
    r.mark = sample().mark;
    for (int i = 0; i < 14; ++i) r.boxes[i] = 4000 + i;
    r.senderPosition = 2;
    const QStringList lines = r.lines();
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines[30], SettingsFile::formatNumber(4013));
    EXPECT_EQ(lines[31], QStringLiteral(" 2 "));
    CardLayoutRecord back;
    back.read(lines);
    EXPECT_EQ(back.boxes, r.boxes);
    EXPECT_EQ(back.senderPosition, 2);

    window.setWindowTitle(QStringLiteral("일반봉투,카드,엽서 인쇄"));
    saved = lines;
    const QString path = home.file(QStringLiteral("인쇄폼저장/일반봉투/카드"));
    dialogs.choose(path).choose(path);
    // run() is tied to kBigLayouts, so this does the same with kCardLayouts, whose folder, wording
    // and number of lines differ.
    auto card = [&](int index) {
        return NamedLayout::mnuFileOpen_Click(index, kCardLayouts, &window, [&] { return saved; },
                                              [&](const QStringList& l) { applied = l; });
    };
    EXPECT_TRUE(card(1));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("일반봉투,카드,엽서 인쇄-") + path + QStringLiteral(".txt"));
    boxes.then(ui::Answer::No);
    EXPECT_FALSE(card(1));  // asked before replacing, in this window's wording
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("파일 있슴"));
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("같은 이름의 파일이 존재합니다.")));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("새파일 만들기"));
    dialogs.choose(path);
    EXPECT_TRUE(card(0));
    EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("파일 열기"));
    // All 32 lines arrive, so the limit of 30 belongs to the big-envelope layouts and not to the
    // reading in general.
    EXPECT_EQ(applied, lines);
}

}  // namespace
