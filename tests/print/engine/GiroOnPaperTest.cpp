/*
 * Checks how giro slip texts are judged against the paper before printing. Each test lists texts
 * with the settings row they belong to, and the helper checked draws them through DrawPrimitives
 * onto a probe that stands in for the printer. giroOnPaper then turns what the probe holds into a
 * refusal for texts that run off the paper, a warning for rows in the printer's foot, or neither.
 * The tests pin the wording, because the user finds the row to correct from it.
 */
#include "print/engine/GiroOnPaper.h"

#include "TestSupport.h"
#include "print/engine/DrawPrimitives.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One text as a renderer draws it: in the row named, in the drawing font or
// the OCR face.
struct Drawn {
    DrawPrimitives::Item row;
    float x, y;
    QString text;
    bool ocr = false;
};

// Runs one set of texts through drawing and judging, with a fresh probe each time so that nothing
// carries over between calls.
GiroPaperCheck checked(const std::vector<Drawn>& texts, QSizeF paper = {210, 297}) {
    DrawPrimitives draw;
    // The probe is ten times as tall as the paper. At the paper's own height psPrintAt would drop
    // the texts in the foot, and the check would not see them.
    GiroProbe probe(10 * qRound(paper.height() * 56.7), draw);
    probe.setFontSize(10);
    draw.Printer = &probe;
    draw.PreviewMode = false;
    for (const Drawn& t : texts) {
        // Has to be set before the text is drawn, since the messages name the row that was current
        // at that moment.
        draw.item = t.row;
        draw.setFontName(t.ocr ? QStringLiteral("OCR-B-1") : QStringLiteral("굴림"));
        draw.psPrintAt(t.y, t.x, t.text);
    }
    // The lowest top, in millimetres, that the printer still prints. For A4 this is 16840 less 700
    // twips, or about 284.7 mm.
    const double lastTop = (qRound(paper.height() * 56.7) - DrawPrimitives::kPrinterFoot) / 56.7;
    // The pair 4.23 is the distance from the paper's corner to the point that drawing counts from;
    // it is added to positions before they are held against the paper.
    return giroOnPaper(probe, paper, {4.23, 4.23}, lastTop);
}

// The giro number drawn a digit every 5.2 mm, as the slip has it.
void giroNumber(std::vector<Drawn>& out, const DrawPrimitives::Item& row, float x, float y) {
    const QString digits = QStringLiteral("6029158");
    // Seven separate texts share one row. From 180 mm the last digit starts at 211.2 mm, already
    // past the edge of A4.
    for (int i = 0; i < digits.size(); ++i) out.push_back({row, x + 5.2f * float(i), y, digits.mid(i, 1)});
}

// An item holds the row's content, its distance from the left and its distance from the top, as
// the strings that the messages quote.
const DrawPrimitives::Item kNumber{QStringLiteral("지로번호"), QStringLiteral("180"), QStringLiteral("20")};
const DrawPrimitives::Item kAfterDue{QStringLiteral("납기후 금액"), QStringLiteral("20"), QStringLiteral("80")};
const DrawPrimitives::Item kOcr{QStringLiteral("OCR"), QStringLiteral("210"), QStringLiteral("10")};

TEST(GiroOnPaper, ARowOffThePaperIsNamedByItsContentAndPlaceAndRefused) {
    std::vector<Drawn> texts;
    giroNumber(texts, {QStringLiteral("지로번호"), QStringLiteral("20"), QStringLiteral("20")}, 20, 20);
    EXPECT_FALSE(checked(texts).refusal);
    EXPECT_FALSE(checked(texts).warning);

    // The third column's number: its last digits run past 210 mm, one row named once.
    giroNumber(texts, kNumber, 180, 20);
    giroNumber(texts, kNumber, 180, 20 + 99);  // the same row on the next slip
    const GiroPaperCheck one = checked(texts);
    ASSERT_TRUE(one.refusal);
    EXPECT_FALSE(one.warning);
    EXPECT_TRUE(one.refusal->startsWith(
        QStringLiteral("지로 항목 \"지로번호\" (가로 180, 세로 20)이(가) 용지 밖으로 나갑니다.\r\n(용지 210.0 × 297.0mm, 항목은 가로 ")))
        << one.refusal->toStdString();
    EXPECT_TRUE(one.refusal->endsWith(QStringLiteral(
        "잘린 채로 인쇄하지 않았습니다. 지로 설정에서 위 항목 줄의 가로·세로를 고쳐 용지 210.0 × 297.0mm 안으로 "
        "옮기신 후 다시 인쇄해 주세요.")))
        << one.refusal->toStdString();
    // Several digits on two slips run off the paper, yet the row is named once, because texts are
    // gathered by row and not by place.
    EXPECT_EQ(one.refusal->count(QStringLiteral("지로번호")), 1);

    // Ten rows off: the first named in the head, eight listed, the rest counted.
    for (int r = 0; r < 9; ++r)
        texts.push_back({{QStringLiteral("항목%1").arg(r), QStringLiteral("205"), QString::number(30 + 5 * r)},
                         205,
                         float(30 + 5 * r),
                         QStringLiteral("가나다라")});
    const GiroPaperCheck many = checked(texts);
    ASSERT_TRUE(many.refusal);
    EXPECT_TRUE(many.refusal->startsWith(QStringLiteral(
        "지로 항목 \"지로번호\" (가로 180, 세로 20) 등 10개 줄이 용지 밖으로 나갑니다.\r\n(용지 210.0 × 297.0mm)\r\n"
        "\"지로번호\" (가로 180, 세로 20): 가로 ")))
        << many.refusal->toStdString();
    // The eight rows listed are the giro number and 항목0 to 항목6, so 항목7 and 항목8 are the two that
    // are only counted.
    EXPECT_TRUE(many.refusal->contains(QStringLiteral("\"항목6\" (가로 205, 세로 60): ")));
    EXPECT_FALSE(many.refusal->contains(QStringLiteral("\"항목7\"")));
    EXPECT_TRUE(many.refusal->contains(QStringLiteral("\r\n그 밖에 2개 항목\r\n")));
}

