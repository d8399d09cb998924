#include "dues/GiroOcr.h"

#include "shared/BulkResult.h"
#include "dues/GiroOcrFile.h"
#include "platform/AppError.h"
#include "platform/dao/Dao.h"
#include "platform/text/Cp949.h"
#include "shared/ErrLog.h"
#include "shared/SettingsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace GiroOcr {
namespace {

using GiroOcrFile::field;
using GiroOcrFile::number;

// The accounts and organisations that read their files their own way.
const QStringList kHeaderDateAccounts = {QStringLiteral("rc5069317"), QStringLiteral("pwn8130")};
const QStringList kFormattedCodeAccounts = {QStringLiteral("pwn8130")};
const QStringList kOldestFirstAccounts = {QStringLiteral("lomu")};
const QString kOtherLayoutOrganisation = QStringLiteral("청솔유통");

void logError(const char* procedure, const std::exception& e) {
    ErrLog(QStringLiteral("Top"), QString::fromUtf8(procedure), e);
}

// One data record as the booking uses it.
struct Payment {
    qint64 customer = 0;    // the number kept in the not-found list and matched
    QString maskedCode;     // formatted-code accounts: the code as the member file writes it
    int year = 0;
    int month = 0;          // 0-based; -1 for "00"
    qint64 amount = 0;
    QString date;           // "yyyy.MM.dd"; "" when the record's is no date
    QByteArray typedDate;   // as the record has it
    int record = 0;         // its place among the file's records
    qint64 number5264 = 0;  // printed in the report line and the completion list
    qint64 number6570 = 0;
};

// The number written with the mask "00-00000-000": padded to ten digits,
// digits beyond ten stay in front of the first group.
QString masked(qint64 n) {
    QString d = QString::number(n).rightJustified(10, u'0');
    const qsizetype lead = d.size() - 8;
    return d.left(lead) + u'-' + d.mid(lead, 5) + u'-' + d.right(3);
}

QVector<Payment> payments(const GiroOcrFile::File& file, const Rules& rules) {
    QVector<Payment> out;
    out.reserve(file.dataCount());
    const QString headerDate = file.headerDate();
    for (int i = 0; i < file.dataCount(); ++i) {
        const QByteArray& rec = file.data(i);
        Payment p;
        p.number5264 = number(field(rec, 52, 64));
        p.number6570 = number(field(rec, 65, 70));
        if (rules.otherLayout) {
            p.customer = p.number6570;
            p.year = int(number(field(rec, 59, 62)));
            p.month = int(number(field(rec, 63, 64))) - 1;
        } else {
            p.customer = p.number5264;
            p.year = int(number(field(rec, 65, 68)));
            p.month = int(number(field(rec, 69, 70))) - 1;
        }
        if (rules.formattedCode) p.maskedCode = masked(p.number5264);
        p.amount = number(field(rec, 74, 84));
        p.typedDate = field(rec, 10, 17);
        p.date = rules.headerDate ? headerDate : GiroOcrFile::dottedDate(p.typedDate);
        p.record = i + 2;  // the header is the first
        out << p;
    }
    return out;
}

// The number a customer code reads as; none for a code that does not begin
// with a digit (an empty code is no code, not code 0).
std::optional<qint64> codeNumber(const QString& code) {
    const QByteArray bytes = Cp949::encode(code);
    for (const char c : bytes) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return std::nullopt;
        return number(bytes);
    }
    return std::nullopt;
}

// A member database of the file's giro account, with its members looked up
// by customer code: the first member in stored order wins.
struct MemberFile {
    QString name;
    dao::Database db;
    QHash<qint64, qint64> byNumber;
    QHash<QString, qint64> byText;

    std::optional<qint64> find(const Payment& p, const Rules& rules) const {
        if (rules.formattedCode) {
            const auto it = byText.constFind(p.maskedCode);
            if (it != byText.constEnd()) return *it;
        } else {
            const auto it = byNumber.constFind(p.customer);
            if (it != byNumber.constEnd()) return *it;
        }
        return std::nullopt;
    }
};

