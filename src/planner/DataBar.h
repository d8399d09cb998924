#pragma once
// A data control as the user sees it: a bar with the four record-move
// buttons and a caption, over a DataControl that holds the record set.
#include "shared/DataControl.h"

#include <QFrame>
#include <array>

class QLabel;
class QToolButton;

class DataBar : public QFrame {
    Q_OBJECT
public:
    // leftMargin: room left free at the bar's left end for a button laid over it.
    explicit DataBar(QWidget* parent = nullptr, int leftMargin = 0);

    DataControl data;

    QString Caption() const;
    void setCaption(const QString& text);

    // |<, <, >, >|
    std::array<QToolButton*, 4> moveButtons{};

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void moveBy(int button);
    void showCaption();
    QLabel* caption_ = nullptr;
    QString caption_text_;
};
