#pragma once
// The member database file: its tables, the empty template every member
// database is copied from, the trash file, and the two procedures that add
// the caption table and the duplicate work table to a file that lacks them.
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace MemberDb {

// The 43 columns of 회원명부 in their order: 34 text columns addressed by
// position, the flag and memo columns, codeman (Long) last.
const QVector<dao::FieldDef>& memberFields();
inline constexpr int kMemberColumns = 43;
// 참고14 holds the customer code, formatted ones ("12-34567-890") included.
inline constexpr int kCustomerCodeSize = 20;

// Creates 회원명부 (index codeman), 금액 (index PrimaryKey) and viriAdd.
void createTables(dao::Database& db);

// A member file opened for use: unless read-only, brought up to the current
// schema first (upgrade). Raises what dao::Database::Open raises.
dao::Database openMemberFile(const QString& path, const dao::OpenOptions& options = {});
// The indexes the member list and the payment searches need beyond the keys.
const QVector<dao::IndexDef>& listIndexes();
const QVector<dao::IndexDef>& duesIndexes();
// The dues rows the two payment-date indexes hold: the paid rows with a
// date, then the unpaid ones. A query uses an index only when its condition
// names that index's term as it stands.
QStringList datedRows();
// Brings a member file made by an older version up to the current schema in
// one transaction: 참고14 widened to its size, the list's and the payment
// searches' indexes made (those of the payment searches remade when a file
// holds an older form under the same name). A failure is logged and leaves
// the file as it was; the file stays usable as it is.
void upgrade(dao::Database& db);

// <program folder>/MemberC.mdb, made from the schema when it is missing.
QString templatePath();
void ensureTemplate();

// <program folder>/데이타/휴지통.mdb, its name found without regard to letter
// case; a copy of the template made the first time it is needed.
QString trashPath();
void ensureTrashFile();

// Copies the template to path (which must not exist); false when it cannot.
bool copyTemplateTo(const QString& path);

// The record number of a new member: the file's largest + 1, 1000000 when
// the file has no member.
qint64 NextCodeman(dao::Database& db);

}  // namespace MemberDb

// Makes sure the member database file holds 중복테이블: one column per member
// list column, memo at positions n-6 and n-5, text of the size of the list
// column otherwise (55 for a column that is not text). Errors are logged and
// shown; the table then stays missing.
void TableDefX(const QString& dbFile, const QVector<dao::FieldDef>& listFields);

// Makes sure the member database file holds 항목이름 (항목0..항목34, text of 20).
// Errors are logged; a file that cannot be written (3051) shows the read-only
// message and asks the caller to end the program.
enum class TableDefLabelResult { Ok, Failed, EndProgram };
TableDefLabelResult TableDefLabel(const QString& dbFile);
