/*
 * Checks what happens between pressing print and drawing slips: the settings are tested in a fixed
 * order, the layout is searched for an arrears item, and the member list is cut down to those who
 * get a slip. The settings checks return an empty optional to go on, or a stop carrying the
 * message to show. The filter and the stored number work on the global gDbMember, opened anew for
 * each test.
 */
#include "print/giro/GiroPrintCommand.h"

#include "MemberFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace GiroPrintCommand;

namespace {

// A baseline that passes the checks, so each case changes just the fields it is about.
GiroSettings valid() {
    GiroSettings s;
    s.kind = GiroKind::Ocr;
    s.txtOcr0 = QStringLiteral("6029158");
    s.txtPersent = QStringLiteral("5");
    s.cboMonth = 2;
    return s;
}

TEST(GiroPrintCommandTest, ChecksInOrder) {
    struct Case { const char* giro; const char* rate; int month; int rows; const char* message; };
    // Several cases are wrong in more than one way to pin the order: no selected rows is reported
    // before a bad giro number, and that before a bad rate or month. The number needs exactly
    // seven characters, and the rate may be empty or up to 100.
    const Case cases[] = {
        {"6029158", "5", 2, 1, nullptr},
        {"6029158", "100", 2, 1, nullptr},
        {"6029158", "", 2, 1, nullptr},
        {"6029158", "100.5", 2, 1, "연체료율이 잘못 되었습니다"},
        {"6029158", "-1", 2, 1, "연체료율이 잘못 되었습니다"},
        {"602915", "-1", -1, 1, "지로번호를 정확하게 입력해 주세요"},
        {"60291580", "5", 2, 1, "지로번호를 정확하게 입력해 주세요"},
        {"602915", "-1", -1, 0, "인쇄할 항목을 1개이상 선택하셔야 합니다"},
        {"6029158", "5", -1, 1, "출력월을 선택해 주세요"},
    };
    for (const Case& c : cases) {
        GiroSettings s = valid();
        s.txtOcr0 = QString::fromUtf8(c.giro);
        s.txtPersent = QString::fromUtf8(c.rate);
        s.cboMonth = c.month;
        const auto stop = printChecks(s, c.rows);
        EXPECT_EQ(stop ? stop->message : QString(), c.message ? QString::fromUtf8(c.message) : QString())
            << c.giro << " " << c.rate;
    }
    // The length check belongs to the OCR kind; eight digits pass for MICR.
    GiroSettings micr = valid();
    micr.kind = GiroKind::Micr;
    micr.txtOcr0 = QStringLiteral("60291580");
    EXPECT_FALSE(printChecks(micr, 1));
}

TEST(GiroPrintCommandTest, OcrKindNeedsAGiroNumberForBothButtons) {
    GiroSettings s = valid();
    // Blanks count as no number, and the stop also names the field that takes the focus.
    s.txtOcr0 = QStringLiteral("   ");
    const auto stop = giroNumberPresent(s);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->message, QStringLiteral("지로용지의 지로번호를 입력 해주세요"));
    EXPECT_EQ(stop->focus, Focus::txtOcr);
    s.kind = GiroKind::Fixed;
    EXPECT_FALSE(giroNumberPresent(s));
}

TEST(GiroPrintCommandTest, ArrearsItemIsAnExactContent) {
    const auto layout = [](const char* content) {
        return QVector<GiroLayoutRow>{{"20", "20", QStringLiteral("금액"), "10"}, {"30", "20", QString::fromUtf8(content), "10"}};
    };
    EXPECT_TRUE(hasArrearsItem(layout("미수포함금액")));
    EXPECT_TRUE(hasArrearsItem(layout("미수금액")));
    // A longer name or a leading space is another item, so a prefix or trimmed comparison would
    // fail here.
    EXPECT_FALSE(hasArrearsItem(layout("미수금액원금")));
    EXPECT_FALSE(hasArrearsItem(layout(" 미수금액")));
}

class TargetFilterTest : public ::testing::Test {
protected:
    TargetFilterTest() { fixture::openMemberFolder(home.path()); }
    // This body runs before the member home is destroyed, so the database is closed while its
    // folder is still there.
    ~TargetFilterTest() override { gDbMember.Close(); }
    // Feeds every member's bookmark in codeman order to targetFilter and turns the kept ones back
    // into codes. The recordset has to be moved to each bookmark before its value is read.
    QVector<qint64> filter(const Target& t) {
        dao::Recordset list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
        QVector<dao::Bookmark> all;
        for (int i = 0; i < list.RecordCount(); ++i) all << list.BookmarkAt(i);
        QVector<qint64> kept;
        for (const dao::Bookmark& b : targetFilter(list, all, gDbMember, t)) {
            list.setBookmark(b);
            kept << list.Value(QStringLiteral("codeman")).toLongLong();
        }
        return kept;
    }
    TempHome home;
};

TEST_F(TargetFilterTest, WhoGetsASlip) {
    fixture::addMember(gDbMember, 1);                                       // due in March
    fixture::addMember(gDbMember, 2);                                       // March paid, February unpaid
    fixture::addMember(gDbMember, 3, {{QStringLiteral("납입유무"), "2"}});  // free of dues
    fixture::addMember(gDbMember, 4, {{QStringLiteral("입력일시"), "1"}});  // excluded
    fixture::addMember(gDbMember, 5);                                       // no dues rows
    fixture::addMember(gDbMember, 6);                                       // March of 0, December 2023 unpaid
    fixture::addDues(gDbMember, 1, 2024, 2, 10000, 0);
    fixture::addDues(gDbMember, 2, 2024, 2, 10000, 1);
    fixture::addDues(gDbMember, 2, 2024, 1, 10000, 0);
    fixture::addDues(gDbMember, 3, 2024, 2, 10000, 0);
    fixture::addDues(gDbMember, 4, 2024, 2, 10000, 0);
    fixture::addDues(gDbMember, 6, 2024, 2, 0, 0);
    fixture::addDues(gDbMember, 6, 2023, 11, 5000, 0);

    // An OCR print without an arrears item needs an unpaid amount above 0 in the print month.
    // Member 2 has paid March and member 6 has a row of 0, which leaves member 1.
    Target t{GiroKind::Ocr, 2024, 2, false, false};
    EXPECT_EQ(filter(t), (QVector<qint64>{1}));
    // With an arrears item an earlier unpaid month is enough: February for member 2, and December
    // of the previous year for member 6.
    t.arrearsItem = true;
    EXPECT_EQ(filter(t), (QVector<qint64>{1, 2, 6}));
    // The Fixed and MICR kinds don't look at dues, so member 5 without rows gets a slip too.
    // Members 3 and 4 stay out for every kind tried here.
    t = {GiroKind::Fixed, 2024, 2, false, false};
    EXPECT_EQ(filter(t), (QVector<qint64>{1, 2, 5, 6}));
    t = {GiroKind::Micr, 2024, 2, false, true};
    EXPECT_EQ(filter(t), (QVector<qint64>{1, 2, 5, 6}));
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 6), 2);  // the row of 0 stays
}

TEST_F(TargetFilterTest, ViriNoStoredInTheOneRow) {
    // The second call must replace the first value, not add a row beside it.
    storeViriNo(gDbMember, QStringLiteral("602915"));
    storeViriNo(gDbMember, QStringLiteral("6029158"));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM viriAdd")).toInt(), 1);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT ViriNo FROM viriAdd")).toString(), QStringLiteral("6029158"));
}

}  // namespace
