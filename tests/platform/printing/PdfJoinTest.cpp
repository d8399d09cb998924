#include "platform/printing/PdfJoin.h"

#include "PdfReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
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

// Page n of a member register: names, addresses and amounts in five Korean
// faces, an OCR line, and on every fourth page one of three pictures (the
// same pictures in many parts).
void drawRegisterPage(QPainter& p, int n) {
    static const QString family = QStringLiteral("김이박최정강조윤장임한오서신권황안송류홍전고문양손배백허남심노하곽성차주우구민유나");
    static const QString given = QStringLiteral("민서준지현우영수진호성은경미정희재동혁승연하윤아름철태광숙자옥순");
    static const QStringList places = {
        QStringLiteral("서울특별시 종로구 세종대로"), QStringLiteral("경기도 수원시 팔달구 효원로"),
        QStringLiteral("부산광역시 해운대구 센텀중앙로"), QStringLiteral("대구광역시 수성구 달구벌대로"),
        QStringLiteral("인천광역시 남동구 예술로"), QStringLiteral("광주광역시 서구 내방로"),
        QStringLiteral("대전광역시 유성구 대학로"), QStringLiteral("강원특별자치도 춘천시 중앙로"),
        QStringLiteral("충청북도 청주시 상당구 상당로"), QStringLiteral("전라남도 목포시 영산로"),
        QStringLiteral("경상북도 포항시 북구 중흥로"), QStringLiteral("제주특별자치도 제주시 문연로")};
    static const char* faces[] = {"NanumGothic", "NanumMyeongjo", "NanumGothicCoding", "NanumBarunGothic", "NanumSquare"};
    for (int row = 0; row < 20; ++row) {
        const int m = n * 20 + row;
        const QString name = QString(family[m * 7 % family.size()]) + given[m * 3 % given.size()] + given[m * 11 % given.size()];
        p.setFont(QFont(QString::fromLatin1(faces[m % 5]), 10));
        p.drawText(QPointF(500, 600 + row * 450), QStringLiteral("%1 회원 %2").arg(name).arg(m));
        p.setFont(QFont(QString::fromLatin1(faces[(m + 2) % 5]), 9));
        p.drawText(QPointF(2500, 600 + row * 450),
                   QStringLiteral("%1 %2, %3동 %4호 %5원").arg(places[m % places.size()]).arg(m % 300 + 1)
                       .arg(m % 30 + 101).arg(m % 1500).arg(m * 1000 % 70000));
    }
    p.setFont(QFont(QStringLiteral("OCR B"), 12));
    p.drawText(QPointF(500, 9800), QStringLiteral("<%1+%2>").arg(n * 7919 % 100000, 8, 10, QChar(u'0')).arg(n));
    if (n % 4 == 0) {
        QImage picture(120, 90, QImage::Format_RGB32);
        const int which = n / 4 % 3;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 2 + which * 60, y * 2, (x ^ y) * which));
        p.drawImage(QRectF(6000, 9000, 1800, 1350), picture);
    }
}

QPageLayout layoutOf(int n) {
    return QPageLayout(QPageSize(n % 2 ? QPageSize::A4 : QPageSize::B5), n % 4 == 3 ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// Pages from..to (1-based) drawn into one PDF.
QByteArray pdfOf(int from, int to, void (*draw)(QPainter&, int) = drawPage) {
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
        draw(p, n);
    }
    p.end();
    return bytes;
}

// The PDF's font names (/BaseFont and /FontName) as it writes them.
QStringList fontNames(const QString& pdf) {
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList names;
    const QString all = QString::fromLatin1(f.readAll());
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("/(?:BaseFont|FontName) /([^\\s/<>\\[\\]()]+)")).globalMatch(all))
        names << m.captured(1);
    return names;
}

// The parts' pages (from, to) joined into the file at path.
bool joinInto(const QString& path, const std::vector<std::pair<int, int>>& parts,
              void (*draw)(QPainter&, int) = drawPage) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    PdfJoin join(out);
    for (const auto& [from, to] : parts)
        if (!join.add(pdfOf(from, to, draw))) return false;
    return join.finish();
}

// Every word of the joined file on its page, as it reads and stands in the file written whole.
void expectSameWords(const QString& joined, const QString& whole) {
    const std::vector<PdfWord> expected = pdfWords(whole), words = pdfWords(joined);
    ASSERT_EQ(words.size(), expected.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].page, expected[i].page) << i;
        EXPECT_EQ(words[i].text, expected[i].text) << i;
        EXPECT_NEAR(words[i].mm.left(), expected[i].mm.left(), 0.01) << i;
        EXPECT_NEAR(words[i].mm.top(), expected[i].mm.top(), 0.01) << i;
    }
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
    ASSERT_TRUE(joinInto(joined, {{1, 1}, {2, 5}, {6, 9}}));
    ASSERT_EQ(pdfPageCount(joined), 9);
    expectSameWords(joined, whole);
    for (int page = 1; page <= 9; ++page) {
        EXPECT_EQ(pdfPageSize(joined, page), pdfPageSize(whole, page)) << page;
        EXPECT_EQ(pdfPageImage(joined, page, 30), pdfPageImage(whole, page, 30)) << page;
    }
    // Two faces in each of three parts.
    EXPECT_EQ(pdfFonts(joined).size(), 6);
}

TEST(PdfJoinTest, AJoinedPdfCarriesEachFaceAndPictureOnceAndStaysNearTheSizeOfOneWrittenWhole) {
    // A register drawn in runs of eight pages, the shortest runs a long PDF is drawn in.
    constexpr int kPages = 48, kRun = 8;
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    const QString joined = dir.filePath(QStringLiteral("joined.pdf"));
    save(whole, pdfOf(1, kPages, drawRegisterPage));
    std::vector<std::pair<int, int>> runs;
    for (int from = 1; from <= kPages; from += kRun) runs.push_back({from, from + kRun - 1});
    ASSERT_TRUE(joinInto(joined, runs, drawRegisterPage));
    ASSERT_TRUE(isWholePdf(joined));
    EXPECT_LE(QFileInfo(joined).size(), 1.3 * QFileInfo(whole).size())
        << QFileInfo(joined).size() << " against " << QFileInfo(whole).size();

    // Every name of an embedded subset starts with its tag, one tag for each
    // face (its glyphs are one subset) and one face for each tag.
    const QStringList names = fontNames(joined);
    ASSERT_FALSE(names.isEmpty());
    QHash<QString, QString> faceOf, tagOf;
    for (const QString& name : names) {
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+.")).match(name).hasMatch()) << name.toStdString();
        const QString tag = name.left(6), face = name.mid(7);
        EXPECT_EQ(faceOf.value(tag, face), face) << tag.toStdString();
        EXPECT_EQ(tagOf.value(face, tag), tag) << face.toStdString();
        faceOf.insert(tag, face);
        tagOf.insert(face, tag);
    }
    EXPECT_EQ(faceOf.size(), 6);

    // The text reads and the pages look as written whole, in every part.
    expectSameWords(joined, whole);
    for (const int page : {1, 8, 9, 20, 33, 48}) EXPECT_EQ(pdfPageImage(joined, page, 72), pdfPageImage(whole, page, 72)) << page;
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