void indexMembers(MemberFile& m, const Rules& rules) {
    dao::Recordset rs = m.db.OpenRecordset(
        QStringLiteral("SELECT 참고14, codeman FROM 회원명부 WHERE codeman IS NOT NULL ORDER BY rowid"),
        dao::RecordsetType::Snapshot);
    for (; !rs.isEOF(); rs.MoveNext()) {
        const QVariant code = rs.Value(0);
        if (code.isNull()) continue;
        const qint64 codeman = rs.Value(1).toLongLong();
        if (rules.formattedCode) {
            if (!m.byText.contains(code.toString())) m.byText.insert(code.toString(), codeman);
        } else if (const auto n = codeNumber(code.toString())) {
            if (!m.byNumber.contains(*n)) m.byNumber.insert(*n, codeman);
        }
    }
}

bool isMemberDatabaseName(const QString& name) {
    return name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) &&
           name.compare(QStringLiteral("휴지통.mdb"), Qt::CaseInsensitive) != 0;
}

// The member databases of the data folder, in name order, that hold the
// giro account; one that cannot be read is logged and left out.
std::vector<std::unique_ptr<MemberFile>> memberFiles(const Job& job, const QString& account,
                                                     const Rules& rules) {
    std::vector<std::unique_ptr<MemberFile>> out;
    const QDir folder(job.dataFolder);
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (!isMemberDatabaseName(name)) continue;
        try {
            auto m = std::make_unique<MemberFile>();
            m->name = name;
            m->db = dao::Database::Open(folder.filePath(name));
            if (!m->db.HasTable(QStringLiteral("회원명부")) || !m->db.HasTable(QStringLiteral("금액")) ||
                !m->db.HasTable(QStringLiteral("viriAdd")))
                continue;
            const QVariant giro = m->db.Scalar(QStringLiteral("SELECT ViriNo FROM viriAdd ORDER BY rowid LIMIT 1"));
            if (giro.isNull() || giro.toString() != account) continue;
            indexMembers(*m, rules);
            out.push_back(std::move(m));
        } catch (const std::exception& e) {
            logError("xCmdGetNap_Click", e);
        }
    }
    return out;
}

QString contentHash(const QByteArray& content) {
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

const QString bookedTable() { return QString::fromUtf8(kBookedTable); }

bool alreadyBookedIn(dao::Database& db, const QString& hash) {
    if (!db.HasTable(bookedTable())) return false;
    return db.Scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE 해시 = ?").arg(dao::quoteName(bookedTable())),
                     {hash}).toLongLong() > 0;
}

void recordBooked(dao::Database& db, const QString& hash, const QString& fileName, const QDate& today) {
    if (!db.HasTable(bookedTable())) {
        dao::TableDef t;
        t.name = bookedTable();
        t.fields = {dao::FieldDef::text(QStringLiteral("해시"), 64), dao::FieldDef::text(QStringLiteral("파일명"), 255),
                    dao::FieldDef::text(QStringLiteral("처리일"), 10)};
        t.indexes = {{QStringLiteral("해시"), {QStringLiteral("해시")}, true, false}};
        db.Append(t);
    }
    db.Execute(QStringLiteral("INSERT INTO %1 (해시, 파일명, 처리일) VALUES (?, ?, ?)").arg(dao::quoteName(bookedTable())),
               {hash, fileName.left(255), today.toString(QStringLiteral("yyyy.MM.dd"))});
}

void markPaid(dao::Database& db, qint64 codeman, int year, int month, const QString& date) {
    db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ? WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
               {date, codeman, year, month});
}

