/*
 * Checks the six texts composeAddressBlock makes from one member: four address lines, the name
 * line and the postal code. The fixture holds a temporary database and sets the print globals to
 * their defaults, and a test changes the globals before it calls block(). That call replaces the
 * single stored member, reopens the recordset and passes on the telephone marks in tel.
 */
#include "print/engine/AddressBlock.h"

#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "shared/Account.h"
#include "shared/PrintEnv.h"
#include "shared/UserInfo.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// The 34 text columns of the member record in position order, then the
// columns the block reads by name.
QStringList columns() {
    // gLineItem holds positions in this list, so the order must not change: 3 is 주소11, 9 is 회사명,
    // 18 is 비고2, and 참고1 to 참고14 take 20 to 33.
    QStringList c = {"일자", "성명", "직책", "주소11", "주소12", "우편번호1", "주소21", "주소22", "우편번호2", "회사명",
                     "전화1", "전화2", "전화3", "전화4", "전화5", "홈페이지", "이메일", "비고1", "비고2", "그룹"};
    for (int i = 1; i <= 14; ++i) c << QStringLiteral("참고%1").arg(i);
    c << "입력일시" << "인쇄추가" << "배달장소";
    return c;
}

class AddressBlockTest : public ::testing::Test {
protected:
    AddressBlockTest() {
        db = dao::Database::Create(home.file("m.mdb"));
        QStringList defs;
        for (const QString& c : columns()) defs << c + QStringLiteral(" TEXT");
        db.Execute(QStringLiteral("CREATE TABLE 회원명부 (%1)").arg(defs.join(u',')));
        gLineItem = PrintEnvDefaults::lineItem;
        gAddrLines = PrintEnvDefaults::addrLines;
        gNoTitle = PrintEnvDefaults::noTitle;
        gTitleRight = PrintEnvDefaults::titleRight;
        gHonor = PrintEnvDefaults::honor;
        gUserId = "demo";
        gUserInfo[0] = "";
    }
    ~AddressBlockTest() override {
        // The recordset reads through the database, so it is closed first. The globals outlive the
        // fixture and are put back for the next test.
        rs.Close();
        db.Close();
        gLineItem = PrintEnvDefaults::lineItem;
        gAddrLines = PrintEnvDefaults::addrLines;
        gNoTitle = PrintEnvDefaults::noTitle;
        gTitleRight = PrintEnvDefaults::titleRight;
        gUserId.clear();
        gUserInfo[0].clear();
    }
    // The block of one member: the base company member changed by the values given.
    RecipientBlock block(const QVariantMap& changes = {}) {
        QVariantMap m = {{"성명", "가나다"}, {"직책", "회장"}, {"주소11", "회사주소1"}, {"주소12", "회사주소2"},
                         {"우편번호1", "100-101"}, {"주소21", "집주소1"}, {"주소22", "집주소2"}, {"우편번호2", "200-202"},
                         {"회사명", "한빛"}, {"비고2", "비고"}, {"배달장소", "0"}, {"인쇄추가", "1"}};
        for (auto it = changes.begin(); it != changes.end(); ++it) m[it.key()] = it.value();
        QVariantList values;
        QStringList marks;
        for (const QString& c : columns()) {
            // A column not mentioned gets empty text. To store a missing value, a test has to pass
            // an empty QVariant for that column, and some columns treat the two differently.
            values << (m.contains(c) ? m.value(c) : QVariant(QString()));
            marks << "?";
        }
        // The recordset from an earlier call is still open on this table. Closing it and deleting
        // the old row lets a test call block() repeatedly and always read the member just written.
        rs.Close();
        db.Execute("DELETE FROM 회원명부");
        db.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES (%1)").arg(marks.join(u',')), values);
        rs = db.OpenRecordset("Select * from 회원명부", dao::RecordsetType::Dynaset);
        return composeAddressBlock(rs, [this](int box) { return tel.contains(box); });
    }

    // Declared first, so it is destroyed last, after the database whose file lies in it.
    TempHome home;
    dao::Database db;
    dao::Recordset rs;
    QList<int> tel;
};

}  // namespace

TEST_F(AddressBlockTest, TheFirstStartEnvironment) {
    EXPECT_EQ(block(), (RecipientBlock{"회사주소1", "회사주소2", "한빛", "", "가 나 다 회장 귀 하", "100-101"}));
    EXPECT_EQ(block({{"배달장소", "1"}}), (RecipientBlock{"집주소1", "집주소2", "", "", "가 나 다 귀 하", "200-202"}));
    // An empty title leaves three spaces before the honorific, while the home address, which drops
    // the title, leaves one.
    EXPECT_EQ(block({{"직책", ""}})[4], QStringLiteral("가 나 다   귀 하"));
}

