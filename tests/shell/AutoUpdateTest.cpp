/*
 * Checks the version comparison, the update command and the text entry fix against throwaway home
 * folders. AutoUpdLatest() reads ver.txt and config.ini from the home and fetches the server's
 * version from a local DevService. The two commands start companions, here small shell scripts
 * that leave a marker file, and then end the program, which EndWatch turns into a count.
 * ScriptedUi records the message boxes, so a test can compare what was asked, what was started and
 * whether the program ended.
 */
#include "shell/AutoUpdate.h"

#include "DevService.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/AppTitle.h"
#include "shell/EndProgram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Counts the program's ends instead of ending it.
struct EndWatch {
    int ended = 0;
    // The hook keeps a pointer to this object, so the destructor has to clear it before the
    // counter goes away.
    EndWatch() { setProgramEndHook([this] { ++ended; }); }
    ~EndWatch() { setProgramEndHook({}); }
};

// A companion that writes "ran:" and its arguments into a marker file.
void writeCompanion(const TempHome& home, const QString& relative, const QString& marker) {
    // The marker path stands in single quotes, so blanks in it do no harm. "$*" joins the
    // arguments with blanks and printf adds no line break: a start without arguments leaves
    // exactly "ran:".
    home.write(relative, ("#!/bin/sh\nprintf 'ran:%s' \"$*\" > '" + marker + "'\n").toUtf8());
    // Without the execute permission the script could not be started as a program.
    QFile::setPermissions(home.file(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the companion wrote, once it has run; "" when it never did.
QString waitForMarker(const QString& marker) {
    // The companion runs as a process of its own, so its marker is polled every 20 ms for up to 5
    // seconds.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QFile f(marker);
        // The shell creates the file before printf fills it, so an existing but empty marker means
        // the script is still at work.
        if (f.exists() && f.size() > 0 && f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll());
        QThread::msleep(20);
    }
    return {};
}

TEST(AutoUpdLatest, ComparesTheLocalVersionWithTheServers) {
    ServedFiles files;
    // One server serves the whole table; between cases just the files behind it change.
    DevService service({}, files.path());
    struct Case {
        const char* name;
        const char* verTxt;     // nullptr: no file
        const char* configIni;  // "{base}" stands for the server's address; nullptr: no file
        const char* server;     // upd/ver_server.txt; nullptr: none (404)
        bool latest;
    };
    // A true result needs both versions to be present and equal. From ver.txt the first line
    // counts, trimmed: "  2026.01.02.001 \r\nnext" gives 2026.01.02.001. The server's text loses
    // its line breaks and outer blanks, so " 1.2\r\n.3\r\n" gives 1.2.3. Two empty versions are
    // equal as texts and still give false, as does whatever is missing or can't be fetched.
    const Case cases[] = {
        {"equal", "2026.01.02.001\r\n", "serverfilepath={base}/upd/\r\n", "2026.01.02.001", true},
        {"mixed-case key, blanks, no final slash", "  2026.01.02.001 \r\nnext\r\n",
         "[x]\r\n   ServerFilePATH=  {base}/upd  \r\n", "2026.01.02.001", true},
        {"line breaks on the server are removed", "1.2.3", "serverfilepath={base}/upd", " 1.2\r\n.3\r\n", true},
        {"first key line counts", "1.2.3", "serverfilepath={base}/upd\r\nserverfilepath=http://127.0.0.1:1/\r\n",
         "1.2.3", true},
        {"letter case counts", "v1.2", "serverfilepath={base}/upd", "V1.2", false},
        {"newer on the server", "1.2.3", "serverfilepath={base}/upd", "1.2.4", false},
        {"no ver.txt", nullptr, "serverfilepath={base}/upd", "1.2.3", false},
        {"empty ver.txt", "", "serverfilepath={base}/upd", "", false},
        {"no config.ini", "1.2.3", nullptr, "1.2.3", false},
        {"no key line", "1.2.3", "server={base}/upd\r\n", "1.2.3", false},
        {"empty value", "1.2.3", "serverfilepath=  \r\n", "1.2.3", false},
        {"server file missing", "1.2.3", "serverfilepath={base}/upd", nullptr, false},
        {"server file blank", "   ", "serverfilepath={base}/upd", "  \r\n", false},
        {"not an address", "1.2.3", "serverfilepath=::nothing::", "1.2.3", false},
    };
    for (const auto& c : cases) {
        TempHome home;
        if (c.verTxt) home.write("ver.txt", c.verTxt);
        // The server's address is known only at run time, so the table carries a placeholder for
        // it.
        if (c.configIni) home.write("config.ini", QString::fromUtf8(c.configIni).replace("{base}", service.baseUrl()).toUtf8());
        // The served folder is shared by the cases, unlike the home. Without this the "server file
        // missing" case would find the version left by the case before it.
        files.remove("upd/ver_server.txt");
        if (c.server) files.write("upd/ver_server.txt", c.server);
        EXPECT_EQ(AutoUpdLatest(), c.latest) << c.name;
    }
}

TEST(AutoUpdLatest, FindsItsFilesWhateverTheirLetterCase) {
    ServedFiles files;
    files.write("ver_server.txt", "9.9");
    DevService service({}, files.path());
    TempHome home;
    home.write("VER.TXT", "9.9");
    // The key is in capitals too, and the address has no final slash, so ver_server.txt is looked
    // up directly under the server's root.
    home.write("Config.ini", ("SERVERFILEPATH=" + service.baseUrl()).toUtf8());
    EXPECT_TRUE(AutoUpdLatest());
}

TEST(UpdateCommand, NoLeavesEverythingRunning) {
    TempHome home;
    ScriptedUi boxes;
    EndWatch end;
    const QString marker = home.file("started");
    writeCompanion(home, "Autoupdate.exe", marker);
    // Queued before the command runs, because the question is answered during the call.
    boxes.then(ui::Answer::No);
    RunUpdateCommand("xfrmLoginAPI", "xCmdAutoUpdate_Click");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QString::fromUtf8("업데이트"));
    EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8("자동 업데이트를 실행 하시겠습니까?\r\n인터넷이 연결되어있어야 합니다"));
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::None);
    EXPECT_EQ(end.ended, 0);
    // A wrongly started updater would need a moment to write its marker, so looking at once could
    // miss it.
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(UpdateCommand, YesStartsTheUpdaterAndEndsTheProgram) {
    TempHome home;
    ScriptedUi boxes;
    EndWatch end;
    const QString marker = home.file("started");
    // The two halves use different markers; otherwise the file left by the default updater would
    // satisfy the wait for the configured one.
    writeCompanion(home, "Autoupdate.exe", marker + "-default");
    // No answer is queued in this test, and the command goes on as for Yes.
    RunUpdateCommand("Top", "mnuAutoUpdate_Click");
    EXPECT_EQ(end.ended, 1);
    EXPECT_EQ(waitForMarker(marker + "-default"), "ran:");  // no arguments

    // A configured updater in a folder with a blank in its name.
    writeCompanion(home, "up date/updater.sh", marker);
    // Autoupdate.exe is still in place, so this also shows that the configured path wins. It is
    // relative to the home folder and runs to the end of the line, blank included.
    home.write("hoewon.ini", "[companions]\nupdater=up date/updater.sh\n");
    EXPECT_EQ(UpdaterPath(), home.file("up date/updater.sh"));
    RunUpdateCommand("Top", "mnuAutoUpdate_Click");
    // The count runs on from the first half: one end for each of the two commands.
    EXPECT_EQ(end.ended, 2);
    EXPECT_EQ(waitForMarker(marker), "ran:");
}

