#include "members/TrashMove.h"

#include "dues/DuesRows.h"
#include "members/MemberDb.h"
#include "shared/ErrLog.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace TrashMove {

namespace {

const QString kMembers = QStringLiteral("회원명부");

// INSERT of a member row into target: the columns shared by position, all
// but the last, then codeman.
QString insertSql(const QVector<dao::FieldDef>& sourceFields, const dao::TableDef& target, int& copied) {
    copied = int(std::min(sourceFields.size(), target.fields.size())) - 1;
    QStringList cols, marks;
    for (int i = 0; i < copied; ++i) {
        cols << dao::quoteName(target.fields[i].name);
        marks << QStringLiteral("?");
    }
    cols << QStringLiteral("codeman");
    marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(dao::quoteName(kMembers), cols.join(u','), marks.join(u','));
}

// A member's dues rows in the columns named, in year and month order.
QVector<QVariantList> duesRows(dao::Database& db, qint64 memberNo, const QStringList& cols) {
    QStringList quoted;
    for (const QString& c : cols) quoted << dao::quoteName(c);
    QVector<QVariantList> rows;
    db.ForEachRow(QStringLiteral("SELECT %1 FROM [금액] WHERE 회원번호 = ? ORDER BY 년도, 월").arg(quoted.join(u',')),
                  {memberNo}, [&](const QVariantList& row) { rows << row; });
    return rows;
}

// The copy that an earlier move of the member left in the trash file when it
// was cut off before the member left the open file: a trash row at the
// member's number, or at a later one when that number was taken, that holds
// the same in every copied column, with the same dues rows. Rows filed by
// this move are not such a copy.
bool filedBefore(dao::Database& trash, dao::Database& source, const dao::TableDef& into, const QVariantList& values,
                 int copied, int nameAt, qint64 codeman, const QSet<qint64>& filedNow) {
    if (nameAt < 0 || nameAt >= copied || values.value(nameAt).isNull()) return false;
    QVector<qint64> candidates;
    trash.ForEachRow(QStringLiteral("SELECT codeman FROM 회원명부 WHERE %1 = ? AND codeman >= ? ORDER BY codeman")
                         .arg(dao::quoteName(into.fields[nameAt].name)),
                     {values.value(nameAt), codeman}, [&](const QVariantList& row) {
                         const qint64 no = row.value(0).toLongLong();
                         if (!filedNow.contains(no)) candidates << no;
                     });
    // The copy sits at the member's number, or later only when that was taken.
    if (candidates.isEmpty() || trash.Scalar(QStringLiteral("SELECT 1 FROM 회원명부 WHERE codeman = ?"), {codeman}).isNull())
        return false;
    QStringList cols;
    const std::optional<dao::TableDef> sourceDues = source.GetTableDef(QStringLiteral("금액"));
    const std::optional<dao::TableDef> trashDues = trash.GetTableDef(QStringLiteral("금액"));
    if (!sourceDues || !trashDues) return false;
    for (const dao::FieldDef& f : sourceDues->fields) {
        if (f.name == u"회원번호") continue;
        if (trashDues->fieldIndex(f.name) < 0) return false;  // never carried there
        cols << f.name;
    }
    const QVector<QVariantList> dues = duesRows(source, codeman, cols);
    for (const qint64 no : candidates) {
        bool same = true;
        trash.ForEachRow(QStringLiteral("SELECT * FROM 회원명부 WHERE codeman = ?"), {no}, [&](const QVariantList& row) {
            for (int i = 0; i < copied && same; ++i) same = row.value(i) == values.value(i);
        });
        if (same && duesRows(trash, no, cols) == dues) return true;
    }
    return false;
}

void note(QString* firstError, const std::exception& e) {
    ErrLog(QStringLiteral("Top"), QStringLiteral("MoveToTrash"), e);
    if (firstError && firstError->isEmpty()) *firstError = errInfoOf(e).description;
}

}  // namespace

bool isTrashFile(const QString& dbName) {
    return dbName.compare(QStringLiteral("휴지통.mdb"), Qt::CaseInsensitive) == 0;
}

