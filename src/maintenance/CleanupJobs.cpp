#include "maintenance/CleanupJobs.h"

#include "maintenance/AmountFields.h"
#include "shared/AmountText.h"
#include "shared/DatedDues.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/InsertMany.h"
#include "shared/WaitCursor.h"
#include "shared/frmMsg.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace Maintenance {

namespace {

// The list's members are written by their rows: the record number is no key,
// another member outside the list may share it. The list's bookmarks are
// those rows where it can be written at all.
void needRows(const dao::Recordset& list) {
    if (!list.Updatable()) dao::raise(dao::err::ReadOnly);
}

// The list's rows as they stand, read before anything is written; each ends
// with its member's rowid after the list's columns.
QVector<QVariantList> rowsOf(dao::Recordset& list) {
    QVector<QVariantList> rows;
    const int n = list.RecordCount();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) rows << (list.ValuesAt(i) << list.BookmarkAt(i));
    return rows;
}

// Writes the changed columns of one member; a failed statement is undone
// alone, so it needs no savepoint of its own.
void writeMember(dao::Database& db, const QVector<dao::FieldDef>& fields, const QVariantList& before,
                 const QVariantList& after) {
    QStringList sets;
    QVariantList values;
    for (int i = 0; i + 1 < fields.size(); ++i)
        if (after[i] != before[i] || after[i].isNull() != before[i].isNull()) {
            sets << dao::quoteName(fields[i].name) + QStringLiteral(" = ?");
            values << after[i];
        }
    // A member with nothing to change costs no statement.
    if (sets.isEmpty()) return;
    values << before.last();
    db.Execute(QStringLiteral("UPDATE 회원명부 SET %1 WHERE rowid = ?").arg(sets.join(u',')), values);
}

// The listed members' rows into temp.listed.
void listMembers(dao::Database& db, dao::Recordset& list) {
    db.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS listed (row INTEGER PRIMARY KEY)"));
    db.Execute(QStringLiteral("DELETE FROM temp.listed"));
    QVariantList rows;
    const int n = list.RecordCount();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) rows << list.BookmarkAt(i);
    insertMany(db, QStringLiteral("INSERT OR IGNORE INTO temp.listed (row)"), rows);
}

// The job's walk: the note (again at every member when noteEach), busy, one
// transaction, and the list re-read. A job that gives `whole` is tried first
// as statements over temp.listed; only when they fail does it go member by
// member, so that the members that cannot be written are logged and counted.
int walk(dao::Database& db, dao::Recordset& list, bool& busy, const char* note, const char* procedure,
         const std::function<void()>& reopen,
         const std::function<void(const QVector<dao::FieldDef>&, const QVariantList&)>& member,
         bool noteEach = false, const std::function<void()>& first = {},
         const std::function<void(const QVector<dao::FieldDef>&)>& whole = {}) {
    if (list.RecordCount() == 0) return 0;
    frmMsg::DisplayWithDoEvents(QString::fromUtf8(note));
    busy = true;
    int failed = 0;
    try {
        const QVector<dao::FieldDef> fields = list.FieldDefs();
        dao::Transaction all(db);
        needRows(list);
        if (first || whole) listMembers(db, list);
        if (first) first();
        bool done = false;
        if (whole) try {
                dao::Transaction set(db);
                whole(fields);
                set.commit();
                done = true;
            } catch (const std::exception&) {
            }
        // The note stays up; the window answers a few dozen times a second,
        // not at every member, where handling the events took a fifth of the job.
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        if (!done)
            for (const QVariantList& row : rowsOf(list)) {
                if (noteEach && sinceEvents.elapsed() >= 30) {
                    frmMsg::DisplayWithDoEvents(QString::fromUtf8(note));
                    sinceEvents.restart();
                }
                try {
                    member(fields, row);
                } catch (const std::exception& e) {
                    ErrLog(QStringLiteral("Top"), QString::fromUtf8(procedure), e);
                    ++failed;
                }
            }
        if (first || whole) db.Execute(QStringLiteral("DELETE FROM temp.listed"));
        all.commit();
        // No longer busy: the list read again shows the member it stands on in the form.
        busy = false;
        if (reopen) reopen();
    } catch (...) {
        busy = false;
        frmMsg::Unload();
        throw;
    }
    frmMsg::Unload();
    return failed;
}

// The listed members' share of the file's members, and the share beyond
// which one pass in the file's order beats a search per member.
constexpr double kMost = 0.25;
double listedShare(dao::Database& db) {
    const double members = db.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toDouble();
    return members > 0 ? db.Scalar(QStringLiteral("SELECT count(*) FROM temp.listed")).toDouble() / members : 1;
}

