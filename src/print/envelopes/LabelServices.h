#pragma once
// What a label renderer needs beside the primitives: each item's recipient
// block, the delivery code, text measures and the print-kind dialog's bar
// code choice. The preview supplies them; tests give plain ones.
#include "print/engine/AddressBlock.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

struct RenderContext;
class LabelWalk;

struct LabelServices {
    std::function<RecipientBlock(long item)> recipient;
    std::function<void(float x, float y, short dy, const QString& zip)> jbCode;
    // Width in twips of a text in a font at a size that may keep a half point.
    std::function<double(const QString& font, double points, const QString& text)> width;
    // The preview window's own font, which the label's last-row split measures in.
    QString ownFont = QStringLiteral("굴림");
    double ownSize = 9;
    bool barcode = false;
    std::function<void(int)> setVScroll;  // the preview's vertical bar
    std::function<void(int)> setHScroll;  // and its horizontal one
    // The preview's logo when it is shown: its picture and its place in twips.
    std::function<bool(QImage& picture, QRectF& twips)> logo;
};

// The services of the preview of the context, walking its members.
LabelServices previewServices(RenderContext& ctx, LabelWalk& walk);

// A size from one of the preview's size lists, rounded as the lists are read.
short listFontSize(const QString& entry);