// Lets an excess pay the member's unpaid months: year y up to month
// lastMonth, then the whole of each earlier year, until it is used up.
void settleArrears(dao::Database& db, qint64 codeman, int y, int lastMonth, qint64 remainder,
                   const QString& date, bool oldestFirst) {
    const QString rowsSql = QStringLiteral(
        "SELECT 월, 금액 FROM 금액 WHERE 회원번호 = ? AND 납입여부 = 0 AND 금액 <> 0 AND 년도 = ? AND 월 <= ? "
        "ORDER BY 월 %1").arg(oldestFirst ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    for (;; --y, lastMonth = 11) {
        const QVariant unpaid = db.Scalar(QStringLiteral(
            "SELECT sum(금액) FROM 금액 WHERE 회원번호 = ? AND 납입여부 = 0 AND 금액 <> 0 AND 년도 <= ? AND 월 <= 11"),
            {codeman, y});
        if (unpaid.isNull() || unpaid.toLongLong() == 0) return;
        dao::Recordset rows = db.OpenRecordset(rowsSql, dao::RecordsetType::Snapshot, {codeman, y, lastMonth});
        for (; !rows.isEOF() && remainder > 0; rows.MoveNext()) {
            markPaid(db, codeman, y, rows.Value(0).toInt(), date);
            remainder -= rows.Value(1).toLongLong();
        }
        if (remainder <= 0) return;
    }
}

enum class Booking { None, Row, ArrearsOnly };

Booking bookPayment(dao::Database& db, qint64 codeman, const Payment& p, const Job& job, const Rules& rules) {
    // Null: no row; "": a row without an amount (no excess to settle).
    const QVariant amount = db.Scalar(
        QStringLiteral("SELECT CASE WHEN 금액 IS NULL THEN '' ELSE 금액 END FROM 금액 "
                       "WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
        {codeman, p.year, p.month});
    if (!amount.isNull()) {
        markPaid(db, codeman, p.year, p.month, p.date);
        const bool hasAmount = amount.typeId() != QMetaType::QString;
        const qint64 remainder = hasAmount ? p.amount - amount.toLongLong() : 0;
        if (remainder > 0 && job.arrears)
            settleArrears(db, codeman, p.year, p.month - 1, remainder, p.date, rules.oldestFirst);
        return Booking::Row;
    }
    if (p.amount > 0 && job.arrears) {
        settleArrears(db, codeman, p.year, p.month, p.amount, p.date, rules.oldestFirst);
        return Booking::ArrearsOnly;
    }
    return Booking::None;
}

// What one database gives the run.
struct FileOutcome {
    int booked = 0;
    int failed = 0;
    QStringList lines;
    QVector<qint64> completed;
};

// matched counts the records a member of the file matched, so that a file
// given up whole counts them as failed.
FileOutcome bookFile(MemberFile& m, const QVector<Payment>& pays, const Job& job, const Rules& rules,
                     const QString& hash, QSet<qint64>& found, int& matched, Result& r) {
    FileOutcome out;
    dao::Transaction all(m.db);
    for (const Payment& p : pays) {
        ++r.examined;
        const std::optional<qint64> codeman = m.find(p, rules);
        if (!codeman) continue;
        found.insert(p.customer);
        ++matched;
        Booking b = Booking::None;
        try {
            if (p.date.isEmpty())
                throw AppError(13, QStringLiteral("레코드 %1: 납입일자가 날짜가 아닙니다 '%2'")
                                       .arg(p.record).arg(Cp949::decode(p.typedDate)));
            dao::Transaction one(m.db);
            b = bookPayment(m.db, *codeman, p, job, rules);
            one.commit();
        } catch (const std::exception& e) {
            logError("xCmdGetNap_Click", e);
            ++out.failed;
            continue;
        }
        if (!rules.otherLayout) out.completed << p.number5264;
        if (b == Booking::None) continue;
        ++out.booked;
        if (b == Booking::Row)
            out.lines << m.name + QStringLiteral("  ") + QString::number(p.number5264) + QStringLiteral("  ") +
                             QString::number(p.number6570);
    }
    if (out.booked > 0) out.lines << m.name + QStringLiteral("  총 : ") + QString::number(out.booked) << QString();
    recordBooked(m.db, hash, QFileInfo(job.filePath).fileName(), job.today);
    all.commit();
    return out;
}

}  // namespace

Rules Rules::of(const QString& userId, const QString& organisation) {
    Rules r;
    r.headerDate = kHeaderDateAccounts.contains(userId);
    r.formattedCode = kFormattedCodeAccounts.contains(userId);
    r.oldestFirst = kOldestFirstAccounts.contains(userId);
    r.otherLayout = organisation.contains(kOtherLayoutOrganisation);
    return r;
}

bool isGiroFileName(const QString& fileName) {
    return QFileInfo(fileName).fileName().contains(QStringLiteral("GR15"), Qt::CaseInsensitive);
}

Result book(const Job& job) {
    Result r;
    const Rules rules = Rules::of(job.userId, job.organisation);
    QByteArray content;
    QFile f(job.filePath);
    if (f.open(QIODevice::ReadOnly)) content = f.readAll();
    const GiroOcrFile::File file = GiroOcrFile::parse(content);
    if (!file.isResultFile()) {
        r.notResultFile = true;
        return r;
    }
    const QVector<Payment> pays = payments(file, rules);
    const QString hash = contentHash(content);

    auto files = memberFiles(job, file.account(), rules);
    // A database that holds the file booked it before; the others (one whose
    // booking failed then) still take it.
    const auto booked = std::stable_partition(files.begin(), files.end(), [&](const auto& m) {
        try {
            return !alreadyBookedIn(m->db, hash);
        } catch (const std::exception& e) {
            logError("xCmdGetNap_Click", e);
            return true;
        }
    });
    for (auto it = booked; it != files.end(); ++it) r.skipped << (*it)->name;
    if (!files.empty() && booked == files.begin()) {
        r.alreadyBooked = true;
        return r;
    }
    files.erase(booked, files.end());
    r.databasesProcessed = int(files.size());

    QSet<qint64> found;
    for (auto& m : files) {
        int matched = 0;
        try {
            FileOutcome out = bookFile(*m, pays, job, rules, hash, found, matched, r);
            r.booked += out.booked;
            r.failed += out.failed;
            r.reportLines += out.lines;
            r.completed += out.completed;
        } catch (const std::exception& e) {
            // The database's transaction is undone: none of its matched records stand.
            logError("xCmdGetNap_Click", e);
            r.failed += matched;
        }
        m->db.Close();
    }
    if (!found.isEmpty()) r.lastDate = file.headerDate();

    QSet<qint64> listed;
    for (const Payment& p : pays) {
        if (listed.contains(p.customer)) continue;
        listed.insert(p.customer);
        if (!found.contains(p.customer)) r.notFound << p.customer;
    }
    return r;
}

QString summaryText(const Result& r, const QString& path) {
    QString text = QStringLiteral("%1건 중 %2건 입금체크 하였습니다(%3)")
                       .arg(r.examined).arg(r.booked).arg(QDir::toNativeSeparators(path));
    text = withFailureLine(text, r.failed);
    return text;
}

QString skippedMessage(const Result& r) {
    if (r.skipped.isEmpty()) return {};
    return QStringLiteral("이미 입금처리되어 건너뛴 회원파일: ") + r.skipped.join(QStringLiteral(", "));
}

QString notFoundMessage(const QVector<qint64>& notFound) {
    if (notFound.isEmpty() || (notFound.size() == 1 && notFound.first() == 0)) return {};
    QString text = QStringLiteral("오류알림 ");
    for (const qint64 n : notFound) text += QString::number(n) + u' ';
    return text + QStringLiteral(",(해당코드없음)\r\n");
}

QString reportPath(const QString& folder, const QString& lastDate) {
    // The date comes from the file's header as it stands: only eight digits
    // may go into a file name, anything else (a "../") is left out.
    static const QRegularExpression date(QStringLiteral("^[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}$"));
    const QString day = date.match(lastDate).hasMatch() ? lastDate : QString();
    return folder + day + QStringLiteral("입금결과파일.txt");
}

QStringList reportText(const Result& r) {
    QStringList lines = r.reportLines;
    lines << QString();
    const QString missing = notFoundMessage(r.notFound);
    // The message carries its own line end: it is followed by an empty line.
    if (!missing.isEmpty()) lines << missing.chopped(2) << QString();
    else lines << QString();
    QString done;
    for (const qint64 n : r.completed) done += QString::number(n) + u' ';
    lines << done + QStringLiteral("입금처리 완료");
    return lines;
}

void writeReport(const QString& path, const Result& r) {
    const QFileInfo fi(path);
    // "C:\" and other folders of another system are not folders here.
    if (!fi.isAbsolute() || !fi.dir().exists()) throw AppError(76, QStringLiteral("Path not found"));
    SettingsFile::writeLines(path, reportText(r));
}

}  // namespace GiroOcr