QVector<Member> MoveToTrash(dao::Database& source, dao::Recordset& list, const QVector<dao::Bookmark>& rows,
                            QString* firstError) {
    QVector<Member> stored;
    if (rows.isEmpty()) return stored;
    MemberDb::ensureTrashFile();
    dao::Database trash = MemberDb::openMemberFile(MemberDb::trashPath());
    // Each member's savepoint keeps its page copies in memory, freed as the
    // member is filed, instead of writing them to a temporary file.
    trash.Execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
    const auto def = trash.GetTableDef(kMembers);
    if (!def) dao::raise(dao::err::NoSuchTable, kMembers);
    int copied = 0;
    const QString sql = insertSql(list.FieldDefs(), *def, copied);
    const int codemanAt = list.FieldIndex(QStringLiteral("codeman"));
    const int nameAt = list.FieldIndex(QStringLiteral("성명"));
    QSet<qint64> filedNow;

    dao::Transaction all(trash);
    {
        // The open file is read under one lock for the lot, let go before the
        // trash commits.
        dao::ReadTransaction reading(source);
        DuesRows::DuesCarrier dues(source, trash);
        for (dao::Bookmark b : rows) {
            try {
                dao::Transaction one(trash);
                list.setBookmark(b);
                const QVariantList values = list.Values();
                const qint64 codeman = values.value(codemanAt).toLongLong();
                // A move cut off after the trash file took its copies files
                // them once only when it is made again.
                if (filedBefore(trash, source, *def, values, copied, nameAt, codeman, filedNow)) {
                    stored << Member{b, codeman};
                    continue;
                }
                const qint64 trashNo = DuesRows::targetMemberNumber(trash, codeman);
                QVariantList params = values.mid(0, copied);
                params << trashNo;
                trash.Execute(sql, params);
                dues.carry(codeman, trashNo);
                one.commit();
                filedNow.insert(trashNo);
                stored << Member{b, codeman};
            } catch (const std::exception& e) {
                note(firstError, e);
            }
        }
    }
    // Only what is committed here may leave the open file.
    all.commit();
    trash.Close();
    return stored;
}

Outcome deleteMembers(dao::Database& source, dao::Recordset& list, const QVector<dao::Bookmark>& rows,
                      bool permanent) {
    Outcome out;
    QVector<Member> going;
    if (permanent) {
        for (dao::Bookmark b : rows) {
            try {
                list.setBookmark(b);
                going << Member{b, list.Value(QStringLiteral("codeman")).toLongLong()};
            } catch (const std::exception& e) {
                ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdDelete_Click"), e);
                if (out.error.isEmpty()) out.error = errInfoOf(e).description;
            }
        }
    } else {
        try {
            going = MoveToTrash(source, list, rows, &out.error);
        } catch (const std::exception& e) {
            ErrLog(QStringLiteral("Top"), QStringLiteral("MoveToTrash"), e);
            out.error = errInfoOf(e).description;
            out.kept = int(rows.size());
            return out;
        }
    }
    QVector<dao::Bookmark> deleted;
    try {
        dao::Transaction all(source);
        for (const Member& m : going) {
            try {
                // A member and its dues go together or stay together.
                dao::Transaction one(source);
                DuesRows::deleteUnheldDuesRows(source, m.codeman, m.row);
                list.DeleteRow(m.row);
                one.commit();
                deleted << m.row;
            } catch (const std::exception& e) {
                ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdDelete_Click"), e);
                if (out.error.isEmpty()) out.error = errInfoOf(e).description;
            }
        }
        all.commit();
        // The list lets go of them together: a long list is not closed up once a member.
        list.RowsDeleted(deleted);
        out.deleted = int(deleted.size());
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdDelete_Click"), e);
        if (out.error.isEmpty()) out.error = errInfoOf(e).description;
        out.deleted = 0;
        // Nothing was deleted: the list reads the file again, rows it dropped included.
        try {
            list.Requery();
        } catch (const std::exception&) {
        }
    }
    out.kept = int(rows.size()) - out.deleted;
    return out;
}

}  // namespace TrashMove
