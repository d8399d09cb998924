/*
 * Opens the rows of 중복테이블 in one recordset that the grid's model, the navigator and the boxes all
 * share. A move sets the recordset's position first and then calls Data1_Reposition, which fills
 * the boxes from the current row. Both delete paths go from a list row to the member row it names,
 * and hand that member to TrashMove. The single delete then drops the list row and shows its
 * neighbour, while the bulk delete reports its counts and closes the window.
 */
#include "members/frmDouble.h"

#include "dues/DuesRows.h"
#include "members/DuplicateSearch.h"
#include "members/MemberList.h"
#include "members/RecordFlags.h"
#include "members/TrashMove.h"
#include "platform/ui/Ui.h"
#include "postal/ZipDb.h"
#include "shared/AppTitle.h"
#include "shared/BulkResult.h"
#include "shared/DbPath.h"
#include "shared/InsertMany.h"
#include "shared/MemberRow.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/RecordsetModel.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace {

// A static made on the first call, so it outlives each window: the destructor closes it and the
// next Form_Load assigns a new result to it. The model holds a pointer to this object, so it has
// to be detached before the recordset is replaced or closed.
dao::Recordset& rows() {
    static dao::Recordset rs;
    return rs;
}

// The window's own headings and places (twips): heading x, box x, y, box width.
struct Place {
    // UTF-8 text; an empty heading marks a second address line, whose label is hidden.
    const char* heading;
    int headingX, boxX, y, width;
};
constexpr int kH = 3855, kB = 4950, kB2 = 8490, kH2 = 7440;
// The index is at once the box number and the field number read from 중복테이블, so the order here must
// follow the table's columns. Entries 3 to 5 and 6 to 8 lie on the same places because just one of
// the two addresses is visible at a time.
const Place kPlaces[20] = {
    {"입력 일자", kH, kB, 330, 2000},   {"성명", kH, kB, 810, 2000},        {"직책", kH, kB, 1170, 2000},
    {"주소(회사)", kH, kB, 1530, 5985}, {"", kH, kB, 1890, 4230},            {"우편 번호", kH, kB, 2250, 1000},
    {"주소(자택)", kH, kB, 1530, 5985}, {"", kH, kB, 1890, 4230},            {"우편 번호", kH, kB, 2250, 1000},
    {"회사/부서", kH, kB, 2610, 4800},  {"전화(회사)", kH, kB, 2970, 2400},  {"전화(자택)", kH2, kB2, 2970, 2445},
    {"팩스", kH, kB, 3330, 2400},       {"전화(기타)", kH2, kB2, 3330, 2445}, {"휴대폰", kH, kB, 3690, 2400},
    {"홈페이지", kH, kB, 4050, 5985},   {"E-Mail", kH, kB, 4410, 5985},      {"회비", kH, kB, 4770, 2400},
    {"소속", kH, kB, 5130, 2400},       {"구분", kH, kB, 5490, 2400},
};
// Index of the E-Mail entry above, the one field cmdAllSelect_Click leaves out when it compares
// rows.
constexpr int kEmail = 16;

// Null and empty text come out the same, so they show alike and also count as equal in the search
// for copies.
QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

