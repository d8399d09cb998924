/*
 * Drives the import menu from the chosen file to the window that shows its rows, and checks what
 * is left behind. The number given to mnuDbType_Click picks the route: 0 a workbook, 1 and 2 an
 * Access file, 3 a dBASE table. ScriptedFileDialog supplies the file, ScriptedUi answers the boxes
 * and a modal hook runs where a window would wait for the user. The hook is the place to look at
 * the window and at the working copy in Temp, which is gone once the command returns. What
 * gFindFrom holds after the window decides whether a new file is opened.
 */
#include "transfer/ImportCommand.h"

#include "ImportFixture.h"
#include "ScriptedFileDialog.h"
#include "platform/tables/Tables.h"
#include "platform/text/Cp949.h"
#include "shell/frmMyFile.h"
#include "transfer/frmGetDbf.h"
#include "transfer/frmGetExcel.h"
#include "XlsxFixture.h"
#include "JetWriter.h"

#include <QComboBox>
#include <QLabel>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

// A reader of table names only.
class NamedTables : public tables::TableFile {
public:
    explicit NamedTables(QStringList names) : names_(std::move(names)) {}
    QVector<tables::Table> tables() const override {
        QVector<tables::Table> out;
        // The flag marks a system table by the exact prefix MSys. A name such as msysx does not
        // get it and counts as a user's table.
        for (const QString& n : names_) out.push_back({n, n.startsWith(QLatin1String("MSys"))});
        return out;
    }
    QVector<tables::Column> columns(const QString&) override { return {}; }
    void readRows(const QString&, const tables::RowSink&) override {}

private:
    QStringList names_;
};

// Makes a dBASE table with two text columns of 20 bytes and the names 회원0, 회원1 and so on. A record
// takes 41 bytes, the deletion mark included, so the number of rows sets the size of the file.
void writeDbf(const QString& path, int rows) {
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), "");
    // Column names and values are stored as code page 949 bytes; TEL and the phone number are
    // plain ASCII and need no encoding.
    DBFAddNativeFieldType(h, Cp949::encode(QStringLiteral("성명")).constData(), 'C', 20, 0);
    DBFAddNativeFieldType(h, "TEL", 'C', 20, 0);
    for (int r = 0; r < rows; ++r) {
        DBFWriteStringAttribute(h, r, 0, Cp949::encode(QStringLiteral("회원%1").arg(r)).constData());
        DBFWriteStringAttribute(h, r, 1, "02-123-4567");
    }
    DBFClose(h);
}

}  // namespace

TEST(TableNameList, ALoneTableIsTakenUnasked) {
    ScriptedUi ui;
    // The system tables stand on both sides of 회원, so taking simply the first or the last name
    // would fail.
    NamedTables file({QStringLiteral("MSysObjects"), QStringLiteral("회원"), QStringLiteral("MSysACEs")});
    EXPECT_EQ(Import::TableNameList(file), QStringLiteral("회원"));
    EXPECT_TRUE(ui.shown.empty());
}

TEST(TableNameList, SeveralTablesAreChosenByNumber) {
    NamedTables file({QStringLiteral("MSysObjects"), QStringLiteral("가"), QStringLiteral("msysx"), QStringLiteral("다")});
    struct Case {
        ui::Answer button;
        const char* typed;
        const char* table;
    };
    // The numbers count the tables offered, not those in the file: MSysObjects is left out, so 가
    // is 1. Blanks around a number are allowed and 2.4 picks table 2. A number outside 1 to 3, a
    // text that is no number and a cancelled box all give an empty name.
    const Case cases[] = {{ui::Answer::Ok, "1", "가"},  {ui::Answer::Ok, " 3 ", "다"}, {ui::Answer::Ok, "2.4", "msysx"},
                          {ui::Answer::Ok, "0", ""},    {ui::Answer::Ok, "4", ""},     {ui::Answer::Ok, "x", ""},
                          {ui::Answer::Cancel, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedUi ui;
        ui.then(c.button, QString::fromUtf8(c.typed));
        EXPECT_EQ(Import::TableNameList(file), QString::fromUtf8(c.table));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].title, QStringLiteral("테이블 선택"));
        EXPECT_EQ(ui.shown[0].defaultText, QStringLiteral("1"));
        EXPECT_EQ(ui.shown[0].text, QStringLiteral("테이블을 번호로 선택해 주세요\r\n\r\n1 : 가\r\n2 : msysx\r\n3 : 다\r\n"));
    }
}