// "NOT INDEXED" when the list holds most of the file: one pass in the file's
// order then beats a search per member.
QString passOverListed(dao::Database& db) { return listedShare(db) > kMost ? QStringLiteral("NOT INDEXED") : QString(); }

bool isPostalCode(const QString& column) {
    return column == QStringLiteral("우편번호1") || column == QStringLiteral("우편번호2");
}

// The member table's columns that an index holds.
QSet<QString> indexedColumns(dao::Database& db) {
    QSet<QString> out;
    if (const std::optional<dao::TableDef> t = db.GetTableDef(QStringLiteral("회원명부")))
        for (const dao::IndexDef& ix : t->indexes)
            for (const QString& f : ix.fields) out << f.toLower();
    return out;
}

// The columns' size checks off while it lives, for statements whose every
// value provably fits its column; back on at the end, whatever happens.
class SizeChecksOff {
public:
    explicit SizeChecksOff(dao::Database& db) : db_(db) { db_.Execute(QStringLiteral("PRAGMA ignore_check_constraints = ON")); }
    ~SizeChecksOff() {
        try {
            db_.Execute(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        } catch (const std::exception& e) {
            ErrLog(QStringLiteral("Top"), QStringLiteral("mnuNull_Click"), e);
        }
    }
    SizeChecksOff(const SizeChecksOff&) = delete;
    SizeChecksOff& operator=(const SizeChecksOff&) = delete;

private:
    dao::Database& db_;
};

// The empty-value clean-up of the listed members as statements over them;
// the same values the member-by-member run writes. Each value is the one
// there, '' or 0, or a four-letter postal code with a '0' before it (seven
// letters fit): none is longer than its column, and checking 42 sizes on
// every member took two fifths of the statement.
void clearNullsOfListed(dao::Database& db, const QVector<dao::FieldDef>& fields) {
    const bool fits = std::all_of(fields.begin(), fields.end(), [](const dao::FieldDef& f) {
        return !isPostalCode(f.name) || f.size <= 0 || f.size >= 5;
    });
    std::optional<SizeChecksOff> unchecked;
    if (fits) unchecked.emplace(db);
    // Setting an indexed column rewrites its index entry even when the value
    // stays, so those are set apart, only where Null.
    const QSet<QString> indexed = indexedColumns(db);
    QStringList sets, due, apart;
    for (int i = 0; i + 1 < fields.size(); ++i) {
        const QString c = dao::quoteName(fields[i].name);
        const QString empty = fields[i].isText() ? QStringLiteral("''") : QStringLiteral("0");
        const QString filled = QStringLiteral("coalesce(%1, %2)").arg(c, empty);
        if (indexed.contains(fields[i].name.toLower()) && !isPostalCode(fields[i].name)) {
            apart << QStringLiteral("UPDATE OR FAIL 회원명부 SET %1 = %2 WHERE %1 IS NULL AND rowid IN (SELECT row FROM temp.listed)")
                         .arg(c, empty);
            continue;
        }
        due << c + QStringLiteral(" IS NULL");
        if (isPostalCode(fields[i].name)) {
            const QString trimmed = QStringLiteral("trim(%1, ' ')").arg(filled);
            sets << QStringLiteral("%1 = CASE WHEN length(%2) = 4 THEN '0' || %2 ELSE %3 END").arg(c, trimmed, filled);
            due << QStringLiteral("length(%1) = 4").arg(trimmed);
        } else {
            sets << c + QStringLiteral(" = ") + filled;
        }
    }
    if (!sets.isEmpty())
        db.Execute(QStringLiteral("UPDATE OR FAIL 회원명부 %1 SET %2 WHERE rowid IN (SELECT row FROM temp.listed) AND (%3)")
                       .arg(passOverListed(db), sets.join(u','), due.join(QStringLiteral(" OR "))));
    for (const QString& statement : apart) db.Execute(statement);
}

// The sum of two amount columns, whole; a column that is no amount fails the member.
QString sumText(const QVariant& a, const QVariant& b) { return QString::number(addAmounts(amountOf(a), amountOf(b))); }

// The index of the unpaid dated rows as the file holds it, when it has the
// form the statements below can name.
std::optional<dao::IndexDef> unpaidDatesIndex(dao::Database& db) {
    if (const std::optional<dao::TableDef> dues = db.GetTableDef(QStringLiteral("금액")))
        for (const dao::IndexDef& ix : dues->indexes)
            if (ix.name == DatedDues::kUnpaidIndex && ix.where == DatedDues::unpaidRows()) return ix;
    return std::nullopt;
}

// Clears the dates of the listed members' unpaid dues rows. Any failure ends
// the job and rolls it all back, so a statement journal (OR ABORT) would be
// written for nothing.
void clearUnpaidDates(dao::Database& db) {
    const double share = listedShare(db);
    // For most of the file the record numbers come from their index in one
    // pass ("+" keeps the row number from being searched member by member),
    // which spares reading 43 columns of every member.
    const QString listed =
        QStringLiteral("회원번호 IN (SELECT codeman FROM 회원명부 WHERE %1rowid IN (SELECT row FROM temp.listed))")
            .arg(share > kMost ? QStringLiteral("+") : QString());
    const std::optional<dao::IndexDef> unpaid = unpaidDatesIndex(db);
    if (!unpaid) {
        db.Execute(QStringLiteral("UPDATE OR FAIL 금액 %1 SET 납입날짜 = '' WHERE 납입여부 = 0 AND 납입날짜 <> '' AND %2")
                       .arg(share > kMost ? QStringLiteral("NOT INDEXED") : QString(), listed));
        return;
    }
    // The rows are those of the unpaid rows' index, found through it.
    const QString where = DatedDues::unpaidRows() + QStringLiteral(" AND ") + listed;
    const QString through = QStringLiteral("INDEXED BY %1").arg(dao::quoteName(dao::indexName(QStringLiteral("금액"), unpaid->name)));
    // Taking an entry out of the index costs about what eight dues rows cost
    // to read when the index is made anew from the table: when the listed
    // members' share of the entries is beyond that, the index goes for the
    // statement and is made again after it. The entries are counted only
    // as far as that bound.
    const qint64 bound = qint64(db.Scalar(QStringLiteral("SELECT count(*) FROM 금액")).toDouble() / (8 * share)) + 1;
    const qint64 entries = db.Scalar(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM 금액 %1 WHERE %2 LIMIT ?)")
                                         .arg(through, DatedDues::unpaidRows()), {bound}).toLongLong();
    if (entries == 0) return;
    if (entries >= bound) {
        db.DropIndex(QStringLiteral("금액"), unpaid->name);
        db.Execute(QStringLiteral("UPDATE OR FAIL 금액 NOT INDEXED SET 납입날짜 = '' WHERE ") + where);
        db.CreateIndex(QStringLiteral("금액"), *unpaid);
        return;
    }
    db.Execute(QStringLiteral("UPDATE OR FAIL 금액 %1 SET 납입날짜 = '' WHERE %2").arg(through, where));
}

}  // namespace

