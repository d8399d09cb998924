#include "transfer/MemberFileMerge.h"

#include "platform/Handoff.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/BulkResult.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/FileDialogs.h"
#include "shared/FindState.h"
#include "shared/Gm.h"
#include "shell/frmMyFile.h"
#include "transfer/ImportCommand.h"
#include "transfer/ImportHost.h"
#include "transfer/MergeRules.h"
#include "transfer/MergeRun.h"
#include "transfer/frmAddOk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace MemberFileMerge {

const std::array<Version, 12>& versions() {
    static const std::array<Version, 12> v{{
        {61, "mnuGetSame", "같은버젼", "같은버젼"},
        {60, "GetHw60", "6.0~", "회원관리6.0 이상"},
        {49, "GetHw49", "v4.9~5.9", "v4.9~5.9"},
        {47, "GetHw47", "v4.7~4.8", "v4.7~4.8"},
        {44, "getHw44", "v4.4~4.6", "v4.4~4.6"},
        {43, "getHw43e", "v4.3e", "v4.3e"},
        {40, "getHw40", "v4.0~4.3", "v4.0~4.3"},
        {35, "GetHw35", "v3.5", "v3.5"},
        {30, "GetHw30", "v3.0", "v3.0"},
        {25, "GetHw25", "v2.5", "v2.5"},
        {20, "GetHw20", "v2.0", "v2.0"},
        {15, "getHw15", "v1.5", "v1.5"},
    }};
    return v;
}

bool badName(const QString& path) {
    const QString lower = path.toLower();
    return lower == QLatin1String("*.mdb") || !lower.endsWith(QLatin1String(".mdb"));
}

bool checkStructure(ImportHost& host, const QString& path) {
    if (tables::kindOf(path) != tables::Kind::Jet) return host.chkDb(path);
    try {
        const auto file = tables::open(path);
        QVector<tables::Column> cols = file->columns(QStringLiteral("회원명부"));
        cols.removeIf([](const tables::Column& c) { return c.name == u"금액유무"; });
        return !cols.isEmpty() && cols.size() == host.memberColumnCount() && cols.last().type == tables::ColumnType::Long;
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("ChkDb"), e);
        ui::info(errInfoOf(e).description, gAppTitle);
        return false;
    }
}

namespace {

// A column the version's map names is not in the source: the whole run ends.
struct MissingColumn : AppError {
    explicit MissingColumn(const QString& name) : AppError(dao::err::NoSuchItem, dao::errorText(dao::err::NoSuchItem, name)) {}
};

// The source's columns by lower-case name; each name the merge asks for is
// looked up once, not once a row.
struct SourceColumns {
    QHash<QString, int> byName;
    mutable QHash<const char*, int> asked;
    int index(const char* name) const {
        auto at = asked.constFind(name);
        if (at == asked.constEnd()) at = asked.insert(name, byName.value(QString::fromUtf8(name).toLower(), -1));
        return *at;
    }
};

// One source row with its columns by name.
struct SourceRow {
    const SourceColumns* cols;
    const tables::Row* row;
    bool lenient;  // a missing column reads as "" (version 1.5)