TEST(ImportCommand, CancelledDialogMakesNoCopy) {
    ImportFolder f;
    ScriptedFileDialog dialogs;
    Import::mnuDbType_Click(f.host, 3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("파일 열기"));
    EXPECT_EQ(dialogs.shown[0].initialDir, QDir::homePath());
    // The folder itself must be missing, which shows that nothing is prepared before a file has
    // been chosen.
    EXPECT_FALSE(QFileInfo::exists(f.home.file(QStringLiteral("Temp"))));
    EXPECT_EQ(f.host.reloaded, 0);
}

TEST(ImportCommand, DbaseRouteOpensTheTableOfAWritableCopyAndDropsItAfterwards) {
    ImportFolder f;
    const QString source = f.home.file(QStringLiteral("원본/회원.dbf"));
    QDir().mkpath(QFileInfo(source).path());
    writeDbf(source, 3);
    // The source is read-only, and a plain copy would take that over; the check in the hook is
    // that the working copy can be written all the same.
    QFile::setPermissions(source, QFile::ReadOwner | QFile::ReadUser);
    ScriptedFileDialog dialogs;
    dialogs.choose(source);
    // A leftover "1" would look like a merge into a new file. The command must not act on it, so
    // f.host.opened has to stay 0 at the end.
    gFindFrom = QStringLiteral("1");  // left by another dialog
    QString table, counter;
    int combos = 0;
    bool writable = false;
    // The window and the copy exist only while the hook runs, so everything is noted here and
    // compared afterwards. The cast to a reference throws if another kind of window opens.
    ui::setModalHook([&](QDialog& d) {
        auto& w = dynamic_cast<frmGetDbf&>(d);
        table = w.RecordSource;
        counter = w.gLblCount->text();
        combos = w.cboField.size();
        // For root isWritable() is true whatever the mode bits say, so the owner's write bit is
        // looked at as well.
        writable = QFileInfo(gFileName).isWritable() && (QFile::permissions(gFileName) & QFile::WriteOwner);
        EXPECT_EQ(gFileName, f.home.file(QStringLiteral("Temp/회원.dbf")));
        return 0;
    });
    Import::mnuDbType_Click(f.host, 3);
    // The hook refers to locals of this test and would outlive them if it were left in place.
    ui::setModalHook({});
    EXPECT_EQ(table, QStringLiteral("회원"));
    EXPECT_EQ(counter, QStringLiteral("1/3"));
    // There is one field box for each column of the table, here 성명 and TEL.
    EXPECT_EQ(combos, 2);
    EXPECT_TRUE(writable);
    EXPECT_FALSE(QFileInfo::exists(f.home.file(QStringLiteral("Temp/회원.dbf"))));
    EXPECT_EQ(f.host.pointed, 1);
    EXPECT_EQ(f.host.reloaded, 1);
    EXPECT_EQ(f.host.opened, 0);  // no merge made a new file
}

TEST(ImportCommand, ACopyThatCannotBeMadeAsksToCloseTheSource) {
    ImportFolder f;
    const QString source = f.home.file(QStringLiteral("회원.dbf"));
    writeDbf(source, 1);
    // Something in the way of the working copy.
    f.home.write(QStringLiteral("Temp/회원.dbf/x"), "x");
    ScriptedFileDialog dialogs;
    dialogs.choose(source);
    ScriptedUi ui;
    Import::mnuDbType_Click(f.host, 3);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("사용중인 엑셀또는 DB창을 닫아주시고 다시 시도해 주십시요")});
    EXPECT_EQ(f.host.reloaded, 0);
}

