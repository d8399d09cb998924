/*
 * Checks the customer code and memo items of a giro row. Codes are drawn one character per box at
 * env.codeGap, except for the form with year and month, which is one piece. Memos are split into
 * lines, and each line is a piece of its own further down.
 */
#include "print/giro/GiroCodeItems.h"

#include "GiroItemFixture.h"

using namespace GiroCodeItems;

namespace {

class GiroCodeItemsTest : public giro_fixture::ItemTest {
protected:
    GiroCodeItemsTest() { env.codeGap = 3; }
    QString drawRow(const char* content) {
        clear();
        EXPECT_TRUE(GiroCodeItems::draw(row(content), env)) << content;
        return inked();
    }
};

TEST_F(GiroCodeItemsTest, CodeInTenPlacesAtTheCodeGap) {
    struct Case {
        const char* code;
        float first;  // x of the first character drawn that is no blank
    };
    // Short codes are right-aligned in ten boxes: seven digits leave three blanks, so the first is
    // at 20 + 3 * 3 = 29. Longer codes start at 20 and run past the tenth box uncut, thirteen
    // characters ending at 20 + 3 * 12 = 56.
    const Case cases[] = {{"1234567", 29}, {"1234567890", 20}, {"AB-9876543210", 20}, {"00-00000-000", 20}};
    for (const Case& c : cases) {
        member({{QStringLiteral("참고14"), QString::fromUtf8(c.code)}});
        for (const char* item : {"고객코드", "_고객코드", "납부자고객코드"}) {
            EXPECT_EQ(drawRow(item).trimmed(), QString::fromUtf8(c.code)) << item;
            const auto d = drawn();
            const auto inkedAt = std::find_if(d.begin(), d.end(), [](const auto& p) { return p.text != u" "; });
            EXPECT_FLOAT_EQ(inkedAt->x, c.first) << c.code;
            EXPECT_FLOAT_EQ(d.back().x, 20 + 3 * float(std::max<size_t>(d.size(), 10) - 1)) << c.code;
        }
    }
}

TEST_F(GiroCodeItemsTest, CodeWithYearAndMonthIsItsOwnItem) {
    member({{QStringLiteral("참고14"), QStringLiteral("100012")}});
    EXPECT_EQ(drawRow("고객코드(년월포함)"), QStringLiteral("1000122403"));
    EXPECT_EQ(drawn().size(), 1u);
    member({});
    // Without a code the year and month are still drawn.
    EXPECT_EQ(drawRow("고객코드(년월포함)"), QStringLiteral("2403"));
    EXPECT_FALSE(GiroCodeItems::draw(row("고객코드 "), env));
}

TEST_F(GiroCodeItemsTest, MemoLinesFiveMillimetresApart) {
    // Only a full CR LF starts a new line. The lone LF is dropped, which joins the text on both
    // sides of it.
    member({{QStringLiteral("메모1"), QStringLiteral("첫째\r\n둘째\n이어짐\r\n셋째")},
            {QStringLiteral("메모2"), QStringLiteral("하나\r<--->\r둘")}});
    drawRow("인물메모");
    auto d = drawn();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1].text, QStringLiteral("둘째이어짐"));
    EXPECT_FLOAT_EQ(d[0].y, 40);
    EXPECT_FLOAT_EQ(d[1].y, 45);
    EXPECT_FLOAT_EQ(d[2].y, 50);
    drawRow("기타메모");
    d = drawn();
    ASSERT_EQ(d.size(), 1u);
    // Nothing from the dashed separator onwards is drawn.
    EXPECT_EQ(d[0].text, QStringLiteral("하나"));
    // An empty or missing memo still draws one piece, with no text.
    for (const QVariant& memo : {QVariant(QString()), QVariant()}) {
        member({{QStringLiteral("메모1"), memo}});
        drawRow("인물메모");
        ASSERT_EQ(drawn().size(), 1u);
        EXPECT_EQ(drawn()[0].text, QString());
    }
    member({{QStringLiteral("메모1"), QStringLiteral("끝\r\n")}});
    drawRow("인물메모");
    // The closing line break counts too and adds an empty second line.
    EXPECT_EQ(drawn().size(), 2u);
}

}  // namespace