    int index(const char* name) const { return cols->index(name); }
    bool has(const char* name) const { return index(name) >= 0; }
    QVariant operator[](const char* name) const {
        const int i = index(name);
        if (i < 0) {
            if (lenient) return QString();
            throw MissingColumn(QString::fromUtf8(name));
        }
        return row->value(i);
    }
    QVariant at(int i) const { return row->value(i); }
};

class Target {
public:
    explicit Target(dao::Database& db) : fields_(MergeRun::memberFields(db)) {}
    const QVector<dao::FieldDef>& fields() const { return fields_; }
    int col(const QString& name) const {
        for (int i = 0; i < fields_.size(); ++i)
            if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    QVector<QVariant> blank() const {
        QVector<QVariant> r(fields_.size(), QString());
        r[codeman()] = QVariant();
        return r;
    }
    int codeman() const { return fields_.size() - 1; }
    int col(const char* name) const {
        auto at = asked_.constFind(name);
        if (at == asked_.constEnd()) at = asked_.insert(name, col(QString::fromUtf8(name)));
        return *at;
    }
    void set(QVector<QVariant>& r, const char* name, const QVariant& v) const {
        const int c = col(name);
        if (c >= 0) r[c] = v;
    }

private:
    mutable QHash<const char*, int> asked_;  // names asked for by the merge, found once
    QVector<dao::FieldDef> fields_;
};

// A text the shared helpers take: Null counts as "".
QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The older versions' date in its dotted form when it is a date; any other
// text is kept as it came, and noted.
QVariant pointedDate(const QVariant& setDate, QString* notADate) {
    const QString typed = textOf(setDate);
    const QString dotted = Gm::PointDate(typed);
    if (Gm::Trim(typed).isEmpty() || MergeRules::readerDate(dotted).isValid()) return dotted;
    if (notADate) *notADate = typed;
    return typed;
}

void personRow(const Target& t, QVector<QVariant>& r, const SourceRow& s, int code, bool companyShown,
               QString* notADate) {
    const bool v15 = code == 15;
    const int map = v15 ? 20 : code;  // 1.5 takes the 2.0 map for the columns it holds
    const auto date = [&] { return map <= 35 ? pointedDate(s["setDate"], notADate) : s["setDate"]; };
    t.set(r, "일자", date());
    t.set(r, "성명", s["name"]);
    if (map >= 40) t.set(r, "직책", s["Position"]);
    if (map >= 30) t.set(r, "회사명", Gm::LeftH(textOf(s["company"]), 25));
    t.set(r, "전화1", s["telcompany"]);
    t.set(r, "전화2", s["telhome"]);
    t.set(r, "전화3", s["fax"]);
    if (map >= 30) t.set(r, "전화4", s["teletc"]);
    if (map == 20) {
        const QVariant beeper = s["beepper"];
        const QString head = textOf(beeper).left(3);
        t.set(r, head == u"015" || head == u"012" ? "홈페이지" : "전화5", beeper);
    } else {
        t.set(r, "전화5", s["HANDPHONE"]);
        t.set(r, "홈페이지", s["beepper"]);
        t.set(r, "이메일", s["email"]);
        t.set(r, "그룹", s["Group"]);
    }
    t.set(r, "비고1", s["ID"]);
    t.set(r, "비고2", s["etc"]);
    if (map == 44) {
        // Names are remembered by where they stand: literals only.
        static const char* const notes[] = {"참고1", "참고2", "참고3", "참고4",  "참고5",  "참고6",  "참고7",
                                            "참고8", "참고9", "참고10", "참고11", "참고12", "참고13", "참고14"};
        static const char* const items[] = {"item1", "item2", "item3",  "item4",  "item5",  "item6",  "item7",
                                            "item8", "item9", "item10", "item11", "item12", "item13", "item14"};
        for (int i = 0; i < 14; ++i) t.set(r, notes[i], s[items[i]]);
    }
    t.set(r, "입력일시", map == 44 ? s["DateTime"] : date());
    t.set(r, "인쇄추가", map >= 40 ? s["addprn"] : QVariant(QStringLiteral("1")));
    // The company address group, the home one, and their source columns.
    static const char* const company[] = {"주소11", "주소12", "우편번호1"};
    static const char* const home[] = {"주소21", "주소22", "우편번호2"};
    static const char* const single[] = {"Address1", "Address2", "zipcode"};
    static const char* const companyOf43[] = {"Address1c", "Address2c", "zipcodec"};
    for (int i = 0; i < 3; ++i) {
        if (map == 43) {
            t.set(r, company[i], s[companyOf43[i]]);
            t.set(r, home[i], s[single[i]]);
        } else {
            t.set(r, companyShown ? company[i] : home[i], s[single[i]]);
        }
    }
    const bool delivered = map == 43 ? textOf(s["whereprn"]) == u"0" : !companyShown;
    t.set(r, "배달장소", delivered ? QStringLiteral("1") : QStringLiteral("0"));
    t.set(r, "가입년월일", QString());
    t.set(r, "분기구분", QStringLiteral("0"));
    t.set(r, "메모1", QString());
    t.set(r, "메모2", QString());
}

// Codes 47, 49, 60, 61: where each target column comes from, found once:
// columns 0..33 by position (16 and 17 exchanged for 49), the named columns
// by name (-1: the source lacks it, the column stays "").
struct MemberMap {
    QVector<int> from;
    int delivery = -1;  // the source's 배달장소
};

MemberMap memberMap(const Target& t, const QHash<QString, int>& byName, int sourceColumns, int code) {
    MemberMap m;
    const QVector<dao::FieldDef>& f = t.fields();
    m.from.fill(-1, f.size());
    for (int i = 0; i < 34 && i < f.size(); ++i) {
        const int from = code == 49 && (i == 16 || i == 17) ? 33 - i : i;
        if (from < sourceColumns) m.from[i] = from;
    }
    for (int i = 34; i < f.size() - 1; ++i) {
        const QString& name = f[i].name;
        if (code == 47 && name != u"입력일시" && name != u"인쇄추가" && name != u"배달장소") continue;
        m.from[i] = byName.value(name.toLower(), -1);
    }
    m.delivery = byName.value(QStringLiteral("배달장소"), -1);
    return m;
}

void memberRow(const Target& t, QVector<QVariant>& r, const tables::Row& row, const MemberMap& m, int code) {
    for (int i = 0; i < m.from.size() - 1; ++i)
        if (m.from[i] >= 0) r[i] = row.value(m.from[i]);
    if (code == 47) {
        t.set(r, "가입년월일", QString());
        t.set(r, "분기구분", QStringLiteral("0"));
        t.set(r, "메모1", QString());
        t.set(r, "메모2", QString());
    } else if (m.delivery >= 0 && row.value(m.delivery).isNull()) {
        t.set(r, "배달장소", QStringLiteral("0"));
    }
}

// A row kept packed until it is merged, back as values: each one text or
// Null, whatever the reader gave.
void unpack(const QByteArray& packed, tables::Row& row) {
    if (!tables::unpackRow(packed, row)) dao::raise(dao::err::Other, QStringLiteral("a kept row does not read back"));
    for (QVariant& v : row)
        if (!v.isNull() && v.typeId() != QMetaType::QString) v = v.toString();
}

// What the same-person test needs of a target row (성명, 회사명, 전화1, 전화5
// and 참고14), held small: one for every member of the file.
struct Person {
    QString packed;  // the four texts, each after its length
    QString code;
    quint8 nulls = 0;  // bit i: text i is Null
    bool codeNull = true;
    bool filled = false;  // 성명 and 회사명 not empty
    qint64 row = 0;       // the target's row: written by it, another member may share the number

