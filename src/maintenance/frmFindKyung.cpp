/*
 * Lets the user reorder the members of one group and renumbers them in memory until the window
 * closes. GroupSequence holds the list arithmetic without any window: it builds rows with a fixed
 * number field, finds the marked run and works out the new order. List1_Click loads a group,
 * cmdAdd_Click moves a run, and Form_QueryUnload writes the result after a Yes. List rows,
 * members_ and keys_ are matched by position, so they must be filled together and stay equally
 * long.
 */
#include "maintenance/frmFindKyung.h"
#include "platform/ui/WholeRows.h"

#include "platform/dao/Dao.h"
#include "platform/ui/ScreenLook.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/BulkResult.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

namespace GroupSequence {

QString groupRow(const QString& code, qint64 lo, qint64 hi) {
    return QStringLiteral("%1(%2 ~ %3)").arg(code).arg(lo).arg(hi);
}

// The fixed width of five is what lets numberOf and renumbered take the row apart again. A longer
// number would run into the name, so it raises an error instead.
QString sequenceRow(const QString& number, const QString& name) {
    if (number.size() > 5) throw std::runtime_error(QStringLiteral("순번 %1 이(가) 다섯 자를 넘습니다").arg(number).toStdString());
    return number.leftJustified(5, u' ') + name;
}

QString numberOf(const QString& row) {
    // Only the number field is read, so digits in the name cannot get into the number.
    QString field = row.left(5);
    return Gm::Su(field).remove(u'-');
}

// Expects the marked rows in ascending order. Marks 2, 3, 5 give the run 2 to 5, taking the
// unmarked row 4 along. Marks 1, 3, 9 give 1 to 3, because that run is already three rows long,
// and 9 is left out. No marks give -1 for both ends.
Run runOf(const QVector<int>& marked) {
    Run r;
    if (marked.isEmpty()) return r;
    r.first = r.last = marked.front();
    for (int m : marked) {
        r.last = m;
        if (m - r.first + 1 == marked.size()) break;
    }
    return r;
}

// Each position appears once in the result. For six rows, run 1 to 2 and target 4 the order is 0,
// 3, 4, 1, 2, 5. A target inside the run leaves the order as it was.
QVector<int> movedOrder(int count, Run run, int target) {
    QVector<int> order;
    const auto outside = [&](int i) { return i < run.first || i > run.last; };
    for (int i = 0; i <= target && i < count; ++i)
        if (outside(i)) order << i;
    for (int i = run.first; i <= run.last; ++i) order << i;
    for (int i = target + 1; i < count; ++i)
        if (outside(i)) order << i;
    return order;
}

QStringList renumbered(const QStringList& rows, const QVector<int>& order) {
    QStringList out;
    if (order.isEmpty()) return out;
    // Counting starts at the number of whichever row now comes first. Rows numbered 10, 11, 12 in
    // the order 1, 0, 2 become 11, 12, 13. A first row without digits starts the count at 0.
    qint64 next = numberOf(rows[order.front()]).toLongLong();
    for (int i : order) out << sequenceRow(QString::number(next++), rows[i].mid(5));
    return out;
}

}  // namespace GroupSequence

namespace {

QListWidget* listAt(QWidget* parent, const char* name, double left, double top, QAbstractItemView::SelectionMode mode) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromUtf8(name));
    // A fixed-pitch font keeps the names in line behind the five-character number field.
    list->setFont(ui::fixedPitchFont(11.25));
    list->setSelectionMode(mode);
    setTwips(list, left, top, 2955, 7935);
    ui::showWholeRows(list);
    return list;
}

void caption(QWidget* parent, const char* text, double left, double top, double width) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QFont bold(QStringLiteral("굴림"), 11);
    bold.setBold(true);
    label->setFont(bold);
    setTwips(label, left, top, width, 270);
}

}  // namespace

