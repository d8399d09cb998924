#include "members/TrashMove.h"

#include "dues/DuesRows.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "shared/ErrLog.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>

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

// A trash row: its row id and its trash number.
struct Copy {
    qint64 row = 0;
    qint64 no = 0;
};

// The copy that an earlier move of the member left in the trash file when it
// was cut off before the member left the open file: a trash row at the
// member's number, or at a later one when that number was taken, that holds
// the same in every copied column, with the same dues rows. Rows filed by
// this move are not such a copy. Asked once a member, so the rows are
// compared in one query through the name index, and the dues tables are
// looked at once a move (again only when the trash's changed).
class EarlierCopies {
public:
    EarlierCopies(dao::Database& trash, dao::Database& source, const dao::TableDef& into, int copied, int nameAt,
                  int phoneAt)
        : trash_(trash), source_(source), copied_(copied), nameAt_(nameAt),
          phoneAt_(phoneAt >= 0 && phoneAt < copied ? phoneAt : -1) {
        if (nameAt < 0 || nameAt >= copied) return;
        // Name and telephone as the file compares them, so that the index on
        // them finds the few rows; then every column as stored. The number is
        // only compared: through its index it would walk every later member.
        QStringList where{QStringLiteral("%1 = ?").arg(dao::quoteName(into.fields[nameAt].name))};
        if (phoneAt_ >= 0) where << QStringLiteral("%1 IS ?").arg(dao::quoteName(into.fields[phoneAt_].name));
        where << QStringLiteral("+codeman >= ?");
        for (int i = 0; i < copied; ++i)
            where << QStringLiteral("%1 IS ? COLLATE BINARY").arg(dao::quoteName(into.fields[i].name));
        sameSql_ = QStringLiteral("SELECT rowid, codeman FROM 회원명부 WHERE %1 ORDER BY codeman")
                       .arg(where.join(QStringLiteral(" AND ")));
        sourceDues_ = source.GetTableDef(QStringLiteral("금액"));
    }

    // taken: whether a trash row carries the member's number.
    std::optional<Copy> find(const QVariantList& values, qint64 codeman, bool taken, const QSet<qint64>& filedNow) {
        // The copy sits at the member's number, or later only when that was taken.
        if (!taken || sameSql_.isEmpty() || values.value(nameAt_).isNull()) return std::nullopt;
        QVariantList params{values.value(nameAt_)};
        if (phoneAt_ >= 0) params << values.value(phoneAt_);
        params << codeman;
        params += values.mid(0, copied_);
        QVector<Copy> candidates;
        trash_.ForEachRow(sameSql_, params, [&](const QVariantList& row) {
            const Copy c{row.value(0).toLongLong(), row.value(1).toLongLong()};
            if (!filedNow.contains(c.no)) candidates << c;
        });
        if (candidates.isEmpty() || !duesCompared()) return std::nullopt;
        const QVector<QVariantList> dues = duesRows(source_, codeman, duesCols_);
        for (const Copy& c : candidates)
            if (duesRows(trash_, c.no, duesCols_) == dues) return c;
        return std::nullopt;
    }

private:
    // The dues columns both files carry; false when the trash file lacks one
    // of the open file's, so that no copy there can hold the member's dues.
    bool duesCompared() {
        const qint64 schema = trash_.Scalar(QStringLiteral("PRAGMA schema_version")).toLongLong();
        if (schema == trashSchema_) return comparable_;
        trashSchema_ = schema;
        comparable_ = false;
        duesCols_.clear();
        const std::optional<dao::TableDef> trashDues = trash_.GetTableDef(QStringLiteral("금액"));
        if (!sourceDues_ || !trashDues) return false;
        for (const dao::FieldDef& f : sourceDues_->fields) {
            if (f.name == u"회원번호") continue;
            if (trashDues->fieldIndex(f.name) < 0) return false;  // never carried there
            duesCols_ << f.name;
        }
        comparable_ = true;
        return true;
    }

