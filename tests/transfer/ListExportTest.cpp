/*
 * Runs the workbook and CSV exports against member files in a temporary home and reads the results
 * back cell by cell or line by line. Members go into gDbMember first, then open() builds the list
 * over them, and select() takes bookmarks from that list. The workbook tests also need a work copy
 * at workCopyPath() before the call, while the CSV tests need buildPrintSelection() to fill the
 * work table. Message boxes, opened files and the log are collected by the host, so failures are
 * checked there as well as in the return value.
 */
#include "transfer/reports/ListExport.h"

#include "ListExportFixture.h"
#include "WorkbookCheck.h"
#include "platform/text/Cp949.h"
#include "shared/SafeName.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace reportfx;

namespace {

// Members 1..n with a name, a customer code with leading zeros and the
// columns given.
void addMembers(int n, const QVariantMap& extra = {}) {
    dao::Transaction t(gDbMember);
    for (int i = 1; i <= n; ++i) {
        // The inserts below replace equal keys, so a name or 참고14 passed in extra gives way to the
        // generated one.
        QVariantMap c = extra;
        c.insert(u("성명"), u("회원%1").arg(i));
        // Padded to five digits, 1 becomes 00001; a cell written as a number would lose the zeros,
        // which later checks look for.
        c.insert(u("참고14"), u("%1").arg(i, 5, 10, QLatin1Char('0')));
        fixture::addMember(gDbMember, i, c);
    }
    t.commit();
}

QString csvText(const ListHost& h) { return Cp949::decode(h.home.read(u("Excel/출력.csv"))); }

TEST(ListExport, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case { const char* in; const char* out; };
    // A comma, a quote or a line break forces quoting, and inner quotes are doubled. Blanks at the
    // ends do not force it and are kept.
    const Case cases[] = {{"plain", "plain"}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
                          {"two\r\nlines", "\"two\r\nlines\""}, {"", ""}, {" blank ", " blank "}};
    for (const Case& c : cases) EXPECT_EQ(ListExport::csvField(u(c.in)), u(c.out)) << c.in;
}

TEST(ListExport, RowsGoInBlocksOf200) {
    TempHome home;
    xl::XlWriter book(home.file(u("b.xlsx")), xl::XlWriter::Mode::ConstantMemory);
    const QVector<int> blocks = ListExport::PutRecordset(book, 2, [](const auto& each) {
        // 201 rows are one more than a full block, so the last block holds a single row.
        for (int i = 0; i < 201; ++i) each(QVariantList{u("x"), QVariant()});
    });
    EXPECT_EQ(blocks, (QVector<int>{200, 1}));
    // Without rows the result is an empty list, not one block of 0.
    EXPECT_TRUE(ListExport::PutRecordset(book, 2, [](const auto&) {}).isEmpty());
    book.close();
}

TEST(ListExport, TheWorkbookInTheBasicStyle) {
    ListHost h;
    addMembers(3, {{u("주소11"), u("서울,중구")}});
    // Member 2 carries the awkward values: a bar as the fourth character of 참고12, a bar in another
    // column, a line break, a memo over the length limit and two Nulls.
    gDbMember.Execute(u("UPDATE 회원명부 SET 참고12 = '123|45-6', 비고1 = ?, 메모1 = ?, 메모2 = NULL, 비고2 = NULL WHERE codeman = 2"),
                      {u("a|b"), u("첫줄\r\n둘째줄") + QString(40000, u'가')});
    h.open();
    // Positions count from 0, so this picks member 3 and then member 2. The sheet must keep this
    // order, not that of the record numbers.
    h.select({2, 1});
    // A work copy left from before, with rows: reused and emptied.
    MemberDb::copyTemplateTo(ListExport::workCopyPath());
    {
        dao::Database old = dao::Database::Open(ListExport::workCopyPath());
        fixture::addMember(old, 99, {{u("성명"), u("예전")}});
    }
    const QString path = ListExport::DBToExcel(h, ListExport::workCopyPath());
    ASSERT_FALSE(path.isEmpty()) << h.boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(h.opened, QStringList{path});
    EXPECT_TRUE(h.boxes.shown.empty());
    EXPECT_EQ(h.list.Value(u("codeman")).toLongLong(), 2) << "the list ends on the last selected row";
    EXPECT_EQ(ListExport::workCopyPath(), h.home.file(u("데이타/") + safeToken(sys::computerName()) + u("임시지로.mdb")));

    const xl::SheetReader s = h.lastBook();
    // Sheet columns count from 1 and the entries from 0, so column 34 shows entry 33; the two memo
    // columns follow as 35 and 36.
    for (int c = 1; c <= 34; ++c) EXPECT_EQ(s.text(1, c), u("항목%1").arg(c - 1));
    EXPECT_EQ(s.text(1, 35), u("인물메모"));
    EXPECT_EQ(s.text(1, 36), u("기타메모"));
    // One heading row and two members; a fourth row would mean that the old member 99 had stayed
    // in the work copy.
    EXPECT_EQ(s.lastRow(), 3);
    EXPECT_EQ(s.text(2, 2), u("회원3"));
    EXPECT_EQ(s.text(3, 2), u("회원2"));
    EXPECT_EQ(s.text(2, 34), u("00003"));               // leading zeros stay
    EXPECT_EQ(s.text(2, 4), u("서울,중구"));
    EXPECT_EQ(s.text(3, 32), u("45-6"));                 // 참고12 without the office number
    EXPECT_EQ(s.text(3, 18), u("a|b"));                  // a bar elsewhere changes nothing
    const QString memo = s.text(3, 35);
    EXPECT_TRUE(memo.startsWith(u("첫줄\n둘째줄")));     // CR gone, LF kept
    // The memo has 7 + 40000 characters, or 40006 once the CR is gone, and is cut to 32000. An
    // Excel cell holds at most 32767.
    EXPECT_EQ(memo.size(), 32000);
    EXPECT_EQ(s.text(3, 36), QString());                 // Null
    EXPECT_EQ(s.text(3, 19), QString());

    const QString sheet = workbook::part(path);
    // The checks above need no outside program, so they run even where unzip is not installed.
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(sheet.isEmpty()) << "unzip found no sheet in the workbook";
    const QString styles = workbook::part(path, u("xl/styles.xml"));
    EXPECT_TRUE(styles.contains(u("rgb=\"FF9A9C9C\"")));
    EXPECT_TRUE(styles.contains(u("<sz val=\"10\"/>")));
    EXPECT_TRUE(sheet.contains(u("defaultRowHeight=\"15\"")));
    EXPECT_FALSE(sheet.contains(u(" ht=\""))) << "no row leaves the 15 points";
    const QList<QStringList> lo = workbook::libreOfficeRows(path);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(lo[0].value(35), u("기타메모"));
    EXPECT_EQ(lo[1].value(1), u("회원3"));
    EXPECT_EQ(lo[1].value(33), u("00003"));
}

TEST(ListExport, AListThatCannotBeEditedIsCopiedRowByRow) {
    ListHost h;
    addMembers(3);
    gDbMember.Execute(u("UPDATE 회원명부 SET 참고12 = '123|45-6' WHERE codeman = 3"));
    h.open();
    // A snapshot cannot be updated, which sends the export down its row-by-row way. The list is
    // replaced before select(), because the bookmarks have to come from the list that is exported.
    h.list = gDbMember.OpenRecordset(u("SELECT * FROM 회원명부 ORDER BY codeman"), dao::RecordsetType::Snapshot);
    ASSERT_FALSE(h.list.Updatable());
    h.select({2, 0});
    MemberDb::copyTemplateTo(ListExport::workCopyPath());
    ASSERT_FALSE(ListExport::DBToExcel(h, ListExport::workCopyPath()).isEmpty());
    const xl::SheetReader s = h.lastBook();
    EXPECT_EQ(s.text(2, 2), u("회원3"));
    EXPECT_EQ(s.text(2, 32), u("45-6"));
    EXPECT_EQ(s.text(3, 2), u("회원1"));
    EXPECT_EQ(s.lastRow(), 3);
}

// Every cell of the first sheet, row by row, and the work copy's rows in order.
QList<QStringList> sheetCells(const xl::SheetReader& s) {
    QList<QStringList> out;
    for (int r = 1; r <= s.lastRow(); ++r) {
        QStringList row;
        for (int c = 1; c <= 36; ++c) row << s.text(r, c);
        out << row;
    }
    return out;
}
// Sorted by rowid, the rows come in the order they were written, so the order of the selection can
// be checked too.
QList<QVariantList> workCopyRows() {
    dao::Database copy = dao::Database::Open(ListExport::workCopyPath());
    QList<QVariantList> out;
    copy.ForEachRow(u("SELECT * FROM 회원명부 ORDER BY rowid"), {}, [&](const QVariantList& row) { out << row; });
    return out;
}

TEST(ListExport, AnEditableListGivesTheSameSheetAndWorkCopyAsOneCopiedRowByRow) {
    ListHost h;
    addMembers(4, {{u("주소11"), u("서울 & <중구>")}});
    gDbMember.Execute(u("UPDATE 회원명부 SET 참고12 = '123|45-6', 메모1 = ?, 전화2 = NULL WHERE codeman = 2"),
                      {u("첫줄\r\n둘째줄")});
    // Here the bar is the third character, so 참고12 must stay whole, unlike member 2's 123|45-6,
    // which becomes 45-6. The blanks around 메모2 and the empty 일자 are there to show up any
    // difference between the two ways of copying.
    gDbMember.Execute(u("UPDATE 회원명부 SET 참고12 = '12|3', 메모2 = ' 앞뒤 ', 일자 = '' WHERE codeman = 3"));
    h.open();
    MemberDb::copyTemplateTo(ListExport::workCopyPath());
    {
        dao::Database old = dao::Database::Open(ListExport::workCopyPath());
        fixture::addMember(old, 99, {{u("성명"), u("예전")}});
    }
    // Reversed, position i holds entry 33 - i: the name, entry 1, moves to position 32 and 참고12,
    // entry 31, to position 2. The -1 leaves position 5 blank.
    QVector<int> columns = ListExport::basicColumns();
    std::reverse(columns.begin(), columns.end());
    columns[5] = -1;
    // Captures by reference and selects anew on each call, so the second run uses bookmarks of the
    // snapshot put into h.list in between.
    const auto exportOnce = [&] {
        h.select({2, 0, 1, 3});
        return ListExport::DBToExcel2(h, ListExport::workCopyPath(), columns);
    };
    ASSERT_TRUE(h.list.Updatable());
    ASSERT_FALSE(exportOnce().isEmpty()) << h.boxes.texts().join(u'|').toStdString();
    const QList<QStringList> fromMember = sheetCells(h.lastBook());
    const QList<QVariantList> copiedFromMember = workCopyRows();
    // Member 4 was selected last, so the editable list must end there, as after a row-by-row walk.
    EXPECT_EQ(h.list.Value(u("codeman")).toLongLong(), 4);

    h.list = gDbMember.OpenRecordset(u("SELECT * FROM 회원명부 ORDER BY codeman"), dao::RecordsetType::Snapshot);
    ASSERT_FALSE(h.list.Updatable());
    ASSERT_FALSE(exportOnce().isEmpty()) << h.boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(sheetCells(h.lastBook()), fromMember);
    EXPECT_EQ(workCopyRows(), copiedFromMember);
    // The heading and four members. The selection 2, 0, 1, 3 puts members 3, 1, 2, 4 in rows 1 to
    // 4 of this list, so row 3 is member 2.
    ASSERT_EQ(fromMember.size(), 5);
    EXPECT_EQ(fromMember[1].value(32), u("회원3"));
    EXPECT_EQ(fromMember[1].value(2), u("12|3"));         // no bar as the fourth character: kept whole
    EXPECT_EQ(fromMember[3].value(2), u("45-6"));
    EXPECT_EQ(fromMember[3].value(34), u("첫줄\n둘째줄"));
    ASSERT_EQ(copiedFromMember.size(), 4);
    EXPECT_EQ(copiedFromMember[0].value(1).toString(), u("회원3"));
}

TEST(ListExport, AWorkCopyThatCannotBeFilledGivesNoWorkbookButItsMessage) {
    ListHost h;
    addMembers(3);
    h.open();
    h.select({0, 1, 2});
    MemberDb::copyTemplateTo(ListExport::workCopyPath());
    {
        dao::Database copy = dao::Database::Open(ListExport::workCopyPath());
        // The trigger makes every insert into the work copy fail, while the file itself still
        // opens and the list stays editable. The failure therefore comes in the middle of the
        // export, not at its start.
        copy.Execute(u("CREATE TRIGGER refused BEFORE INSERT ON 회원명부 BEGIN SELECT RAISE(FAIL, 'refused'); END"));
    }
    ASSERT_TRUE(h.list.Updatable());
    EXPECT_TRUE(ListExport::DBToExcel(h, ListExport::workCopyPath()).isEmpty());
    EXPECT_TRUE(h.opened.isEmpty());
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(h.log().contains(u("xFrmSetSun\tDBToExcel\t")));
    // open() has already made the Excel folder, so an empty listing means no file in it rather
    // than no folder.
    EXPECT_TRUE(QDir(h.home.file(u("Excel"))).entryList(QDir::Files).isEmpty()) << "no workbook is left behind";
}

// The look of a heading cell: its style index and what that style holds.
struct Look {
    bool band;
    bool size10;
};
// Follows the links inside the workbook: the cell names a style index, that cellXfs entry names a
// font and a fill, and the font holds the size. A cell that is not found ends up with no band.
Look headingLook(const QString& path, const QString& ref) {
    const QString sheet = workbook::part(path), styles = workbook::part(path, u("xl/styles.xml"));
    const int at = sheet.indexOf(u("<c r=\"") + ref + u("\""));
    const int s = at < 0 ? -1 : sheet.mid(at, 60).section(u("s=\""), 1, 1).section(QChar(u'"'), 0, 0).toInt();
    const QString xfs = styles.section(u("<cellXfs"), 1, 1).section(u("</cellXfs>"), 0, 0);
    // The first piece of the split is the text before the first xf, so style 0 is piece 1 and
    // style s is piece s + 1. The fonts below are shifted in the same way.
    const QString xf = xfs.split(u("<xf "), Qt::SkipEmptyParts).value(s + 1);
    const int font = xf.section(u("fontId=\""), 1, 1).section(QChar(u'"'), 0, 0).toInt();
    const int fill = xf.section(u("fillId=\""), 1, 1).section(QChar(u'"'), 0, 0).toInt();
    const QString fonts = styles.section(u("<fonts"), 1, 1).section(u("</fonts>"), 0, 0);
    const QString f = fonts.split(u("<font>"), Qt::SkipEmptyParts).value(font + 1);
    // Fills 0 and 1 are the fixed none and gray125 patterns of the xlsx format, so a fill of the
    // book's own starts at 2.
    return {fill >= 2, f.contains(u("<sz val=\"10\"/>"))};
}

TEST(ListExport, TheWorkbookInTheUsersOrder) {
    ListHost h;
    addMembers(2);
    h.open();
    h.select({0});
    QVector<int> columns = ListExport::basicColumns();
    std::reverse(columns.begin(), columns.end());
    columns[2] = -1;
    columns[3] = 34;  // 입력일시 under Label1(34)
    MemberDb::copyTemplateTo(ListExport::workCopyPath());
    const QString path = ListExport::DBToExcel2(h, ListExport::workCopyPath(), columns);
    ASSERT_FALSE(path.isEmpty()) << h.boxes.texts().join(u'|').toStdString();
    // The counter goes up only through the host's copyMemberTemplate(); the test's own copy above
    // bypasses it.
    EXPECT_EQ(h.templateCopies, 0) << "the window makes the work copy, not the export";
    const xl::SheetReader s = h.lastBook();
    EXPECT_EQ(s.text(1, 1), u("항목33"));
    EXPECT_EQ(s.text(2, 1), u("00001"));
    // A -1 leaves its column empty but keeps its place, so the next heading stays in column 4.
    EXPECT_EQ(s.text(1, 3), QString());
    // The host's own entry 34 reads 고객코드순, so this heading must come from other captions than the
    // list entries.
    EXPECT_EQ(s.text(1, 4), u("항목34"));
    EXPECT_EQ(s.text(2, 33), u("회원1"));
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(workbook::part(path).isEmpty()) << "unzip found no sheet in the workbook";
    // A1 is the first heading, AI1 the 35th and AJ1 the 36th, the two memo headings.
    const Look first = headingLook(path, u("A1")), memo1 = headingLook(path, u("AI1")), memo2 = headingLook(path, u("AJ1"));
    EXPECT_TRUE(first.band && first.size10);
    EXPECT_TRUE(memo1.band && memo1.size10);
    EXPECT_FALSE(memo2.band) << "in the user's order the 36th heading keeps the default look";
    EXPECT_FALSE(memo2.size10);
    const QList<QStringList> lo = workbook::libreOfficeRows(path);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(lo[0].mid(0, 4), (QStringList{u("항목33"), u("항목32"), u(""), u("항목34")}));
    EXPECT_EQ(lo[1].value(0), u("00001"));
    EXPECT_EQ(lo[1].value(32), u("회원1"));
}

TEST(ListExport, NoSelectionGivesTheHeadingsAloneAndAMissingWorkCopyIsOneMessage) {
    ListHost h;
    addMembers(2);
    h.open();
    MemberDb::copyTemplateTo(ListExport::workCopyPath());
    // Nothing was selected, which is no error: a workbook is still made, and no message appears.
    const QString path = ListExport::DBToExcel(h, ListExport::workCopyPath());
    EXPECT_TRUE(h.boxes.shown.empty());
    const xl::SheetReader s = h.lastBook();
    EXPECT_EQ(s.lastRow(), 1);
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(workbook::part(path).isEmpty()) << "unzip found no sheet in the workbook";
    EXPECT_TRUE(headingLook(path, u("AJ1")).band) << "the band covers AJ1 in the basic style";
    EXPECT_FALSE(headingLook(path, u("AJ1")).size10);

    // The folder does not exist either, so the work copy cannot be opened. The first export showed
    // no box, so the single one counted below belongs to this call.
    EXPECT_TRUE(ListExport::DBToExcel(h, h.home.file(u("없음/없음.mdb"))).isEmpty());
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(h.log().contains(u("xFrmSetSun\tDBToExcel\t")));
}

TEST(ListExport, TheCsvFileInTheBasicStyle) {
    ListHost h;
    addMembers(3, {{u("주소11"), u("서울,중구")}});
    gDbMember.Execute(u("UPDATE 회원명부 SET 메모1 = ?, 메모2 = ?, 비고1 = NULL WHERE codeman = 2"),
                      {u("메모,쉼표"), u("두\r\n줄")});
    h.open();
    h.select({2, 0, 1});
    h.buildPrintSelection();
    // The work table was filled in the order 3, 1, 2. Sorting by name, descending, must give 3, 2,
    // 1, which shows that the export follows the host's order and not that of the rows.
    h.order = u("order by 회원명부.성명 desc");
    h.boxes.then(ui::Answer::No);
    ListExport::DBToCSV(h, gWorkTable, [&](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    const QString text = csvText(h);
    // This also cuts the quoted line break in member 2's memo, so only the lines before it can be
    // checked by index. The file ends with a line break, which makes the last piece empty.
    QStringList lines = text.split(u("\r\n"));
    QString head;
    for (int i = 0; i < 34; ++i) head += u("항목%1,").arg(i);
    EXPECT_EQ(lines[0], head + u("인물메모,기타메모"));
    // 회원3, 회원2, 회원1 by the name, descending; "," in a member column is ".".
    EXPECT_TRUE(lines[1].startsWith(u(",회원3,,서울.중구,")));
    // Unlike the member columns, the memos keep their commas and line breaks and are quoted
    // instead.
    EXPECT_TRUE(text.contains(u(",\"메모,쉼표\",\"두\r\n줄\"\r\n")));
    EXPECT_TRUE(lines.last().isEmpty());
    // 35 commas separate 36 fields: 34 member columns and two memos. Member 3's memos hold no
    // comma that could disturb the count.
    EXPECT_EQ(lines[1].count(QChar(u',')), 35);
    ASSERT_EQ(h.boxes.shown.size(), 1u);
    EXPECT_EQ(h.boxes.shown[0].title, u("csv 파일 열기"));
    EXPECT_EQ(h.boxes.shown[0].text, u("엑셀에서 열어보시려면 '예'를 누르시고 아니면\r\n") +
                                         QDir::toNativeSeparators(h.home.file(u("Excel/출력.csv"))) +
                                         u(" 파일을 직접 열어주세요"));
    EXPECT_TRUE(h.opened.isEmpty());
    EXPECT_EQ(h.home.read(u("Excel/출력.csv")), Cp949::encode(text)) << "code page 949";

    // The same export again, now answered with Yes: only then is the file opened.
    h.boxes.then(ui::Answer::Yes);
    ListExport::DBToCSV(h, gWorkTable, [](const QString&) {});
    EXPECT_EQ(h.opened, QStringList{h.home.file(u("Excel/출력.csv"))});
}

TEST(ListExport, TheCsvFileInTheUsersOrderAndItsErrors) {
    ListHost h;
    addMembers(2);
    h.open();
    h.select({0, 1});
    h.buildPrintSelection();
    QVector<int> columns = ListExport::basicColumns();
    columns[0] = 35;
    columns[1] = -1;
    ListExport::DBToCSV2(h, gWorkTable, columns, [](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    const QStringList lines = csvText(h).split(u("\r\n"));
    EXPECT_TRUE(lines[0].startsWith(u("항목35,,항목2,")));
    EXPECT_EQ(lines[1].count(QChar(u',')), 35);
    // Entry 35, the blank column and entry 2 are all empty for this member, yet each keeps its
    // comma.
    EXPECT_TRUE(lines[1].startsWith(u(",,,")));

    QStringList told;
    // No such column exists, so the sorted query fails. The reason must reach the callback once,
    // and the log must name DBToCSV2, not DBToCSV.
    h.order = u("order by 회원명부.없는칸");
    ListExport::DBToCSV2(h, gWorkTable, columns, [&](const QString& why) { told << why; });
    EXPECT_EQ(told.size(), 1) << "an unusable sort ends the export with one report";
    EXPECT_TRUE(h.log().contains(u("xFrmSetSun\tDBToCSV2\t")));
}

}  // namespace
