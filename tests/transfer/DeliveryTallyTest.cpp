/*
 * Runs the two commands that write delivery code workbooks, the office tally (mnuJipK0_Click) and
 * the address list (mnuJipK01_Click), against a member database, a JBCode table and a service of
 * the test's own. TallyHost sets these up and records what a command does to the main screen. A
 * test adds members, calls open(), selects rows and runs the command, then reads back the
 * workbook, the members' 참고12 and the recorded calls. Layout checks need unzip and the last ones
 * LibreOffice, so they come after the checks that need neither.
 */
#include "transfer/reports/DeliveryTally.h"

#include "ListExportFixture.h"
// DevService.h's fixture() would clash with the member fixture's namespace.
#define fixture fixtureFile
#include "DevService.h"
#undef fixture
#include "WorkbookCheck.h"
#include "platform/http/Http.h"
#include "postal/ZipDb.h"
#include "shared/GmSys.h"
#include "shared/frmMsg.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace reportfx;

namespace {

// The main screen with JBCode knowing 12345 and the service 23456 (a code)
// and 34567 (none).
class TallyHost : public ListHost, public DeliveryTallyHost {
public:
    TallyHost() {
        ZipDb::ensureFile();
        TableDefJBCode();
        gDbZip = dao::Database::Open(ZipDb::path());
        gDbZip.Execute(u("INSERT INTO JBCode VALUES ('12345', '41', '중앙', '730', '동부', '26', '35')"));
        // A table recordset is searched through its current index, so PrimaryKey is set once here
        // for the lookups to come. The row above is inserted first, through the same database
        // object.
        gRsJbCode = gDbZip.OpenRecordset(u("JBCode"), dao::RecordsetType::Table);
        gRsJbCode.setIndex(u("PrimaryKey"));
        files.write(u("jbcodes.txt"), "23456\t417312635\t서부\t남부\n34567\t\t\t\n");
        service = std::make_unique<DevService>(QString(), files.path());
        service->useAsServiceBase();
        // Only requests for a code are counted, so a test can tell a lookup answered by the table
        // from one that went out to the service.
        http::setAttemptHook([this](http::Client, const http::Request& r, const http::Reply&) {
            if (r.url.contains(u("address/jbcode"))) ++requests;
        });
    }
    ~TallyHost() override {
        // The hook captured this, so it is taken out before the object it counts in goes away.
        http::setAttemptHook({});
        gRsJbCode.Close();
        gDbZip.Close();
    }
    void buildPrintSelection() override { ListHost::buildPrintSelection(); }
    void RefreshJuso() override { calls << u("refresh"); }
    void setCaption(const QString& text) override { caption = text; }

    // Gives the first row found, so it cannot tell apart two members with the same number; the
    // test about those reads in rowid order instead.
    QString code12(qint64 codeman) const {
        dao::Recordset rs = gDbMember.OpenRecordset(u("SELECT 참고12 FROM 회원명부 WHERE codeman = %1").arg(codeman));
        return rs.Value(0).toString();
    }
    QStringList row(int r, int last = 3) const {
        const xl::SheetReader s = lastBook();
        QStringList out;
        for (int c = 1; c <= last; ++c) out << s.text(r, c);
        return out;
    }

