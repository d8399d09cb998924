/*
 * Pins down one delivery text reached from three sources: a JBCode row found by postal code, a
 * list of six cells, and a tab-separated service answer. All but the short-code answer share a
 * layout: the fourth column of the row, a bar, then both number and name pairs and the last two
 * columns. JbTable holds two rows in a temporary file and keeps a table recordset with its index
 * set, which the lookup reads through.
 */
#include "postal/DeliveryCode.h"

#include "TestSupport.h"
#include "postal/ZipDb.h"

#include <gtest/gtest.h>

namespace {

struct JbTable {
    TempHome home;
    dao::Database db = dao::Database::Create(home.file(QStringLiteral("zip.mdb")));
    dao::Recordset rs;

    JbTable() {
        db.Append(ZipDb::jbCodeTable());
        // Blanks around some cells are part of the case: ' 부산진' has to come out as (부산진).
        db.Execute(QStringLiteral("INSERT INTO JBCode VALUES ('47011', '600', '부산 ', '614', ' 부산진', '12 ', '0345')"));
        db.Execute(QStringLiteral("INSERT INTO JBCode VALUES ('06236', '135', '강남', '135', '역삼', NULL, '02101')"));
        rs = db.OpenRecordset(QStringLiteral("JBCode"), dao::RecordsetType::Table);
        rs.setIndex(QStringLiteral("PrimaryKey"));
    }
};

TEST(DeliveryCode, PostalCodeGivesTheRowsTextOrNothing) {
    JbTable t;
    struct Case {
        const char* postal;
        const char* code;
    };
    // The code is compared without its hyphen and outer blanks, so 470-11 finds 47011. 470-112
    // leaves six digits and gives an empty text.
    const Case cases[] = {
        {"47011", "614|600(부산) 614(부산진) 12 0345"},
        {"470-11", "614|600(부산) 614(부산진) 12 0345"},
        {" 47011 ", "614|600(부산) 614(부산진) 12 0345"},
        {"06236", "135|135(강남) 135(역삼)  02101"},  // a Null field reads as ""
        {"470-112", ""},
        {"4701", ""},
        {"99999", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeliveryCode::forPostalCode(t.rs, QString::fromUtf8(c.postal)), QString::fromUtf8(c.code)) << c.postal;
}

TEST(DeliveryCode, ClosedTableIsAnError) {
    dao::Recordset closed;
    EXPECT_THROW(DeliveryCode::forPostalCode(closed, QStringLiteral("47011")), AppError);
}

}  // namespace

namespace {

TEST(DeliveryCode, TheTextOfARowAndOfAnAnswer) {
    EXPECT_EQ(DeliveryCode::rowText({" 41 ", "중앙", " 730", "동부 ", "26", "35 "}),
              QStringLiteral("730|41(중앙) 730(동부) 26 35"));
    // A nine-digit answer is cut by position: 417302635 gives 41, 730, 26 and 35, and a tenth
    // digit is ignored. For user dwa7352 the part before the bar is 730 and 26 joined. A short
    // code such as 3902 is put before the bar whole.
    struct Case {
        const char* reply;
        const char* user;
        const char* text;
    } cases[] = {
        {"417302635\t중앙\t동부", "demo", "730|41(중앙) 730(동부) 26 35"},
        {"417302635\t중앙\t동부", "dwa7352", "73026|41(중앙) 730(동부) 26 35"},
        {"4173026351\t중앙\t동부\tx", "demo", "730|41(중앙) 730(동부) 26 35"},
        {" 3902 \t 중앙 \t동부", "demo", "3902|중앙(동부)"},
        {"417302635", "demo", "730|41() 730() 26 35"},
        {"  \r\n", "demo", ""},
        {" \t중앙\t동부", "demo", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeliveryCode::answerText(QString::fromUtf8(c.reply), QString::fromUtf8(c.user)), QString::fromUtf8(c.text))
            << c.reply << " " << c.user;
}

}  // namespace
