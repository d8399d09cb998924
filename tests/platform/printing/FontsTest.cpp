/*
 * Checks how document font names turn into real faces and how text in them is measured in twips.
 * The first tests follow a name through substitute, installed and makeFont to the face Qt picks;
 * the later ones compare textWidthTwips and textHeightTwips with fixed-pitch ratios, with a
 * fallback face and with Qt's own metrics. The tests share no state, but they need the named faces
 * installed on the machine that runs them.
 */
#include "platform/printing/Fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>
#include <gtest/gtest.h>

using namespace printing;

TEST(FontsTest, DocumentFontsResolveToTheirInstalledFaces) {
    struct Case {
        const char* name;
        const char* family;
    };
    const Case cases[] = {
        {"굴림체", "NanumGothicCoding"}, {"돋움체", "NanumGothicCoding"}, {"바탕체", "NanumGothicCoding"},
        {"궁서체", "NanumGothicCoding"}, {"굴림", "NanumGothic"},         {"돋움", "NanumGothic"},
        {"바탕", "NanumMyeongjo"},       {"궁서", "NanumMyeongjo"},       {"OCR-B-1", "OCR B"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(substitute(name).family, QString::fromUtf8(c.family)) << c.name;
        EXPECT_TRUE(installed(name)) << c.name;
        // QFontInfo reports the family Qt matched, not the one requested, so a correct mapping
        // still fails here if the face is missing.
        EXPECT_EQ(QFontInfo(makeFont(name, 10, false)).family(), QString::fromUtf8(c.family)) << c.name;
    }
}

TEST(FontsTest, FixedPitchFacesMakeAHangulSyllableTwoLatinAdvances) {
    for (const char* name : {"굴림체", "돋움체", "바탕체", "궁서체"}) {
        const QString n = QString::fromUtf8(name);
        for (double size : {9.0, 10.0, 11.5}) {
            const double latin = textWidthTwips(n, size, false, QStringLiteral("a"));
            // Without this, a width of zero would satisfy the ratios below, as 0 equals 2 * 0.
            EXPECT_GT(latin, 0);
            EXPECT_DOUBLE_EQ(textWidthTwips(n, size, false, QStringLiteral("가")), 2 * latin) << name << size;
            EXPECT_DOUBLE_EQ(textWidthTwips(n, size, false, QStringLiteral(" ")), latin) << name << size;
            // Two syllables make 4 advances, the space 1 and the two letters 2, so 7 in all.
            EXPECT_DOUBLE_EQ(textWidthTwips(n, size, false, QStringLiteral("가나 ab")), 7 * latin);
        }
    }
}

TEST(FontsTest, OcrLineDrawsThePlainFaceAtTenTwelfthsOfItsSize) {
    const QFont f = makeFont(QStringLiteral("OCR-B-1"), 12, false);
    // 12 * 10 / 12 = 10 points.
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 10);
    // QRawFont names the physical face, so a bold or otherwise styled match shows up here.
    const QRawFont raw = QRawFont::fromFont(f);
    EXPECT_EQ(raw.familyName(), QStringLiteral("OCR B"));
    EXPECT_EQ(raw.styleName(), QStringLiteral("Regular"));
}

TEST(FontsTest, AnUnknownFaceIsNotInstalledAndMeasuresAsBatangche) {
    const QString unknown = QStringLiteral("HY견명조");
    EXPECT_FALSE(installed(unknown));
    EXPECT_FALSE(substitute(unknown).known);
    EXPECT_EQ(textWidthTwips(unknown, 10, false, QStringLiteral("가나다 abc")),
              textWidthTwips(QStringLiteral("바탕체"), 10, false, QStringLiteral("가나다 abc")));
    EXPECT_GT(textHeightTwips(unknown, 10, false), 0);
}

// A line's width is what Qt's layout of the whole line gives, in every face
// and at fractional sizes, for Hangul, hanja, Latin with its pairs that
// faces like to join ("fi", "AV"), digits, punctuation and the katakana dot;
// and a text with a combining mark or a jamo goes through the layout whole.
TEST(FontsTest, ALinesWidthIsItsWholeLayoutsWidth) {
    const char* texts[] = {
        "서울특별시 종로구 세종대로 209 정부서울청사 별관 1001호", "office fi ffl AVAT Wave To.", "大十一二金五六七빌딩十層",
        "가・나・다 (123-456) [#7] ~!@$%^&*_+=", "Café Résidence 귀하", "e\u0301 \u1100\u1161\u11A8", "ＡＢＣ１２３ ㈜ ㉠ ─│",
    };
    QImage device(1, 1, QImage::Format_RGB32);
    // At 1440 dots to the inch one device pixel is one twip, so Qt's metrics compare directly with
    // the twip functions. QImage takes whole dots per metre: 1440 / 0.0254 is about 56692.9,
    // rounded to 56693.
    device.setDotsPerMeterX(qRound(1440 / 0.0254));
    device.setDotsPerMeterY(qRound(1440 / 0.0254));
    for (const char* font : {"굴림", "굴림체", "바탕", "바탕체", "돋움", "궁서", "OCR-B-1"})
        for (const double size : {2.0, 8.5, 10.0, 11.5, 24.0})
            for (const bool bold : {false, true})
                for (const char* text : texts) {
                    const QString t = QString::fromUtf8(text), name = QString::fromUtf8(font);
                    const double whole = QFontMetricsF(makeFont(name, size, bold), &device).horizontalAdvance(t);
                    EXPECT_DOUBLE_EQ(textWidthTwips(name, size, bold, t), whole) << font << " " << size << " " << text;
                    EXPECT_DOUBLE_EQ(textHeightTwips(name, size, bold),
                                     QFontMetricsF(makeFont(name, size, bold), &device).height());
                }
}
