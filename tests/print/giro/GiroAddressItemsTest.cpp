/*
 * Tests how address, name and company items are drawn on a giro form. The fixture replaces text
 * measuring with a simple rule, place() sets up a member with a work and a home address, and
 * drawRow() clears the surface, draws one item and returns its text. One test covers the choice of
 * address and the spacing, the other the font size that fits a given width.
 */
#include "print/giro/GiroAddressItems.h"

#include "GiroItemFixture.h"
#include "shared/PrintEnv.h"

using namespace GiroAddressItems;

namespace {

class GiroAddressItemsTest : public giro_fixture::ItemTest {
protected:
    GiroAddressItemsTest() {
        gHonor = QStringLiteral("귀하");
        gNoTitle = 0;
        // 1 cm a character at size 10, in proportion to the size.
        draw.measureWidth = [](const QString&, short size, const QString& t) { return t.size() * 567.0 * size / 10; };
    }
    ~GiroAddressItemsTest() override {
        gHonor = PrintEnvDefaults::honor;
        gNoTitle = PrintEnvDefaults::noTitle;
    }
    void place(const QVariant& where) {
        member({{QStringLiteral("성명"), QStringLiteral("홍길동")},
                {QStringLiteral("직책"), QString()},
                {QStringLiteral("주소11"), QStringLiteral(" 회사로 1 ")},
                {QStringLiteral("주소12"), QStringLiteral(" 3층 ")},
                {QStringLiteral("주소21"), QStringLiteral("집길 2")},
                {QStringLiteral("주소22"), QStringLiteral(" 101호 ")},
                {QStringLiteral("회사명"), QStringLiteral("가나상사")},
                {QStringLiteral("배달장소"), where}});
    }
    QString drawRow(const char* content, QVariant size = 10) {
        clear();
        // Qualified, because the fixture's member draw hides the function of the same name.
        EXPECT_TRUE(GiroAddressItems::draw(row(content, size), env)) << content;
        return inked();
    }
    double lastSize() const { return surface.only(printing::RecordedCall::Text).back().state.fontSize; }
};

TEST_F(GiroAddressItemsTest, AddressByDeliveryPlace) {
    place(QStringLiteral("0"));
    // The first address is trimmed, one space is added and the second follows as stored, with its
    // own spaces.
    EXPECT_EQ(drawRow("주소1 & 주소2"), QStringLiteral("회사로 1  3층 "));
    EXPECT_EQ(drawRow("주소1"), QStringLiteral("회사로 1"));
    EXPECT_EQ(drawRow("주소2"), QStringLiteral(" 3층 "));
    EXPECT_EQ(drawRow("회사명(창봉투)"), QStringLiteral("가나상사"));
    // A null delivery place counts as home. The company item then draws nothing but is still
    // recognised.
    for (const QVariant& home : {QVariant(QStringLiteral("1")), QVariant()}) {
        place(home);
        EXPECT_EQ(drawRow("주소1 & 주소2"), QStringLiteral("집길 2  101호 "));
        EXPECT_EQ(drawRow("주소2(9)"), QStringLiteral("101호"));
        drawRow("회사명(창봉투)");
        EXPECT_TRUE(drawn().empty());
    }
    // The empty title leaves its space behind, giving two; gNoTitle = 1 closes the gap.
    EXPECT_EQ(drawRow("성명 & 존칭"), QStringLiteral("홍길동  귀하"));
    gNoTitle = 1;
    EXPECT_EQ(drawRow("성명 & 존칭"), QStringLiteral("홍길동 귀하"));
    // Item names must match exactly: a trailing space makes this one unknown.
    EXPECT_FALSE(GiroAddressItems::draw(row("주소1 "), env));
}

TEST_F(GiroAddressItemsTest, FittedWidthFromTheLastThreeCharacters) {
    place(QStringLiteral("0"));
    struct Case {
        const char* item;
        QVariant size;
        double drawn;
    };
    // The trimmed address is 9 characters: 0.9 cm a point of size.
    const Case cases[] = {
        {"주소1 & 주소2(9)", 12, 10},  // 9 cm at 10: equal fits
        {"주소1 & 주소2(8)", 12, 8},
        {"주소1(123)", 12, 12},        // width 23
        {"주소1(", 10, 2},             // width 1
        {"성명(", 10, 5},              // width 0
        {"주소2(9)", QStringLiteral("1"), 5},
        {"주소2(9)", QString(), 5},
    };
    for (const Case& c : cases) {
        drawRow(c.item, c.size);
        EXPECT_DOUBLE_EQ(lastSize(), c.drawn) << c.item;
    }
}

}  // namespace
