/*
 * Covers the postal file: the creation of its tables, the splitting of a service reply and the
 * download that refills JBCode. PostalFolder prepares a program folder with an empty JBCode and
 * lets a test choose the next reply through a served file. Each download compares the reply's line
 * count with the table and replaces the rows when they differ. A failed or unusable reply has to
 * leave the old rows, while a file that can't be written ends the program.
 */
#include "postal/ZipDb.h"

#include "DevService.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shell/EndProgram.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct PostalFolder {
    TempHome home;
    ScriptedUi ui;
    ServedFiles files;
    // Takes the path of files, so it has to be declared after it: members are built in the order
    // of their declaration.
    DevService service{{}, files.path()};
    // Counts calls of the program end hook, so a test can see the end being asked for and still go
    // on.
    int ended = 0;

    PostalFolder() {
        Gm::GetDir();
        service.useAsServiceBase();
        setProgramEndHook([this] { ++ended; });
        ZipDb::ensureFile();
        TableDefJBCode();
    }
    // The hook holds this object's address and would outlive it.
    ~PostalFolder() { setProgramEndHook({}); }

    void serve(const QByteArray& reply) const { files.write(QStringLiteral("jbcode.txt"), reply); }

    // Opens the file afresh on each call, so the result is what has been stored and not the state
    // of another handle. A null cell reads as an empty text.
    QStringList table() const {
        dao::Database db = dao::Database::Open(ZipDb::path());
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM JBCode ORDER BY rowid"));
        QStringList out;
        for (; !rs.isEOF(); rs.MoveNext()) {
            QStringList row;
            for (const QVariant& v : rs.Values()) row << v.toString();
            out << row.join(u'|');
        }
        return out;
    }
};

// The second line has three of the seven fields. It is stored as 13494|463|C||||, with the other
// four empty.
const QByteArray kTwoRows = "06236\t135\tA\t135\tB\t021\t02101\r\n13494\t463\tC\r\n";

}  // namespace

TEST(ZipDb, CreatesTheRegisterAndTheDeliveryCodeTableOnce) {
    PostalFolder f;
    dao::Database db = dao::Database::Open(ZipDb::path());
    EXPECT_TRUE(db.HasTable(QStringLiteral("addr")));
    // The table is created as JBCode and asked for in lower case, so the name has to be found
    // whatever its case.
    const auto def = db.GetTableDef(QStringLiteral("jbcode"));
    ASSERT_TRUE(def);
    QStringList cols;
    // Name and size are joined without a separator: zipcode6 is the field zipcode with size 6.
    for (const dao::FieldDef& c : def->fields) cols << c.name + QString::number(c.size);
    EXPECT_EQ(cols.join(u','), QStringLiteral("zipcode6,jjkuk_no3,jjkuk_name8,bdkuk_no3,bdkuk_name8,jbTeam_no3,jbKu_no5"));
    ASSERT_EQ(def->indexes.size(), 1);
    EXPECT_EQ(def->indexes[0].name, QStringLiteral("PrimaryKey"));
    // The index is named PrimaryKey but accepts several rows with the same postal code.
    EXPECT_FALSE(def->indexes[0].unique);

    db.Execute(QStringLiteral("INSERT INTO JBCode (zipcode) VALUES ('1')"));
    db.Close();
    TableDefJBCode();  // present: left as it is
    EXPECT_EQ(f.table().size(), 1);
}

