#pragma once
// The list of address hits a postal-code search offers: line 0 a header, one
// line per hit. It raises the old list box's events: Click on every change of
// the selected line (arrow keys and code too) and on a mouse click on the
// line already selected, MouseDown before a press moves the selection,
// KeyPress for Enter (13), Esc (27) and typed characters, and LostFocus.
#include "postal/AddressSearch.h"

#include <QListWidget>
#include <QVector>

class ZipPickList : public QListWidget {
    Q_OBJECT
public:
    explicit ZipPickList(QWidget* parent = nullptr);

    // Empties the list and fills it with the header and the hits, raising no
    // event, at the height of the whole lines that fit; then selects line 1,
    // which raises Click.
    void fill(const QVector<AddressReply::Hit>& hits);

signals:
    void Click();
    void MouseDown();
    void KeyPress(int keyAscii);
    void LostFocus();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void wholeLines();
    bool pressMoved_ = false;  // the press changed the selected line
    int laidOutHeight_ = -1;
};
