#include "platform/ui/WholeRows.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGuiApplication>
#include <algorithm>

namespace ui {

namespace {

class WholeRows : public QObject {
public:
    explicit WholeRows(QAbstractItemView* list) : QObject(list), list_(list), given_(list->height()) {
        list->installEventFilter(this);
        connectModel();
        fit();
    }

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Resize:
            // A height given from outside is the room; the one cut here is not.
            if (list_->height() != cut_) given_ = list_->height();
            fit();
            break;
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange: fit(); break;
        default: break;
        }
        return false;
    }

private:
    void connectModel() {
        if (!list_->model()) return;
        // Entries arriving give the row height; a reset (a list cleared, or
        // one being destroyed) leaves the height as it is.
        connect(list_->model(), &QAbstractItemModel::rowsInserted, this, [this] { fit(); });
    }

    int rowHeight() const {
        if (list_->model() && list_->model()->rowCount() > 0) {
            const int h = list_->sizeHintForRow(0);
            if (h > 0) return h;
        }
        return list_->fontMetrics().height();
    }

    void fit() {
        if (!QGuiApplication::instance()) return;
        const int frame = 2 * list_->frameWidth();
        const int row = std::max(1, rowHeight());
        const int rows = std::max(1, (given_ - frame) / row);
        cut_ = frame + rows * row;
        if (cut_ != list_->height()) list_->resize(list_->width(), cut_);
    }

    QAbstractItemView* list_;
    int given_;
    int cut_ = -1;
};

}  // namespace

void showWholeRows(QAbstractItemView* list) {
    if (list) new WholeRows(list);
}

}  // namespace ui
