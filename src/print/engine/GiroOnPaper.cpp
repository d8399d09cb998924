#include "print/engine/GiroOnPaper.h"

#include "platform/printing/Fonts.h"

#include <algorithm>

namespace {

constexpr double kTw = printing::kTwipsPerMm;
const QString kOcrFont = QStringLiteral("OCR-B-1");

QString mm(double v) { return QString::number(v, 'f', 1); }

// A text's box on the paper, in millimetres.
QRectF onPaper(const printing::RecordedCall& c, QPointF origin) {
    const printing::DrawState& s = c.state;
    const double w = printing::textWidthTwips(s.fontName, s.fontSize, s.bold, c.text) / kTw;
    const double h = printing::textHeightTwips(s.fontName, s.fontSize, s.bold) / kTw;
    return QRectF(c.at.left() / kTw + origin.x(), c.at.top() / kTw + origin.y(), w, h);
}

}  // namespace

std::optional<QString> giroOffPaper(const std::vector<printing::RecordedCall>& calls, QSizeF paperMm,
                                    QPointF originMm, double lastTopMm) {
    const QRectF paper(QPointF(0, 0), paperMm);
    // A little slack for rounding: a box that ends on the edge is on the paper.
    const QRectF inside = paper.adjusted(-0.01, -0.01, 0.01, 0.01);
    QRectF ocr;
    bool ocrOff = false;
    for (const printing::RecordedCall& c : calls) {
        if (c.kind != printing::RecordedCall::Text || c.text.trimmed().isEmpty()) continue;
        const QRectF box = onPaper(c, originMm);
        const bool off = !inside.contains(box);
        if (c.state.fontName == kOcrFont) {
            // The payment line is also lost where the printer leaves out its foot.
            ocr = ocr.isNull() ? box : ocr.united(box);
            ocrOff = ocrOff || off || c.at.top() / kTw >= lastTopMm;
        } else if (off) {
            return QStringLiteral("지로 항목 \"%1\"이(가) 용지 밖으로 나갑니다.\r\n"
                                  "(용지 %2 × %3mm, 항목은 가로 %4~%5mm, 세로 %6~%7mm)\r\n"
                                  "잘린 채로 인쇄하지 않았습니다. 지로 설정에서 항목의 위치를 용지 안으로 고친 후 "
                                  "다시 인쇄해 주세요.")
                .arg(c.text.trimmed(), mm(paperMm.width()), mm(paperMm.height()), mm(box.left()), mm(box.right()),
                     mm(box.top()), mm(box.bottom()));
        }
    }
    if (!ocrOff) return std::nullopt;
    return QStringLiteral("OCR 줄이 용지 밖으로 나갑니다.\r\n"
                          "(용지 %1 × %2mm, OCR 줄은 가로 %3~%4mm, 세로 %5~%6mm)\r\n"
                          "잘린 채로 인쇄하지 않았습니다. 지로 설정에서 OCR 위치(가로 세로)를 용지 안으로 고친 후 "
                          "다시 인쇄해 주세요.")
        .arg(mm(paperMm.width()), mm(paperMm.height()), mm(ocr.left()), mm(ocr.right()), mm(ocr.top()),
             mm(ocr.bottom()));
}
