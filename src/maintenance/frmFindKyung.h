#pragma once
// "순번 바꾸기": the order of the members inside one group (참고1) by hand.
// A marked run of rows moves below another row and the group is numbered
// anew; nothing is written until the window closes and the user says Yes.
#include <QDialog>
#include <QStringList>
#include <QVector>

class QListWidget;
class QPushButton;

namespace dao {
class Database;
}

namespace GroupSequence {

// "<code>(<lo> ~ <hi>)".
QString groupRow(const QString& code, qint64 lo, qint64 hi);
// The number left-aligned in five characters, then the name; a number
// longer than five characters does not fit the row and is an error.
QString sequenceRow(const QString& number, const QString& name);
// The digits of a row's number field, as text.
QString numberOf(const QString& row);

struct Run {
    int first = -1, last = -1;
};
// The run from the first marked row: its end walks over the marked rows and
// stops where the run is as long as the marking; else at the last mark.
Run runOf(const QVector<int>& marked);
// Positions in their new order: the run directly below target.
QVector<int> movedOrder(int count, Run run, int target);
// The rows in the given order, numbered on from the number of the new first.
QStringList renumbered(const QStringList& rows, const QVector<int>& order);

}  // namespace GroupSequence

class frmFindKyung : public QDialog {
    Q_OBJECT
public:
    explicit frmFindKyung(dao::Database& db, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;  // groups
    QListWidget* List2 = nullptr;  // before: the run is marked here
    QListWidget* List3 = nullptr;  // after: the row the run goes under
    QPushButton* cmdAdd = nullptr;

    void Form_Load();
    void List1_Click();
    void cmdAdd_Click();
    // False when the closing is cancelled.
    bool Form_QueryUnload();

    bool changed() const { return changed_; }

protected:
    void reject() override;

private:
    void fill(const QStringList& rows);

    dao::Database& db_;
    bool changed_ = false;
    QVector<qint64> members_;  // per position: the row of who stands there
    QStringList keys_;         // per position: the key it had when listed
};