TEST(UpdateCommand, YesWithoutAnUpdaterSaysSoInKoreanAndTheProgramStays) {
    TempHome home;
    ScriptedUi boxes;
    EndWatch end;
    // The log file is named after the day, so a fixed clock makes the name known: 2 April 2026
    // gives Log/20260402.log.
    FixedClock clock(QDateTime(QDate(2026, 4, 2), QTime(8, 0, 0)));
    RunUpdateCommand("xfrmLoginAPI", "xCmdAutoUpdate_Click");
    EXPECT_EQ(end.ended, 0);
    ASSERT_EQ(boxes.shown.size(), 2u) << "the question, then why nothing started";
    EXPECT_TRUE(boxes.shown[1].text.startsWith(QString::fromUtf8("자동 업데이트 프로그램을 시작할 수 없습니다.")));
    // The user is told in Korean and must not see the raw error text; the error number goes to the
    // log instead.
    EXPECT_FALSE(boxes.shown[1].text.contains(QStringLiteral("File not found")));
    // The log is stored in CP949 and has to be decoded before the search. The two names given to
    // RunUpdateCommand() come back as fields between tabs.
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260402.log")).contains("\txfrmLoginAPI\txCmdAutoUpdate_Click\t53\t"));
}

TEST(TextEntryFix, StartsTheFixWithTheProgramPathAndEnds) {
    struct Case {
        const char* name;
        const char* companion;  // where the fix lies
        const char* ini;        // hoewon.ini, or nullptr
    };
    const Case cases[] = {
        {"folder one", "one/one.exe", nullptr},
        {"one.exe beside the program", "one.exe", nullptr},
        {"configured", "tools/fix", "[companions]\ntextfix=tools/fix\n"},
    };
    // A fresh home for each case keeps a companion from an earlier case from being found in its
    // place.
    for (const auto& c : cases) {
        TempHome home;
        ScriptedUi boxes;
        EndWatch end;
        const QString marker = home.file("args");
        writeCompanion(home, c.companion, marker);
        if (c.ini) home.write("hoewon.ini", c.ini);
        RunTextEntryFix();
        // The fix gets one argument, the full path of hw7.exe in the home folder. The file itself
        // is never created here, so its path alone is passed on.
        EXPECT_EQ(waitForMarker(marker), "ran:" + home.file("hw7.exe")) << c.name;
        EXPECT_EQ(end.ended, 1) << c.name;
        // Unlike the update command, the fix starts without asking first.
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
    }
}

