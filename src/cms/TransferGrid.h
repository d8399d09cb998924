#pragma once
// The list grid xGrdSMS2 of both automatic-transfer screens: the check column
// and highlight, the sort on a header click, the search box, the export of
// the checked rows to a workbook, and the exit button. What differs between
// the screens is in TransferGridParams.
//
// Grid row 0 is the list's header row, as the screens' fillers and the check
// toggle count it; it is kept hidden and shown in the table's own header, so
// that it stays in place when the list scrolls.
#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QLineEdit;
class QTableWidget;
class QWidget;

// What filled the list last.
enum class ListKind { None, Applications, Withdrawals, ReadBack, Results };

struct TransferGridParams {
    const char* source;                // the screen's name in the error log
    QVector<int> searchColumns;        // compared by the search
    std::function<void()> optJong;     // a click on xOptJong; empty: no action
};

class TransferGrid : public QObject {
public:
    // findBox is the screen's xTxtFind; the grid lives on screen.
    TransferGrid(QWidget& screen, QTableWidget& grid, QLineEdit& findBox, TransferGridParams params);

    QIcon imgChecked, imgUnchecked;

    // The list's shape: rows including row 0, columns; captions of row 0.
    void reset(int rows, const QStringList& captions);
    // A cell's text, "" for none; and writing one (centred unless align given).
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& value, Qt::Alignment align = Qt::AlignCenter);
    // Column 0 of a row: the unchecked picture, centred.
    void setUnchecked(int row);
    bool isChecked(int row) const;
    int rows() const;
    // n more rows below the last; the rows there keep what they hold.
    void addRows(int n);
    // Data of a row's own that moves with it when the list is sorted.
    void setRowData(int row, const QVariant& data);
    QVariant rowData(int row) const;
    // What filled the list, and the month or month-day it was built for.
    void setFilledBy(ListKind kind, const QString& period);
    ListKind filledBy() const { return kind_; }
    QString period() const { return period_; }
    // The end of every fill: cell (1, 1) current and the click handling run
    // once when there is a data row; the grid shown; the screen's caption
    // "검색결과 : <n>".
    void finishFill();

    // The grid's own handlers; each screen's handler of the same name calls them.
    void xGrdSMS2_Click();
    void xGrdSMS2_EnterCell();
    void xCmdFind_Click();
    // Enter or the Down arrow run the search; true when the key was taken.
    bool xTxtFind_KeyDown(int keyCode);
    void xCmdExcel_Click();
    void xCmdExit_Click();
    void xOptJong_Click();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sortBy(int column, bool descending);
    void syncHeader();
    void run(const char* procedure, const std::function<void()>& body);

    QWidget& screen_;
    QTableWidget& grid_;
    QLineEdit& find_;
    TransferGridParams params_;
    ListKind kind_ = ListKind::None;
    QString period_;
    bool handling_ = false;     // the program moves the current cell itself
    bool pressing_ = false;     // a mouse press is on its way to a click
    bool pressHandled_ = false; // that press already ran the handling
};