// Form_Load runs near the end because it moves to the first row, which writes into boxes, labels
// and buttons that must exist by then.
frmDouble::frmDouble(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDouble"));
    setWindowTitle(QStringLiteral("중복데이타 리스트"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("굴림체"));
    font.setPointSizeF(9.75);
    setFont(font);
    setFixedSize(twipsSize(11175, 6795));
    model_ = new RecordsetModel(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The view gets its selection model from this call, and Form_Load connects to that selection
    // model later.
    DBGrid1->setModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTwips(DBGrid1, 120, 90, 3555, 6135);

    // The navigator's left part lies outside the window, as it always did.
    Data1 = new QWidget(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    setTwips(Data1, -2370, 6240, 6015, 405);
    const char* arrows[] = {"|◀", "◀", "▶", "▶|"};
    // Left edges inside the navigator; the caption fills the gap from 690 to 5325. As the
    // navigator starts at -2370, its first two buttons end at -1680 and cannot be seen, while the
    // third begins at 2955, inside the window.
    const int at[] = {0, 345, 6015 - 690, 6015 - 345};
    for (int i = 0; i < 4; ++i) {
        Data1Move[i] = new QToolButton(Data1);
        Data1Move[i]->setText(QString::fromUtf8(arrows[i]));
        setTwips(Data1Move[i], at[i], 0, 345, 405);
    }
    Data1Caption = new QLabel(Data1);
    Data1Caption->setAlignment(Qt::AlignCenter);
    Data1Caption->setFrameShape(QFrame::Panel);
    setTwips(Data1Caption, 690, 0, 6015 - 1380, 405);
    // The targets may fall outside the list, since moveTo bounds them: "previous" on row 0 asks
    // for -1 and stays on 0. Without a current row, row() is -1 and "next" goes to row 0.
    connect(Data1Move[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(Data1Move[1], &QToolButton::clicked, this, [this] { moveTo(DBGrid1->currentIndex().row() - 1); });
    connect(Data1Move[2], &QToolButton::clicked, this, [this] { moveTo(DBGrid1->currentIndex().row() + 1); });
    connect(Data1Move[3], &QToolButton::clicked, this, [this] { moveTo(model_->rowCount() - 1); });

    for (int i = 0; i < 20; ++i) {
        const Place& p = kPlaces[i];
        Label1[i] = new QLabel(QString::fromUtf8(p.heading), this);
        setTwips(Label1[i], p.headingX, p.y + 30, 1050, 255);
        if (!*p.heading) Label1[i]->hide();
        txtData[i] = new QLineEdit(this);
        txtData[i]->setObjectName(QStringLiteral("txtData_%1").arg(i));
        setTwips(txtData[i], p.boxX, p.y, p.width, 300);
    }
    lblDDD = new QLabel(this);
    lblDDD->setObjectName(QStringLiteral("lblDDD"));
    setTwips(lblDDD, 6030, 2310, 1500, 255);
    cmdJuso = new QPushButton(QStringLiteral("회사/자택"), this);
    cmdJuso->setToolTip(QStringLiteral("누를때마다 회사/집 주소가 바뀝니다"));
    setTwips(cmdJuso, 9270, 1890, 1335, 315);
    connect(cmdJuso, &QPushButton::clicked, this, [this] { trap("frmDouble", "cmdJuso_Click", [&] { cmdJuso_Click(); }); });
    auto* place = new QLabel(QStringLiteral("인쇄위치 "), this);
    setTwips(place, 8130, 2280, 900, 255);
    OptWhere[0] = new QRadioButton(QStringLiteral("회사"), this);
    OptWhere[1] = new QRadioButton(QStringLiteral("자택"), this);
    OptWhere[0]->setToolTip(QStringLiteral("인쇄시 회사 주소 인쇄"));
    OptWhere[1]->setToolTip(QStringLiteral("인쇄시 자택 주소 인쇄"));
    setTwips(OptWhere[0], 9030, 2250, 800, 300);
    setTwips(OptWhere[1], 9870, 2250, 800, 300);
    ChkAdd = new QCheckBox(QStringLiteral("인쇄"), this);
    ChkAdd->setToolTip(QStringLiteral("주소 인쇄시 회사/부서 포함"));
    setTwips(ChkAdd, 9870, 2670, 900, 300);

    cmdAllSelect = new QPushButton(QStringLiteral("중복 데이타 자동 삭제"), this);
    setTwips(cmdAllSelect, 4680, 6210, 2895, 375);
    cmdGet[0] = new QPushButton(QStringLiteral("삭제"), this);
    setTwips(cmdGet[0], 7680, 6210, 1395, 375);
    cmdGet[1] = new QPushButton(QStringLiteral("닫기"), this);
    setTwips(cmdGet[1], 9240, 6210, 1395, 375);
    connect(cmdAllSelect, &QPushButton::clicked, this, [this] { cmdAllSelect_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdGet[i], &QPushButton::clicked, this, [this, i] { trap("frmDouble", "cmdGet_Click", [&] { cmdGet_Click(i); }); });

    // The company address shows at opening.
    for (int i : {6, 7, 8}) {
        Label1[i]->hide();
        txtData[i]->hide();
    }
    trap("frmDouble", "Form_Load", [&] { Form_Load(); });
    Gm::CenterForm(*this);
}

// The model is a child object and is destroyed only after this body has run, so it must let go of
// the recordset before that is closed.
frmDouble::~frmDouble() {
    model_->setRecordset(nullptr);
    rows().Close();
}

// Needs the recordset open, because the heading is the field's own name. A field number outside
// the table gives an empty heading, as value() then returns a default entry.
void frmDouble::AddGrid(int col, int field, double width) {
    model_->insertGridColumn(col, field, rows().FieldDefs().value(field).name);
    DBGrid1->setColumnWidth(col, twipsToPx(width));
}

// Without 중복테이블 the window opens with an empty grid and no row handler.
void frmDouble::Form_Load() {
    const auto def = gDbMember.GetTableDef(QStringLiteral("중복테이블"));
    if (!def) return;
    // gSameCount is the number of the column that was compared. Field 1 is already the first sort
    // key, and a number below 0 or past the last field names no column; in these cases the list
    // sorts by 성명 alone and the second grid column shows field 10. With 14, the rows sort by 성명
    // and then field 14, and the grid shows field 14.
    const bool byName = gSameCount == 1 || gSameCount < 0 || gSameCount >= def->fields.size();
    QString sql = QStringLiteral("Select * from 중복테이블 order by 성명");
    if (!byName) sql += QStringLiteral(", ") + dao::quoteName(def->fields[gSameCount].name);
    // Detached first so that the model does not read the recordset while it is being replaced.
    model_->setRecordset(nullptr);
    rows() = gDbMember.OpenRecordset(sql, dao::RecordsetType::Dynaset);
    model_->setRecordset(&rows());
    AddGrid(0, 1, 1200);
    AddGrid(1, byName ? 10 : gSameCount, 3600);
    // The grid row number is used as the recordset position, so both must keep the same order. A
    // row at or past the record count is ignored, as there is no record to stand on.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                if (!now.isValid() || now.row() >= rows().RecordCount()) return;
                rows().setAbsolutePosition(now.row());
                Data1_Reposition();
            });
    moveTo(0);
}

// Shows the row nearest to the wanted position, or just the 0/0 caption when the list is empty.
// With 4 rows left, position 4 becomes 3, which is what happens after the last of 5 rows is
// deleted.
void frmDouble::moveTo(int position) {
    const int n = model_->rowCount();
    if (n == 0) {
        Data1_Reposition();
        return;
    }
    position = qBound(0, position, n - 1);
    DBGrid1->setCurrentIndex(model_->index(position, 0));
    // The row handler runs only when the current row changes, so position and boxes are also set
    // here for a move that ends on the same row.
    rows().setAbsolutePosition(position);
    Data1_Reposition();
}

// Clears the label first, so a code that is too short, too long or not found does not leave the
// previous member's area number standing.
void frmDouble::showDDD(const QString& code) {
    lblDDD->clear();
    if (Gm::LenH(code) != 7 || !gRsAddr.isOpen()) return;
    gRsAddr.Seek(QStringLiteral("="), {code});
    if (!gRsAddr.NoMatch()) lblDDD->setText(QStringLiteral("DDD(") + textOf(gRsAddr.Value(QStringLiteral("ddd"))) + u')');
}

// Reads the recordset's current row, so callers set the position beforehand. The caption counts
// from 1: position 0 of 5 rows reads 1/5, and an empty list reads 0/0 and leaves the boxes as they
// are.
void frmDouble::Data1_Reposition() {
    dao::Recordset& rs = rows();
    const int n = rs.isOpen() ? rs.RecordCount() : 0;
    const int position = n > 0 ? rs.AbsolutePosition() : -1;
    Data1Caption->setText(QStringLiteral("현/전 : %1/%2").arg(position + 1).arg(n));
    if (position < 0) return;
    const bool home = !cmdJusoTag.isEmpty();
    const int codeman = rs.FieldIndex(QStringLiteral("codeman"));
    // The loop stops before codeman, which is therefore neither repaired nor shown. If the table
    // has no such column, the last field is left out instead.
    const int last = codeman >= 0 ? codeman : rs.FieldCount() - 1;
    for (int i = 0; i < last; ++i) {
        // A step that fails is passed over: the rest of the row still shows.
        passOver([&] {
            RecordFlags::repairNull(rs, i);
            if (i >= 20) return;
            txtData[i]->setText(textOf(rs.Value(i)));
            if (i == (home ? 8 : 5)) showDDD(txtData[i]->text());
        });
    }
    passOver([&] { ChkAdd->setChecked(RecordFlags::numericValue(rs.Value(QStringLiteral("인쇄추가"))) == 1); });
    // Only the text "1" selects 자택; null and other values select 회사.
    passOver([&] { OptWhere[textOf(rs.Value(QStringLiteral("배달장소"))) == QLatin1String("1") ? 1 : 0]->setChecked(true); });
    // The selection follows the record while at most one row is selected. A selection of several
    // rows made in the grid is left as it is.
    passOver([&] {
        QItemSelectionModel* s = DBGrid1->selectionModel();
        if (s && s->selectedRows().size() <= 1)
            s->select(model_->index(position, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

// The first click finds an empty tag, shows the home boxes and stores the company heading; the
// second finds that heading, shows the company boxes and stores the home heading. The two headings
// must differ for this to alternate.
void frmDouble::cmdJuso_Click() {
    const QString company = Label1[3]->text(), homeHeading = Label1[6]->text();
    const bool toHome = cmdJusoTag != company;
    cmdJusoTag = toHome ? company : homeHeading;
    for (int i : {3, 4, 5}) {
        txtData[i]->setVisible(!toHome);
        // Labels 4 and 7 have no text and stay hidden, although their boxes are switched with the
        // others.
        Label1[i]->setVisible(!toHome && i != 4);
    }
    for (int i : {6, 7, 8}) {
        txtData[i]->setVisible(toHome);
        Label1[i]->setVisible(toHome && i != 7);
    }
    showDDD(txtData[toHome ? 8 : 5]->text());
    txtData[toHome ? 6 : 3]->setFocus();
}

// Deletes the member of the current row after a question; index 1 only closes the window. The list
// row is removed last, and only if no error came back, so a failed delete leaves it in the list.
void frmDouble::cmdGet_Click(int index) {
    if (index == 1) {
        close();
        return;
    }
    trap("frmDouble", "cmdGet_Click", [&] {
        dao::Recordset& rs = rows();
        if (!rs.isOpen() || rs.RecordCount() == 0) return;
        if (ui::askYesNo(QStringLiteral("정말로 삭제 하시겠습니까?"), QStringLiteral("삭   제"))) {
            const qint64 codeman = rs.Value(QStringLiteral("codeman")).toLongLong();
            // The row's own member: another may carry the same number, and a row
            // freed since the search may hold someone else. Read through another
            // computer's job with the wait note; given up, nothing is deleted.
            dao::Recordset member;
            if (!readThroughLock("cmdGet_Click", [&] {
                    member = gDbMember.OpenRecordset(
                        QStringLiteral("Select * from 회원명부 where rowid = ? and codeman = ?"),
                        dao::RecordsetType::Dynaset, {rs.Value(kMemberRow), codeman});
                    // Counting inside the lambda puts this read under the same lock handling as
                    // the opening.
                    member.RecordCount();
                }))
                return;
            TrashMove::Outcome out;
            if (member.RecordCount() > 0) {
                out = TrashMove::deleteMembers(gDbMember, member, {member.bookmark()}, TrashMove::isTrashFile(gDbName));
            } else {
                // The member is gone already: only its dues rows are left to remove.
                writeThroughLock([&] { DuesRows::deleteUnheldDuesRows(gDbMember, codeman); });
            }
            if (!out.error.isEmpty()) {
                ui::info(out.error, gAppTitle);
            } else {
                // Taken before the delete: the following row moves up into this position, so after
                // deleting row 2 of 5 the window shows the former row 3.
                const int at = rs.AbsolutePosition();
                rs.Delete();
                model_->reload();
                moveTo(at);
            }
        }
    });
    DBGrid1->viewport()->update();
}

// Works in three steps: collect the copies from the sorted list, note them in a temporary table,
// then delete the members they name. If the read is given up, the window stays open and nothing
// has changed.
void frmDouble::cmdAllSelect_Click() {
    trap("frmDouble", "cmdAllSelect_Click", [&] {
        dao::Recordset& rs = rows();
        // The copies: every row equal, but for 이메일, to the row kept last before it.
        // Each copy by its own row here, which names its member's row and number:
        // the kept member may share the copy's number.
        QVariantList copies;
        // Read through another computer's job with the wait note; given up, nothing is deleted.
        const bool read = readThroughLock("cmdAllSelect_Click", [&] {
            // Emptied at the start so that a repeated run of this lambda does not add the same
            // rows twice.
            copies.clear();
            if (!rs.isOpen() || rs.RecordCount() == 0) return;
            QStringList kept;
            const auto compared = [&] {
                QStringList values;
                // The e-mail field gives an empty entry in its place, so each list has 20 entries
                // and two rows differing only there are equal.
                for (int i = 0; i < 20; ++i) values << (i == kEmail ? QString() : textOf(rs.Value(i)));
                return values;
            };
            for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
                const QStringList now = compared();
                // The first row always becomes the kept one, since kept is still empty. A copy
                // does not replace it: for rows A, A, A, B the second and third are copies of the
                // first, and B becomes the new kept row. This relies on the sort placing equal
                // rows together.
                if (!kept.isEmpty() && now == kept) copies << rs.bookmark();
                else kept = now;
            }
        });
        if (!read) return;
        TrashMove::Outcome out;
        if (!copies.isEmpty()) {
            // Another computer's job may hold the file: the wait shows its note.
            writeThroughLock([&] {
                // The noted rows and the removed dues rows are committed together.
                dao::Transaction t(gDbMember);
                gDbMember.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS copy_rows (row INTEGER PRIMARY KEY)"));
                // The temporary table belongs to the connection and may still hold rows from an
                // earlier run that did not reach the end.
                gDbMember.Execute(QStringLiteral("DELETE FROM temp.copy_rows"));
                insertMany(gDbMember, QStringLiteral("INSERT OR IGNORE INTO temp.copy_rows (row)"), copies);
                // A copy whose member is gone: its dues rows go unless a member
                // still carries its number, and it is not counted.
                gDbMember.Execute(QStringLiteral("DELETE FROM 금액 WHERE 회원번호 IN (SELECT codeman FROM 중복테이블 "
                                                 "WHERE rowid IN (SELECT row FROM temp.copy_rows)) "
                                                 "AND 회원번호 NOT IN (SELECT codeman FROM 회원명부)"));
                t.commit();
            });
            // Selecting by rowid from an inner list gives each member once, even if two list rows
            // name it.
            dao::Recordset members = gDbMember.OpenRecordset(
                // A row freed since the search may hold someone else: the number must match too.
                QStringLiteral("Select * from 회원명부 where rowid in (Select m.rowid from temp.copy_rows as c "
                               "inner join 중복테이블 as d on d.rowid = c.row inner join 회원명부 as m "
                               "on m.rowid = d.%1 and m.codeman = d.codeman) order by codeman, rowid")
                    .arg(kMemberRow),
                dao::RecordsetType::Dynaset);
            // The bookmarks are gathered first because deleteMembers takes them all in one call,
            // together with the recordset they belong to.
            QVector<dao::Bookmark> marks;
            for (; !members.isEOF(); members.MoveNext()) marks << members.bookmark();
            if (!marks.isEmpty()) out = TrashMove::deleteMembers(gDbMember, members, marks, TrashMove::isTrashFile(gDbName));
            gDbMember.Execute(QStringLiteral("DELETE FROM temp.copy_rows"));
            // Members that could not be deleted go into the log, with the error text or, without
            // one, a count such as "2 kept".
            if (out.kept > 0)
                ErrLog(QStringLiteral("frmDouble"), QStringLiteral("cmdAllSelect_Click"),
                       AppError(0, out.error.isEmpty() ? QStringLiteral("%1 kept").arg(out.kept) : out.error));
        }
        QString text = withFailureLine(QStringLiteral("중복된%1개를 삭제했습니다.").arg(out.deleted), out.kept);
        if (!out.error.isEmpty()) text += QStringLiteral("\r\n") + out.error;
        ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        // The list rows of the deleted members are not removed here, so the window does not go on
        // showing them.
        close();
    });
}
