/*
 * Implements BulkListHost over a new database in a temporary folder and records how the host was
 * used: the busy flag and how often the list position was kept and restored. Tests add members and
 * dues, put row numbers into selection, run the code under test and read the tables back through
 * dues, duesRows and notes.
 */
#pragma once
// A member file with a few members and a stand-in for the main screen's list.
#include "dues/BulkListHost.h"
#include "members/MemberDb.h"

#include "TestSupport.h"

#include <QDir>
#include <optional>

struct DuesCell {
    qint64 amount;
    qint64 paid;
    QString date;
    bool operator==(const DuesCell&) const = default;
};

class BulkFixture : public BulkListHost {
public:
    BulkFixture() {
        db = dao::Database::Create(QDir(home.path()).filePath(QStringLiteral("Member.mdb")));
        MemberDb::createTables(db);
    }

    void addMember(qint64 codeman, const QString& fee = {}, const QString& quantity = {}) {
        // The three notes start with known texts, so a test can tell an untouched note from a
        // written one.
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (codeman, 비고1, 비고2, 참고9, 참고10, 참고11) "
                                  "VALUES (?, ?, ?, 'old9', 'old10', 'old11')"),
                   {codeman, fee, quantity});
    }
    void addDues(qint64 codeman, int year, int month, qint64 amount, int paid = 0, const QString& date = {}) {
        db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?, ?, ?, ?, ?, ?)"),
                   {codeman, year, month, amount, paid, date});
    }
    // The month counts from 0. An empty result means there is no row, which differs from a row
    // holding 0.
    std::optional<DuesCell> dues(qint64 codeman, int year, int month) {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT 금액, 납입여부, 납입날짜 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
            dao::RecordsetType::Snapshot, {codeman, year, month});
        if (rs.isEOF()) return std::nullopt;
        return DuesCell{rs.Value(0).toLongLong(), rs.Value(1).toLongLong(), rs.Value(2).toString()};
    }
    qint64 duesRows() { return db.Scalar(QStringLiteral("SELECT count(*) FROM 금액")).toLongLong(); }
    // Returned in the order 9, 11, 10, which is start month, month count, total. The member must
    // exist.
    QStringList notes(qint64 codeman) {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 참고9, 참고11, 참고10 FROM 회원명부 WHERE codeman = ?"),
                                             dao::RecordsetType::Snapshot, {codeman});
        return {rs.Value(0).toString(), rs.Value(1).toString(), rs.Value(2).toString()};
    }

    // BulkListHost
    dao::Database& memberDb() override { return db; }
    // Row numbers of the member table, not member numbers.
    QVector<qint64> selectedRows() override { return selection; }
    QString workYear() override { return year; }
    QString feeText() override { return fee; }
    void setBusy(bool b) override { busy = b; }
    // The returned function captures this fixture, so it must not be called after the fixture is
    // gone.
    std::function<void()> keepPosition() override {
        ++kept;
        return [this] { ++restored; };
    }
    // Runs the write at once and reports success; an exception from it passes straight to the
    // caller.
    bool writeSelection(const char*, const QVector<qint64>&, const std::function<void()>& write) override {
        write();
        return true;
    }

    // Declared before db, so the database is destroyed before its folder.
    TempHome home;
    dao::Database db;
    QVector<qint64> selection;
    QString year = QStringLiteral("2024");
    QString fee;
    bool busy = false;
    int kept = 0;
    int restored = 0;
};