    dao::Database& trash_;
    dao::Database& source_;
    int copied_ = 0, nameAt_ = -1, phoneAt_ = -1;
    QString sameSql_;
    std::optional<dao::TableDef> sourceDues_;
    qint64 trashSchema_ = -1;
    bool comparable_ = false;
    QStringList duesCols_;
};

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
    EarlierCopies earlier(trash, source, *def, copied, list.FieldIndex(QStringLiteral("성명")),
                          list.FieldIndex(QStringLiteral("전화1")));
    QSet<qint64> filedNow;

    dao::Transaction all(trash);
    {
        // The open file is read under one lock for the lot (a caller that
        // deletes holds it for writing from before this).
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
                const bool taken = DuesRows::memberNumberTaken(trash, codeman);
                if (const std::optional<Copy> copy = earlier.find(values, codeman, taken, filedNow)) {
                    stored << Member{b, codeman, copy->row, copy->no};
                    continue;
                }
                const qint64 trashNo = DuesRows::targetMemberNumber(trash, codeman, taken);
                QVariantList params = values.mid(0, copied);
                params << trashNo;
                trash.Execute(sql, params);
                const qint64 trashRow = trash.LastInsertRowId();
                dues.carry(codeman, trashNo);
                one.commit();
                filedNow.insert(trashNo);
                stored << Member{b, codeman, trashRow, trashNo};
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

namespace {

// The trash copies of members that stayed in the open file taken out again,
// each with its dues rows: a member is in one file, not in both. One that
// cannot be taken out stays there (the member is not lost either way).
void forgetCopies(const QVector<Member>& staying) {
    if (staying.isEmpty()) return;
    try {
        dao::Database trash = MemberDb::openMemberFile(MemberDb::trashPath());
        dao::Transaction all(trash);
        for (const Member& m : staying) {
            DuesRows::deleteUnheldDuesRows(trash, m.trashNo, m.trashRow);
            trash.Execute(QStringLiteral("DELETE FROM 회원명부 WHERE rowid = ? AND codeman = ?"), {m.trashRow, m.trashNo});
        }
        all.commit();
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("MoveToTrash"), e);
    }
}

}  // namespace

Outcome deleteMembers(dao::Database& source, dao::Recordset& list, const QVector<dao::Bookmark>& rows,
                      bool permanent) {
    Outcome out;
    const auto failed = [&](const std::exception& e, const char* procedure) {
        ErrLog(QStringLiteral("Top"), QString::fromUtf8(procedure), e);
        if (out.error.isEmpty()) out.error = errInfoOf(e).description;
    };
    // Other writers wait from the first read to the last delete, so that
    // nothing another computer writes to a member on its way is lost; the
    // trash file commits first, so that a member cut off between the two
    // commits is in both files, never in neither.
    std::optional<dao::Transaction> all;
    try {
        writeThroughLock(source, [&] { all.emplace(source); });
    } catch (const std::exception& e) {
        failed(e, "xCmdDelete_Click");
        out.kept = int(rows.size());
        return out;
    }
    QVector<Member> going;
    if (permanent) {
        for (dao::Bookmark b : rows) {
            try {
                list.setBookmark(b);
                going << Member{b, list.Value(QStringLiteral("codeman")).toLongLong()};
            } catch (const std::exception& e) {
                failed(e, "xCmdDelete_Click");
            }
        }
    } else {
        try {
            going = MoveToTrash(source, list, rows, &out.error);
        } catch (const std::exception& e) {
            failed(e, "MoveToTrash");
            out.kept = int(rows.size());
            return out;
        }
    }
    QVector<dao::Bookmark> deleted;
    QVector<Member> staying;
    // In the file's order: a selection spread over the list then walks each
    // table and index once from end to end instead of back and forth.
    std::sort(going.begin(), going.end(), [](const Member& a, const Member& b) { return a.row < b.row; });
    try {
        for (const Member& m : going) {
            try {
                // A member and its dues go together or stay together.
                dao::Transaction one(source);
                DuesRows::deleteUnheldDuesRows(source, m.codeman, m.row);
                list.DeleteRow(m.row);
                one.commit();
                deleted << m.row;
            } catch (const std::exception& e) {
                failed(e, "xCmdDelete_Click");
                staying << m;
            }
        }
        // Another office that only reads keeps the commit waiting: the note tells of it.
        writeThroughLock(source, [&] { all->commit(); });
    } catch (const std::exception& e) {
        failed(e, "xCmdDelete_Click");
        all.reset();
        deleted.clear();
        staying = going;
        // Nothing was deleted: the list reads the file again, rows it dropped included.
        try {
            list.Requery();
        } catch (const std::exception&) {
        }
    }
    all.reset();
    if (!deleted.isEmpty()) {
        // The list lets go of them together: a long list is not closed up once a member.
        try {
            list.RowsDeleted(deleted);
        } catch (const std::exception& e) {
            failed(e, "xCmdDelete_Click");
            try {
                list.Requery();
            } catch (const std::exception&) {
            }
        }
    }
    out.deleted = int(deleted.size());
    if (!permanent) forgetCopies(staying);
    out.kept = int(rows.size()) - out.deleted;
    return out;
}

}  // namespace TrashMove
