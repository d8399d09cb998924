/*
 * Checks the table address book, whose page is made of text rows with box characters in them.
 * addressLines() fills the two address lines of a Member, memberRows() turns the Member into the
 * rows of its box, captionRow() builds heading rows, and Print2 stacks them into a page. The
 * columns line up only while the rows keep one byte width, so the tests measure width first, then
 * positions, then the right edge in a printed PDF.
 */
#include "print/lists/TableBook.h"

#include "ListSupport.h"
#include "PdfReader.h"
#include "platform/printing/PrinterSurface.h"
#include "shared/Gm.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAreArray;
using namespace TableBook;

namespace {

class TableBookTest : public ::testing::Test, public ListFixture {};

QString repeat(const QString& s, int n) {
    QString out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST_F(TableBookTest, EveryRowIs124BytesAndCutsKeepTheirCells) {
    // Width is counted in bytes, two for a Hangul syllable, so a row's byte count is also its
    // count of cells.
    for (const QString* row : {&kTop, &kTitleRow, &kSeparator, &kBottom, &kEmptyOuter, &kEmptyMiddle})
        EXPECT_EQ(Gm::LenH(*row), 124) << row->toStdString();
    Member m;
    m.number = 7;
    m.name = repeat(QStringLiteral("가"), 8);   // 16 bytes into 11
    m.tel[0] = QStringLiteral("012-345-678-901");  // 15 characters into 14
    m.group = QStringLiteral("동문회");
    m.line1 = QStringLiteral("서울");
    const QStringList rows = memberRows(m);
    for (const QString& r : rows) EXPECT_EQ(Gm::LenH(r), 124) << r.toStdString();
    // Eleven bytes end in the middle of the sixth 가, so five remain, 10 bytes, and two blanks fill
    // the cell of 12.
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("┃   7┃가가가가가  ┣")));
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("┃    ┃            ┃012-345-678-90┃")));
    EXPECT_TRUE(rows[2].contains(QStringLiteral("┃동문회        ┃")));
    // The running number is not cut to its four cells: a fifth digit makes the row one byte wider.
    m.number = 12345;
    EXPECT_EQ(Gm::LenH(memberRows(m)[1]), 125);
    // Eight 나 are 16 bytes; the cell of 14 keeps seven of them, and an empty caption becomes 14
    // blanks.
    const QString caps = captionRow(repeat(QStringLiteral("나"), 8), QStringLiteral("전화"), QString());
    EXPECT_EQ(Gm::LenH(caps), 124);
    EXPECT_TRUE(caps.startsWith(QStringLiteral("┃    ┃            ┃나나나나나나나┃전화          ┃              ┃")));
}

TEST_F(TableBookTest, AddressLinesFollowTheDeliveryPlace) {
    struct Case {
        const char* place;
        const char* printCompany;
        QString addr11, addr12;
        const char* line1;
        const char* line2;
    };
    const QString longA = QString(49, u'a') + QStringLiteral("가나");  // byte 50 splits 가
    // Place 1 takes the 자택 address and leaves the company off even with printCompany at 1; 0 and
    // an empty place take the 회사 address, trimmed. The company is joined to the second line
    // without a blank.
    const Case cases[] = {
        {"1", "1", QStringLiteral("회사 주소"), QStringLiteral("회사 동"), "자택 주소", "자택 동"},
        {"0", "0", QStringLiteral(" 회사 주소 "), QStringLiteral("회사 동"), "회사 주소", "회사 동"},
        {"", "1", QStringLiteral("회사 주소"), QStringLiteral(" 회사 동 "), "회사 주소", "회사 동한빛"},
        {"0", "0", longA, QString(60, u'b'), "", ""},
    };
    for (const Case& c : cases) {
        Member m;
        addressLines(m, QString::fromUtf8(c.place), c.addr11, c.addr12, QStringLiteral("자택 주소"),
                     QStringLiteral("자택 동"), QString::fromUtf8(c.printCompany), QStringLiteral("한빛"));
        // An empty line1 marks the case whose expected lines are built from repeated letters
        // below.
        if (*c.line1) {
            EXPECT_EQ(m.line1, QString::fromUtf8(c.line1)) << c.place;
            EXPECT_EQ(m.line2, QString::fromUtf8(c.line2)) << c.place;
        } else {
            EXPECT_EQ(m.line1, QString(49, u'a'));
            EXPECT_EQ(m.line2, QString(50, u'b'));
        }
    }
    // The company joins the cut second line and the whole is cut again.
    Member m;
    // 45 bytes and 주식 make 49; 회 would need bytes 50 and 51, so it is dropped whole.
    addressLines(m, QStringLiteral("0"), {}, QString(45, u'c'), {}, {}, QStringLiteral("1"),
                 QStringLiteral("주식회사한빛"));
    EXPECT_EQ(m.line2, QString(45, u'c') + QStringLiteral("주식"));
}

