#include "platform/printing/Fonts.h"

#include <QFontInfo>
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
        EXPECT_EQ(QFontInfo(makeFont(name, 10, false)).family(), QString::fromUtf8(c.family)) << c.name;
    }
}

TEST(FontsTest, FixedPitchFacesMakeAHangulSyllableTwoLatinAdvances) {
    for (const char* name : {"굴림체", "돋움체", "바탕체", "궁서체"}) {
        const QString n = QString::fromUtf8(name);
        for (double size : {9.0, 10.0, 11.5}) {
            const double latin = textWidthTwips(n, size, false, QStringLiteral("a"));
            EXPECT_GT(latin, 0);
            EXPECT_DOUBLE_EQ(textWidthTwips(n, size, false, QStringLiteral("가")), 2 * latin) << name << size;
            EXPECT_DOUBLE_EQ(textWidthTwips(n, size, false, QStringLiteral(" ")), latin) << name << size;
            EXPECT_DOUBLE_EQ(textWidthTwips(n, size, false, QStringLiteral("가나 ab")), 7 * latin);
        }
    }
}

TEST(FontsTest, OcrLineDrawsThePlainFaceAtTenTwelfthsOfItsSize) {
    const QFont f = makeFont(QStringLiteral("OCR-B-1"), 12, false);
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 10);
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
