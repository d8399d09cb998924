#include "print/engine/GiroOnPaper.h"

#include "platform/printing/Fonts.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

constexpr double kTw = printing::kTwipsPerMm;
const QString kOcrFont = QStringLiteral("OCR-B-1");
// Rows named in one box; a layout cut everywhere names the rest by their count.
constexpr int kRowsNamed = 8;

QString mm(double v) { return QString::number(v, 'f', 1); }

// A text's box on the paper, in millimetres.
QRectF onPaper(const printing::RecordedCall& c, QPointF origin) {
    const printing::DrawState& s = c.state;
    const double w = printing::textWidthTwips(s.fontName, s.fontSize, s.bold, c.text) / kTw;
    const double h = printing::textHeightTwips(s.fontName, s.fontSize, s.bold) / kTw;
    return QRectF(c.at.left() / kTw + origin.x(), c.at.top() / kTw + origin.y(), w, h);
}

// What one layout row drew on the page: every copy on every slip.
struct Drawn {
    DrawPrimitives::Item row;
    QString text;  // the first text, for a row that has no name
    QRectF box;    // the texts that matter here, united
    void add(const QRectF& b) { box = box.isNull() ? b : box.united(b); }
};

// The row as the clerk finds it in the giro settings: its content and place.
QString named(const Drawn& d) {
    if (d.row.content.trimmed().isEmpty()) return QStringLiteral("\"%1\"").arg(d.text.trimmed());
    return QStringLiteral("\"%1\" (가로 %2, 세로 %3)")
        .arg(d.row.content.trimmed(), d.row.left.trimmed(), d.row.top.trimmed());
}

QString where(const QRectF& b) {
    return QStringLiteral("가로 %1~%2mm, 세로 %3~%4mm").arg(mm(b.left()), mm(b.right()), mm(b.top()), mm(b.bottom()));
}

// One line a row, the rest counted.
QString rowLines(const std::vector<Drawn>& rows, const std::function<QString(const Drawn&)>& line) {
    QStringList out;
    for (size_t i = 0; i < rows.size() && i < size_t(kRowsNamed); ++i) out << line(rows[i]);
    if (rows.size() > size_t(kRowsNamed)) out << QStringLiteral("그 밖에 %1개 항목").arg(rows.size() - kRowsNamed);
    return out.join(QStringLiteral("\r\n"));
}

void addTo(std::vector<Drawn>& rows, const DrawPrimitives::Item& row, const QString& text, const QRectF& box) {
    // Texts of no row stand each for itself, as drawn.
    const bool unnamed = row.content.trimmed().isEmpty();
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Drawn& d) {
        return unnamed ? d.row.content.trimmed().isEmpty() && d.text == text : d.row == row;
    });
    if (it == rows.end()) it = rows.insert(rows.end(), Drawn{row, text, {}});
    it->add(box);
}

}  // namespace

void GiroProbe::drawText(double x, double y, const QString& text) {
    printing::RecordingSurface::drawText(x, y, text);
    rows.resize(calls.size());
    rows.back() = draw_.item;
}

GiroPaperCheck giroOnPaper(const GiroProbe& page, QSizeF paperMm, QPointF originMm, double lastTopMm) {
    const QRectF paper(QPointF(0, 0), paperMm);
    // A little slack for rounding: a box that ends on the edge is on the paper.
    const QRectF inside = paper.adjusted(-0.01, -0.01, 0.01, 0.01);
    std::vector<Drawn> off, left;
    std::optional<Drawn> ocr;
    bool ocrOff = false;
    for (size_t i = 0; i < page.calls.size(); ++i) {
        const printing::RecordedCall& c = page.calls[i];
        if (c.kind != printing::RecordedCall::Text || c.text.trimmed().isEmpty()) continue;
        const DrawPrimitives::Item row = i < page.rows.size() ? page.rows[i] : DrawPrimitives::Item{};
        const QRectF box = onPaper(c, originMm);
        // The printer leaves out what it cannot reach at its foot.
        const bool dropped = c.at.top() / kTw >= lastTopMm;
        if (c.state.fontName == kOcrFont) {
            // The payment line is lost as well where the printer leaves out its foot.
            if (!ocr) ocr = Drawn{row, c.text, {}};
            ocr->add(box);
            ocrOff = ocrOff || dropped || !inside.contains(box);
        } else if (dropped) {
            addTo(left, row, c.text, box);
        } else if (!inside.contains(box)) {
            addTo(off, row, c.text, box);
        }
    }
    GiroPaperCheck check;
    const QString sheet = QStringLiteral("용지 %1 × %2mm").arg(mm(paperMm.width()), mm(paperMm.height()));
    if (!off.empty() || ocrOff) {
        QStringList say;
        if (!off.empty()) {
            say << (off.size() == 1
                        ? QStringLiteral("지로 항목 %1이(가) 용지 밖으로 나갑니다.\r\n(%2, 항목은 %3)")
                              .arg(named(off.front()), sheet, where(off.front().box))
                        : QStringLiteral("지로 항목 %1 등 %2개 줄이 용지 밖으로 나갑니다.\r\n(%3)\r\n")
                                  .arg(named(off.front()))
                                  .arg(off.size())
                                  .arg(sheet) +
                              rowLines(off, [](const Drawn& d) { return named(d) + QStringLiteral(": ") + where(d.box); }));
        }
        if (ocrOff) {
            const QString place = ocr->row.content.trimmed().isEmpty()
                                      ? QString()
                                      : QStringLiteral(" (OCR 위치 가로 %1, 세로 %2)").arg(ocr->row.left.trimmed(),
                                                                                          ocr->row.top.trimmed());
            say << QStringLiteral("OCR 줄%1이 용지 밖으로 나갑니다.\r\n(%2, OCR 줄은 %3)").arg(place, sheet, where(ocr->box));
        }
        QString todo = QStringLiteral("잘린 채로 인쇄하지 않았습니다. 지로 설정에서 ");
        if (!off.empty()) todo += QStringLiteral("위 항목 줄의 가로·세로를 고쳐 용지 %1 × %2mm 안으로 옮기");
        if (!off.empty() && ocrOff) todo += QStringLiteral("고, ");
        if (ocrOff) todo += QStringLiteral("OCR 위치(가로 세로)를 용지 안으로 고치");
        todo += QStringLiteral("신 후 다시 인쇄해 주세요.");
        if (!off.empty()) todo = todo.arg(mm(paperMm.width()), mm(paperMm.height()));
        say << todo;
        check.refusal = say.join(QStringLiteral("\r\n"));
    }
    if (!left.empty()) {
        check.warning =
            QStringLiteral("다음 지로 항목은 용지 아래 끝에 너무 가까워 프린터가 인쇄하지 않습니다.\r\n") +
            rowLines(left, [](const Drawn& d) { return named(d) + QStringLiteral(": ") + where(d.box); }) +
            QStringLiteral("\r\n(%1, 세로 %2mm부터는 인쇄되지 않습니다. 지로 설정에서 항목의 세로를 줄이면 인쇄됩니다.)\r\n"
                           "이 항목 없이 인쇄하시겠습니까?")
                .arg(sheet, mm(lastTopMm + originMm.y()));
    }
    return check;
}
