/*
 * Adds members with equal or nearly equal names, runs DuplicateSearch::fill and reads the table
 * 중복테이블 back to see which rows were taken and in what order. The fixture opens a fresh member
 * folder and calls TableDefX before a test body starts, since fill writes into that table. The
 * last test goes through the menu of the loaded main screen instead and inspects the list dialog
 * from inside a modal hook.
 */
#include "members/DuplicateSearch.h"

#include "LayoutCheck.h"
#include "LoadedScreen.h"
#include "MemberFixture.h"
#include "members/FieldRoles.h"
#include "members/frmDouble.h"

#include <QAction>
#include <gmock/gmock.h>

#include <QTableView>

namespace {

struct Duplicates : ::testing::Test {
    TempHome home;
    Duplicates() {
        fixture::openMemberFolder(home.file(QString()));
        TableDefX(gDbMember.Name(), MemberDb::memberFields());
    }
    // The destructor body runs before the members are destroyed, so the global database is closed
    // while its home folder still exists.
    ~Duplicates() override { gDbMember.Close(); }
    void add(qint64 no, const QVariant& name, const QVariant& company = QString()) {
        fixture::addMember(gDbMember, no, {{"성명", name}, {"회사명", company}});
    }
    // There is no ORDER BY, so the numbers come as the table yields them;
    // TiedNamesAreWalkedInRecordOrder relies on this to check the writing order.
    QList<qint64> table() {
        QList<qint64> out;
        dao::Recordset rs = gDbMember.OpenRecordset(QStringLiteral("Select codeman from 중복테이블"), dao::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.MoveNext()) out << rs.Value(0).toLongLong();
        return out;
    }
};

TEST_F(Duplicates, ARunIsWrittenSecondFirstThird) {
    // The single 이 has no partner, so three of the four rows are written. They are compared as a
    // set here, without regard to order.
    add(1, "김"), add(2, "김"), add(3, "김"), add(4, "이");
    EXPECT_EQ(DuplicateSearch::fill(gDbMember, 1, "성명"), 3);
    const QList<qint64> rows = table();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(QSet<qint64>(rows.begin(), rows.end()), QSet<qint64>({1, 2, 3}));
}

TEST_F(Duplicates, EachRowNamesItsOwnMemberRowWhenTwoShareANumber) {
    // Both members carry number 5, so joining on codeman would pair each copy with both and give
    // four rows. Joining on member_row gives two, each with its own company.
    add(5, "김", "가"), add(5, "김", "나"), add(6, "이");
    EXPECT_EQ(DuplicateSearch::fill(gDbMember, 1, "성명"), 2);
    dao::Recordset rs = gDbMember.OpenRecordset(
        QStringLiteral("Select d.회사명, m.회사명 from 중복테이블 as d left join 회원명부 as m on m.rowid = d.member_row"),
        dao::RecordsetType::Snapshot);
    int rows = 0;
    for (; !rs.isEOF(); rs.MoveNext(), ++rows) EXPECT_EQ(rs.Value(0).toString(), rs.Value(1).toString());
    EXPECT_EQ(rows, 2);
}

TEST_F(Duplicates, TheCombinedItemNeedsTheSecondColumnEqualToo) {
    // Members 1 and 2 share a name but not a company. For 3 and 4 the blanks around the second
    // company are ignored, so they match.
    add(1, "김", "가"), add(2, "김", "나"), add(3, "박", "가"), add(4, "박", " 가 ");
    EXPECT_EQ(DuplicateSearch::fill(gDbMember, 9, "회사명"), 2);
    const QList<qint64> rows = table();
    EXPECT_EQ(QSet<qint64>(rows.begin(), rows.end()), QSet<qint64>({3, 4}));
}

TEST_F(Duplicates, CaseCountsTrailingBlanksDoNotAndEmptyNamesRunOnlyWhenAdjacent) {
    // Kim and kim differ, and a lone Null name has no neighbour, which gives 0. Adding "" next to
    // the Null makes one pair and "박 " with "박" another, which gives 4.
    add(1, "Kim"), add(2, "kim"), add(3, QVariant());
    EXPECT_EQ(DuplicateSearch::fill(gDbMember, 1, "성명"), 0) << "a lone empty name, names differing in case";
    add(4, "");
    add(5, "박 "), add(6, "박");
    EXPECT_EQ(DuplicateSearch::fill(gDbMember, 1, "성명"), 4);
    dao::Recordset rs = gDbMember.OpenRecordset(QStringLiteral("Select 성명 from 중복테이블 where codeman = 3"),
                                                dao::RecordsetType::Snapshot);
    EXPECT_FALSE(rs.Value(0).isNull()) << "Null is stored as \"\"";
}

// Names that sort as one follow the record order, whatever their telephones,
// so a run and the case of its names are read as the list shows them.
TEST_F(Duplicates, TiedNamesAreWalkedInRecordOrder) {
    const auto member = [&](qint64 no, const char* name, const char* phone) {
        fixture::addMember(gDbMember, no, {{"성명", QString::fromUtf8(name)}, {"전화1", QString::fromUtf8(phone)}});
    };
    // By telephone the order would be 2, 3, 1. Record order is 1, 2, 3, and writing the second row
    // of a run first gives 2, 1, 3.
    member(1, "김", "9"), member(2, "김", "1"), member(3, "김", "5");
    // In record order the neighbours Kim, kim, Kim all differ in case and form no run. Sorted by
    // telephone, members 6 and 4 would meet and raise the count to 5.
    member(4, "Kim", "3"), member(5, "kim", "1"), member(6, "Kim", "2");
    EXPECT_EQ(DuplicateSearch::fill(gDbMember, 1, "성명"), 3);
    EXPECT_EQ(table(), QList<qint64>({2, 1, 3}));
}

struct DuplicateMenu : LoadedScreen {};

TEST_F(DuplicateMenu, TheMenuShowsTheListOrSaysThereIsNone) {
    members(3);
    load();
    top->Form_Activate();
    // Boxes from loading and activating are dropped, so that the comparison below sees those of
    // the menu click alone.
    ui.shown.clear();
    top->mnuSameList_Click(1);
    EXPECT_EQ(ui.texts(), QStringList({"중복된 데이타가 없습니다"}));
    EXPECT_EQ(gSameCount, 1);
    EXPECT_TRUE(top->roleMenus->mnuSameList[1]->isChecked());
    EXPECT_FALSE(top->roleMenus->mnuSameList[9]->isChecked());
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '같은이름'"));
    // Stays at -1 if the dialog never opens, which the check after the click would catch.
    int listed = -1;
    ui::setModalHook([&](QDialog& d) {
        auto& list = dynamic_cast<frmDouble&>(d);
        listed = list.DBGrid1->model()->rowCount();
        EXPECT_EQ(list.windowTitle(), QStringLiteral("중복데이타 리스트"));
        EXPECT_EQ(list.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("전화1"));
        layout::show(list);
        EXPECT_THAT(layout::problems(&list, {}, {list.Data1}), ::testing::IsEmpty());
        return 0;
    });
    top->mnuSameList_Click(1);
    // The hook captures local variables by reference, so it must be removed before they go out of
    // scope.
    ui::setModalHook({});
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(top->Data1->RecordCount(), 3);
}

}  // namespace
