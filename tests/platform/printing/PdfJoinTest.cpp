#include "platform/printing/PdfJoin.h"

#include "PdfReader.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace printing;

namespace {

// Page n of the test document: its own paper, texts in two faces, a line
// and, on every third page, a picture.
void drawPage(QPainter& p, int n) {
    p.setFont(QFont(QStringLiteral("NanumGothicCoding"), 10));
    p.drawText(QPointF(1000, 1000), QStringLiteral("%1쪽 회원관리").arg(n));
    p.setFont(QFont(QStringLiteral("NanumMyeongjo"), 12));
    p.drawText(QPointF(1500, 3000 + 40 * n), QStringLiteral("명조 %1").arg(n * 7));
    p.drawLine(500, 500, 4000, 500 + 100 * n);
    if (n % 3 == 0) {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(QColor(n * 20, 0, 200));
        p.drawImage(QRectF(2000, 5000, 2000, 1000), picture);
    }
}

QPageLayout layoutOf(int n) {
    return QPageLayout(QPageSize(n % 2 ? QPageSize::A4 : QPageSize::B5), n % 4 == 3 ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// Pages from..to (1-based) drawn into one PDF.
QByteArray pdfOf(int from, int to) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageLayout(layoutOf(from));
    QPainter p(&writer);
    for (int n = from; n <= to; ++n) {
        if (n > from) {
            writer.setPageLayout(layoutOf(n));
            writer.newPage();
        }
        drawPage(p, n);
    }
    p.end();
    return bytes;
}

void save(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(PdfJoinTest, AJoinedPdfReadsPageForPageLikeOneWrittenWhole) {
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    const QString joined = dir.filePath(QStringLiteral("joined.pdf"));
    save(whole, pdfOf(1, 9));
    {
        QFile out(joined);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        PdfJoin join(out);
        for (const auto& [from, to] : {std::pair{1, 1}, std::pair{2, 5}, std::pair{6, 9}})
            ASSERT_TRUE(join.add(pdfOf(from, to))) << from;
        ASSERT_TRUE(join.finish());
    }
    ASSERT_EQ(pdfPageCount(joined), 9);
    const std::vector<PdfWord> expected = pdfWords(whole), words = pdfWords(joined);
    ASSERT_EQ(words.size(), expected.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].page, expected[i].page) << i;
        EXPECT_EQ(words[i].text, expected[i].text) << i;
        EXPECT_NEAR(words[i].mm.left(), expected[i].mm.left(), 0.01) << i;
        EXPECT_NEAR(words[i].mm.top(), expected[i].mm.top(), 0.01) << i;
    }
    for (int page = 1; page <= 9; ++page) {
        EXPECT_EQ(pdfPageSize(joined, page), pdfPageSize(whole, page)) << page;
        EXPECT_EQ(pdfPageImage(joined, page, 30), pdfPageImage(whole, page, 30)) << page;
    }
    // Two faces in each of three parts, and each part's subsets keep a name of their own.
    EXPECT_EQ(pdfFonts(joined).size(), 6);
    QFile f(joined);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QSet<QString> tags;
    const QString all = QString::fromLatin1(f.readAll());
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("/FontName /([A-Z]{6})\\+")).globalMatch(all))
        tags << m.captured(1);
    EXPECT_EQ(tags.size(), 6);
}

TEST(PdfJoinTest, APartThatIsNotAWholePdfIsRefused) {
    const QByteArray part = pdfOf(1, 2);
    for (const QByteArray& bad : {QByteArray("not a PDF"), part.left(part.size() / 2), QByteArray()}) {
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        PdfJoin join(out);
        EXPECT_FALSE(join.add(bad));
        EXPECT_FALSE(join.finish());
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    EXPECT_FALSE(PdfJoin(out).finish());  // no pages
}
