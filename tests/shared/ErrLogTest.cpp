/*
 * Checks the error log that ErrLog keeps in one file per day under Log, with time, two names,
 * number and description separated by tabs and encoded in code page 949. Entries arrive by direct
 * calls, from dao::Database::Open and through trap, which also shows a box. A TempHome holds the
 * log and a FixedClock decides both the time in the line and the file's name, so whole lines can
 * be compared.
 */
#include "shared/ErrLog.h"

#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Number 0 means no error, just like an absent value, even with a description. The folder is made
// when there is a line to write, not before.
TEST(ErrLog, NoErrorWritesNothingAndCreatesNoFolder) {
    TempHome home;
    ErrLog("Gm2001", "LenH", std::nullopt);
    ErrLog("Gm2001", "LenH", ErrInfo{0, "x", {}});
    EXPECT_FALSE(QDir(home.file("Log")).exists());
}

TEST(ErrLog, ATriggerTakenOutOfAFileIsLoggedWithTheFile) {
    PlantedTriggersRefused asTheProgramRuns;
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)));
    const QString path = home.file("b.mdb");
    {
        // Created in a block of its own so that this object is gone before the file is opened
        // again below.
        dao::Database db = dao::Database::Create(path);
        db.Execute("CREATE TABLE 회원명부 (성명 TEXT)");
        db.Execute("CREATE TRIGGER planted AFTER UPDATE ON 회원명부 BEGIN DELETE FROM 회원명부; END");
    }
    // Opening alone removes the trigger and logs it, with Database and Open in the name fields and
    // the full path in the description.
    dao::Database::Open(path).Close();
    EXPECT_EQ(Cp949::decode(home.read("Log/20260105.log")),
              "2026-01-05 09:00:00\tDatabase\tOpen\t5\t" + QDir::toNativeSeparators(path) +
                  QString::fromUtf8(" 파일에서 이 프로그램이 만들지 않은 트리거 'planted'을(를) 지웠습니다\r\n"));
}

// Names inside a file are the file's own: a line break or a tab in one must
// not start a line of its own in the log, nor a field.
TEST(ErrLog, NamesFromAFileCannotForgeALogLine) {
    PlantedTriggersRefused asTheProgramRuns;
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)));
    // Written raw, this would end the current line and begin one that looks like a genuine entry
    // with time, names and number. It reaches the log through a trigger, a view, a table and a
    // file name.
    const QString forged = QStringLiteral("\n2026-01-05 09:00:00\tForged\tLine\t0\t");
    const QString path = home.file("b.mdb");
    {
        dao::Database db = dao::Database::Create(path);
        db.Execute("CREATE TABLE 회원명부 (성명 TEXT)");
        db.Execute("CREATE TRIGGER " + dao::quoteName("t" + forged + "\r") +
                   " AFTER UPDATE ON 회원명부 BEGIN DELETE FROM 회원명부; END");
        db.Execute("CREATE VIEW " + dao::quoteName("v" + forged + QChar(0x2028)) + " AS SELECT 성명 FROM 회원명부");
    }
    dao::Database db = dao::Database::Open(path);
    // An error naming a table or a file of the file's: the engine's and the system's.
    try {
        db.OpenRecordset("SELECT * FROM " + dao::quoteName("없음" + forged), dao::RecordsetType::Snapshot);
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        ErrLog("Top", "Open", e);
    }
    ErrLog("Top", "Open", vbError(53, "사진" + forged + ".jpg"));
    const QStringList lines = Cp949::decode(home.read("Log/20260105.log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Opening the file logs the trigger and the view, and the two ErrLog calls add one line each:
    // 4 in all. Nothing is skipped but empty parts, so a forged line break of CR LF would raise
    // the number.
    ASSERT_EQ(lines.size(), 4) << lines.join(u'|').toStdString();
    for (const QString& line : lines) {
        EXPECT_EQ(line.count(u'\t'), 4) << line.toStdString();
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r') || line.contains(QChar(0x2028))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("\\x0a2026-01-05 09:00:00\\x09Forged"))) << line.toStdString();
    }
    EXPECT_TRUE(lines[0].contains(QStringLiteral("트리거 't\\x0a"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\\x0d'을(를) 지웠습니다"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\\u2028'"))) << lines[1].toStdString();
}

TEST(ErrLog, AppendsTheLineInCodePage949ToTheDaysFile) {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 58)));
    ErrLog("frmTop", "xCmdSave_Click", ErrInfo{-2147217900, "첫 줄\r\n둘째 줄", {}});
    // Three seconds later the date has changed, and the next entries go to 20260106. The file is
    // chosen at each call, not once at the start.
    clock.set(QDateTime(QDate(2026, 1, 6), QTime(0, 0, 1)));
    ErrLog("Gm2001", "MidH", AppError(6, "Overflow"));
    ErrLog("Gm2001", "MidH", AppError(3021, "없음"));

    // The line break inside this description is kept as it stands, so one entry can take two lines
    // of the file.
    EXPECT_EQ(Cp949::decode(home.read("Log/20260105.log")),
              QString::fromUtf8("2026-01-05 23:59:58\tfrmTop\txCmdSave_Click\t-2147217900\t첫 줄\r\n둘째 줄\r\n"));
    EXPECT_EQ(Cp949::decode(home.read("Log/20260106.log")),
              QString::fromUtf8("2026-01-06 00:00:01\tGm2001\tMidH\t6\t오버플로 (Overflow)\r\n"
                                "2026-01-06 00:00:01\tGm2001\tMidH\t3021\t없음\r\n"));
}

// The list form must write the same bytes as separate calls. The entry numbered 0 in the middle is
// left out without ending the list, and the extra text "row 7" is added in brackets after the
// description.
TEST(ErrLog, ManyErrorsOfOneJobGiveTheLinesOfSingleCalls) {
    const std::vector<ErrInfo> errs = {{3021, "없음", {}}, {0, "not an error", {}}, {13, "Type mismatch", {}, "row 7"}};
    QByteArray single, many;
    for (QByteArray* out : {&single, &many}) {
        // A new folder for each round, otherwise the second round would append to the first one's
        // file and the bytes could not match.
        TempHome home;
        FixedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)));
        if (out == &single)
            for (const ErrInfo& e : errs) ErrLog("Top", "Cms", e);
        else
            ErrLog("Top", "Cms", errs);
        *out = home.read("Log/20260105.log");
    }
    EXPECT_EQ(Cp949::decode(many), QString::fromUtf8("2026-01-05 09:00:00\tTop\tCms\t3021\t없음\r\n"
                                                     "2026-01-05 09:00:00\tTop\tCms\t13\tType mismatch (row 7)\r\n"));
    EXPECT_EQ(many, single);

    TempHome home;
    ErrLog("Top", "Cms", std::vector<ErrInfo>{{0, "x", {}}});
    EXPECT_FALSE(QDir(home.file("Log")).exists());
}

