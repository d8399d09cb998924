#include "members/frmDouble.h"

#include "members/DuplicateSearch.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/RecordsetModel.h"
#include "shared/Twips.h"

#include <QFont>
#include <QHeaderView>
#include <QTableView>

namespace {

dao::Recordset& rows() {
    static dao::Recordset rs;
    return rs;
}

}  // namespace

frmDouble::frmDouble(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("중복데이타 리스트"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("굴림체"), 9.75));
    setFixedSize(twipsSize(11175, 6795));
    model_ = new RecordsetModel(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTwips(DBGrid1, 120, 90, 3555, 6135);
    trap("Double", "Form_Load", [&] { Form_Load(); });
    Gm::CenterForm(*this);
}

frmDouble::~frmDouble() {
    model_->setRecordset(nullptr);
    rows().Close();
}

void frmDouble::Form_Load() {
    const auto def = gDbMember.GetTableDef(QStringLiteral("중복테이블"));
    if (!def) return;
    const bool byName = gSameCount == 1 || gSameCount < 0 || gSameCount >= def->fields.size();
    const QString second = byName ? QString() : def->fields[gSameCount].name;
    QString sql = QStringLiteral("Select * from 중복테이블 order by 성명");
    if (!byName) sql += QStringLiteral(", ") + dao::quoteName(second);
    model_->setRecordset(nullptr);
    rows() = gDbMember.OpenRecordset(sql, dao::RecordsetType::Dynaset);
    model_->setRecordset(&rows());
    const int name = rows().FieldIndex(QStringLiteral("성명"));
    const int other = rows().FieldIndex(byName ? QStringLiteral("전화1") : second);
    model_->insertGridColumn(0, name, QStringLiteral("성명"));
    model_->insertGridColumn(1, other, byName ? QStringLiteral("전화1") : second);
    DBGrid1->setColumnWidth(0, twipsToPx(1200));
    DBGrid1->setColumnWidth(1, twipsToPx(3600));
}