int ClearNulls(dao::Database& db, dao::Recordset& list, bool& busy, bool customerTotals,
               const std::function<void()>& reopen) {
    WaitCursor wait;
    const auto member = [&](const QVector<dao::FieldDef>& fields, const QVariantList& row) {
        QVariantList after = row;
        const auto index = [&](const char* name) {
            for (int i = 0; i < fields.size(); ++i)
                if (fields[i].name == QString::fromUtf8(name)) return i;
            return -1;
        };
        for (int i = 0; i + 1 < fields.size(); ++i) {
            if (after[i].isNull()) after[i] = fields[i].isText() ? QVariant(QString()) : QVariant(0);
            if (!isPostalCode(fields[i].name)) continue;
            const QString t = Gm::Trim(after[i].toString());
            if (t.size() == 4) after[i] = u'0' + t;
        }
        if (customerTotals) {
            const auto at = [&](const char* n) { return after[index(n)]; };
            after[index("전화1")] = sumText(at("전화5"), at("전화3"));
            after[index("전화2")] = sumText(at("홈페이지"), at("전화4"));
        }
        writeMember(db, fields, row, after);
    };
    // The unpaid dates of the listed members in one statement: clearing a
    // date cannot fail for one member alone.
    const auto unpaidDates = [&] { clearUnpaidDates(db); };
    // The customer's totals are reckoned in the program, member by member.
    return walk(db, list, busy, "Null 데이타 제거중...", "mnuNull_Click", reopen, member, false, unpaidDates,
                customerTotals ? std::function<void(const QVector<dao::FieldDef>&)>{}
                               : [&](const QVector<dao::FieldDef>& fields) { clearNullsOfListed(db, fields); });
}