TEST(ImportCommand, AFullDiskIsNamedAndLeavesNoCopy) {
    ImportFolder f;
    const QString source = f.home.file(QStringLiteral("회원.dbf"));
    // 2000 records of 41 bytes are about 80 KB, well past the 8 KB allowed below. The source is
    // written before the limit is set, or it would be cut short itself.
    writeDbf(source, 2000);
    ScriptedFileDialog dialogs;
    dialogs.choose(source);
    ScriptedUi ui;
    {
        // The limit holds for the whole process, so the block ends it before the results are
        // checked.
        FileSizeLimit full(8 * 1024);
        Import::mnuDbType_Click(f.host, 3);
    }
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("디스크 공간이 부족하여 파일을 복사하지 못했습니다.\r\n") +
                                      QDir::toNativeSeparators(f.home.file(QStringLiteral("Temp/회원.dbf")))});
    // The part written before the disk was full must be deleted, not left under the name of a
    // finished copy.
    EXPECT_EQ(QDir(f.home.file(QStringLiteral("Temp"))).entryList(QDir::Files), QStringList());
    EXPECT_EQ(f.host.reloaded, 0);
}

namespace {

// The Access route over a chosen file: what it said, and whether a window opened.
struct Said {
    QStringList texts;
    bool opened = false;
};
// Runs route 2 with every window closed at once by the hook. The texts are taken while the
// ScriptedUi is still there, since it holds the boxes shown.
Said accessRouteOver(ImportFolder& f, const QString& path) {
    ScriptedFileDialog dialogs;
    dialogs.choose(path);
    ScriptedUi ui;
    Said said;
    ui::setModalHook([&](QDialog&) {
        said.opened = true;
        return 0;
    });
    Import::mnuDbType_Click(f.host, 2);
    ui::setModalHook({});
    said.texts = ui.texts();
    return said;
}

}  // namespace

TEST(ImportCommand, AnUnreadableSourceIsReportedAndOpensNothing) {
    ImportFolder f;
    // The name has the right extension but the contents have no Jet header, so the failure must
    // come from reading the file.
    f.home.write(QStringLiteral("고장.mdb"), QByteArray(4096, 'x'));
    const Said said = accessRouteOver(f, f.home.file(QStringLiteral("고장.mdb")));
    EXPECT_FALSE(said.opened);
    EXPECT_EQ(said.texts, QStringList{QStringLiteral("파일을 읽을 수 없습니다: 고장.mdb")});
    EXPECT_FALSE(QFileInfo::exists(f.home.file(QStringLiteral("Temp/고장.mdb"))));
}

TEST(ImportCommand, AJetFileWithADamagedDataPageIsReportedAndMergesNothing) {
    using jetfixture::Version;
    jetfixture::Table t{QStringLiteral("명부"), {{QStringLiteral("성명"), jetfixture::Type::Text, 50}}, {}};
    // So many rows are needed to fill at least three data pages. The damage then goes to pages[1],
    // which has sound pages before and after it.
    for (int i = 0; i < 3000; ++i) t.rows.push_back({QStringLiteral("회원%1").arg(i)});
    TempHome written;
    const QString original = written.file(QStringLiteral("명부.mdb"));
    jetfixture::write(original, {t});
    QFile file(original);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    const QVector<int> pages = jetfixture::lastTableDataPages(good, Version::Jet4);
    ASSERT_GE(pages.size(), 3);
    const int page = pages[1], size = jetfixture::pageSize(Version::Jet4);
    // Each call changes a fresh copy of the good bytes and keeps their length, so a case has one
    // damage and does not inherit another's.
    const auto put = [&](qsizetype at, const QByteArray& bytes) { return QByteArray(good).replace(at, bytes.size(), bytes); };
    // A page that is no data page, and every way of losing rows without one.
    const std::pair<const char*, QByteArray> damages[] = {
        {"a data page's type 0", put(jetfixture::pageTypeByte(page, Version::Jet4), QByteArray(1, '\0'))},
        {"three pages cut", good.left(good.size() - 3 * size)},
        {"cut to half", good.left(good.size() / size / 2 * size)},
        {"a row pointer spoiled", put(jetfixture::rowPointerByte(page, 1, Version::Jet4), "\xff\xff")},
        {"a row count 0", put(jetfixture::rowCountByte(page, Version::Jet4), QByteArray(2, '\0'))},
        {"a usage map byte cleared", put(jetfixture::usageMapByte(good, page, Version::Jet4), QByteArray(1, '\0'))},
        {"an owner spoiled", put(jetfixture::ownerByte(page, Version::Jet4), QByteArray("\xef\xcd\xab\x00", 4))},
    };
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        // A new folder and member database for each damage, so that members merged in one case
        // could not be blamed on the next.
        ImportFolder f;
        const QString source = f.home.file(QStringLiteral("명부.mdb"));
        f.home.write(QStringLiteral("명부.mdb"), bytes);
        const Said said = accessRouteOver(f, source);
        EXPECT_FALSE(said.opened);
        EXPECT_EQ(said.texts.size(), 1);
        // Only the start is compared, because further details may follow the file's name.
        EXPECT_TRUE(said.texts.value(0).startsWith(QStringLiteral("파일을 읽을 수 없습니다: 명부.mdb")))
            << said.texts.value(0).toStdString();
        // A file that lost some of its rows must not be merged in part: the member table stays
        // empty.
        EXPECT_TRUE(ImportFolder::members(f.db).isEmpty());
    }
}

