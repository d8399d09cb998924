/*
 * Prints pages of slips for two members through Print15Main and reads the result back from a
 * recording surface. The constructor fills a member file in a temporary folder, selects both
 * members and points the globals and the page host at them; drawPage then renders a layout, and
 * at() picks the texts of one line by their height. The layout's order matters, because some rows
 * change the amount that later rows print.
 */
#include "print/giro/GiroItemGroups.h"

#include "MemberFixture.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "print/giro/Print15.h"
#include "shared/Account.h"
#include "shared/MemberState.h"
#include "shared/UserInfo.h"

#include <gtest/gtest.h>

namespace {

// Whole slip pages through the page renderer: each row reaches the group
// that owns it, in the chain's order, and later rows see the running amount.
class GiroItemGroupsTest : public ::testing::Test {
protected:
    // The folder is opened first because the rows below are written through the global gDbMember.
    // Each member gets two unpaid months of 10,000 and one paid month.
    GiroItemGroupsTest() {
        fixture::openMemberFolder(home.path());
        gUserId = QStringLiteral("tester");
        gUserInfo[0] = QStringLiteral("우리모임");
        for (int m = 1; m <= 2; ++m) {
            fixture::addMember(gDbMember, m,
                               {{QStringLiteral("회사명"), QStringLiteral("가나상사%1").arg(m)},
                                {QStringLiteral("주소11"), QStringLiteral("회사로 %1").arg(m)},
                                {QStringLiteral("배달장소"), QStringLiteral("0")},
                                {QStringLiteral("그룹"), QStringLiteral("가람")}});
            fixture::addDues(gDbMember, m, 2024, 1, 10000, 0);
            fixture::addDues(gDbMember, m, 2024, 2, 10000, 0);
            // Paid amounts of 3,000 and 6,000 differ by member, so the total of 9,000 can be told
            // from one member's own figure.
            fixture::addDues(gDbMember, m, 2024, 0, 3000 * m, 1);
        }
        list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
        for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
        host.list = &list;
        gRsWork = &list;
        draw.PicWorker = &surface;
        page.host = &host;
        page.CurPage = 1;
        // Three slots for two members leave the last slot without a slip.
        gItemsPerPage = 3;
        GiroSettings& s = giro.settings;
        s.kind = GiroKind::Micr;
        s.cboMonth = 2;
        s.txtPersent = QStringLiteral("5");
        s.chkComma = true;
        giro.ocr = {QString(), 2, QStringLiteral("2024"), gUserInfo[0], gUserId};
    }
    // The order counts: the global pointer to the list goes first, then the recordset, and only
    // then is its database closed.
    ~GiroItemGroupsTest() override {
        gRsWork = nullptr;
        list = dao::Recordset();
        gDbMember.Close();
        gUserId.clear();
        gUserInfo[0].clear();
    }
    // The texts of slot 1 drawn at the row of y, joined in drawing order.
    QString at(float y) const {
        QString s;
        // Only the height is compared, with a small tolerance for the conversion from twips to mm.
        // The second slip lies 89 mm lower and is therefore left out.
        for (const auto& c : surface.only(printing::RecordedCall::Text))
            if (std::abs(c.at.y() / printing::kTwipsPerMm - y) < 0.01) s += c.text;
        return s;
    }
    // The first value of a layout row is its height in mm on the slip, the number that at() is
    // asked for.
    void drawPage(const QVector<GiroLayoutRow>& layout) {
        giro.settings.layout = layout;
        surface.calls.clear();
        RenderContext ctx{draw, page, nullptr};
        Print15Main(ctx, giro, {});
    }

    TempHome home;
    dao::Recordset list;
    SelectionHost host;
    printing::RecordingSurface surface;
    DrawPrimitives draw;
    PageModel page;
    GiroPage giro;
};

TEST_F(GiroItemGroupsTest, EachRowReachesItsGroupInChainOrder) {
    // Rows 19 and 20 stand before 17 and 18 on purpose of the running amount: position in this
    // list, not height on the paper, decides which amount a row sees.
    drawPage({{"10", "20", QStringLiteral("회사명(창봉투)"), "10"},
              {"11", "20", QStringLiteral("[항목9]"), "10"},
              {"12", "20", QStringLiteral(" 우편번호 "), "10"},
              {"13", "20", QStringLiteral("가람신문금액"), "10"},
              {"14", "20", QStringLiteral("미수금액원금"), "9"},
              {"15", "20", QStringLiteral("가람신문금액"), "10"},
              {"16", "20", QStringLiteral("_금액"), "10"},
              {"19", "20", QStringLiteral("미수금액"), "10"},
              {"20", "20", QStringLiteral("가람신문금액"), "10"},
              {"17", "20", QStringLiteral("최종입금일&입금액"), "10"},
              {"18", "20", QStringLiteral("가신벼정"), "10"}});
    EXPECT_EQ(at(10), QStringLiteral("가나상사1"));
    // A text that no group claims is printed as it stands.
    EXPECT_EQ(at(11), QStringLiteral("[항목9]"));
    EXPECT_EQ(at(12), QStringLiteral("우편번호"));
    // The slip amount first, then what the arrears items leave; "_금액" leaves it alone.
    EXPECT_EQ(at(13), QStringLiteral("    10,500"));
    EXPECT_EQ(at(14), QStringLiteral("    10,000"));
    EXPECT_EQ(at(15), QStringLiteral("    10,000"));
    EXPECT_EQ(at(16), QStringLiteral("    10,000"));
    // Row 19 has set the running amount to the arrears with the late fee, 10,000 + 5% = 10,500,
    // and this row prints it.
    EXPECT_EQ(at(20), QStringLiteral("    10,500"));
    // The amount is member 1's single paid row; no date text stands before 에.
    EXPECT_EQ(at(17), QStringLiteral("지난 에 3,000원 보내주셨습니다"));
    EXPECT_EQ(at(18), QStringLiteral("○"));
}

TEST_F(GiroItemGroupsTest, TotalsAreTheSameOnEverySlipOfThePage) {
    drawPage({{"10", "20", QStringLiteral("년누계액"), "10"}, {"12", "20", QStringLiteral("전월누계액"), "10"}});
    EXPECT_EQ(at(10), QStringLiteral("          9,000"));
    EXPECT_EQ(at(10 + 89), QStringLiteral("          9,000"));
    // The month before the print month holds only unpaid rows, so this total draws no text at all.
    EXPECT_EQ(at(12), QString());
    EXPECT_EQ(surface.only(printing::RecordedCall::Text).size(), 2u);  // no February payments: nothing
}

}  // namespace
