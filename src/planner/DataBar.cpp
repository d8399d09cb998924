/*
 * Lays out a caption and four record-move buttons in one row. A click passes the button's index to
 * moveBy, which moves the DataControl in data. The full caption is stored apart from the label, so
 * each resize shortens it afresh from the whole text.
 */
#include "planner/DataBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

DataBar::DataBar(QWidget* parent, int leftMargin) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    QFont small(QStringLiteral("굴림체"));
    small.setPointSizeF(9);
    setFont(small);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(leftMargin, 0, 0, 0);
    row->setSpacing(0);
    caption_ = new QLabel(this);
    // Ignored lets the label shrink below its text, so a long caption cannot force the bar wider.
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(caption_, 1);
    const char* marks[] = {"|◀", "◀", "▶", "▶|"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf8(marks[i]));
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
        moveButtons[i] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { moveBy(i); });
    }
}

QString DataBar::Caption() const { return caption_text_; }

void DataBar::setCaption(const QString& text) {
    caption_text_ = text;
    showCaption();
}

// A long path shows its two ends; the whole caption is its tip.
void DataBar::showCaption() {
    const int room = caption_->contentsRect().width();
    caption_->setText(room > 0 ? caption_->fontMetrics().elidedText(caption_text_, Qt::ElideMiddle, room) : caption_text_);
    caption_->setToolTip(caption_text_);
}

void DataBar::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    showCaption();
}

void DataBar::moveBy(int button) {
    if (data.RecordCount() == 0) return;
    // The bar stops at either end, as the control did.
    const int at = data.AbsolutePosition();
    // Positions count from 0: with 5 records, next works up to position 3 and does nothing at 4,
    // previous nothing at 0.
    switch (button) {
    case 0: data.MoveFirst(); break;
    case 1: if (at != 0) data.MovePrevious(); break;
    case 2: if (at + 1 < data.RecordCount()) data.MoveNext(); break;
    case 3: data.MoveLast(); break;
    }
}