    Person() = default;
    Person(const QVariant& name, const QVariant& company, const QVariant& tel1, const QVariant& tel5, const QVariant& c)
        : code(c.toString()), codeNull(c.isNull()) {
        const QVariant* four[] = {&name, &company, &tel1, &tel5};
        QString texts[4];
        qsizetype size = 0;
        for (int i = 0; i < 4; ++i) {
            texts[i] = four[i]->toString();
            size += 2 + texts[i].size();
        }
        packed.reserve(size);
        for (int i = 0; i < 4; ++i) {
            const QString& t = texts[i];
            if (four[i]->isNull()) nulls |= quint8(1 << i);
            packed += QChar(char16_t(t.size() >> 16));
            packed += QChar(char16_t(t.size() & 0xFFFF));
            packed += t;
        }
        filled = !field(0).isEmpty() && !field(1).isEmpty();
    }
    QStringView field(int i) const {
        qsizetype at = 0;
        for (;; --i) {
            const qsizetype n = qsizetype(packed[at].unicode()) << 16 | packed[at + 1].unicode();
            if (i == 0) return QStringView(packed).mid(at + 2, n);
            at += 2 + n;
        }
    }
    // Text i equal to v, neither Null.
    bool same(int i, const QVariant& v) const { return !(nulls & (1 << i)) && !v.isNull() && field(i) == v.toString(); }
};
Person personOf(const Target& t, const QVector<QVariant>& r) {
    const auto v = [&](const char* n) { return r.value(t.col(n)); };
    return {v("성명"), v("회사명"), v("전화1"), v("전화5"), v("참고14")};
}

}  // namespace

Outcome merge(ImportHost& host, dao::Database& db, tables::TableFile& source, int code) {
    const bool person = code <= 44;
    const QString table = person ? QStringLiteral("jusolist") : QStringLiteral("회원명부");
    const QVector<tables::Column> cols = source.columns(table);
    // The source is read in name order.
    int nameCol = -1;
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].name.compare(person ? QStringLiteral("name") : QStringLiteral("성명"), Qt::CaseInsensitive) == 0) nameCol = i;
    if (nameCol < 0) dao::raise(dao::err::NoSuchItem, person ? QStringLiteral("name") : QStringLiteral("성명"));
    struct Entry {
        bool noName;
        QString name;  // case-folded once: the order of a case-blind compare
        QByteArray row;
        int sourceRow;  // its place in the source, which the log names
    };
    QVector<Entry> rows;
    source.readPackedRows(table, [&](QByteArrayView r) {
        const QVariant name = tables::packedValue(r, nameCol);
        rows.push_back({name.isNull(), name.isNull() ? QString() : name.toString().toCaseFolded(), r.toByteArray(),
                        int(rows.size()) + 1});
        return true;
    });
    std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) {
        if (a.noName || b.noName) return a.noName && !b.noName;
        return a.name < b.name;
    });

    SourceColumns byName;
    for (int i = cols.size() - 1; i >= 0; --i) byName.byName[cols[i].name.toLower()] = i;
    Outcome out;
    out.read = rows.size();
    if (rows.isEmpty()) return out;
    const Target t(db);
    QStringList names, marks, sets;
    for (const dao::FieldDef& f : t.fields()) {
        names << dao::quoteName(f.name);
        marks << QStringLiteral("?");
    }
    for (int i = 0; i < t.fields().size() - 1; ++i) sets << dao::quoteName(t.fields()[i].name) + QStringLiteral(" = ?");
    const QString insert = QStringLiteral("INSERT INTO 회원명부 (%1) VALUES (%2)").arg(names.join(u','), marks.join(u','));
    const QString update = QStringLiteral("UPDATE 회원명부 SET %1 WHERE rowid = ?").arg(sets.join(u','));
    const bool companyShown = host.companyAddressShown();
    const MemberMap map = person ? MemberMap{} : memberMap(t, byName.byName, cols.size(), code);

    dao::Transaction all(db);
    qint64 codeman = host.nextCodeman(db);
    // The target's persons by record number, read once and kept up to date
    // with the rows this run writes: what a seek per row would find, the
    // first row of a number.
    QHash<qint64, Person> people;
    if (code >= 60) {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT codeman, 성명, 회사명, 전화1, 전화5, 참고14, rowid FROM 회원명부 ORDER BY rowid"),
            dao::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.MoveNext()) {
            const qint64 c = rs.Value(0).toLongLong();
            if (people.contains(c)) continue;
            Person& p = people[c] = Person(rs.Value(1), rs.Value(2), rs.Value(3), rs.Value(4), rs.Value(5));
            p.row = rs.Value(6).toLongLong();
        }
    }
    // New rows go in many to a statement: a statement a row cost more than
    // the rows. Each row's number and person are taken at once, as though it
    // were written; a row that updates or keeps a found person first writes
    // what waits, so every write lands in the order of the rows. Rows of one
    // statement take consecutive rowids after the largest (when it leaves
    // room). When a statement fails, the file, the numbers and the persons go
    // back to where its rows began, and those rows run again one by one, each
    // failure logged and counted by itself.
    //
    // A full batch is written on a thread of its own while the next rows are
    // made here: the two take about as long each. Only that thread touches
    // the file until its batch is known to have landed (or failed), which is
    // waited for before anything else is written or read back.
    if (code >= 60) people.reserve(people.size() + rows.size());
    struct Waiting {
        QVariantList values;
        qint64 number;
    };
    struct Undo {
        qint64 number;
        std::optional<Person> before;
    };
    // Rows as the engine takes them: statements with their values.
    struct Statement {
        QString sql;
        QVariantList values;
        int rows;
    };
    struct Batch {
        QVector<Statement> statements;
        QVector<qint64> numbers;
    };
    struct Written {
        QVector<qint64> numbers;
        QVector<qint64> rowids;  // of each row, in order
        bool ok = true;
        // What the rows took, let go by the thread that made them: memory
        // freed by another thread costs both threads a lock on each piece.
        QVector<Waiting> spentRows;
        Batch spent;
    };
    QVector<Waiting> waiting;
    QVector<Undo> undo;
    const bool roomForRowids =
        db.Scalar(QStringLiteral("SELECT ifnull(max(rowid), 0) FROM 회원명부")).toLongLong() < (qint64(1) << 62);
    const QString moreRows = QStringLiteral(",(") + marks.join(u',') + u')';
    MergeRun::BatchLayouts layouts(names, {});
    const auto batchOf = [&](QVector<Waiting>& rs) {
        Batch b;
        b.numbers.reserve(rs.size());
        for (const Waiting& w : rs) b.numbers << w.number;
        for (qsizetype at = 0; at < rs.size();) {
            int count = MergeRun::kBatchRows;
            while (count > rs.size() - at) count /= 2;
            if (count == MergeRun::kBatchRows) {
                QVariantList values;
                const QString& sql =
                    layouts.pack([&](int r, int c) -> QVariant& { return rs[at + r].values[c]; }, values).sql;
                b.statements.push_back({sql, std::move(values), count});
            } else {
                QVariantList all;
                all.reserve(count * rs[at].values.size());
                for (int k = 0; k < count; ++k) all += std::move(rs[at + k].values);
                b.statements.push_back({insert + moreRows.repeated(count - 1), std::move(all), count});
            }
            at += count;
        }
        return b;
    };
    // Writes a batch in one savepoint; on either thread, never both at once.
    const auto write = [&db](const Batch& b) {
        Written w;
        w.numbers = b.numbers;
        w.rowids.reserve(b.numbers.size());
        try {
            dao::Transaction some(db);
            for (const Statement& st : b.statements) {
                db.Execute(st.sql, st.values);
                const qint64 last = db.LastInsertRowId();
                for (int k = 0; k < st.rows; ++k) w.rowids << last - (st.rows - 1 - k);
            }
            some.commit();
        } catch (const std::exception&) {
            w.ok = false;
        }
        return w;
    };
    qsizetype first = 0;     // the first row of those not known to be written
    qsizetype oneByOne = 0;  // rows before this one are written one by one
    Outcome outAtFirst = out;
    qint64 codemanAtFirst = codeman;
    // The batch handed to the writing thread, and what held where it ends.
    bool writing = false;
    qsizetype writingEnd = 0;
    qsizetype undoAtEnd = 0;
    Outcome outAtEnd;
    qint64 codemanAtEnd = 0;
    Handoff<QVector<Waiting>> toWrite(1);
    Handoff<Written> written(1);
    // Started with the first full batch: a run whose rows find persons as
    // often as not writes them one by one, and needs no thread.
    std::optional<HandoffJob> writer;
    const auto startWriter = [&] {
        writer.emplace([&] {
            QVector<Waiting> rs;
            while (toWrite.pop(rs)) {
                Batch b = batchOf(rs);
                Written w = write(b);
                w.spentRows = std::move(rs);
                w.spent = std::move(b);
                if (!written.push(std::move(w))) return;
            }
        }, [&] {
            toWrite.stop();
            written.stop();
        });
    };
    const auto pending = [&] { return !waiting.isEmpty() || writing; };
    const auto forget = [&](qsizetype upTo) {
        for (qsizetype k = first; k < upTo; ++k) {
            rows[k].row = QByteArray();
            rows[k].name = QString();
        }
        first = upTo;
    };
    const auto settled = [&](qsizetype upTo) {
        waiting.clear();
        undo.clear();
        forget(upTo);
        outAtFirst = out;
        codemanAtFirst = codeman;
    };
    const auto landed = [&](const Written& w) {
        if (code >= 60)
            for (qsizetype k = 0; k < w.numbers.size(); ++k) people[w.numbers[k]].row = w.rowids[k];
    };
    // The file, the numbers and the persons back to `first`; the rows from
    // there up to upTo run again one by one.
    const auto goBack = [&](qsizetype upTo) {
        for (auto u = undo.crbegin(); u != undo.crend(); ++u) {
            if (u->before) people[u->number] = *u->before;
            else people.remove(u->number);
        }
        waiting.clear();
        undo.clear();
        out = outAtFirst;
        codeman = codemanAtFirst;
        oneByOne = upTo;
        return false;
    };
    // The batch being written landed; false when it failed.
    const auto waitForWriting = [&] {
        if (!writing) return true;
        writing = false;
        Written w;
        if (!written.pop(w)) {
            writer->finish();  // passes on what ended the thread
            throw std::logic_error("the writing thread ended early");
        }
        if (!w.ok) return false;
        landed(w);
        undo.remove(0, undoAtEnd);
        forget(writingEnd);
        outAtFirst = outAtEnd;
        codemanAtFirst = codemanAtEnd;
        return true;
    };
    // Writes every row waiting, those before row upTo; false when that failed
    // and the run is to go back to `first`.
    const auto flush = [&](qsizetype upTo) {
        if (!waitForWriting()) return goBack(upTo);
        if (!waiting.isEmpty()) {
            const Written w = write(batchOf(waiting));
            if (!w.ok) return goBack(upTo);
            landed(w);
        }
        settled(upTo);
        return true;
    };
    // Hands the rows waiting to the writing thread, once the batch before
    // them has landed.
    const auto handOver = [&](qsizetype upTo) {
        if (!waitForWriting()) return goBack(upTo);
        writingEnd = upTo;
        undoAtEnd = undo.size();
        outAtEnd = out;
        codemanAtEnd = codeman;
        if (!writer) startWriter();
        toWrite.push(std::move(waiting));
        waiting.clear();
        writing = true;
        return true;
    };
    tables::Row row;  // the row at hand, its room kept from row to row
    QMap<int, QString> notDates;  // by source row: a row run again is noted once
    for (qsizetype at = 0;;) {
        if (at == rows.size()) {
            if (!pending() || flush(at)) break;
            at = first;
            continue;
        }
        const bool batched = roomForRowids && at >= oneByOne;
        unpack(rows[at].row, row);
        const SourceRow s{&byName, &row, code == 15};
        bool back = false;  // the rows waiting failed: the run goes back
        try {
            QVector<QVariant> r = t.blank();
            std::optional<qint64> found;
            qint64 foundRow = 0;
            bool keep = false;
            if (code >= 60) {
                const QVariant number = s["codeman"];
                const auto hit = number.isNull() ? people.constEnd() : people.constFind(number.toLongLong());
                if (hit != people.constEnd()) {
                    const Person& p = *hit;
                    const bool same = p.same(0, s["성명"]) && p.same(1, s["회사명"]) && p.same(2, s["전화1"]) &&
                                      p.same(3, s["전화5"]) && p.filled;
                    if (same) {
                        found = hit.key();
                        const QVariant theirs = s.has("참고14") ? s["참고14"] : QVariant();
                        keep = !p.codeNull && !theirs.isNull() && p.code > theirs.toString();
                        // The found row's rowid may be one still waiting.
                        back = pending() && !flush(at);
                        if (!back) {
                            ++out.same;
                            foundRow = people.value(*found).row;
                        }
                    }
                }
            }
            if (back) {
            } else if (keep) {
                if (s.has("배달장소") && s["배달장소"].isNull())
                    db.Execute(QStringLiteral("UPDATE 회원명부 SET 배달장소 = '0' WHERE rowid = ?"), {foundRow});
            } else {
                QString notADate;
                if (person) personRow(t, r, s, code, companyShown, &notADate);
                if (!notADate.isEmpty()) notDates.insert(rows[at].sourceRow, notADate);
                else memberRow(t, r, row, map, code);
                if (found) {
                    QVariantList values(r.begin(), r.end() - 1);
                    values << foundRow;
                    db.Execute(update, values);
                } else {
                    r[t.codeman()] = codeman;
                    if (batched) {
                        waiting.push_back({r, codeman});
                    } else {
                        db.Execute(insert, r);
                        if (code >= 60) foundRow = db.LastInsertRowId();
                    }
                }
            }
            if (code >= 60 && !keep && !back) {
                const qint64 number = found ? *found : codeman;
                // One look-up for what was there and for the new person.
                auto held = people.find(number);
                if (pending()) undo.push_back({number, held == people.end() ? std::nullopt : std::optional<Person>(*held)});
                if (held == people.end()) held = people.emplace(number, personOf(t, r));
                else *held = personOf(t, r);
                held->row = foundRow;
            }
            if (!keep && !found && !back) ++codeman;
        } catch (const MissingColumn&) {
            throw;
        } catch (const std::exception& e) {
            // Logged once: the rows waiting before it are written first, or
            // the run goes back and meets this row again one by one.
            back = pending() && !flush(at);
            if (!back) {
                ErrLog(QStringLiteral("Top"), QStringLiteral("GetData"), MergeRun::rowFailure(rows[at].sourceRow, e));
                ++out.failed;
            }
        }
        if (back) {
            at = first;
            continue;
        }
        ++at;
        if (!pending()) settled(at);
        else if (waiting.size() >= 4 * MergeRun::kBatchRows && !handOver(at)) at = first;
    }
    toWrite.close();
    if (writer) writer->finish();
    all.commit();
    // Kept as they came; the log says which ones to look at.
    std::vector<ErrInfo> notes;
    for (auto it = notDates.cbegin(); it != notDates.cend(); ++it) notes.push_back(MergeRun::notADate(it.key(), it.value()));
    if (!notes.empty()) ErrLog(QStringLiteral("Top"), QStringLiteral("GetData"), notes);
    return out;
}

