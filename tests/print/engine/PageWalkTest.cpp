/*
 * Checks how a page number becomes a run of list places, and how a walk over the selected members
 * turns such places into recipient blocks. The fixture fills a three-member database in a
 * temporary home and opens the same query twice, once as the host's list and once as the recordset
 * behind gRsWork. A test makes a LabelWalk over the host, asks it for blocks by place, counted
 * from 1, and compares their first line with the address expected.
 */
#include "print/engine/PageWalk.h"

#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "shared/MemberState.h"
#include "shared/PrintEnv.h"

#include <gtest/gtest.h>

namespace {

// With 8 a page, offset 3 raises the start of page 1 from 1 to 4, while page 2 still starts at 9.
// Its end, 16, is cut to the last item, 15. Page 3 gives 17 to 15: first above last is how an
// empty page reads.
TEST(PageWalk, PlacesOfAPage) {
    struct Case {
        long page, perPage, offset, last, first, lastOut;
    } cases[] = {
        {1, 8, 3, 15, 4, 8},   {2, 8, 3, 15, 9, 15}, {3, 8, 3, 15, 17, 15},
        {1, 8, 0, 5, 1, 5},    {1, 21, 0, 0, 1, 0},  {0, 8, 0, 15, 1, 0},
    };
    for (const Case& c : cases) {
        const PageWalk::Places p = PageWalk::placesOf(c.page, c.perPage, c.offset, c.last);
        EXPECT_EQ(p.first, c.first) << c.page;
        EXPECT_EQ(p.last, c.lastOut) << c.page;
    }
    EXPECT_TRUE(PageWalk::placesOf(3, 8, 3, 15).empty());
}

// A list of three members of which the grid selects the third and the first.
struct ListHost : CountHost {
    dao::Recordset list;
    QVector<dao::Bookmark> marks;
    QVector<dao::Bookmark> selection() const override { return marks; }
    dao::Recordset& listRecordset() override { return list; }
};

class LabelWalkTest : public ::testing::Test {
protected:
    LabelWalkTest() {
        db = dao::Database::Create(home.file("m.mdb"));
        db.Execute("CREATE TABLE 회원명부 (일자 TEXT, 성명 TEXT, 직책 TEXT, 주소11 TEXT, 주소12 TEXT, 우편번호1 TEXT, "
                   "주소21 TEXT, 주소22 TEXT, 우편번호2 TEXT, 회사명 TEXT, 배달장소 TEXT, 인쇄추가 TEXT)");
        for (const char* name : {"가가", "나나", "다다"})
            db.Execute("INSERT INTO 회원명부 VALUES ('', ?, '', ?, '', '', '', '', '', '', '0', '0')",
                       {QString::fromUtf8(name), QStringLiteral("주소 ") + QString::fromUtf8(name)});
        host.list = db.OpenRecordset("Select * from 회원명부", dao::RecordsetType::Dynaset);
        // Third row first, against the list's own order, so that following the list instead of the
        // selection fails.
        host.marks = {host.list.BookmarkAt(2), host.list.BookmarkAt(0)};
        work = db.OpenRecordset("Select * from 회원명부", dao::RecordsetType::Dynaset);
        gRsWork = &work;
        gLineItem = PrintEnvDefaults::lineItem;
        gAddrLines = PrintEnvDefaults::addrLines;
    }
    // gRsWork points into this fixture, so it is cleared before the recordset goes.
    ~LabelWalkTest() override { gRsWork = nullptr; }
    TempHome home;
    dao::Database db;
    dao::Recordset work;
    ListHost host;
};

TEST_F(LabelWalkTest, SelectedMembersInSelectionOrderWhileBusy) {
    gBusy = false;
    {
        // The inner block ends the walk's life, which is what sets gBusy back.
        LabelWalk walk(&host, nullptr, false);
        EXPECT_TRUE(gBusy);
        EXPECT_EQ(walk.selected(), 2);
        EXPECT_EQ(walk.recipient(1)[0], QStringLiteral("주소 다다"));
        EXPECT_EQ(walk.recipient(2)[0], QStringLiteral("주소 가가"));
        EXPECT_EQ(walk.recipient(3), RecipientBlock{});
    }
    EXPECT_FALSE(gBusy);
}

TEST_F(LabelWalkTest, OnePersonTakesTheKeptListPosition) {
    // The tag is a position from 0, so "1" is the second row, whatever place is asked for.
    host.tag = QStringLiteral("1");
    LabelWalk walk(&host, nullptr, true);
    EXPECT_EQ(walk.recipient(1)[0], QStringLiteral("주소 나나"));
    EXPECT_EQ(walk.recipient(7)[0], QStringLiteral("주소 나나"));
}

TEST_F(LabelWalkTest, MemberGoneSinceTheSelectionGivesABlankBlock) {
    LabelWalk walk(&host, nullptr, false);
    EXPECT_EQ(walk.recipient(2)[0], QStringLiteral("주소 가가"));
    host.list.setBookmark(host.marks[0]);
    host.list.Delete();
    // Not the block of the member drawn before.
    EXPECT_EQ(walk.recipient(1), RecipientBlock{});
}

}  // namespace
