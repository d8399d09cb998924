#pragma once
// A list box with a check box on every item that keeps the number of ticked
// items as they change, so that a count after every tick costs nothing.
#include <QListWidget>
#include <QSet>

class CheckList : public QListWidget {
public:
    explicit CheckList(QWidget* parent = nullptr);
    ~CheckList() override;

    // Appends a checkable item; its item data (Qt::UserRole) is data.
    QListWidgetItem* addChecked(const QString& text, bool ticked, const QVariant& data = {});
    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);
    int tickedCount() const { return static_cast<int>(ticked_.size()); }

private:
    QSet<const QListWidgetItem*> ticked_;
};
