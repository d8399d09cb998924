#include "planner/DataBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

DataBar::DataBar(QWidget* parent, int leftMargin) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(leftMargin, 0, 0, 0);
    row->setSpacing(0);
    caption_ = new QLabel(this);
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

QString DataBar::Caption() const { return caption_->text(); }
void DataBar::setCaption(const QString& text) { caption_->setText(text); }

void DataBar::moveBy(int button) {
    if (data.RecordCount() == 0) return;
    // The bar stops at either end, as the control did.
    const int at = data.AbsolutePosition();
    switch (button) {
    case 0: data.MoveFirst(); break;
    case 1: if (at != 0) data.MovePrevious(); break;
    case 2: if (at + 1 < data.RecordCount()) data.MoveNext(); break;
    case 3: data.MoveLast(); break;
    }
}