TEST(ZipDb, ReplyLinesCountEmptyLinesAndPadMissingFields) {
    struct Case {
        const char* reply;
        int lines;
        int rows;
    };
    // Empty lines at the end are dropped, while one between two filled lines counts as a line and
    // gives no row. So "a\tb\n\nc\n\n" has three lines and two rows.
    const Case cases[] = {{"", 0, 0}, {"\r\n\n\r\n", 0, 0}, {"a\tb\n\nc\n\n", 3, 2}, {"a\r\nb", 2, 2}};
    for (const Case& c : cases) {
        const auto r = ZipDb::parseJBCodeReply(QString::fromUtf8(c.reply));
        EXPECT_EQ(r.lineCount, c.lines) << c.reply;
        EXPECT_EQ(r.rows.size(), c.rows) << c.reply;
    }
    // The eighth field is cut off, and the second line is padded to seven fields. Blanks inside a
    // field are kept, as " 9 " shows.
    const auto r = ZipDb::parseJBCodeReply(QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\n 9 "));
    EXPECT_EQ(r.rows[0].join(u','), QStringLiteral("1,2,3,4,5,6,7"));
    EXPECT_EQ(r.rows[1].join(u','), QStringLiteral(" 9 ,,,,,,"));
}

TEST(JBCodeDownload, FillsAnEmptyTableAndKeepsItWhileTheLineCountMatches) {
    PostalFolder f;
    f.serve(kTwoRows);
    Api::gsTableDefJBCode2();
    EXPECT_EQ(f.table(), (QStringList{"06236|135|A|135|B|021|02101", "13494|463|C||||"}));

    f.serve("99999\t1\tX\n88888\t2\tY\n");  // same count, other contents
    Api::gsTableDefJBCode2();
    // The table is judged by the number of lines alone, so new contents with the same count of two
    // go unnoticed.
    EXPECT_EQ(f.table().first(), QStringLiteral("06236|135|A|135|B|021|02101"));

    f.serve("99999\t1\tX\n\n88888\t2\tY\n");  // three lines: rebuilt
    Api::gsTableDefJBCode2();
    EXPECT_EQ(f.table(), (QStringList{"99999|1|X||||", "88888|2|Y||||"}));
    EXPECT_TRUE(f.ui.shown.empty());
}

TEST(JBCodeDownload, FailedEmptyOrForeignRepliesLeaveTheTable) {
    PostalFolder f;
    f.serve(kTwoRows);
    Api::gsTableDefJBCode2();
    const QStringList before = f.table();

    f.serve("");
    Api::gsTableDefJBCode2();
    // Blank lines alone add up to a line count of zero, which has to be handled like an empty
    // reply and not as a reason to clear the table.
    f.serve("\r\n\r\n");
    Api::gsTableDefJBCode2();
    // An error page answered with 200: its lines do not fit the columns.
    f.serve("<!DOCTYPE html>\n<html><body>Internal error</body></html>\n<p>x</p>\n");
    Api::gsTableDefJBCode2();
    f.files.remove(QStringLiteral("jbcode.txt"));
    // Points the service base at a closed port, so this download fails to connect instead of
    // getting a reply.
    setInstallSetting(QStringLiteral("service/baseUrl"), QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    Api::gsTableDefJBCode2();

    EXPECT_EQ(f.table(), before);
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(f.ended, 0);
}

TEST(JBCodeDownload, AReadOnlyPostalFileEndsTheProgramAfterItsMessage) {
    PostalFolder f;
    f.serve(kTwoRows);
    {
        // The guard lives just inside this block, so its hold on the file ends before the checks
        // and the removal of the folder.
        ReadOnlyFile readOnly(ZipDb::path());
        if (!readOnly.available()) GTEST_SKIP() << "no way to make a file read-only here";
        Api::gsTableDefJBCode2();
    }
    // One message and one end: the failure must not be reported again on its way out.
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_TRUE(f.ui.shown[0].text.startsWith(QStringLiteral("공유된 폴더가 읽기전용입니다.")));
    EXPECT_EQ(f.ended, 1);
}

namespace {

TEST(TableDefJBCodeForPrint, AFailureIsShownAndLoggedAsThePrintDialogAndThePrintGoesOn) {
    TempHome home;
    Gm::GetDir();
    // The file exists but holds plain text, so the failure comes from opening it and not from its
    // absence.
    home.write(QStringLiteral("zipcode.mdb"), "this is no database");
    ScriptedUi ui;
    TableDefJBCodeForPrint();  // does not throw
    ASSERT_EQ(ui.shown.size(), 1u);
    const QByteArray log = home.read(QStringLiteral("Log/") + sys::today().toString(QStringLiteral("yyyyMMdd")) + ".log");
    EXPECT_TRUE(log.contains("PrintHw\tTableDefJBCode\t3343")) << log.constData();
}

}  // namespace
