#include "maintenance/FindReplace.h"

#include "platform/text/Chars.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <memory>
#include <optional>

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

namespace {

// A cell is changed as it is stored: one that holds bytes no text can (written
// by another program) keeps them where the word is not. The rows found are the
// rows whose bytes hold the word's, as the engine's replace() finds them.
QString storedText(const dao::FunctionArgs& a, int i) { return text::textKeepingBytes(a.utf8(i)); }

// A changed cell to bind: its text, or with bytes of its own, those bytes
// (which the statement takes back as text).
QVariant storedValue(const QString& t) {
    return text::holdsStrayBytes(t) ? QVariant(text::bytesOf(t)) : QVariant(t);
}
QString asText(const QString& value) { return QStringLiteral("CAST(%1 AS TEXT)").arg(value); }

// The whole table's rows that hold the word, found by the engine's own replace().
QString holdsWord(const QString& column) {
    return QStringLiteral(" WHERE CAST(replace(%1, ?, '') AS BLOB) <> CAST(%1 AS BLOB)").arg(column);
}

// The last row's address and its change: the engine asks once for each of the
// three columns it writes.
struct AddressMemo {
    bool valid = false;
    QByteArray in[3];
    bool null[3] = {};
    Address out;

    bool holds(const dao::FunctionArgs& a) const {
        if (!valid) return false;
        for (int i = 0; i < 3; ++i)
            if (null[i] != a.isNull(i + 1) || in[i] != a.utf8(i + 1)) return false;
        return true;
    }
    void keep(const dao::FunctionArgs& a, const QString& oldWord, const QString& newWord) {
        for (int i = 0; i < 3; ++i) {
            null[i] = a.isNull(i + 1);
            in[i] = a.utf8(i + 1).toByteArray();
        }
        out = changeAddress({storedText(a, 1), storedText(a, 2), storedText(a, 3)}, oldWord, newWord);
        valid = true;
    }
};

// Every row of the table changed by one statement, the engine working out each
// row's new values as it walks: nothing read out and written back a row at a
// time. Empty when it failed, the file then as before (a failed statement is
// undone alone): the caller goes row by row, logging and counting the rows
// that fail.
std::optional<Result> wholeTableAtOnce(dao::Database& db, const Request& r, const QString& column,
                                       const AddressColumns* address) {
    const QString target = dao::quoteName(column);
    try {
        dao::Transaction all(db);
        int n = 0;
        const QString found = holdsWord(target);
        if (!r.partial) {
            n = db.Execute(QStringLiteral("UPDATE 회원명부 SET %1 = ?").arg(target), {r.newWord});
        } else if (!address) {
            n = db.Execute(QStringLiteral("UPDATE 회원명부 SET %1 = replace(%1, ?, ?)").arg(target) + found,
                           {r.oldWord, r.newWord, r.oldWord});
        } else {
            auto memo = std::make_shared<AddressMemo>();
            const QString oldWord = r.oldWord, newWord = r.newWord;
            const dao::FunctionScope scope =
                db.DefineFunction(QStringLiteral("hoewon_address_change"), 4, [memo, oldWord, newWord](const dao::FunctionArgs& a) {
                    if (!memo->holds(a)) memo->keep(a, oldWord, newWord);
                    const Address& out = memo->out;
                    const qint64 part = a.number(0);
                    return storedValue(part == 0 ? out.line1 : part == 1 ? out.line2 : out.overflow);
                });
            const QString line2 = dao::quoteName(nameAt(db, address->line2));
            const QString overflow = dao::quoteName(nameAt(db, address->overflow));
            const QString args = QStringLiteral("%1, %2, %3)").arg(target, line2, overflow);
            n = db.Execute(QStringLiteral("UPDATE 회원명부 SET %1 = CAST(hoewon_address_change(0, %4 AS TEXT), "
                                          "%2 = CAST(hoewon_address_change(1, %4 AS TEXT), "
                                          "%3 = CAST(hoewon_address_change(2, %4 AS TEXT)")
                                   .arg(target, line2, overflow, args) +
                               found,
                           {r.oldWord});
        }
        all.commit();
        Result out;
        out.found = out.changed = n;
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Result run(dao::Database& db, const Request& asked, const QVector<qint64>& selection) {
    // The words as the engine receives them, so that both roads look for the
    // same bytes and write the same ones.
    Request r = asked;
    r.oldWord = QString::fromUtf8(asked.oldWord.toUtf8());
    r.newWord = QString::fromUtf8(asked.newWord.toUtf8());
    const QString column = columnOf(db, r.item, r.itemText);
    const AddressColumns* address = r.partial ? addressOf(r) : nullptr;
    // An empty old word (refused by the window) is left to the rows' own
    // replace, and so is one that begins with NUL: the engine's replace(),
    // which also finds the rows, takes it for an empty word.
    const bool ownReplace = r.partial && r.oldWord.startsWith(QChar(0));
    if (r.wholeTable && !(r.partial && r.oldWord.isEmpty()) && !ownReplace)
        if (const std::optional<Result> done = wholeTableAtOnce(db, r, column, address)) return *done;
    QStringList read{QStringLiteral("rowid"), dao::quoteName(column)};
    if (address) read << dao::quoteName(nameAt(db, address->line2)) << dao::quoteName(nameAt(db, address->overflow));
    const QString select = QStringLiteral("SELECT %1 FROM 회원명부").arg(read.join(u','));

    Result out;
    QVector<QVariantList> rows;
    // A literal, case-sensitive containment: every row found is a row changed.
    const auto take = [&](const dao::FunctionArgs& a) {
        QVariantList v{a.number(0)};
        for (int i = 1; i < a.size(); ++i) v << (a.isNull(i) ? QVariant() : QVariant(storedText(a, i)));
        if (r.partial && (v[1].isNull() || !v[1].toString().contains(r.oldWord, Qt::CaseSensitive))) return;
        rows << v;
    };
    if (r.wholeTable) {
        db.ForEachStoredRow(select, {}, take);
        out.found = rows.size();
    } else {
        for (qint64 row : selection) db.ForEachStoredRow(select + QStringLiteral(" WHERE rowid = ?"), {row}, take);
    }

    // A changed text goes back with the bytes of its own that it kept.
    const QString changedCell = r.partial ? asText(QStringLiteral("?")) : QStringLiteral("?");
    QString update = QStringLiteral("UPDATE 회원명부 SET %1 = %2").arg(dao::quoteName(column), changedCell);
    if (address)
        update += QStringLiteral(", %1 = %3, %2 = %3").arg(dao::quoteName(nameAt(db, address->line2)),
                                                          dao::quoteName(nameAt(db, address->overflow)), changedCell);
    update += QStringLiteral(" WHERE rowid = ?");

    dao::Transaction all(db);
    for (const QVariantList& v : rows) {
        try {
            QVariantList values;
            if (!r.partial) {
                values << r.newWord;
            } else if (address) {
                const Address changed = changeAddress({v[1].toString(), v[2].toString(), v[3].toString()}, r.oldWord, r.newWord);
                values << storedValue(changed.line1) << storedValue(changed.line2) << storedValue(changed.overflow);
            } else {
                values << storedValue(v[1].toString().replace(r.oldWord, r.newWord, Qt::CaseSensitive));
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
