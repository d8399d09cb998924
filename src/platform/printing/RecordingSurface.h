#pragma once
// A surface that keeps every drawing call with its position, text and
// drawing state, one dump line a call: tests draw on it in place of the
// preview or the printer.
#include "platform/printing/PageSurface.h"

#include <QStringList>
#include <vector>

namespace printing {

struct RecordedCall {
    enum Kind { Text, Line, Rect, Picture, Clear, NewPage } kind;
    QRectF at;   // text: its point; line: from (left, top) to (right, bottom); else the rectangle
    QString text;
    DrawState state;

    QString dump() const;
};

class RecordingSurface : public PageSurface {
public:
    explicit RecordingSurface(int pageHeightTwips = 16838) : height_(pageHeightTwips) {}

    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void fillRect(const QRectF& r) override;
    void drawPicture(const QRectF& r, const QImage& picture) override;
    void clear() override;
    void newPage() override;
    int pageHeight() const override { return height_; }
    void setPageHeight(int twips) { height_ = twips; }

    std::vector<RecordedCall> calls;
    QStringList dump() const;
    // The calls of one kind.
    std::vector<RecordedCall> only(RecordedCall::Kind kind) const;

private:
    int height_;
};

}  // namespace printing
