#include "members/TrashMove.h"

#include "dues/DuesRows.h"
#include "members/MemberDb.h"
#include "shared/ErrLog.h"

#include <QFileInfo>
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
    const auto def = trash.GetTableDef(kMembers);
    if (!def) dao::raise(dao::err::NoSuchTable, kMembers);
    int copied = 0;
    const QString sql = insertSql(list.FieldDefs(), *def, copied);
    const int codemanAt = list.FieldIndex(QStringLiteral("codeman"));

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
                const qint64 trashNo = DuesRows::targetMemberNumber(trash, codeman);
                QVariantList params = values.mid(0, copied);
                params << trashNo;
                trash.Execute(sql, params);
                dues.carry(codeman, trashNo);
                one.commit();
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
    int deleted = 0;
    try {
        dao::Transaction all(source);
        for (const Member& m : going) {
            try {
                // A member and its dues go together or stay together.
                dao::Transaction one(source);
                list.setBookmark(m.row);
                DuesRows::deleteDuesRows(source, m.codeman);
                list.Delete();
                one.commit();
                ++deleted;
            } catch (const std::exception& e) {
                ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdDelete_Click"), e);
                if (out.error.isEmpty()) out.error = errInfoOf(e).description;
            }
        }
        all.commit();
        out.deleted = deleted;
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