TEST_F(TableBookTest, PagesFillWithEmptyBoxesAndCloseWithTheBottomBorder) {
    members(40);
    draw1(Print2, 3, 18);
    std::vector<double> ys;
    // Box b starts at 43 + 12 * b with rows 3 mm apart: box 1 runs from 55 to 64, box 18 from 259
    // to 268.
    for (int b = 1; b <= 18; ++b)
        for (int r = 0; r < 4; ++r) ys.push_back(43 + 12 * b + 3 * r);
    std::vector<double> expected = {40, 43, 46, 49, 52};
    expected.insert(expected.end(), ys.begin(), ys.end());
    EXPECT_THAT(rowsAt(3), ElementsAreArray(expected));
    // Page 3 starts at member (3 - 1) * 18 + 1 = 37. The number stands in the second row of its
    // box, at 55 + 3.
    EXPECT_TRUE(textAt(58, 3).startsWith(QStringLiteral("┃  37┃m37")));
    EXPECT_TRUE(textAt(94, 3).startsWith(QStringLiteral("┃  40┃m40")));
    EXPECT_EQ(textAt(64, 3), kSeparator);
    // The last member's box ends in a separator, not the bottom border, because empty boxes follow
    // it down to 268.
    EXPECT_EQ(textAt(100, 3), kSeparator);
    EXPECT_EQ(textAt(103, 3), kEmptyOuter);
    EXPECT_EQ(textAt(106, 3), kEmptyMiddle);
    EXPECT_EQ(textAt(268, 3), kBottom);
    EXPECT_EQ(textAt(43, 3), captionRow(QStringLiteral("칸10"), QStringLiteral("칸11"), QStringLiteral("칸12")));
    EXPECT_EQ(textAt(49, 3), captionRow(QStringLiteral("칸13"), QStringLiteral("칸14"), QStringLiteral("칸19")));
    EXPECT_EQ(textAt(40, 3), kTop);
    EXPECT_EQ(textAt(46, 3), kTitleRow);
    // Page 2 is full: its 18th member box closes with the bottom border.
    draw1(Print2, 2, 18);
    EXPECT_TRUE(textAt(262, 3).startsWith(QStringLiteral("┃  36┃")));
    EXPECT_EQ(textAt(268, 3), kBottom);
    // Continuous paper: 16 boxes, the last closed at 244; beyond the selection only empty boxes.
    draw1(Print2, 4, 16);
    EXPECT_EQ(textAt(244, 3), kBottom);
    EXPECT_EQ(textAt(58, 3), kEmptyMiddle);
    EXPECT_EQ(rowsAt(3).size(), 5u + 16 * 4);
}

TEST_F(TableBookTest, ThirtySevenMembersMakeAThirdPageOfOneBox) {
    members(37);
    draw1(Print2, 3, 18);
    EXPECT_TRUE(textAt(58, 3).startsWith(QStringLiteral("┃  37┃")));
    EXPECT_EQ(textAt(64, 3), kSeparator);
    EXPECT_EQ(textAt(70, 3), kEmptyMiddle);
    EXPECT_EQ(textAt(268, 3), kBottom);
}

// Every row of a printed page ends at the same x, in both default faces.
TEST_F(TableBookTest, RowsEndTogetherInThePdf) {
    members(3, {{"성명", QStringLiteral("홍길동")}, {"주소11", QStringLiteral("서울특별시 중구 세종대로 1")},
                {"전화1", QStringLiteral("02-123-4567")}, {"그룹", QStringLiteral("A반")}});
    page.cboFontSize[1] = QStringLiteral("9");  // the kind's own size: 124 cells fit the page
    QTemporaryDir out;
    for (const QString face : {QStringLiteral("돋움체"), QStringLiteral("바탕체")}) {
        const QString pdf = out.filePath(face + ".pdf");
        printing::PrinterSurface printer;
        printer.setPdfFile(pdf);
        draw.Printer = &printer;
        draw.PreviewMode = false;
        printer.setFontName(face);
        draw1(Print2, 1, 18);
        ASSERT_TRUE(printer.end());
        // The rightmost word of every line.
        std::map<int, double> right;
        for (const PdfWord& w : pdfWords(pdf)) {
            // Steps of half a millimetre gather the words of one row under one key, while rows 3
            // mm apart stay six keys apart. The table starts at 40 mm, so words above 35 do not
            // belong to it.
            const int line = qRound(w.mm.top() * 2);
            if (w.mm.top() > 35) right[line] = std::max(right[line], w.mm.right());
        }
        ASSERT_EQ(right.size(), 5u + 18 * 4) << face.toStdString();
        for (const auto& [line, r] : right) EXPECT_NEAR(r, right.begin()->second, 0.3) << line;
    }
    // The loop's printer is gone by now, and draw must not keep its address.
    draw.Printer = &paper;
    draw.PreviewMode = true;
}