namespace {
// The provinces whose area code changed, by the address's first two letters.
constexpr std::pair<const char*, const char*> kProvinces[] = {
    {"경기", "031"}, {"강원", "033"}, {"충남", "041"}, {"충북", "043"},
    {"경남", "055"}, {"경북", "054"}, {"전남", "061"}, {"전북", "063"},
};
}  // namespace

QString provinceCode(const QString& address) {
    const QString head = address.left(2);
    for (const auto& [province, code] : kProvinces)
        if (address.size() >= 2 && head == QString::fromUtf8(province)) return QString::fromUtf8(code);
    return {};
}

QString upgradedNumber(const QString& number, const QString& code) {
    if (number.isEmpty() || (number[0] != u'0' && number[0] != u'(')) return number;
    qsizetype cut = -1;
    for (qsizetype i = 0; i < number.size(); ++i)
        if (number[i] == u'-' || number[i] == u')') {
            cut = i;
            break;
        }
    // No prefix to take away: the number stays as it is.
    if (cut < 0) return number;
    const QString prefix = number.left(cut);
    if (prefix.size() < 4) return number;
    // A personal 050x number carries no area code.
    if (prefix.startsWith(QLatin1String("050")) || prefix.startsWith(QLatin1String("(050"))) return number;
    return code + u'-' + number.mid(cut + 1);
}

namespace {

// provinceCode over an address column: Null where no code applies.
QString provinceCodeSql(const QString& address) {
    QString whens;
    for (const auto& [province, code] : kProvinces)
        whens += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QString::fromUtf8(province), QString::fromUtf8(code));
    return QStringLiteral("(CASE substr(%1, 1, 2)%2 END)").arg(address, whens);
}

// upgradedNumber over a number column and a code expression: when the
// number changes (it always does when it is upgraded), and what it becomes.
std::pair<QString, QString> upgradedNumberSql(const QString& number, const QString& code) {
    const QString dash = QStringLiteral("instr(%1, '-')").arg(number), paren = QStringLiteral("instr(%1, ')')").arg(number);
    const QString cut = QStringLiteral("(CASE WHEN %1 = 0 THEN %2 WHEN %2 = 0 THEN %1 ELSE min(%1, %2) END)").arg(dash, paren);
    const QString when = QStringLiteral("(substr(%1, 1, 1) IN ('0', '(') AND %3 >= 5 AND substr(%1, 1, 3) <> '050' "
                                        "AND substr(%1, 1, 4) <> '(050' AND %2 IS NOT NULL)")
                             .arg(number, code, cut);
    return {when, QStringLiteral("(CASE WHEN %1 THEN %2 || '-' || substr(%3, %4 + 1) ELSE %3 END)").arg(when, code, number, cut)};
}

// The area-code upgrade of the listed members as one statement; the same
// values the member-by-member run writes.
void upgradeListed(dao::Database& db, const QVector<dao::FieldDef>& fields) {
    const auto has = [&](const char* name) {
        for (int i = 0; i + 1 < fields.size(); ++i)
            if (fields[i].name == QString::fromUtf8(name)) return true;
        return false;
    };
    QStringList sets, due;
    const auto upgrade = [&](const char* address, std::initializer_list<const char*> numbers) {
        if (!has(address)) return;
        const QString code = provinceCodeSql(dao::quoteName(QString::fromUtf8(address)));
        QStringList changes;
        for (const char* n : numbers) {
            if (!has(n)) continue;
            const QString c = dao::quoteName(QString::fromUtf8(n));
            const auto [when, upgraded] = upgradedNumberSql(c, code);
            sets << QStringLiteral("%1 = %2").arg(c, upgraded);
            changes << when;
        }
        // Only an address with a code is worth looking at the numbers for.
        if (!changes.isEmpty())
            due << QStringLiteral("(%1 IS NOT NULL AND (%2))").arg(code, changes.join(QStringLiteral(" OR ")));
    };
    upgrade("주소11", {"전화1", "전화3"});
    upgrade("주소21", {"전화2"});
    if (sets.isEmpty()) return;
    db.Execute(QStringLiteral("UPDATE OR FAIL 회원명부 %1 SET %2 WHERE rowid IN (SELECT row FROM temp.listed) AND (%3)")
                   .arg(passOverListed(db), sets.join(u','), due.join(QStringLiteral(" OR "))));
}

}  // namespace