TEST_F(AddressBlockTest, NamesAndTitles) {
    struct Case {
        const char* name;
        const char* title;
        int noTitle, titleRight;
        const char* where;
        const char* account;
        const char* line;
    };
    // Names of up to four letters are spaced out and five stay together. Without a name the title
    // stands alone, with no honorific. titleRight 0 puts the title in front. A home delivery or a
    // missing 배달장소 drops the title, except that one account keeps it for home delivery.
    const Case cases[] = {
        {"가나다라", "", 0, 1, "0", "demo", "가 나 다 라   귀 하"},
        {"가나다라마", "회장", 0, 1, "0", "demo", "가나다라마 회장 귀 하"},
        {"", "회장", 0, 1, "0", "demo", "회장"},
        {"", "회장", 1, 1, "0", "demo", " "},
        {"가나", "회장", 0, 0, "0", "demo", "회장 가 나 귀 하"},
        {"가나", "회장", 1, 1, "0", "demo", "가 나  귀 하"},
        {"가나", "회장", 0, 1, "1", "harbor5811", "가 나 회장 귀 하"},
        {"가나", "회장", 0, 1, "1", "demo", "가 나 귀 하"},
        {"가나", "회장", 0, 1, nullptr, "demo", "가 나 귀 하"},
    };
    for (const Case& c : cases) {
        gNoTitle = c.noTitle;
        gTitleRight = c.titleRight;
        gUserId = c.account;
        const RecipientBlock b =
            block({{"성명", c.name}, {"직책", c.title}, {"배달장소", c.where ? QVariant(c.where) : QVariant()}});
        EXPECT_EQ(b[4], QString::fromUtf8(c.line)) << c.name << "/" << c.title << "/" << c.account;
    }
    // Four letters and the three spaces between them.
    EXPECT_EQ(spacedName("가나다라").size(), 7);
    // No value in 배달장소: the company address, without a company line.
    gNoTitle = 0;
    gUserId = "demo";
    const RecipientBlock none = block({{"배달장소", QVariant()}});
    EXPECT_EQ(none[0], QStringLiteral("회사주소1"));
    EXPECT_EQ(none[2], QString());
}

TEST_F(AddressBlockTest, CompanyLinesAndItemCodes) {
    EXPECT_EQ(block({{"인쇄추가", "0"}})[2], QString());
    // Only an explicit 0 drops the company line; a missing or empty value prints it.
    EXPECT_EQ(block({{"인쇄추가", QVariant()}})[2], QStringLiteral("한빛"));
    EXPECT_EQ(block({{"인쇄추가", ""}})[2], QStringLiteral("한빛"));
    gUserInfo[0] = "별무리 신문";
    // The setting is the number of address lines less two, so 2 opens all four.
    gAddrLines = 2;
    // With gUserInfo[0] filled, item 9 gains the word 회원 in slots 0 to 2, but slot 3 keeps the
    // bare company name.
    gLineItem = {9, 9, 9, 9, 1, 5};
    EXPECT_EQ(block(), (RecipientBlock{"한빛 회원", "한빛 회원", "한빛 회원", "한빛", "가 나 다 회장 귀 하", "100-101"}));
    EXPECT_EQ(block({{"회사명", ""}})[0], QStringLiteral(" 회원"));
    gUserInfo[0].clear();
    gLineItem = {3, 4, 6, 18, 1, 8};
    EXPECT_EQ(block()[2], QStringLiteral("집주소1"));  // 6 in slot 2: its own column
    EXPECT_EQ(block()[5], QStringLiteral("100-101"));  // 8 like 5
    // Item 3 means 주소11, yet with 배달장소 1 slot 0 takes 주소21 instead.
    gLineItem = {3, 4, 9, 18, 1, 5};
    EXPECT_EQ(block({{"배달장소", "1"}})[0], QStringLiteral("집주소1"));
    // Two lines: slots 2 and 3 empty; three: slot 3 empty.
    gAddrLines = 0;
    EXPECT_EQ(block()[2], QString());
    EXPECT_EQ(block()[3], QString());
    gAddrLines = 1;
    EXPECT_EQ(block()[3], QString());
    // Positions outside the record give empty text.
    gLineItem = {-1, 34, 9, 18, 1, 40};
    const RecipientBlock b = block();
    EXPECT_EQ(b[0], QString());
    EXPECT_EQ(b[1], QString());
    EXPECT_EQ(b[5], QString());
}

TEST_F(AddressBlockTest, TelephoneMarksOnTheFourthLine) {
    gAddrLines = 2;
    tel = {10, 11, 14};
    struct Case {
        int code;
        const char* tel1;
        const char* tel2;
        const char* tel5;
        QList<int> marks;
        const char* slot;
    };
    // A marked telephone gets the sign in front, an unmarked one prints plain. With 10 and 14 both
    // marked, an empty 전화1 gives way to 전화5; with 10 alone marked, the line stays empty. No sign
    // is printed without a number.
    const Case cases[] = {
        {10, "02-1", "", "010-5", {10, 14}, "☎ 02-1"},
        {10, "", "", "010-5", {10, 14}, "☎ 010-5"},
        {10, "", "", "", {10, 14}, ""},
        {10, "", "", "010-5", {10}, ""},
        {11, "02-1", "", "010-5", {11}, ""},
        {13, "", "", "", {10}, "전화4값"},
        {25, "", "", "", {10}, ""},
        {14, "", "", "010-5", {}, "010-5"},
    };
    for (const Case& c : cases) {
        tel = c.marks;
        // The code under test goes into slot 3, which is printed only because gAddrLines is 2.
        gLineItem = {3, 4, 9, c.code, 1, 5};
        const RecipientBlock b =
            block({{"전화1", c.tel1}, {"전화2", c.tel2}, {"전화4", "전화4값"}, {"전화5", c.tel5}});
        EXPECT_EQ(b[3], QString::fromUtf8(c.slot)) << c.code;
    }
}