    ServedFiles files;
    std::unique_ptr<DevService> service;
    int requests = 0;
    QString caption;
};

// Place "0" stands for the company address with zip1, "1" for the home address with zip2. The
// addresses and names carry the member's number, so a cell shows which member it came from.
void member(qint64 codeman, const char* place, const char* zip1, const char* zip2 = "", const char* own3 = "",
            const char* code = "") {
    fixture::addMember(gDbMember, codeman,
                       {{u("배달장소"), u(place)}, {u("우편번호1"), u(zip1)}, {u("우편번호2"), u(zip2)},
                        {u("주소11"), u("회사 %1").arg(codeman)}, {u("주소21"), u("집 %1").arg(codeman)},
                        {u("참고3"), u(own3)}, {u("참고12"), u(code)}, {u("성명"), u("회원%1").arg(codeman)},
                        {u("그룹"), u("그룹%1").arg(codeman)}, {u("회사명"), u("회사명%1").arg(codeman)}});
}

// The part before the bar is the office key that the tally counts by. The service's 417312635
// gives the second text when cut into 41, 731, 26 and 35.
const char* const kTableText = "730|41(중앙) 730(동부) 26 35";
const char* const kServiceText = "731|41(서부) 731(남부) 26 35";

TEST(DeliveryTally, CountsTheOfficesOfThisRunAndGivesTheSelectedMembersFreshCodes) {
    TallyHost h;
    FixedClock clock(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    member(1, "0", "12345", "", "999");       // the table; its own 참고3 is no office
    member(2, "", "12345");                    // an empty place is the company's
    member(3, "1", "99999", "23456");          // the home code, from the service
    member(4, "0", "123-456", "", "", "old");  // six characters: no code, and the old one goes
    member(5, "0", "34567");                   // the service knows no code
    member(6, "0", "12345", "", "", "keep");   // not selected
    member(7, "0", " 12345 ");                 // blanks around it are trimmed
    member(8, "0", "23456");                   // the same missing code asks again
    h.open();
    // Rows count from 0, so leaving out 5 leaves out member 6.
    h.select({0, 1, 2, 3, 4, 6, 7});
    mnuJipK0_Click(h);

    ASSERT_EQ(h.opened.size(), 1) << h.boxes.texts().join(u'|').toStdString();
    // Members 3, 5 and 8 each cost one request; member 4's number is turned away without asking.
    EXPECT_EQ(h.requests, 3);
    EXPECT_EQ(h.row(1), (QStringList{u("우편요금 감액우편물 접수목록표"), u(""), u("")}));
    EXPECT_EQ(h.row(3), (QStringList{u("작성일 : 2026-12-20"), u(""), u("")}));
    EXPECT_EQ(h.row(4), (QStringList{u("일련번호"), u("집배코드"), u("우편물수(통)")}));
    // Office 730 has members 1, 2 and 7, office 731 has 3 and 8, which makes the total 5. Members
    // 4 and 5 were selected but have no code, so they are in no row.
    EXPECT_EQ(h.row(5), (QStringList{u("1"), u("730"), u("3")}));
    EXPECT_EQ(h.row(6), (QStringList{u("2"), u("731"), u("2")}));
    EXPECT_EQ(h.row(7), (QStringList{u("총계 :"), u(""), u("5")}));
    EXPECT_EQ(h.lastBook().lastRow(), 7);

    for (qint64 m : {1, 2, 7}) EXPECT_EQ(h.code12(m), u(kTableText)) << m;
    for (qint64 m : {3, 8}) EXPECT_EQ(h.code12(m), u(kServiceText)) << m;
    for (qint64 m : {4, 5}) EXPECT_EQ(h.code12(m), u("")) << m;
    EXPECT_EQ(h.code12(6), u("keep"));
    // Six members were added with place "0". The seventh is member 2, whose empty place the
    // command has filled in.
    dao::Recordset places = gDbMember.OpenRecordset(u("SELECT count(*) FROM 회원명부 WHERE 배달장소 = '0'"));
    EXPECT_EQ(places.Value(0).toInt(), 7);

    EXPECT_EQ(h.calls, (QStringList{u("busy"), u("hidden"), u("shown"), u("idle"), u("refresh")}));
    EXPECT_EQ(frmMsg::loaded(), nullptr);
    EXPECT_TRUE(h.caption.isEmpty()) << h.caption.toStdString();

    const QString path = h.opened.last();
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(workbook::part(path).isEmpty()) << "unzip found no sheet in the workbook";
    EXPECT_TRUE(workbook::part(path).contains(u("<mergeCell ref=\"A1:C1\"/>")));
    EXPECT_EQ(workbook::look(path, u("A1")).align, u("center"));
    EXPECT_EQ(workbook::look(path, u("A3")).align, u("left"));
    struct Case { const char* ref; bool bold; bool number; };
    // Only the running number in column A is stored as a number; the office key and the counts are
    // texts, the total in C7 included. C7 is also the one cell of the total row that is not bold.
    const Case cells[] = {{"A4", true, false}, {"C4", true, false}, {"A5", false, true}, {"B5", false, false},
                          {"C6", false, false}, {"A7", true, false}, {"B7", true, false}, {"C7", false, false}};
    for (const Case& c : cells) {
        const workbook::Look l = workbook::look(path, u(c.ref));
        EXPECT_FALSE(l.missing) << c.ref;
        EXPECT_EQ(l.bold, c.bold) << c.ref;
        EXPECT_EQ(l.number, c.number) << c.ref;
        EXPECT_EQ(l.align, u("center")) << c.ref;
        EXPECT_TRUE(l.border) << c.ref;
    }
    // The stored width may carry a fraction above the whole number that was asked for, so only the
    // whole part is compared.
    EXPECT_EQ(std::floor(workbook::columnWidth(path, 1)), 10);
    EXPECT_EQ(std::floor(workbook::columnWidth(path, 2)), 15);
    EXPECT_EQ(std::floor(workbook::columnWidth(path, 3)), 11);

    // Without LibreOffice this is empty too, so the skip must come before the assertion. The list
    // counts from 0: lo[4] is row 5 of the sheet, lo[6] the total in row 7.
    const QList<QStringList> lo = workbook::libreOfficeRows(path);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(lo[0].value(0), u("우편요금 감액우편물 접수목록표"));
    EXPECT_EQ(lo[4].mid(0, 3), (QStringList{u("1"), u("730"), u("3")}));
    EXPECT_EQ(lo[6].value(2), u("5"));
}

TEST(DeliveryTally, OnlyTheChosenOfTwoMembersSharingANumberGetsItsCode) {
    TallyHost h;
    member(1, "0", "12345", "", "", "keep");
    member(1, "0", "12345", "", "", "old");
    h.open();
    // Both members have number 1, so the selection is given by rowid; the highest one is the
    // member added last.
    h.selection = {gDbMember.Scalar(u("SELECT max(rowid) FROM 회원명부")).toLongLong()};
    mnuJipK0_Click(h);
    EXPECT_EQ(fixture::columnTexts(gDbMember, u("SELECT 참고12 FROM 회원명부 ORDER BY rowid")),
              (QStringList{u("keep"), u(kTableText)}));
    EXPECT_EQ(h.row(5), (QStringList{u("1"), u("730"), u("1")}));
}

TEST(DeliveryTally, FiveCharacterOfficeKeysAreWrittenButNotCounted) {
    TallyHost h;
    member(1, "0", "23456");
    h.open();
    // For this account the key is 731 followed by 26, five characters long. The code still reaches
    // the member, but no office row appears and the total stays blank.
    gUserId = u("dwa7352");
    h.select({0});
    mnuJipK0_Click(h);
    EXPECT_EQ(h.code12(1), u("73126|41(서부) 731(남부) 26 35"));
    EXPECT_EQ(h.row(5), (QStringList{u("총계 :"), u(""), u("")}));
}

TEST(DeliveryTally, NoSelectionGivesTheFrameOfTheSheetAndTouchesNoMember) {
    TallyHost h;
    member(1, "0", "12345", "", "", "keep");
    h.open();
    mnuJipK0_Click(h);
    ASSERT_EQ(h.opened.size(), 1);
    EXPECT_EQ(h.row(4), (QStringList{u("일련번호"), u("집배코드"), u("우편물수(통)")}));
    // With nothing counted the total is an empty cell, not a 0.
    EXPECT_EQ(h.row(5), (QStringList{u("총계 :"), u(""), u("")}));
    EXPECT_EQ(h.code12(1), u("keep"));
    EXPECT_EQ(h.requests, 0);
}

TEST(DeliveryTally, AFailedLookupGoesToTheCaptionAndTheJobEnds) {
    TallyHost h;
    member(1, "0", "12345");
    h.open();
    h.select({0});
    // Closing the table beforehand makes the lookup itself fail. The command must still finish:
    // the workbook opens with its empty total, the error is logged and the screen is refreshed.
    gRsJbCode.Close();
    mnuJipK0_Click(h);
    ASSERT_EQ(h.opened.size(), 1);
    EXPECT_FALSE(h.caption.isEmpty());
    EXPECT_EQ(h.row(5), (QStringList{u("총계 :"), u(""), u("")}));
    EXPECT_TRUE(h.log().contains(u("\tTop\tmnuJipK0_Click\t")));
    EXPECT_TRUE(h.calls.contains(u("refresh")));
}

TEST(AddressCodeList, ColumnsBordersAndWidthsFollowTheAccount) {
    struct Case {
        const char* user;
        QStringList fg;    // headings F1, G1
        QString g2;        // G2
        int bordered;      // last bordered column
        int wide;          // the column 15 wide
    };
    // The columns after the code depend on the account. The last case has the two extra headings
    // but keeps the borders and the wide column of the plain list, so headings and layout have to
    // be checked apart.
    const Case cases[] = {
        {"tester", {u(""), u("")}, u(""), 5, 5},
        {"rqoz58", {u("성명"), u("그룹")}, u("그룹1"), 7, 7},
        {"hoewon2", {u("성명"), u("회사/부서")}, u("회사명1"), 7, 7},
        {"greenvalleypost", {u("성명"), u("회사/부서")}, u("회사명1"), 5, 5},
    };
    for (const Case& c : cases) {
        TallyHost h;
        // The blank after the number stays in the zip cell but does not hinder the lookup, as row
        // 3 below shows.
        member(1, "", "12345 ");
        member(2, "1", "12345", "23456");
        // Null in the zip and address columns must come out as empty cells and not stop the list.
        fixture::addMember(gDbMember, 3, {{u("배달장소"), u("1")}, {u("우편번호2"), QVariant()}, {u("주소21"), QVariant()}});
        h.open();
        gUserId = u(c.user);
        // The sheet follows the order of the selection: member 2 in row 2, member 1 in row 3,
        // member 3 in row 4.
        h.select({1, 0, 2});
        mnuJipK01_Click(h);
        ASSERT_EQ(h.opened.size(), 1) << c.user;
        EXPECT_EQ(h.row(1, 7), (QStringList{u("구분자"), u("우편번호"), u("주소"), u("상세주소"), u("집배코드")} + c.fg)) << c.user;
        EXPECT_EQ(h.row(2, 5), (QStringList{u(""), u("23456"), u("집 2"), u(""), u("")})) << c.user;
        // The code is the table row's 41, 730, 26 and 35 joined together.
        EXPECT_EQ(h.row(3, 7).mid(0, 5), (QStringList{u(""), u("12345 "), u("회사 1"), u(""), u("417302635")})) << c.user;
        EXPECT_EQ(h.row(4, 5), (QStringList{u(""), u(""), u(""), u(""), u("")})) << c.user;
        EXPECT_EQ(h.row(3, 7).value(6), c.g2) << c.user;
        // Unlike the tally, the list does not ask the service: 23456 is not in the table, so
        // member 2's code stays empty.
        EXPECT_EQ(h.requests, 0);
        EXPECT_FALSE(h.calls.contains(u("hidden")));
        EXPECT_TRUE(h.calls.contains(u("refresh")));

        const QString path = h.opened.last();
        // Without unzip the layout cannot be read; the next account's contents are still checked.
        if (workbook::part(path).isEmpty()) continue;
        for (int col = 1; col <= 7; ++col) {
            const QString ref = QString(QChar(u'A' + col - 1));
            const workbook::Look head = workbook::look(path, ref + u("1"));
            // Bold is expected in all seven headings, also where the text is empty or the borders
            // have ended. A missing cell reads as not bold, so the empty F1 and G1 must be stored
            // with their style.
            EXPECT_TRUE(head.bold) << c.user << " " << col;
            EXPECT_EQ(head.border, col <= c.bordered) << c.user << " " << col;
            const workbook::Look last = workbook::look(path, ref + u("4"));
            EXPECT_EQ(last.border, col <= c.bordered) << c.user << " " << col;
            if (col <= c.bordered) EXPECT_EQ(last.align, u("left")) << c.user << " " << col;
        }
        const double widths[] = {7, 7, 30, 30};
        for (int col = 1; col <= 4; ++col) EXPECT_EQ(std::floor(workbook::columnWidth(path, col)), widths[col - 1]);
        EXPECT_EQ(std::floor(workbook::columnWidth(path, c.wide)), 15) << c.user;
        // Of columns 5 and 7 one is made wide; the other must keep the default, which columnWidth
        // gives as 0.
        EXPECT_EQ(workbook::columnWidth(path, c.wide == 7 ? 5 : 7), 0) << c.user;
    }
}

TEST(AddressCodeList, OpensInLibreOffice) {
    TallyHost h;
    member(1, "0", "12345");
    h.open();
    h.select({0});
    mnuJipK01_Click(h);
    ASSERT_EQ(h.opened.size(), 1);
    const QList<QStringList> lo = workbook::libreOfficeRows(h.opened.last());
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(lo[0].mid(0, 5), (QStringList{u("구분자"), u("우편번호"), u("주소"), u("상세주소"), u("집배코드")}));
    EXPECT_EQ(lo[1].mid(0, 5), (QStringList{u(""), u("12345"), u("회사 1"), u(""), u("417302635")}));
}

}  // namespace