TEST(ImportCommand, ExcelRouteShowsTheWorkbookAndOpensANewFileAfterAnswerOne) {
    ImportFolder f;
    const QString book = f.home.file(QStringLiteral("명단.xlsx"));
    {
        // The workbook is written when x goes out of scope, so this block has to end before the
        // import opens the file.
        XlsxFixture x(book);
        x.text(1, 1, QStringLiteral("홍길동"));
    }
    ScriptedFileDialog dialogs;
    dialogs.choose(book);
    QString counter;
    ui::setModalHook([&](QDialog& d) {
        counter = dynamic_cast<frmGetExcel&>(d).gLblCount->text();
        // Set while the window is open, the "1" counts, and f.host.opened becomes 1. The dBASE
        // test above sets it before the command, where it must not.
        gFindFrom = QStringLiteral("1");  // as a merge into a new file leaves it
        return 0;
    });
    Import::mnuDbType_Click(f.host, 0);
    ui::setModalHook({});
    EXPECT_EQ(counter, QStringLiteral("1건"));
    // The workbook is read where it lies; gFileName names the chosen file and not a copy in Temp.
    EXPECT_EQ(gFileName, book);
    EXPECT_EQ(f.host.reloaded, 1);
    EXPECT_EQ(f.host.opened, 1);
}

TEST(ImportCommand, AccessRouteAsksForTheTableOfAJetFile) {
    ImportFolder f;
    const QString source = f.home.file(QStringLiteral("회원자료.mdb"));
    using jetfixture::Type;
    jetfixture::Table a{QStringLiteral("주소록"), {{QStringLiteral("성명"), Type::Text, 20}}, {{QStringLiteral("가")}}};
    jetfixture::Table b{QStringLiteral("회원"),
                        {{QStringLiteral("성명"), Type::Text, 20}, {QStringLiteral("번호"), Type::Long}},
                        {{QStringLiteral("홍길동"), qlonglong(1)}, {QStringLiteral("김철수"), qlonglong(2)}}};
    // An older Jet version than in the damage test, so that both page layouts go through the
    // import.
    jetfixture::write(source, {a, b}, {jetfixture::Version::Jet3, false});
    ScriptedFileDialog dialogs;
    dialogs.choose(source);
    ScriptedUi ui;
    // Answer 2 picks 회원, which is not the default; the counter 1/2 and the first name then prove
    // that its rows are shown and not those of 주소록.
    ui.then(ui::Answer::Ok, QStringLiteral("2"));
    QString table, counter, first;
    ui::setModalHook([&](QDialog& d) {
        auto& w = dynamic_cast<frmGetDbf&>(d);
        table = w.RecordSource;
        counter = w.gLblCount->text();
        first = w.Data1->data(w.Data1->index(0, 0), Qt::DisplayRole).toString();
        return 0;
    });
    Import::mnuDbType_Click(f.host, 2);
    ui::setModalHook({});
    EXPECT_EQ(dialogs.shown[0].filters.value(0).patterns, QStringList{QStringLiteral("*.mdb")});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("테이블을 번호로 선택해 주세요\r\n\r\n1 : 주소록\r\n2 : 회원\r\n"));
    EXPECT_EQ(table, QStringLiteral("회원"));
    EXPECT_EQ(counter, QStringLiteral("1/2"));
    EXPECT_EQ(first, QStringLiteral("홍길동"));
    EXPECT_FALSE(QFileInfo::exists(f.home.file(QStringLiteral("Temp/회원자료.mdb"))));
}

