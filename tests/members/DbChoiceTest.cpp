/*
 * Runs the start-up choice of the member database inside a temporary home folder and checks the
 * result in the globals gDbPath, gDbName, gBasePath and gLastDbFile. A test lays down what the
 * choice reads (the options file, the remembered-database file, a folder acting as a mounted
 * share), calls DefDbName, then compares the globals, the files on disk and the recorded message
 * boxes. The globals outlive a test, so the fixture empties them afterwards. ChkDbTest reuses the
 * fixture to compare the member table of a candidate file with that of the open template.
 */
#include "members/DbChoice.h"

#include "TestSupport.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"
#include "platform/text/Cp949.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/UserInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Compared with the whole text of the box, decoded as UTF-8, so this source must keep that
// encoding.
const char* kMessage = "네트워크상의 메인컴퓨터가 연결되지 않아 내컴퓨터의 데이타를 불러옵니다";

// The settings files are compared as raw bytes, and their Korean text is in code page 949, so
// expected text has to be encoded first.
QByteArray cp949(const QString& s) { return Cp949::encode(s); }

class DbChoiceTest : public ::testing::Test {
protected:
    // GetDir comes first because the folder made next is built on gAppPath. The user information
    // is blanked because an organisation name left in it would move the last-database file to
    // another folder.
    void SetUp() override {
        Gm::GetDir();
        QDir().mkpath(gAppPath + "옵션");  // made by the start-up before the choice
        gUserInfo.fill(QString());
    }
    void TearDown() override {
        gDbPath.clear();
        gDbName.clear();
        gBasePath.clear();
        gLastDbFile.clear();
    }
    // The place used when gUserInfo names no listed organisation. The file name takes the first
    // three characters of the title.
    QString lastDbFile() const { return gWinPath + "Viri" + gAppTitle.left(3) + ".ini"; }
    // Writes the two-line format the choice reads: the folder with its closing separator, then the
    // file name, each ended by CR LF. A failing ASSERT returns from this helper only; the calling
    // test is marked as failed but goes on.
    void remember(const QString& folder, const QString& name) const {
        QDir().mkpath(gWinPath);
        QFile f(lastDbFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp949(folder + "\r\n" + name + "\r\n"));
    }
    // A file that cannot be opened reads as empty, just like an existing empty one, so tests that
    // care about existence ask QFileInfo.
    QByteArray read(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The three lines are the mode, the main computer and the share. Client mode needs both mode
    // "1" and a computer name.
    void mainSet(const char* mode, const char* computer, const char* share) const {
        home.write("옵션/MainSet.opt", cp949(QString("%1\r\n%2\r\n%3\r\n").arg(mode, computer, share)));
    }
    // A mounted share of the main computer MAIN holding 데이타/Member.mdb.
    QString mountShare() const {
        const QString root = home.path() + "/net";
        setInstallSetting("network/mountRoot", root);
        QDir().mkpath(root + "/MAIN/데이타");
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(MemberDb::copyTemplateTo(root + "/MAIN/데이타/Member.mdb"));
        return root;
    }

    TempHome home;
    // Collects message boxes in shown; a fallback counts as silent when the list stays empty.
    ScriptedUi boxes;
};

// The data folder does not exist yet, which is what makes this a first start. The mode and
// computer lines are written empty, which means local mode.
TEST_F(DbChoiceTest, FirstStartWritesTheSettingsAndMakesTheDefaultDatabase) {
    DbChoice::DefDbName();
    EXPECT_EQ(home.read("옵션/MainSet.opt"), cp949("\r\n\r\n데이타\r\n"));
    EXPECT_EQ(home.read("옵션/ClientDB.opt"), "Member.mdb\r\n");
    EXPECT_EQ(gDbPath, gAppPath + "데이타/");
    EXPECT_EQ(gDbName, "Member.mdb");
    EXPECT_EQ(gBasePath, gAppPath);
    EXPECT_EQ(gLastDbFile, lastDbFile());
    EXPECT_EQ(read(lastDbFile()), cp949(gAppPath + "데이타/\r\nMember.mdb\r\n"));
    EXPECT_EQ(home.read("데이타/Member.mdb"), read(MemberDb::templatePath()));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DbChoiceTest, RememberedDatabaseIsUsedWhenItIsThere) {
    // With the data folder in place this is no first start, so the remembered file is read instead
    // of being rewritten. Folder and name both differ from the defaults, so a fallback could not
    // pass unnoticed.
    QDir().mkpath(gAppPath + "데이타");
    QDir().mkpath(home.path() + "/다른곳");
    ASSERT_TRUE(MemberDb::copyTemplateTo(home.path() + "/다른곳/회사.mdb"));
    remember(home.path() + "/다른곳/", "회사.mdb");
    DbChoice::DefDbName();
    EXPECT_EQ(gDbPath, home.path() + "/다른곳/");
    EXPECT_EQ(gDbName, "회사.mdb");
}

TEST_F(DbChoiceTest, MissingOrNetworkRememberedFileFallsBackSilentlyAndStaysRemembered) {
    const QString root = mountShare();
    QDir().mkpath(gAppPath + "데이타");  // else the first start rewrites the file
    struct Case { QString folder; QString name; };
    const Case cases[] = {
        {home.path() + "/지운곳/", "없음.mdb"},        // deleted meanwhile
        {"\\\\MAIN\\데이타\\", "Member.mdb"},           // a network path as Windows wrote it
        {root + "/MAIN/데이타/", "Member.mdb"},          // a mounted share, though it is there
    };
    for (const Case& c : cases) {
        remember(c.folder, c.name);
        const QByteArray before = read(lastDbFile());
        DbChoice::DefDbName();
        EXPECT_EQ(gDbPath, gAppPath + "데이타/") << c.folder.toStdString();
        EXPECT_EQ(gDbName, "Member.mdb");
        // Only the folder was made above, so the first pass has to create the default database;
        // the later passes find it there.
        EXPECT_TRUE(QFileInfo(gAppPath + "데이타/Member.mdb").isFile());
        EXPECT_EQ(read(lastDbFile()), before);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DbChoiceTest, ClientModeUsesTheMainComputersShare) {
    const QString root = mountShare();
    mainSet("1", "MAIN", "데이타");
    DbChoice::DefDbName();
    EXPECT_EQ(gDbPath, root + "/MAIN/데이타/");
    EXPECT_EQ(gDbName, "Member.mdb");
    // The base path is the folder above the share, as gAppPath is the folder above the local data
    // folder.
    EXPECT_EQ(gBasePath, root + "/MAIN/");
    EXPECT_TRUE(DbChoice::isNetworkPath(gDbPath));
    EXPECT_FALSE(QFileInfo::exists(lastDbFile()));  // neither read nor written in client mode
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DbChoiceTest, UnreachableMainComputerFallsBackWithTheMessage) {
    mountShare();
    QDir().mkpath(gAppPath + "데이타");
    // A second local database, remembered before each pass. Ending at Member.mdb therefore proves
    // that the remembered name was passed over.
    ASSERT_TRUE(MemberDb::copyTemplateTo(gAppPath + "데이타/회사.mdb"));
    struct Case { const char* computer; const char* share; bool mountRoot; };
    const Case cases[] = {
        {"OFF", "데이타", true},   // switched off: nothing mounted
        {"MAIN", "없음", true},    // no such share
        {"..", "MAIN", true},      // not a computer name: never leaves the mount root
        {"MAIN", "데이타", false}, // no mount root set up
    };
    for (const Case& c : cases) {
        // The setting is not restored afterwards, so the case without a mount root has to stay
        // last in the table.
        if (!c.mountRoot) setInstallSetting("network/mountRoot", "");
        remember(gAppPath + "데이타/", "회사.mdb");
        const QByteArray before = read(lastDbFile());
        mainSet("1", c.computer, c.share);
        boxes.shown.clear();
        DbChoice::DefDbName();
        // ASSERT, because the next lines index the first box and must not run on an empty list.
        ASSERT_EQ(boxes.shown.size(), 1u) << c.computer;
        EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(kMessage));
        EXPECT_EQ(boxes.shown[0].title, gAppTitle);
        // The local default, not the locally remembered file.
        EXPECT_EQ(gDbPath, gAppPath + "데이타/");
        EXPECT_EQ(gDbName, "Member.mdb");
        EXPECT_EQ(gBasePath, gAppPath);
        EXPECT_EQ(read(lastDbFile()), before);
    }
}

// Either half alone is not enough: mode "1" with no computer stays local, and so does mode "0"
// with a computer and a share that could be reached.
TEST_F(DbChoiceTest, ClientModeWithoutAComputerNameIsLocalMode) {
    mountShare();
    mainSet("1", "", "데이타");
    DbChoice::DefDbName();
    EXPECT_EQ(gDbPath, gAppPath + "데이타/");
    EXPECT_TRUE(boxes.shown.empty());
    mainSet("0", "MAIN", "데이타");
    DbChoice::DefDbName();
    EXPECT_EQ(gDbPath, gAppPath + "데이타/");
}

TEST_F(DbChoiceTest, ListedOrganisationKeepsTheLastDatabaseFileInTheProgramFolder) {
    gUserInfo[0] = "(주)청솔유통 본사";
    DbChoice::DefDbName();
    EXPECT_EQ(gLastDbFile, gAppPath + "Viri" + gAppTitle.left(3) + ".ini");
    EXPECT_TRUE(QFileInfo(gLastDbFile).isFile());
    EXPECT_FALSE(QFileInfo::exists(lastDbFile()));
}

// Without the options folder the settings cannot be written. The path and name are still chosen,
// but no database is created and no box appears.
TEST_F(DbChoiceTest, UnwritableSettingsChooseTheDefaultWithoutCopying) {
    QDir(gAppPath + "옵션").removeRecursively();
    DbChoice::DefDbName();
    EXPECT_EQ(gDbPath, gAppPath + "데이타/");
    EXPECT_EQ(gDbName, "Member.mdb");
    EXPECT_FALSE(QFileInfo::exists(gAppPath + "데이타/Member.mdb"));
    EXPECT_TRUE(boxes.shown.empty());
}

// DefDbName runs first because it sets gLastDbFile. The second save names the trash database, so
// the file must still hold the folder and name of the first.
TEST_F(DbChoiceTest, SaveLastDatabaseRemembersAnyFileButTheTrash) {
    DbChoice::DefDbName();
    gDbPath = home.path() + "/다른곳/";
    gDbName = "회사.mdb";
    DbChoice::SaveLastDatabase();
    EXPECT_EQ(read(lastDbFile()), cp949(home.path() + "/다른곳/\r\n회사.mdb\r\n"));
    gDbPath = gAppPath + "데이타/";
    gDbName = "휴지통.mdb";
    DbChoice::SaveLastDatabase();
    EXPECT_EQ(read(lastDbFile()), cp949(home.path() + "/다른곳/\r\n회사.mdb\r\n"));
}

// The caption is the path and the name joined as they stand, so gDbPath has to end in a separator.
// A null frame is allowed and leaves just the top window to be titled.
TEST_F(DbChoiceTest, CaptionShowsTheDatabaseAndTheFrameTheTitle) {
    DbChoice::DefDbName();
    QWidget frame, top;
    DbChoice::DefCaption(&frame, top);
    EXPECT_EQ(frame.windowTitle(), gAppTitle);
    EXPECT_EQ(top.windowTitle(), gAppPath + "데이타/Member.mdb");
    gDbPath = "/다른곳/";
    gDbName = "회사.mdb";
    DbChoice::DefCaption(nullptr, top);
    EXPECT_EQ(top.windowTitle(), "/다른곳/회사.mdb");
}

// --- the structure check ----------------------------------------------------

class ChkDbTest : public DbChoiceTest {
protected:
    void SetUp() override {
        DbChoiceTest::SetUp();
        // The template has to exist before it can be opened as the reference.
        MemberDb::ensureTemplate();
        open = dao::Database::Open(MemberDb::templatePath());
    }
    // A file whose 회원명부 has the given columns.
    QString fileWith(const QString& name, QVector<dao::FieldDef> fields) const {
        const QString path = home.file(name);
        dao::Database db = dao::Database::Create(path);
        db.Append(dao::TableDef{"회원명부", fields, {}});
        // Closed before the path is handed out, so that ChkDb opens a finished file.
        db.Close();
        return path;
    }
    // The reference structure that ChkDb compares against.
    dao::Database open;
};

TEST_F(ChkDbTest, SameStructurePasses) {
    ASSERT_TRUE(MemberDb::copyTemplateTo(home.file("copy.mdb")));
    // Starts as the opposite of the expected value, so the check also proves that ChkDb sets the
    // flag.
    bool openFailed = true;
    EXPECT_TRUE(DbChoice::ChkDb(home.file("copy.mdb"), open, &openFailed));
    EXPECT_FALSE(openFailed);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ChkDbTest, ColumnFewerOrLastColumnNotLongIsRefusedWithoutABox) {
    QVector<dao::FieldDef> fewer = MemberDb::memberFields();
    // Removing the last but one column keeps the last column intact, so the column count alone is
    // wrong. The other file keeps the count and changes just the type of its last column.
    fewer.remove(fewer.size() - 2);
    QVector<dao::FieldDef> textLast = MemberDb::memberFields();
    textLast.last() = dao::FieldDef::text("codeman", 10);
    EXPECT_FALSE(DbChoice::ChkDb(fileWith("fewer.mdb", fewer), open));
    EXPECT_FALSE(DbChoice::ChkDb(fileWith("text.mdb", textLast), open));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ChkDbTest, JetFileIsRefused) {
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first: 4 leading bytes, 15 letters and blanks and 1 closing zero make 20.
    QByteArray jet("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    jet.append(QByteArray(2048 - jet.size(), '\0'));
    home.write("old.mdb", jet);
    bool openFailed = true;
    EXPECT_FALSE(DbChoice::ChkDb(home.file("old.mdb"), open, &openFailed));
    // An old-format file is refused quietly and does not count as a failure to open.
    EXPECT_FALSE(openFailed);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ChkDbTest, FileThatCannotBeOpenedIsShownAndReported) {
    home.write("junk.mdb", QByteArray(4096, 'x'));
    bool openFailed = false;
    EXPECT_FALSE(DbChoice::ChkDb(home.file("junk.mdb"), open, &openFailed));
    EXPECT_TRUE(openFailed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, gAppTitle);
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Information);
}

// The counterpart of the junk file: here too a box appears, but the flag stays false because the
// file did open and lacks just the table.
TEST_F(ChkDbTest, FileWithoutMemberTableIsShownButOpened) {
    dao::Database::Create(home.file("empty.mdb")).Close();
    bool openFailed = true;
    EXPECT_FALSE(DbChoice::ChkDb(home.file("empty.mdb"), open, &openFailed));
    EXPECT_FALSE(openFailed);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

}  // namespace