int UpgradeAreaCodes(dao::Database& db, dao::Recordset& list, bool& busy, const std::function<void()>& refresh) {
    return walk(db, list, busy, "DDD 번호 변환 중....", "mnuTelChange_Click", refresh,
                [&](const QVector<dao::FieldDef>& fields, const QVariantList& row) {
                    QVariantList after = row;
                    const auto index = [&](const char* name) {
                        for (int i = 0; i < fields.size(); ++i)
                            if (fields[i].name == QString::fromUtf8(name)) return i;
                        return -1;
                    };
                    const auto upgrade = [&](const char* address, std::initializer_list<const char*> numbers) {
                        const QVariant a = row.value(index(address));
                        if (a.isNull() || a.toString().isEmpty()) return;
                        const QString code = provinceCode(a.toString());
                        if (code.isEmpty()) return;
                        for (const char* n : numbers) {
                            const int c = index(n);
                            if (c >= 0 && !after[c].isNull()) after[c] = upgradedNumber(after[c].toString(), code);
                        }
                    };
                    upgrade("주소11", {"전화1", "전화3"});
                    upgrade("주소21", {"전화2"});
                    writeMember(db, fields, row, after);
                }, true, {}, [&](const QVector<dao::FieldDef>& fields) { upgradeListed(db, fields); });
}

QString postalKey(const QString& code) {
    const auto digits = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (code.size() == 6 && digits(code)) return code.left(3) + u'-' + code.right(3);
    if (code.size() == 7 && code[3] == u'-' && digits(code.left(3)) && digits(code.right(3))) return code;
    // Any other form (a five-digit code among them) would find another area's row.
    return {};
}

int FillAddresses(dao::Database& db, dao::Recordset& list, bool& busy, const QString& registerPath,
                  const std::function<void()>& reopen) {
    WaitCursor wait;
    if (list.RecordCount() == 0) return 0;
    // The register by key, the first row of each key in index order.
    QHash<QString, QString> addresses;
    {
        dao::Database zip = dao::Database::Open(registerPath);
        dao::Recordset rs = zip.OpenRecordset(QStringLiteral("SELECT * FROM addr ORDER BY zipcode, rowid"),
                                              dao::RecordsetType::Snapshot);
        if (rs.FieldCount() < 4) dao::raise(dao::err::NoSuchItem, QStringLiteral("addr"));
        for (; !rs.isEOF(); rs.MoveNext()) {
            const QString key = rs.Value(0).toString();
            if (addresses.contains(key)) continue;
            addresses.insert(key, rs.Value(1).toString() + u' ' + rs.Value(2).toString() + u' ' + rs.Value(3).toString());
        }
    }
    return walk(db, list, busy, "주소자동입력중 제거중...", "mnuNewJuso_Click", reopen,
                [&](const QVector<dao::FieldDef>& fields, const QVariantList& row) {
                    QVariantList after = row;
                    for (const auto& [line, code] : {std::pair{3, 5}, std::pair{6, 8}}) {
                        if (line >= fields.size() || code >= fields.size()) continue;
                        const QVariant l = row[line], c = row[code];
                        if (l.isNull() || !l.toString().isEmpty() || c.isNull() || c.toString().isEmpty()) continue;
                        const auto found = addresses.constFind(postalKey(c.toString()));
                        if (found != addresses.constEnd()) after[line] = *found;
                    }
                    writeMember(db, fields, row, after);
                });
}

int TrimFields(dao::Database& db, dao::Recordset& list, bool& busy, const std::function<void()>& reopen) {
    return walk(db, list, busy, "전체 필드 스페이스 제거중...", "mnuSpace_Click", reopen,
                [&](const QVector<dao::FieldDef>& fields, const QVariantList& row) {
                    QVariantList after = row;
                    for (int i = 0; i < 20 && i + 1 < fields.size(); ++i)
                        if (!after[i].isNull()) after[i] = Gm::Trim(after[i].toString());
                    writeMember(db, fields, row, after);
                }, false, {}, [&](const QVector<dao::FieldDef>& fields) {
                    QStringList sets, due;
                    for (int i = 0; i < 20 && i + 1 < fields.size(); ++i) {
                        const QString c = dao::quoteName(fields[i].name);
                        sets << QStringLiteral("%1 = trim(%1, ' ')").arg(c);
                        due << QStringLiteral("%1 <> trim(%1, ' ')").arg(c);
                    }
                    if (sets.isEmpty()) return;
                    db.Execute(QStringLiteral("UPDATE OR FAIL 회원명부 %1 SET %2 WHERE rowid IN (SELECT row FROM temp.listed) AND (%3)")
                                   .arg(passOverListed(db), sets.join(u','), due.join(QStringLiteral(" OR "))));
                });
}

}  // namespace Maintenance
