/*
 * Checks the item list of the column choice, the heading for an item and the text of a member for
 * an item number. Items 0 to 33 follow the member fields, and 34 to 39 are six fixed extras.
 * Captions come in through a CaptionOf function, while gfItemText reads the current record of the
 * global gRsWork, which must be set and positioned first.
 */
#include "print/lists/ItemText.h"

#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "shared/MemberState.h"

#include <gtest/gtest.h>

namespace {

QStringList captions34() {
    QStringList c;
    for (int k = 0; k < 34; ++k) c << QStringLiteral("칸%1").arg(k);
    return c;
}

CaptionOf from(const QStringList& c) {
    // The lambda holds its own copy of the list, so a test has to finish changing its captions
    // before calling from(). An index outside the list gives a null string.
    return [c](int k) { return k >= 0 && k < c.size() ? c[k] : QString(); };
}

}  // namespace

TEST(ItemTextTest, TheItemListTrimsCaptionsRepeatsEmptyOnesAndEndsWithTheSixItems) {
    QStringList c = captions34();
    c[0] = QString();
    c[5] = QStringLiteral(" 가입 일자 ");
    c[6] = QString();
    c[7] = QStringLiteral("  ");
    const QStringList items = prnOptItems(from(c));
    ASSERT_EQ(items.size(), 40);
    // An empty first caption stays empty, as there is no item before it to repeat.
    EXPECT_EQ(items[0], QString());
    EXPECT_EQ(items[5], QStringLiteral("가입일자"));
    EXPECT_EQ(items[6], QStringLiteral("가입일자 #2"));
    // An empty caption repeats the finished item before it, suffix included, so two in a row build
    // up "#2 #2". A caption of spaces counts as empty.
    EXPECT_EQ(items[7], QStringLiteral("가입일자 #2 #2"));
    EXPECT_EQ(items.mid(34), (QStringList{"고객코드", "주소연결-회사", "주소연결-자택", "주소-수신처별",
                                          "우편-수신처별", "빈칸(Space)"}));
}

TEST(ItemTextTest, HeadingsFollowTheirItem) {
    QStringList c = captions34();
    c[3] = QStringLiteral(" 회사 주소 ");
    c[6] = QStringLiteral("자택 주소");
    const CaptionOf caption = from(c);
    // A repeated item gets no heading, so the first one's heading serves both columns.
    EXPECT_EQ(gfItemHeading(QStringLiteral("가입일자 #2"), caption), QString());
    // The linked addresses borrow the captions of fields 3 and 6, with the spaces removed. Other
    // names are returned as they are.
    EXPECT_EQ(gfItemHeading(QStringLiteral("주소연결-회사"), caption), QStringLiteral("회사주소"));
    EXPECT_EQ(gfItemHeading(QStringLiteral("주소연결-자택"), caption), QStringLiteral("자택주소"));
    EXPECT_EQ(gfItemHeading(QStringLiteral("빈칸(Space)"), caption), QString());
    EXPECT_EQ(gfItemHeading(QStringLiteral("고객코드"), caption), QStringLiteral("고객코드"));
    EXPECT_EQ(gfItemHeading(QStringLiteral("성명"), caption), QStringLiteral("성명"));
}

TEST(ItemTextTest, AMembersTextForEachItem) {
    TempHome home;
    dao::Database db = dao::Database::Create(home.file("m.mdb"));
    QStringList defs, marks;
    for (int k = 0; k < 34; ++k) {
        defs << QStringLiteral("c%1 TEXT").arg(k);
        marks << QStringLiteral("?");
    }
    defs << QStringLiteral("배달장소 TEXT");
    marks << QStringLiteral("?");
    db.Execute(QStringLiteral("CREATE TABLE t (%1)").arg(defs.join(u',')));
    const auto add = [&](const QVariant& place, bool emptyHome) {
        QVariantList v;
        // With emptyHome set, field 7, the second part of the home address, is stored as null.
        for (int k = 0; k < 34; ++k) v << ((emptyHome && k == 7) ? QVariant() : QVariant(QStringLiteral("v%1").arg(k)));
        v << place;
        db.Execute(QStringLiteral("INSERT INTO t VALUES (%1)").arg(marks.join(u',')), v);
    };
    add(QStringLiteral("0"), false);
    add(QVariant(), true);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM t"), dao::RecordsetType::Dynaset);
    gRsWork = &rs;
    rs.setAbsolutePosition(0);
    EXPECT_EQ(gfItemText(0), QStringLiteral("v0"));
    EXPECT_EQ(gfItemText(33), QStringLiteral("v33"));
    // Item 34 shows field 33, the same as item 33.
    EXPECT_EQ(gfItemText(34), QStringLiteral("v33"));
    // The linked addresses join two fields with a space: 3 and 4 for the company, 6 and 7 for
    // home.
    EXPECT_EQ(gfItemText(35), QStringLiteral("v3 v4"));
    EXPECT_EQ(gfItemText(36), QStringLiteral("v6 v7"));
    EXPECT_EQ(gfItemText(37), QStringLiteral("v3 v4"));  // delivered to the company
    // Items 37 and 38 follow 배달장소: "0" picks the company address and postcode field 5, anything
    // else the home address and field 8.
    EXPECT_EQ(gfItemText(38), QStringLiteral("v5"));
    EXPECT_EQ(gfItemText(39), QString());
    EXPECT_EQ(gfItemText(-1), QString());
    rs.setAbsolutePosition(1);  // no delivery place counts as not "0"; the blank stays
    EXPECT_EQ(gfItemText(36), QStringLiteral("v6 "));
    EXPECT_EQ(gfItemText(37), QStringLiteral("v6 "));
    EXPECT_EQ(gfItemText(38), QStringLiteral("v8"));
    // The global points at a local recordset, so it is cleared before the recordset is closed and
    // destroyed.
    gRsWork = nullptr;
    rs.Close();
    db.Close();
}
