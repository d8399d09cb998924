/*
 * Reads back the workbooks that ExcelButton writes and checks which of them a click leads to.
 * ButtonHost plays the list window and the button's panel at once. A test fills the member and
 * dues tables, opens the list, sets the selection or the search state, and then clicks or calls
 * one export directly. Part of the input is global: gUserInfo, gUserId, gDateFindRun and
 * rsDateFind steer the route and the layout, so they must be set before the export they are meant
 * for.
 */
#include "transfer/reports/MemberListExcel.h"

#include "ListExportFixture.h"
#include "WorkbookCheck.h"
#include "platform/ui/Ui.h"
#include "shared/DateFind.h"
#include "shared/UserInfo.h"

#include <QDialog>
#include <gtest/gtest.h>

using namespace reportfx;

namespace {

class ButtonHost : public ListHost, public ExcelButtonHost {
public:
    ButtonHost() { gUserInfo[0] = u("우리협회"); }
    // These globals outlive the host and would steer the next test. The body runs before the
    // destructor of ListHost, so rsDateFind is closed while the base is still whole.
    ~ButtonHost() override {
        gUserInfo[0].clear();
        gDateFindRun = {};
        rsDateFind.Close();
        gDateFindPayments = {};
    }
    QVector<dao::Bookmark> selectedRows() const override { return selection; }
    bool panelShown() const override { return panel; }
    // Really changes the state besides logging it: the click asks panelShown(), and that is how
    // the second click differs from the first.
    void showPanel(bool shown) override {
        panel = shown;
        calls << (shown ? u("panel") : u("no panel"));
    }
    bool panelOption(int index) const override { return option == index; }
    bool dateSearchMode() const override { return searchMode; }
    void click() { ExcelButton::xCmdExcel_Click(*this, *this); }

    // Columns count from 1, so row(1, 5).mid(3) leaves D and E. It reads the book written last, so
    // it has to be called before the next export.
    QStringList row(int r, int last) const {
        const xl::SheetReader s = lastBook();
        QStringList out;
        for (int c = 1; c <= last; ++c) out << s.text(r, c);
        return out;
    }