TEST(GiroOnPaper, TheOcrLineOffThePaperOrInTheFootIsRefusedWithItsPlace) {
    const QString line = QStringLiteral("<6029158+ +10012024039+ +100007< <11<");
    struct Case {
        const char* what;
        float x, y;
        QSizeF paper;
        bool refused;
    } cases[] = {
        {"on the paper", 210, 10, {380, 89}, false},
        {"off the right of A4 landscape", 210, 10, {297, 210}, true},
        {"in the printer's foot", 210, 80, {380, 89}, true},
    };
    for (const Case& c : cases) {
        std::vector<Drawn> texts;
        // The line has 37 characters, so the last starts 36 × 2.55 = 91.8 mm after the first. From
        // 210 mm, with 4.23 added, that is about 306 mm: past A4 landscape at 297 but well within
        // 380.
        for (int j = 0; j < line.size(); ++j) texts.push_back({kOcr, c.x + 2.55f * float(j), c.y, line.mid(j, 1), true});
        const GiroPaperCheck check = checked(texts, c.paper);
        EXPECT_EQ(bool(check.refusal), c.refused) << c.what;
        // The line is never left out with a question: a cut line is paid as read.
        EXPECT_FALSE(check.warning) << c.what;
        if (!check.refusal) continue;
        EXPECT_TRUE(check.refusal->startsWith(QStringLiteral("OCR 줄 (OCR 위치 가로 210, 세로 10)이 용지 밖으로 나갑니다.")) ||
                    check.refusal->startsWith(QStringLiteral("OCR 줄 (OCR 위치 가로 210, 세로 80)이 용지 밖으로 나갑니다.")))
            << check.refusal->toStdString();
        EXPECT_TRUE(check.refusal->endsWith(
            QStringLiteral("지로 설정에서 OCR 위치(가로 세로)를 용지 안으로 고치신 후 다시 인쇄해 주세요.")))
            << check.refusal->toStdString();
    }
}

TEST(GiroOnPaper, ARowInThePrintersFootIsAskedAboutByNameAndNothingElse) {
    // The text at 60 mm lies above the foot and must not be mentioned. The other two have the same
    // content and top but a different left, which makes them two rows.
    std::vector<Drawn> texts{
        {{QStringLiteral("감사합니다"), QStringLiteral("20"), QStringLiteral("60")}, 20, 60, QStringLiteral("감사합니다")},
        {kAfterDue, 35, 80, QStringLiteral("10500")},
        {{kAfterDue.content, QStringLiteral("100"), kAfterDue.top}, 115, 80, QStringLiteral("10500")},
    };
    const GiroPaperCheck check = checked(texts, {380, 88.92});
    EXPECT_FALSE(check.refusal);
    ASSERT_TRUE(check.warning);
    // One line a row, where its copies are drawn on the paper (widths are the face's own).
    const QStringList lines = check.warning->split(QStringLiteral("\r\n"));
    // A heading, one line for each of the two rows, the limit with its advice, and the question.
    ASSERT_EQ(lines.size(), 5) << check.warning->toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("다음 지로 항목은 용지 아래 끝에 너무 가까워 프린터가 인쇄하지 않습니다."));
    // The brackets quote the row's setting of 20, while the range gives the place on the paper:
    // drawn at 35, plus 4.23, is 39.2. In the same way a top of 80 becomes 84.2.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"납기후 금액\" (가로 20, 세로 80): 가로 39.2~"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("mm, 세로 84.2~"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\"납기후 금액\" (가로 100, 세로 80): 가로 119.2~"))) << lines[2].toStdString();
    // 88.92 mm is 5042 twips; the foot's 700 from it, from the paper's top.
    EXPECT_EQ(lines[3], QStringLiteral("(용지 380.0 × 88.9mm, 세로 80.8mm부터는 인쇄되지 않습니다. 지로 설정에서 "
                                       "항목의 세로를 줄이면 인쇄됩니다.)"));
    EXPECT_EQ(lines[4], QStringLiteral("이 항목 없이 인쇄하시겠습니까?"));
}

TEST(GiroOnPaper, ATextOfNoRowIsNamedAsDrawn) {
    // With an empty row the message falls back on the text itself and leaves out the bracketed
    // position. The text starts at 294.2 mm on paper 297 mm wide, so it runs over the edge.
    const GiroPaperCheck check = checked({{{}, 290, 15, QStringLiteral("third1")}}, {297, 210});
    ASSERT_TRUE(check.refusal);
    EXPECT_TRUE(check.refusal->startsWith(QStringLiteral("지로 항목 \"third1\"이(가) 용지 밖으로 나갑니다.")))
        << check.refusal->toStdString();
}

}  // namespace