TEST(ImportCommand, HiddenAndAttachedTablesAreNotOffered) {
    ImportFolder f;
    const QString source = f.home.file(QStringLiteral("첨부.accdb"));
    using jetfixture::Type;
    const QVector<jetfixture::Column> one{{QStringLiteral("성명"), Type::Text, 20}};
    // The first three tables must be passed over: an attachment's table, a hidden one and a
    // temporary one. Only 회원 is left to take.
    jetfixture::write(source, {{QStringLiteral("f_0123456789ABCDEF0123456789ABCDEF_사진"), one, {}},
                               {QStringLiteral("숨김"), one, {}, 8},
                               {QStringLiteral("~TMPCLP1"), one, {}},
                               {QStringLiteral("회원"), one, {{QStringLiteral("홍길동")}}}});
    ScriptedFileDialog dialogs;
    dialogs.choose(source);
    ScriptedUi ui;
    QString table;
    ui::setModalHook([&](QDialog& d) {
        table = dynamic_cast<frmGetDbf&>(d).RecordSource;
        return 0;
    });
    Import::mnuDbType_Click(f.host, 1);
    ui::setModalHook({});
    EXPECT_TRUE(ui.shown.empty());  // the one table left is taken unasked
    EXPECT_EQ(table, QStringLiteral("회원"));
}

TEST(ImportCommand, ACancelledTableChoiceEndsWithoutAWindow) {
    ImportFolder f;
    const QString source = f.home.file(QStringLiteral("두표.mdb"));
    using jetfixture::Type;
    jetfixture::write(source, {{QStringLiteral("가"), {{QStringLiteral("x"), Type::Text, 5}}, {}},
                               {QStringLiteral("나"), {{QStringLiteral("x"), Type::Text, 5}}, {}}});
    ScriptedFileDialog dialogs;
    dialogs.choose(source);
    ScriptedUi ui;
    ui.then(ui::Answer::Cancel);
    bool opened = false;
    ui::setModalHook([&](QDialog&) {
        opened = true;
        return 0;
    });
    Import::mnuDbType_Click(f.host, 1);
    ui::setModalHook({});
    // An empty table name has to end the command before a window is made and before the main
    // screen reloads.
    EXPECT_FALSE(opened);
    EXPECT_EQ(f.host.reloaded, 0);
    // The wait cursor must be taken back on this early way out too, or it would stay over the
    // whole program.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ImportCommand, ADbaseTableMergesIntoANewFileWhichThenOpens) {
    ImportFolder f;
    const QString source = f.home.file(QStringLiteral("회원.dbf"));
    writeDbf(source, 3);
    ScriptedFileDialog dialogs;
    dialogs.choose(source);
    ScriptedUi ui;
    // The hook is entered twice, one call inside the other: cmdGet_Click on the import window
    // opens frmAddOk, whose modal run comes back here before the first call has returned. Hence
    // the pointer casts, which give null for the other window.
    ui::setModalHook([&](QDialog& d) {
        if (auto* w = dynamic_cast<frmGetDbf*>(&d)) {
            // Entry 2 of the first box maps the table's first column to 성명, as the merged rows
            // show; TEL is left unmapped.
            w->cboField[0]->setCurrentIndex(2);
            w->cmdGet_Click(0);
        } else if (auto* a = dynamic_cast<frmAddOk*>(&d)) {
            // The second option sends the rows to a new file instead of the open one, which is why
            // 회원.mdb is opened and read below.
            a->xOptFile[1]->setChecked(true);
            a->Command1_Click(0);
        }
        return 0;
    });
    Import::mnuDbType_Click(f.host, 3);
    ui::setModalHook({});
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("3건의 데이타가 성공적으로 결합되었습니다")});
    dao::Database made = dao::Database::Open(gDbPath + QStringLiteral("회원.mdb"));
    const auto m = ImportFolder::members(made);
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[1][QStringLiteral("성명")].toString(), QStringLiteral("회원1"));
    // Here the merge itself leaves the mark that a new file was made, with no help from the test.
    EXPECT_EQ(f.host.opened, 1);
    EXPECT_EQ(f.host.reloaded, 1);
}