TEST(ErrLog, ReadOnlyLogFileIsSurvived) {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0, 0)));
    home.write("Log/20260301.log", "old\r\n");
    QFile::setPermissions(home.file("Log/20260301.log"), QFile::ReadOwner);
    EXPECT_NO_THROW(ErrLog("a", "b", ErrInfo{5, "x", {}}));
    QFile::setPermissions(home.file("Log/20260301.log"), QFile::ReadOwner | QFile::WriteOwner);
    // Root can write anyway; either way nothing escaped and the old line is kept.
    EXPECT_TRUE(home.read("Log/20260301.log").startsWith("old\r\n"));
}

TEST(ErrLog, TrapLogsShowsTheDescriptionAndReturns) {
    TempHome home;
    ScriptedUi boxes;
    FixedClock clock(QDateTime(QDate(2026, 2, 2), QTime(10, 0, 0)));
    // trap catches the error, logs it under the two names given, shows its description and returns
    // false, so the caller learns of the failure without an exception.
    const bool ok = trap("Top", "xCmdSave_Click", [] { throw AppError(3022, "중복"); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8("중복"));
    EXPECT_EQ(boxes.shown[0].title, gAppTitle);
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260202.log")).contains("\tTop\txCmdSave_Click\t3022\t"));
}

TEST(ErrLog, TheRuntimesEnglishIsShownInKoreanAndKeptInTheLog) {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 2, 3), QTime(10, 0, 0)));
    struct Case {
        AppError error;
        const char* shown;
        const char* logged;
    };
    // The Korean text depends on number and words together: "Type mismatch" is replaced under 13
    // but not under 76. A file name given to vbError follows the Korean text after a colon. The
    // box shows no English, while the log adds it in brackets. Where nothing was replaced, the
    // expected text ends with the line break, which shows that no brackets follow.
    const Case cases[] = {
        {AppError(75, "Path/File access error"), "경로/파일 액세스 오류입니다", "75\t경로/파일 액세스 오류입니다 (Path/File access error)"},
        {vbError(70, "/a/명단.csv"), "사용 권한이 없습니다: /a/명단.csv", "70\t사용 권한이 없습니다: /a/명단.csv (Permission denied)"},
        {vbError(8002, "COM 0"), "포트 번호가 잘못되었습니다: COM 0", "8002\t포트 번호가 잘못되었습니다: COM 0 (Invalid port number)"},
        {AppError(13, "Type mismatch"), "형식이 일치하지 않습니다", "(Type mismatch)"},
        // Another number's words, and words of our own, stay as they are.
        {AppError(76, "Type mismatch"), "Type mismatch", "76\tType mismatch\r\n"},
        {AppError(75, "명단.csv 파일을 쓸 수 없습니다"), "명단.csv 파일을 쓸 수 없습니다", "75\t명단.csv 파일을 쓸 수 없습니다\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // New in each round so that one box is expected every time. The log is shared by all
        // rounds, so the check below searches a file that grows.
        ScriptedUi boxes;
        trap("Top", "x", [&] { throw c.error; });
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(c.shown));
        EXPECT_TRUE(Cp949::decode(home.read("Log/20260203.log")).contains(QString::fromUtf8(c.logged)));
    }
}

}  // namespace
