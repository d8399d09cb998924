#include "maintenance/FindReplace.h"

#include "shared/ErrLog.h"
#include "shared/Gm.h"

namespace FindReplace {

namespace {
struct Special {
    const char* item;
    const char* column;
};
const Special kSpecial[] = {{"인물메모", "메모1"}, {"기타메모", "메모2"}, {"인쇄위치", "배달장소"},
                            {"상호인쇄", "인쇄추가"}, {"제외", "입력일시"}};

// Address items: line 1, line 2 and the overflow column by position.
struct AddressColumns {
    int line1, line2, overflow;
};
const AddressColumns kCompany{3, 4, 9}, kHome{6, 7, 18};

const AddressColumns* addressOf(const Request& r) {
    if (r.item == 3) return &kCompany;
    if (r.item == 6) return &kHome;
    return nullptr;
}

QString nameAt(dao::Database& db, int position) {
    const auto def = db.GetTableDef(QStringLiteral("회원명부"));
    if (!def || position >= def->fields.size()) dao::raise(dao::err::NoSuchItem, QString::number(position));
    return def->fields[position].name;
}
}  // namespace

QStringList items(const QStringList& captions) {
    QStringList out;
    for (int i = 0; i < 34; ++i) out << Gm::xTrim(captions.value(i));
    for (const Special& s : kSpecial) out << QString::fromUtf8(s.item);
    return out;
}

QString columnOf(dao::Database& db, int item, const QString& itemText) {
    for (const Special& s : kSpecial)
        if (itemText == QString::fromUtf8(s.item)) return QString::fromUtf8(s.column);
    return nameAt(db, item);
}

Address changeAddress(const Address& current, const QString& oldWord, const QString& newWord) {
    QString text = Gm::Trim(current.line1 + u' ' + current.line2);
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text.replace(oldWord, newWord, Qt::CaseSensitive);
    Address out;
    QString p3;
    Gm::psJusoSplit(text, out.line1, out.line2, p3);
    out.overflow = current.overflow;
    if (!p3.isEmpty()) out.overflow = current.overflow.isEmpty() ? p3 : p3 + u' ' + current.overflow;
    return out;
}

Result run(dao::Database& db, const Request& r, const QVector<qint64>& selection) {
    const QString column = columnOf(db, r.item, r.itemText);
    const AddressColumns* address = r.partial ? addressOf(r) : nullptr;
    QStringList read{QStringLiteral("rowid"), dao::quoteName(column)};
    if (address) read << dao::quoteName(nameAt(db, address->line2)) << dao::quoteName(nameAt(db, address->overflow));
    const QString select = QStringLiteral("SELECT %1 FROM 회원명부").arg(read.join(u','));

    Result out;
    QVector<QVariantList> rows;
    const auto collect = [&](dao::Recordset& rs) {
        for (; !rs.isEOF(); rs.MoveNext()) rows << rs.Values();
    };
    if (r.wholeTable) {
        // A literal, case-sensitive containment: every row found is a row changed.
        dao::Recordset rs = r.partial
            ? db.OpenRecordset(select + QStringLiteral(" WHERE instr(1, %1, ?, 0) > 0").arg(dao::quoteName(column)),
                               dao::RecordsetType::Snapshot, {r.oldWord})
            : db.OpenRecordset(select, dao::RecordsetType::Snapshot);
        collect(rs);
        out.found = rows.size();
    } else {
        for (qint64 row : selection) {
            dao::Recordset rs = db.OpenRecordset(select + QStringLiteral(" WHERE rowid = ?"), dao::RecordsetType::Snapshot, {row});
            if (rs.isEOF()) continue;
            const QVariantList v = rs.Values();
            if (r.partial && (v[1].isNull() || !v[1].toString().contains(r.oldWord, Qt::CaseSensitive))) continue;
            rows << v;
        }
    }

    QString update = QStringLiteral("UPDATE 회원명부 SET %1 = ?").arg(dao::quoteName(column));
    if (address)
        update += QStringLiteral(", %1 = ?, %2 = ?").arg(dao::quoteName(nameAt(db, address->line2)),
                                                        dao::quoteName(nameAt(db, address->overflow)));
    update += QStringLiteral(" WHERE rowid = ?");

    dao::Transaction all(db);
    for (const QVariantList& v : rows) {
        try {
            QVariantList values;
            if (!r.partial) {
                values << r.newWord;
            } else if (address) {
                const Address changed = changeAddress({v[1].toString(), v[2].toString(), v[3].toString()}, r.oldWord, r.newWord);
                values << changed.line1 << changed.line2 << changed.overflow;
            } else {
                values << v[1].toString().replace(r.oldWord, r.newWord, Qt::CaseSensitive);
            }
            values << v[0];
            // A failed statement is undone alone, so a row needs no savepoint of its own.
            db.Execute(update, values);
            ++out.changed;
        } catch (const std::exception& e) {
            ErrLog(QStringLiteral("Change"), QStringLiteral("Command1_Click"), e);
            ++out.failed;
        }
    }
    all.commit();
    return out;
}

QString message(const Request& r, int changed) {
    const QString head = r.itemText + QStringLiteral("의 ") + QString::number(changed) + QStringLiteral("개 데이타를 ");
    if (r.partial) return head + u'\'' + r.oldWord + QStringLiteral("'에서\r\n'") + r.newWord + QStringLiteral("'로 변경하였습니다");
    return head + QStringLiteral("\r\n'") + r.newWord + QStringLiteral("'로 변경하였습니다");
}

}  // namespace FindReplace