void GetData(ImportHost& host, int code, const QString& label) {
    gFindFrom.clear();
    clsFileShowSavePrivate dialog;
    dialog.DialogTitle(QStringLiteral("데이타결합(") + label + u')');
    dialog.filter(QStringLiteral("(*.mdb)|*.mdb"));
    dialog.InitialDir(QDir::homePath());
    dialog.FileName(QString());
    dialog.hwndParent(host.window());
    if (!dialog.FileShowSave(true) || dialog.FileName().isEmpty()) return;
    const QString path = dialog.FileName();
    const QString title = dialog.FileTitle();
    gFileName = path;
    if (code >= 60 && !checkStructure(host, path)) {
        ui::message(gAppTitle + QStringLiteral(" 데이타가 아닙니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    if (badName(path)) {
        ui::message(QStringLiteral("잘못 선택하셨습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    if (host.isOpenDatabase(path)) {
        ui::message(QStringLiteral("현재 열려있는 화일입니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    const QString offered =
        MergeRules::newFileName(gDbPath, title, [&](const QString& p) { return host.existsAnyCase(p); });
    const QString answer = frmAddOk::ask(offered, title, gDbName, host.window());
    if (answer.isEmpty()) return;
    std::optional<Import::WorkingCopy> copy;
    try {
        std::optional<dao::Database> own;
        dao::Database* target = &host.memberDb();
        if (answer == u"1") {
            const QString file = QDir(gDbPath).filePath(offered);
            if (!host.existsAnyCase(file)) host.copyTemplate(file);
            own = host.openMemberFile(file);
            target = &*own;
        }
        copy.emplace(path);
        gFileName = copy->path();
        Outcome out;
        {
            const auto source = tables::open(copy->path());
            out = merge(host, *target, *source, code);
        }
        own.reset();
        if (out.read > 0 && target == &host.memberDb()) host.refreshList();
        ui::message(withFailureLine(QStringLiteral("%1건의 데이타를 성공적으로 결합하였습니다").arg(out.read - out.failed),
                                    out.failed),
                    ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        if (out.same > 0)
            ui::message(QStringLiteral("%1개의 동명 데이타를 \r\n최근 자료로 업데이트 하였습니다").arg(out.same),
                        ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("GetData"), e);
        ui::message(QStringLiteral("데이타 결합이 성공적으로 되지 않았습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    if (!offered.isEmpty()) host.openFileCommand();
}

}  // namespace MemberFileMerge