    bool panel = false;
    int option = 0;
    bool searchMode = false;
};

// Member 1 at the company, 2 at home, 3 with an empty and 4 with a missing place.
void fourMembers() {
    const QVariant places[] = {u("0"), u("1"), u(""), QVariant()};
    for (int i = 0; i < 4; ++i) {
        // Apart from the place, each value carries the member's number, so a cell tells both its
        // field and its row: 층2 is the second company address line of member 2.
        const qint64 n = i + 1;
        QVariantMap c = {{u("일자"), u("2024.0%1.01").arg(n)}, {u("성명"), u("회원%1").arg(n)}, {u("직책"), u("직%1").arg(n)},
                         {u("주소11"), u("회사%1").arg(n)}, {u("주소12"), u("층%1").arg(n)}, {u("우편번호1"), u("1000%1").arg(n)},
                         {u("주소21"), u("집%1").arg(n)}, {u("주소22"), u("호%1").arg(n)}, {u("우편번호2"), u("2000%1").arg(n)},
                         {u("회사명"), u("상사%1").arg(n)}, {u("전화1"), u("02-%1").arg(n)}, {u("참고14"), u("00%1").arg(n)},
                         {u("배달장소"), places[i]}};
        fixture::addMember(gDbMember, n, c);
    }
    // Member 4 keeps neither address line.
    gDbMember.Execute(u("UPDATE 회원명부 SET 주소21 = NULL, 주소22 = '' WHERE codeman = 4"));
}

TEST(ExcelButton, TheThreeRoads) {
    ButtonHost h;
    fourMembers();
    h.open();
    h.select({1, 0});

    // The 늘봄 organisations: the first click only shows the panel, the second writes and hides it.
    gUserInfo[0] = u("사단법인 늘봄회");
    h.click();
    EXPECT_TRUE(h.opened.isEmpty());
    EXPECT_TRUE(h.panel);
    h.click();
    ASSERT_EQ(h.opened.size(), 1);
    EXPECT_FALSE(h.panel);
    EXPECT_EQ(h.row(1, 5).mid(3), (QStringList{u("주소"), u("우편번호")}));
    // "모두": the full list, or the history while the search mode is on.
    h.option = 3;
    // Setting the flag stands for the first click, so the next one writes at once.
    h.panel = true;
    h.click();
    EXPECT_EQ(h.lastBook().text(1, 34), u("항목33"));
    h.panel = true;
    h.searchMode = true;
    gDateFindRun.doubleKum = true;  // the per-member layout whatever the search kept
    h.click();
    EXPECT_EQ(h.lastBook().text(1, 4), u("2024년 납입내역"));
    EXPECT_EQ(h.lastBook().text(4, 3), u("회원1"));
    EXPECT_EQ(h.built, 0);

    // Elsewhere the search mode follows what the search ran with.
    gUserInfo[0] = u("우리협회");
    h.click();  // ticked, but no rows kept: the frame of the sheet only
    // Data starts in row 4 and the total stands in row 5 + count: row 5 with no rows, row 9 with
    // four and row 11 with six.
    EXPECT_EQ(h.lastBook().text(5, 2), u("합계:"));
    gDateFindRun.doubleKum = false;
    h.click();
    EXPECT_EQ(h.lastBook().text(4, 3), u("회원1"));

    // Without the search: the print selection and the column order window.
    h.searchMode = false;
    QStringList windows;
    // Answers the modal window in place of a user; without it the click would wait. It is removed
    // right after the click because the lambda refers to the local list. The answer 0 means no
    // book is written.
    ui::setModalHook([&](QDialog& d) {
        windows << d.windowTitle();
        return 0;
    });
    const int books = h.opened.size();
    h.click();
    ui::setModalHook({});
    EXPECT_EQ(windows, QStringList{u("목록순서")});
    EXPECT_EQ(h.built, 1);
    EXPECT_EQ(h.opened.size(), books);
    EXPECT_FALSE(h.busy);
}

TEST(ExcelButton, TheAddressListByOption) {
    struct Case {
        int option;
        const char* d1;
        const char* e1;
        QStringList home;  // D, E of member 2 (at home)
    };
    // Option 0 takes the address of each member's own place, 1 the company address for everybody,
    // 2 the home address for everybody. The headings of 1 and 2 keep the numbers of the columns
    // they come from.
    const Case cases[] = {{0, "주소", "우편번호", {u("집2 호2"), u("20002")}},
                          {1, "항목3", "항목5", {u("회사2 층2"), u("10002")}},
                          {2, "항목6", "항목8", {u("집2 호2"), u("20002")}}};
    for (const Case& c : cases) {
        ButtonHost h;
        fourMembers();
        h.open();
        // The sheet follows the order of the selection: member 2 is in row 2, member 1 in row 3,
        // members 3 and 4 below.
        h.select({1, 0, 2, 3});
        ExcelButton::psExcelOutJK(h, c.option);
        ASSERT_EQ(h.opened.size(), 1);
        EXPECT_EQ(h.row(1, 7), (QStringList{u("항목0"), u("항목1"), u("항목2"), u(c.d1), u(c.e1), u("항목9"), u("항목10")}));
        // The six address columns 항목3 to 항목8 shrink to two, so 항목33 moves from column 34 of the
        // full list to 34 - 4 = 30.
        EXPECT_EQ(h.lastBook().text(1, 30), u("항목33"));
        // Title and company appear only for the place "0", whichever option is chosen. Member 2 is
        // at home, so C and F stay empty even where option 1 prints the company address.
        EXPECT_EQ(h.row(2, 6), (QStringList{u("2024.02.01"), u("회원2"), u(""), c.home[0], c.home[1], u("")}));
        const QString d3 = c.option == 2 ? u("집1 호1") : u("회사1 층1");
        EXPECT_EQ(h.row(3, 7), (QStringList{u("2024.01.01"), u("회원1"), u("직1"), d3, c.option == 2 ? u("20001") : u("10001"),
                                            u("상사1"), u("02-1")}));
        EXPECT_EQ(h.lastBook().text(3, 30), u("001"));
        for (int r : {4, 5}) {  // an empty or missing place is not "0"
            EXPECT_EQ(h.lastBook().text(r, 3), u("")) << r;
            EXPECT_EQ(h.lastBook().text(r, 6), u("")) << r;
        }
        // Two empty lines still leave the blank that joins them. Option 1 is left out because
        // member 4 does have a company address.
        if (c.option != 1) EXPECT_EQ(h.lastBook().text(5, 4), u(" "));  // both lines empty
        EXPECT_EQ(h.lastBook().lastRow(), 5);
        EXPECT_EQ(h.calls, (QStringList{u("busy"), u("hidden"), u("shown"), u("idle")}));
    }
}

TEST(ExcelButton, TheFullListAndAnEmptySelection) {
    ButtonHost h;
    fourMembers();
    h.open();
    h.list.setAbsolutePosition(2);
    h.select({3, 1});
    ExcelButton::psExcelOut(h);
    ASSERT_EQ(h.opened.size(), 1);
    EXPECT_EQ(h.row(1, 2), (QStringList{u("항목0"), u("항목1")}));
    // The full list prints both addresses whatever the place is, and both the Null and the empty
    // home line of member 4 come out as empty cells.
    EXPECT_EQ(h.row(2, 11), (QStringList{u("2024.04.01"), u("회원4"), u("직4"), u("회사4"), u("층4"), u("10004"), u(""),
                                         u(""), u("20004"), u("상사4"), u("02-4")}));
    EXPECT_EQ(h.lastBook().text(3, 34), u("002"));
    // The export walks the list but must put the user back on the row where it started.
    EXPECT_EQ(h.list.AbsolutePosition(), 2);
    EXPECT_FALSE(h.calls.contains(u("hidden")));

    // Without a selection both exports still write a book, holding just the heading row.
    h.selection.clear();
    ExcelButton::psExcelOutJK(h, 0);
    EXPECT_EQ(h.lastBook().lastRow(), 1);
    ExcelButton::psExcelOut(h);
    EXPECT_EQ(h.lastBook().lastRow(), 1);
}

// Payments of the work year 2024 and the year before; the search ran over March.
void payments() {
    // The amounts are chosen so that a sum tells its parts: member 1 gives 30000 for the two March
    // payments and 70000 if the one from April slipped in.
    fixture::addDues(gDbMember, 1, 2024, 1, 10000, 1, u("2024.03.02"));
    fixture::addDues(gDbMember, 1, 2024, 2, 20000, 1, u("2024-03-05"));  // an older import's form
    fixture::addDues(gDbMember, 1, 2024, 3, 40000, 1, u("2024.04.01"));  // outside the range
    fixture::addDues(gDbMember, 2, 2023, 11, 7000, 1, u("2024.03.10"));  // the year before
    fixture::addDues(gDbMember, 3, 2023, 11, 5000, 1, u("2024.03.11"));
    fixture::addDues(gDbMember, 3, 2024, 0, 3000, 1, u("2024.03.01"));
    gDateFindRun = {u("2024.03.01"), u("2024.03.31"), false};
}

TEST(ExcelButton, TheHistoryPerListedRow) {
    struct Case {
        const char* organisation;
        const char* user;
        QStringList r4, r5, r6, r7;  // A..F
        QString total;
    };
    // Both users see the payments of the work year made within the range, and the second user id
    // adds those for the year before. Member 3 then has 3000 + 5000 = 8000 but still shows the
    // date of the 2024 payment, and the total grows from 33,000 to 45,000. Member 1 shows the
    // later of its two dates.
    const Case cases[] = {
        {"우리협회", "x", {u("001"), u("상사1"), u("회원1"), u("02-1"), u("2024-03-05"), u("30000")},
         {u("002"), u("상사2"), u("회원2"), u("02-2"), u(""), u("0")},
         {u("003"), u("상사3"), u("회원3"), u("02-3"), u("2024.03.01"), u("3000")},
         {u("004"), u("상사4"), u("회원4"), u("02-4"), u(""), u("0")}, u("33,000")},
        {"우리협회", "rc5069317", {u("001"), u("상사1"), u("회원1"), u("02-1"), u("2024-03-05"), u("30000")},
         {u("002"), u("상사2"), u("회원2"), u("02-2"), u("2024.03.10"), u("7000")},
         {u("003"), u("상사3"), u("회원3"), u("02-3"), u("2024.03.01"), u("8000")},
         {u("004"), u("상사4"), u("회원4"), u("02-4"), u(""), u("0")}, u("45,000")},
    };
    for (const Case& c : cases) {
        ButtonHost h;
        fourMembers();
        payments();
        gUserInfo[0] = u(c.organisation);
        h.open();
        gUserId = u(c.user);
        h.list.setAbsolutePosition(1);
        h.searchMode = true;
        ExcelButton::psExcelOut(h);
        ASSERT_EQ(h.opened.size(), 1) << c.user;
        EXPECT_EQ(h.lastBook().text(1, 4), u("2024년 납입내역"));
        EXPECT_EQ(h.row(3, 8), (QStringList{u("항목33"), u("회사명"), u("성명"), u("전화"), u("입금일"), u("금액"), u(""), u("")}));
        EXPECT_EQ(h.row(4, 6), c.r4) << c.user;
        EXPECT_EQ(h.row(5, 6), c.r5) << c.user;
        EXPECT_EQ(h.row(6, 6), c.r6) << c.user;
        EXPECT_EQ(h.row(7, 6), c.r7) << c.user;
        EXPECT_EQ(h.row(9, 6), (QStringList{u(""), u("합계:"), u(""), u(""), u(""), c.total}));
        EXPECT_EQ(h.list.AbsolutePosition(), 1);
        EXPECT_EQ(h.calls, (QStringList{u("busy"), u("hidden"), u("shown"), u("idle")}));
        // The checks of cell types need the sheet's XML; where it cannot be read, the checks above
        // have to do.
        if (workbook::part(h.opened.last()).isEmpty()) continue;
        for (const char* ref : {"F4", "F7"}) EXPECT_TRUE(workbook::look(h.opened.last(), u(ref)).number) << ref;
        for (const char* ref : {"F8", "F9"}) EXPECT_FALSE(workbook::look(h.opened.last(), u(ref)).missing) << ref;
    }
}

TEST(ExcelButton, TheOnsaeColumnsAndAnEmptyList) {
    ButtonHost h;
    fourMembers();
    payments();
    gUserInfo[0] = u("온새환경연합");
    h.open();
    h.searchMode = true;
    ExcelButton::psExcelOut(h);
    EXPECT_EQ(h.row(3, 8).mid(6), (QStringList{u("코드"), u("주소")}));
    // The address here is the home address, although member 1 has its place at the company.
    EXPECT_EQ(h.row(4, 8).mid(6), (QStringList{u("001"), u("집1 호1")}));

    gDbMember.Execute(u("DELETE FROM 회원명부"));
    h.openList();
    // The word must begin the name: contained further on, it does not bring the two extra columns.
    // With no rows the total stays blank and is not 0.
    gUserInfo[0] = u("우리온새환경");  // only a name that begins with the word
    ExcelButton::psExcelOut(h);
    EXPECT_EQ(h.row(3, 8).mid(6), (QStringList{u(""), u("")}));
    EXPECT_EQ(h.row(5, 6), (QStringList{u(""), u("합계:"), u(""), u(""), u(""), u("")}));
}

TEST(ExcelButton, TheHistoryPerPaidMonth) {
    ButtonHost h;
    fourMembers();
    payments();
    h.open();
    rsDateFind = gDbMember.OpenRecordset(
        u("SELECT 회원명부.*, 금액.년도 AS year, 금액.월 AS month FROM 회원명부 JOIN 금액 ON 금액.회원번호 = 회원명부.codeman "
          "ORDER BY 회원명부.codeman, 금액.년도, 금액.월"));
    // The open recordset still lists this month, but its payment is looked up during the export.
    // The row must stay, with no date and the amount 0, and not vanish or stop the run.
    gDbMember.Execute(u("DELETE FROM 금액 WHERE 회원번호 = 3 AND 년도 = 2024"));  // gone since the search
    ExcelButton::psExcelOut2(h);
    ASSERT_EQ(h.opened.size(), 1);
    const QList<QStringList> expected = {
        {u("001"), u("상사1"), u("회원1"), u("02-1"), u("2024.03.02"), u("10000")},
        {u("001"), u("상사1"), u("회원1"), u("02-1"), u("2024-03-05"), u("20000")},
        {u("001"), u("상사1"), u("회원1"), u("02-1"), u("2024.04.01"), u("40000")},  // no date test
        {u("002"), u("상사2"), u("회원2"), u("02-2"), u("2024.03.10"), u("7000")},
        {u("003"), u("상사3"), u("회원3"), u("02-3"), u("2024.03.11"), u("5000")},
        {u("003"), u("상사3"), u("회원3"), u("02-3"), u(""), u("0")},
    };
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(h.row(4 + i, 6), expected[i]) << i;
    // 10000 + 20000 + 40000 + 7000 + 5000 = 82000; the payment deleted above adds nothing.
    EXPECT_EQ(h.row(11, 6).mid(1), (QStringList{u("합계:"), u(""), u(""), u(""), u("82,000")}));
}

TEST(ExcelButton, EveryKindOpensInLibreOffice) {
    ButtonHost h;
    fourMembers();
    payments();
    h.open();
    h.select({0});
    ExcelButton::psExcelOutJK(h, 0);
    ExcelButton::psExcelOut(h);
    h.searchMode = true;
    ExcelButton::psExcelOut(h);
    rsDateFind = gDbMember.OpenRecordset(
        u("SELECT 회원명부.*, 금액.년도 AS year, 금액.월 AS month FROM 회원명부 JOIN 금액 ON 금액.회원번호 = 회원명부.codeman"));
    ExcelButton::psExcelOut2(h);
    ASSERT_EQ(h.opened.size(), 4);
    const QList<QStringList> address = workbook::libreOfficeRows(h.opened[0]);
    // The skip comes after the four books are written, so the exports are exercised even without
    // LibreOffice.
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(address.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(address[1].mid(0, 5), (QStringList{u("2024.01.01"), u("회원1"), u("직1"), u("회사1 층1"), u("10001")}));
    EXPECT_EQ(workbook::libreOfficeRows(h.opened[1])[1].value(33), u("001"));
    const QList<QStringList> perRow = workbook::libreOfficeRows(h.opened[2]);
    // Row and column indexes count from 0 here, so perRow[3] is sheet row 4. LibreOffice gives the
    // amount as displayed, 30,000, where the reader in the tests above gives the plain 30000.
    EXPECT_EQ(perRow[3].mid(4, 2), (QStringList{u("2024-03-05"), u("30,000")}));
    EXPECT_EQ(perRow[4].value(5), u("0"));
    EXPECT_EQ(perRow[8].value(5), u("33,000"));
    const QList<QStringList> perMonth = workbook::libreOfficeRows(h.opened[3]);
    EXPECT_EQ(perMonth[2].value(4), u("입금일"));
    EXPECT_EQ(perMonth[3].value(5), u("10,000"));
}

}  // namespace

namespace {

TEST(ExcelButton, AnyOtherErrorShowsItsNumberThenItsDescription) {
    ButtonHost h;
    fourMembers();
    h.open();
    h.select({0});
    // A plain file in the place of the Excel folder makes saving fail whatever rights the test
    // runs with.
    QDir(h.home.file(u("Excel"))).removeRecursively();
    h.home.write(u("Excel"), "a file where the folder should be");
    ExcelButton::psExcelOutJK(h, 0);
    EXPECT_TRUE(h.opened.isEmpty());
    ASSERT_EQ(h.boxes.shown.size(), 2u);
    // The number comes in a box of its own before the description. The busy state must be undone
    // on this path too, or the window would stay locked.
    EXPECT_EQ(h.boxes.texts().first(), u("75"));
    EXPECT_EQ(h.boxes.shown[1].icon, ui::Icon::Information);
    EXPECT_FALSE(h.busy);
    EXPECT_TRUE(h.log().contains(u("\tTop\tpsExcelOutJK\t75\t")));
}

}  // namespace