TEST(TextEntryFix, WithoutTheFixItSaysSoAndTheProgramStays) {
    TempHome home;
    ScriptedUi boxes;
    EndWatch end;
    RunTextEntryFix();
    // With neither a folder "one" nor a one.exe, the result is a plain notice with an OK button
    // and not a logged start error as in the next test.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromUtf8("정상적으로 처리되지 않았습니다")));
    EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromUtf8("설치되어 있지 않습니다")));
    EXPECT_EQ(boxes.shown[0].title, gAppTitle);
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(end.ended, 0);
}

TEST(TextEntryFix, AFolderOneWithoutTheFixIsAnErrorAndTheProgramGoesOn) {
    TempHome home;
    ScriptedUi boxes;
    EndWatch end;
    FixedClock clock(QDateTime(QDate(2026, 4, 3), QTime(9, 0, 0)));
    // The mere existence of the folder decides where the fix is looked for. With the folder empty
    // the start fails, and the one.exe beside the program is not used as a fallback.
    QDir().mkpath(home.file("one"));
    home.write("one.exe", "not started: the folder comes first");
    RunTextEntryFix();
    EXPECT_EQ(end.ended, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, gAppTitle);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromUtf8("수정 프로그램을 시작할 수 없습니다.")));
    // The failure is logged under fixed names, as RunTextEntryFix() takes no caller names.
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260403.log")).contains("\tTop\tmnuWordLast_Click\t53\t"));
}

}  // namespace
