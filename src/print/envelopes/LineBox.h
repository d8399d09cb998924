#pragma once
// A line box of a settings window's label picture: a light yellow box with
// one sample line, kept at Left/Top in twips as numbers (a stored 170.1
// stays 170.1 until the box is dragged), dragged with the left button alone,
// without bounds.
#include <QFont>
#include <QWidget>
#include <functional>

class LineBox : public QWidget {
    Q_OBJECT
public:
    explicit LineBox(QWidget* parent = nullptr);

    double Left() const { return left_; }
    double Top() const { return top_; }
    void move(double left, double top);
    void setSize(double widthTwips, double heightTwips);

    QString text() const { return text_; }
    void setText(const QString& text);
    double fontSize() const { return font_.pointSizeF(); }
    void setFontSize(double points);
    // Width and height in twips of the text in the box's font.
    double textWidth(const QString& text) const;
    double textHeight() const;

    // Called after a drag has put the box at its new place.
    std::function<void()> dropped;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    double left_ = 0, top_ = 0;
    QString text_;
    QFont font_;
    QPoint grab_;
    bool dragging_ = false;
};
