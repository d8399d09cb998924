#pragma once
// The frame picture of the postage-paid mark, one image for the windows'
// samples, the mark editor and the renderers: 114 × 112 pixels, 16 colours,
// a circle with a line across its middle; drawn stretched to the mark's size.
#include <QImage>

const QImage& markOutline();

#include <QWidget>

// The borderless sample of the mark: the frame picture stretched to the box.
class MarkPicture : public QWidget {
public:
    explicit MarkPicture(QWidget* parent = nullptr);
    // One of the two text lines inside the mark, at (left, top) twips.
    class QLineEdit* addLine(const QString& text, double left, double top);

protected:
    void paintEvent(QPaintEvent*) override;
};
