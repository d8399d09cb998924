/*
 * Checks the bill and the association list that GiroWorkbooks makes, first as values, then as
 * files. billCells and associationRow are compared directly; writeBill and writeAssociation write
 * an xlsx into a temporary home, and LibreOffice reads it back as rows of text. SKIP_WITHOUT_TOOL
 * stands before the read-back checks, so the value checks ahead of it run without LibreOffice.
 */
#include "print/giro/GiroWorkbooks.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "WorkbookCheck.h"
#include "platform/text/Cp949.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace GiroWorkbooks;

namespace {

GiroOcrLine::Context ocr() { return {QStringLiteral("6029158"), 4, QStringLiteral("2024"), QStringLiteral("우리모임"), {}}; }

TEST(GiroWorkbooksTest, BillCellsOfAMember) {
    GiroDues::Row row;
    row.amount = QStringLiteral("30000");
    // The month counts from 0: 4 gives 5월, and 11 below gives 12월. The amount goes out twice, as
    // text in E5 and as a number in D7.
    BillCells c = billCells(QStringLiteral("홍길동"), QStringLiteral("010-1234-5678"), row, 2024, 4);
    EXPECT_EQ(c.D4, QStringLiteral("홍길동"));
    EXPECT_EQ(c.E5, QStringLiteral("30000"));
    EXPECT_EQ(c.A7, QStringLiteral("2024년 5월"));
    EXPECT_EQ(c.B7, QStringLiteral("010-1234-5678"));
    EXPECT_EQ(c.D7, 30000);
    // Without a dues row E5 is empty and D7 holds no value, not 0, while the month label is still
    // made.
    c = billCells(QStringLiteral("홍길동"), {}, std::nullopt, 2024, 11);
    EXPECT_EQ(c.E5, QString());
    EXPECT_FALSE(c.D7);
    EXPECT_EQ(c.A7, QStringLiteral("2024년 12월"));
}

TEST(GiroWorkbooksTest, BillWorkbookHoldsTheCellsAndTheIssuerBlock) {
    TempHome home;
    // The issuer file is CP949 text, one field a line: name, phone, fax, bank, account number,
    // holder. It must exist before loadIssuer reads it.
    home.write(QStringLiteral("옵션/청구서발행처.opt"),
               Cp949::encode(QStringLiteral("(유)바람일보\r\n02-123-4567\r\n02-123-4568\r\n한빛은행\r\n123-45-6789\r\n김주인\r\n")));
    const Issuer issuer = loadIssuer();
    EXPECT_EQ(issuer.holder, QStringLiteral("김주인"));
    GiroDues::Row row;
    row.amount = QStringLiteral("1234567");
    const QString path = home.file(QStringLiteral("bill.xlsx"));
    writeBill(path, issuer, billCells(QStringLiteral("홍길동"), QStringLiteral("010-1"), row, 2024, 4));
    const auto rows = workbook::libreOfficeRows(path);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(rows.isEmpty()) << "LibreOffice ran but wrote nothing";
    // Rows and columns count from 1, so cell(7, 4) is D7. value() gives an empty string past the
    // end, so a blank row and an absent one read alike.
    const auto cell = [&](int r, int c) { return rows.value(r - 1).value(c - 1); };
    EXPECT_EQ(cell(4, 4), QStringLiteral("홍길동"));
    EXPECT_EQ(cell(5, 5), QStringLiteral("1234567"));
    EXPECT_EQ(cell(7, 1), QStringLiteral("2024년 5월"));
    EXPECT_EQ(cell(7, 2), QStringLiteral("010-1"));
    // The number in D7 is shown with thousands separators, while the text in E5 stays 1234567.
    EXPECT_EQ(cell(7, 4), QStringLiteral("1,234,567"));
    EXPECT_EQ(cell(19, 1), QStringLiteral("(유)바람일보"));
    EXPECT_EQ(cell(20, 1), QString());
    EXPECT_EQ(cell(21, 1), QStringLiteral("전화 02-123-4567"));
    EXPECT_EQ(cell(22, 1), QStringLiteral("팩스 02-123-4568"));
    EXPECT_EQ(cell(23, 1), QStringLiteral("입금계좌"));
    EXPECT_EQ(cell(23, 2), QStringLiteral("한빛은행"));
    EXPECT_EQ(cell(23, 3), QStringLiteral("123-45-6789(예금주 김주인)"));
}

class AssociationTest : public ::testing::Test {
protected:
    AssociationTest() { fixture::openMemberFolder(home.path()); }
    // Runs before home is destroyed, so the database is closed while its folder still exists.
    ~AssociationTest() override { gDbMember.Close(); }
    // Ordering by codeman puts members 1, 2 and 3 in sequence, which the MoveNext steps rely on.
    dao::Recordset list() {
        return gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"), dao::RecordsetType::Dynaset);
    }
    TempHome home;
};

TEST_F(AssociationTest, RowsOfTheWholeListWithTheirOcrLines) {
    fixture::addMember(gDbMember, 1, {{"참고14", "1005"}, {"회사명", "가람상회"}, {"주소11", "서울 중구"},
                                      {"주소12", "1층 "}, {"비고1", "12345"}, {"그룹", "5월분"}, {"비고2", "5월 31일"},
                                      {"우편번호1", "01234"}, {"참고12", "12345678"}});
    // The comma must not cut the amount short in the OCR line, and the hyphenated postal code
    // becomes 00123. Four digits in 참고12 give no 집배코드, where the eight of member 1 give their last
    // four.
    fixture::addMember(gDbMember, 2, {{"비고1", "30,000"}, {"우편번호1", "123-456"}, {"참고12", "1234"}});
    fixture::addMember(gDbMember, 3, {{"참고14", "12345678901234567"}, {"비고1", "10"}});
    dao::Recordset rs = list();
    const auto first = associationRow(rs, ocr());
    EXPECT_EQ(first[0], QStringLiteral("1005"));
    EXPECT_EQ(first[1], QStringLiteral("가람상회"));
    EXPECT_EQ(first[2], QStringLiteral("서울 중구 1층"));
    EXPECT_EQ(first[3], QStringLiteral("12,345"));
    EXPECT_EQ(first[4], QStringLiteral("5월분"));
    EXPECT_EQ(first[5], QStringLiteral("5월 31일"));
    EXPECT_EQ(first[6], QStringLiteral("01234"));
    EXPECT_EQ(first[7], GiroOcrLine::pfOCR(QStringLiteral("1005"), QStringLiteral("12345"), ocr()));
    EXPECT_TRUE(first[7].contains(QStringLiteral("+12345")));
    EXPECT_EQ(first[8], QStringLiteral("5678"));
    rs.MoveNext();
    const auto second = associationRow(rs, ocr());
    EXPECT_EQ(second[3], QStringLiteral("30,000"));
    EXPECT_TRUE(second[7].contains(QStringLiteral("+30000"))) << second[7].toStdString();  // not 30 won
    EXPECT_EQ(second[6], QStringLiteral("00123"));
    EXPECT_EQ(second[8], QString());
    rs.MoveNext();
    EXPECT_EQ(associationRow(rs, ocr())[7], QString());  // a code too long for the line

    const QString path = home.file(QStringLiteral("assoc.xlsx"));
    // rs stands on the third member by now, yet the rows read back begin with the first, so the
    // writer cannot simply start at the current record.
    writeAssociation(path, rs, ocr());
    const auto rows = workbook::libreOfficeRows(path);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(rows.isEmpty()) << "LibreOffice ran but wrote nothing";
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0].join(u'|'), QStringLiteral("고유번호|상호|주소|금액|납부내역|납부기한|우편번호|OCR|집배코드"));
    EXPECT_EQ(rows[1].value(6), QStringLiteral("01234"));
    EXPECT_EQ(rows[1].value(3), QStringLiteral("12,345"));
    EXPECT_EQ(rows[2].value(6), QStringLiteral("00123"));
    EXPECT_EQ(rows[2].value(3), QStringLiteral("30,000"));
    // Columns count from 1 here: 7 is 우편번호, with a col element of its own.
    EXPECT_TRUE(workbook::part(path).contains(QStringLiteral("<col min=\"7\" max=\"7\"")));
}

TEST_F(AssociationTest, EmptyListGivesTheHeadersAloneAndTheNameCarriesTheTime) {
    dao::Recordset rs = list();
    const QString path = home.file(QStringLiteral("empty.xlsx"));
    writeAssociation(path, rs, ocr());
    EXPECT_TRUE(associationPath(QDateTime(QDate(2024, 5, 25), QTime(10, 30, 15))).endsWith(
        QStringLiteral("/temp/20240525_103015.xlsx")));
    const auto rows = workbook::libreOfficeRows(path);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(rows.isEmpty()) << "LibreOffice ran but wrote nothing";
    QStringList nonEmpty;
    // Rows of empty cells are dropped, so blank rows in the read-back do not count as members.
    for (const QStringList& r : rows)
        if (!r.join(QString()).isEmpty()) nonEmpty << r.join(u'|');
    EXPECT_EQ(nonEmpty, QStringList{QStringLiteral("고유번호|상호|주소|금액|납부내역|납부기한|우편번호|OCR|집배코드")});
}

}  // namespace