frmFindKyung::frmFindKyung(dao::Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName(QStringLiteral("frmFindKyung"));
    setWindowTitle(QStringLiteral("순번 바꾸기"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(11220, 8655));
    List1 = listAt(this, "List1", 120, 300, QAbstractItemView::SingleSelection);
    // The only list that takes several marks, since the run to be moved is chosen here.
    List2 = listAt(this, "List2", 3150, 300, QAbstractItemView::ExtendedSelection);
    List3 = listAt(this, "List3", 6600, 330, QAbstractItemView::SingleSelection);
    caption(this, "선택(순번)", 120, 20, 2955);
    caption(this, "변경전-순번(호수)", 3150, 20, 2955);
    caption(this, "변경후-순번(호수)", 6600, 50, 2955);
    cmdAdd = new QPushButton(QStringLiteral("아래로 이동"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setFont(QFont(QStringLiteral("굴림"), 10));
    setTwips(cmdAdd, 9600, 3990, 1515, 345);
    auto* arrow = new QLabel(QStringLiteral("-->"), this);
    setTwips(arrow, 6180, 4110, 400, 270);
    auto* hint = new QLabel(QStringLiteral("다중선택시 Shift와 마우스를 누르세요"), this);
    setTwips(hint, 3180, 8280, 4500, 270);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    Form_Load();
}

void frmFindKyung::Form_Load() {
    trap("frmFindKyung", "Form_Load", [&] {
        changed_ = false;
        List1->clear();
        List2->clear();
        List3->clear();
        dao::Recordset groups = db_.OpenRecordset(QStringLiteral("SELECT DISTINCT 참고1 FROM 회원명부 ORDER BY 참고1"),
                                                  dao::RecordsetType::Snapshot);
        for (; !groups.isEOF(); groups.MoveNext()) {
            const QVariant code = groups.Value(0);
            // Members without a group code cannot be reordered here, as their group is not listed.
            if (code.isNull() || code.toString().isEmpty()) continue;
            // An aggregate without GROUP BY returns exactly one row, so the values are read
            // without testing for the end.
            dao::Recordset range = db_.OpenRecordset(
                QStringLiteral("SELECT min(val(이메일)), max(val(이메일)) FROM 회원명부 WHERE 참고1 = ?"),
                dao::RecordsetType::Snapshot, {code});
            // Giving List1 as parent both adds the item to the list and hands over its ownership.
            auto* row = new QListWidgetItem(
                GroupSequence::groupRow(code.toString(), range.Value(0).toLongLong(), range.Value(1).toLongLong()), List1);
            // The code itself, whatever it holds: reading it back from the row
            // text would lose a code with "(" in it.
            row->setData(Qt::UserRole, code.toString());
        }
    });
}

// Both lists get the same texts, so one row index means the same member in either of them.
void frmFindKyung::fill(const QStringList& rows) {
    List2->clear();
    List3->clear();
    List2->addItems(rows);
    List3->addItems(rows);
}

void frmFindKyung::List1_Click() {
    trap("frmFindKyung", "List1_Click", [&] {
        List2->clear();
        List3->clear();
        // Emptied before the test for a chosen row, so no member of an earlier group remains
        // behind empty lists.
        members_.clear();
        keys_.clear();
        const QListWidgetItem* chosen = List1->currentItem();
        if (!chosen) return;
        // 이메일 holds the sequence number. Sorting by val puts 2 before 10, which text order would
        // not; codeman and rowid settle equal numbers.
        dao::Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT 이메일, 회사명, 참고13, rowid FROM 회원명부 WHERE 참고1 = ? ORDER BY val(이메일), codeman, rowid"),
            dao::RecordsetType::Snapshot, {chosen->data(Qt::UserRole)});
        QStringList rows;
        for (; !rs.isEOF(); rs.MoveNext()) {
            // Comes first because sequenceRow can throw. If it does, nothing of this member has
            // been added and lists, keys and members still match.
            rows << GroupSequence::sequenceRow(rs.Value(0).toString(), rs.Value(1).toString());
            keys_ << rs.Value(2).toString();
            members_ << rs.Value(3).toLongLong();
            List2->addItem(rows.last());
            List3->addItem(rows.last());
        }
    });
}

void frmFindKyung::cmdAdd_Click() {
    trap("frmFindKyung", "cmdAdd_Click", [&] {
        changed_ = true;
        QVector<int> marked;
        for (int i = 0; i < List2->count(); ++i)
            if (List2->item(i)->isSelected()) marked << i;
        const int target = List3->currentRow();
        // A list can have a current row that is not selected, so both are tested before the row
        // counts as target.
        if (target < 0 || !List3->currentItem() || !List3->currentItem()->isSelected() || marked.isEmpty()) {
            ui::info(QStringLiteral("선택해 주세요"), gAppTitle);
            List2->setFocus();
            return;
        }
        QStringList rows;
        for (int i = 0; i < List2->count(); ++i) rows << List2->item(i)->text();
        const QVector<int> order = GroupSequence::movedOrder(rows.size(), GroupSequence::runOf(marked), target);
        // Renumbering can throw on a number of more than five digits. It runs before members_ and
        // the lists are touched, so an error leaves them in their old order.
        const QStringList moved = GroupSequence::renumbered(rows, order);
        QVector<qint64> members;
        // The members move along with their rows, but keys_ is left alone: a key belongs to the
        // position. After the order 1, 0, 2 the member from row 1 is saved with the key of row 0,
        // so sorting by key gives the new order too.
        for (int i : order) members << members_[i];
        members_ = members;
        fill(moved);
        // If the run came from above, this row is now its last member; if it came from below, it
        // is still the target row.
        List2->setCurrentRow(target);
        List3->setCurrentRow(target);
    });
}

// Only Cancel makes the result false. Without a change there is no question, and No closes without
// writing.
bool frmFindKyung::Form_QueryUnload() {
    bool close = true;
    trap("frmFindKyung", "Form_QueryUnload", [&] {
        if (!changed_) return;
        const ui::Answer a = ui::message(QStringLiteral("수정된 사항을 저장하시겠습니까?"), ui::Buttons::YesNoCancel,
                                         ui::Icon::Question, QStringLiteral("저장여부"));
        if (a == ui::Answer::Cancel) {
            close = false;
            return;
        }
        if (a != ui::Answer::Yes || members_.isEmpty()) return;
        int failed = 0;
        dao::Transaction all(db_);
        // Each member has its own inner transaction, so one that fails keeps its old key and
        // number while the others are still committed together.
        for (int p = 0; p < members_.size() && p < List3->count(); ++p) {
            try {
                dao::Transaction one(db_);
                // A member deleted meanwhile changes no row and is passed over.
                db_.Execute(QStringLiteral("UPDATE 회원명부 SET 참고13 = ?, 이메일 = ? WHERE rowid = ?"),
                            {keys_.value(p), GroupSequence::numberOf(List3->item(p)->text()), members_[p]});
                one.commit();
            } catch (const std::exception& e) {
                ErrLog(QStringLiteral("frmFindKyung"), QStringLiteral("Form_QueryUnload"), e);
                ++failed;
            }
        }
        all.commit();
        if (failed > 0) ui::info(failureLine(failed), gAppTitle);
    });
    return close;
}

// The close button and Esc both come here.
void frmFindKyung::reject() {
    if (Form_QueryUnload()) QDialog::reject();
}
