/*
 * Draws the certificate onto a recording surface and checks the recorded calls instead of pixels.
 * The same texts go through the screen and the paper target, which differ in caption font, line
 * width, bold and the moment the seal is drawn. Both tests look texts up by their exact content,
 * so the sample texts have to differ from each other.
 */
#include "dues/PayCertificatePage.h"

#include "platform/printing/RecordingSurface.h"

#include <gtest/gtest.h>

using namespace CertificatePage;
using printing::RecordedCall;

namespace {

// Returns the first text call whose string matches exactly, or null. The pointer leads into the
// surface's own call list, so use it before drawing on that surface again.
const RecordedCall* textCall(const printing::RecordingSurface& s, const QString& text) {
    for (const RecordedCall& c : s.calls)
        if (c.kind == RecordedCall::Text && c.text == text) return &c;
    return nullptr;
}

Texts sample() {
    Texts t;
    t.asOf = QStringLiteral("(2024년 03월 05일 현재)");
    t.issuerAddress = QStringLiteral("서울");
    t.issuerNumber = QStringLiteral("123-45-67890");
    t.labels[1] = QStringLiteral("홍길동");
    // Labels 11 and 28 show the same amount and differ only in padding, three spaces against six.
    // That is how the exact lookup tells them apart, so keep the widths different.
    t.labels[11] = QStringLiteral("   2,000");
    t.labels[28] = QStringLiteral("      2,000");
    t.labels[32] = QStringLiteral("홍");
    return t;
}

}  // namespace

TEST(CertificatePage, ScreenDrawsEveryTextAtItsTwipsInItsOwnFont) {
    printing::RecordingSurface s;
    const QImage seal(10, 10, QImage::Format_RGB32);
    draw(s, sample(), Target::Screen, QStringLiteral("바탕"), &seal);
    struct Case {
        const char16_t* text;
        double left, top;
        const char* font;
        double size;
        bool bold;
    };
    const Case cases[] = {
        {u"녹색나눔 기부금 납입증명서", 3210, 1590, "굴림", 21.75, false},
        {u"(2024년 03월 05일 현재)", 7800, 4710, "굴림", 12, false},
        {u"녹색나눔회", 4650, 13320, "굴림체", 20.25, true},
        {u"123-45-67890", 4830, 11700, "굴림", 14.25, true},
        {u"홍길동", 4140, 2970, "굴림", 14.25, false},
        {u"   2,000", 8370, 6150, "굴림", 14.25, false},  // label 11 sits at 6150
        {u"      2,000", 6750, 8280, "굴림", 14.25, true},
        {u"홍", 4650, 13860, "굴림체", 20.25, true},
    };
    for (const Case& c : cases) {
        const RecordedCall* call = textCall(s, QString::fromUtf16(c.text));
        // Stops the test here when a text was not drawn, since the checks below dereference the
        // call.
        ASSERT_NE(call, nullptr) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(call->at.left(), c.left);
        EXPECT_EQ(call->at.top(), c.top);
        EXPECT_EQ(call->state.fontName, QString::fromUtf8(c.font));
        EXPECT_EQ(call->state.fontSize, c.size);
        EXPECT_EQ(call->state.bold, c.bold);
    }
    const auto lines = s.only(RecordedCall::Line);
    ASSERT_EQ(lines.size(), 25u);
    for (const RecordedCall& l : lines) EXPECT_EQ(l.state.lineWidth, 1);
    // The order of calls is the stacking order: on screen the seal comes last and so lies over the
    // name, while on paper it comes first and the texts go over it.
    EXPECT_EQ(s.calls.back().kind, RecordedCall::Picture);  // the seal over the name
}

TEST(CertificatePage, PaperUsesItsFontWiderLinesTheLastBoldAndTheBounds) {
    printing::RecordingSurface s;
    const QImage seal(10, 10, QImage::Format_RGB32);
    draw(s, sample(), Target::Paper, QStringLiteral("바탕"), &seal);
    EXPECT_EQ(s.calls.front().kind, RecordedCall::Picture);  // the seal first
    for (const RecordedCall& l : s.only(RecordedCall::Line)) EXPECT_EQ(l.state.lineWidth, 2);
    EXPECT_EQ(textCall(s, QStringLiteral("녹색나눔회"))->state.fontName, QStringLiteral("바탕"));
    // Labels keep their own font and size but the last caption's bold.
    const RecordedCall* name = textCall(s, QStringLiteral("홍길동"));
    EXPECT_EQ(name->state.fontName, QStringLiteral("굴림"));
    // The screen test expects this same label without bold, so the bold here is carried over from
    // the caption drawn before it.
    EXPECT_TRUE(name->state.bold);
    // Nothing without a text; nothing past the bounds (none of the page's own places is).
    EXPECT_EQ(s.only(RecordedCall::Text).size(), 24u + 3 + 4);
    printing::RecordingSurface none;
    // Empty texts and a null seal are valid input and give the blank form.
    draw(none, Texts{}, Target::Paper, QStringLiteral("굴림"), nullptr);
    EXPECT_EQ(none.only(RecordedCall::Text).size(), 24u);  // the empty form's fixed captions
    EXPECT_TRUE(none.only(RecordedCall::Picture).empty());
}
