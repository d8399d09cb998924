/*
 * Derives a group code and a numeric position key from company names in 회원명부 and numbers the
 * members group by group from them. The name rules work on text alone; Renumber applies them in
 * two passes inside one outer transaction. The first pass stores code and key, the second reads
 * them back to sort the members, so the passes cannot change places. The report is collected
 * during the second pass and reaches the disk after the commit.
 */
#include "maintenance/Renumbering.h"

#include "platform/dao/Dao.h"
#include "platform/text/Cp949.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/InstallSettings.h"
#include "shared/WaitCursor.h"
#include "shared/frmMsg.h"

#include <QFile>

namespace Renumbering {

int pairNumber(int line, Pairing pairing) {
    // Lines 01..18; 0 for a line without a pair.
    static const int standard[19] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
    static const int shifted[19] = {0, 1, 1, 2, 0, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 0};
    if (line < 1 || line > 18) return 0;
    return pairing == Pairing::Standard ? standard[line] : shifted[line];
}

KeyParts positionKey(const QString& companyName, Pairing pairing) {
    QString name = companyName;
    const QString digits = Gm::Su(name).remove(u'-');
    KeyParts k;
    if (digits.isEmpty()) return k;
    const QString unit = digits.right(3);
    k.unitPart = unit.rightJustified(7, u'0');
    const QString building = digits.size() > 3 ? digits.left(digits.size() - 3) : QString();
    // The padding never shortens, so a building of five digits or more makes a longer prefix. With
    // three digits or fewer there is no building and the prefix is 1 alone.
    k.buildingPrefix = u'1' + building.rightJustified(4, u'0');
    if (building.isEmpty()) k.buildingPrefix = QStringLiteral("1");
    const int line = digits.right(2).toInt();
    const int pair = pairNumber(line, pairing);
    // A line without a pair keeps only the padded unit. Its value stays below 1000, so it sorts
    // ahead of the paired keys of its group.
    k.key = pair > 0 ? k.buildingPrefix + QString::number(pair) + k.unitPart : k.unitPart;
    return k;
}

QString groupCode(const QString& companyName, const QString& correction) {
    const QString name = Gm::Trim(companyName);
    qsizetype i = 0;
    while (i < name.size() && !(name[i] >= u'0' && name[i] <= u'9')) ++i;
    QString code = name.left(i);
    // The comma must stand after at least one character, so an empty setting or an empty written
    // form corrects nothing. The whole code has to match, blanks before the digit included.
    const qsizetype comma = correction.indexOf(u',');
    if (comma > 0 && code == correction.left(comma)) code = correction.mid(comma + 1);
    return code;
}

Pairing pairingOf(const QString& companyName, const QStringList& complexPrefixes) {
    for (const QString& p : complexPrefixes)
        if (!p.isEmpty() && companyName.startsWith(p)) return Pairing::Shifted;
    return Pairing::Standard;
}

}  // namespace Renumbering

namespace Renumbering {

Settings installedSettings() {
    Settings s;
    // Splitting an empty setting gives one empty string, which is dropped here; pairingOf skips
    // empty prefixes as well, since each name starts with an empty string.
    for (const QString& p : installSetting(QStringLiteral("renumbering/complexPrefixes")).split(u','))
        if (!p.isEmpty()) s.complexPrefixes << p;
    s.nameCorrection = installSetting(QStringLiteral("renumbering/nameCorrection"));
    return s;
}

namespace {

// One member's change under its own savepoint; a failure is logged and counted.
void writeOne(dao::Database& db, const QString& sql, const QVariantList& values, int& failed) {
    try {
        dao::Transaction one(db);
        db.Execute(sql, values);
        one.commit();
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdBunJae_Click"), e);
        ++failed;
    }
}

// Reads the whole result into memory, so the recordset is gone before the caller updates the same
// table.
QVector<QVariantList> rowsOf(dao::Database& db, const QString& sql, const QVariantList& values = {}) {
    QVector<QVariantList> rows;
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, values);
    for (; !rs.isEOF(); rs.MoveNext()) rows << rs.Values();
    return rows;
}

}  // namespace

int Renumber(dao::Database& db, bool& busy, const QString& reportPath, const Settings& settings) {
    WaitCursor wait;
    frmMsg::DisplayWithDoEvents(QStringLiteral("번호 재정렬중..."));
    struct Close {
        bool& busy;
        ~Close() {
            busy = false;
            frmMsg::Unload();
        }
    } close{busy};
    int failed = 0;
    QByteArray report;
    {
        dao::Transaction all(db);
        db.Execute(QStringLiteral("UPDATE 회원명부 SET 참고13 = ''"));
        busy = true;
        const auto named = rowsOf(db, QStringLiteral("SELECT rowid, 회사명 FROM 회원명부 WHERE 회사명 <> '' ORDER BY 회사명"));
        for (const QVariantList& row : named) {
            const QString name = row[1].toString();
            const QString code = groupCode(name, settings.nameCorrection);
            const QString key = positionKey(name, pairingOf(name, settings.complexPrefixes)).key;
            writeOne(db, QStringLiteral("UPDATE 회원명부 SET 참고1 = ?, 참고13 = ? WHERE rowid = ?"), {code, key, row[0]},
                     failed);
        }
        busy = false;
        // A report that cannot be deleted ends the run here, before the commit, and the outer
        // transaction takes back the codes and keys written so far.
        if (QFile::exists(reportPath) && !QFile::remove(reportPath))
            throw std::runtime_error(QStringLiteral("%1 파일을 지울 수 없습니다").arg(reportPath).toStdString());
        // The counter is not reset between groups: after a first group of three members the second
        // begins at 4. A failed write still uses up its number.
        int counter = 0;
        const auto groups = rowsOf(db, QStringLiteral("SELECT DISTINCT 참고1 FROM 회원명부 ORDER BY 참고1"));
        for (const QVariantList& group : groups) {
            const QVariant code = group[0];
            if (code.isNull() || code.toString().isEmpty()) continue;
            const auto members = rowsOf(
                db, QStringLiteral("SELECT rowid FROM 회원명부 WHERE 참고1 = ? ORDER BY val(참고13), codeman, rowid"), {code});
            for (const QVariantList& m : members)
                writeOne(db, QStringLiteral("UPDATE 회원명부 SET 이메일 = ? WHERE rowid = ?"),
                         {QString::number(++counter), m[0]}, failed);
            // The range is read from the table, not taken from the counter, so it shows what is
            // stored, including the old number of a member whose write failed.
            const auto range = rowsOf(
                db, QStringLiteral("SELECT min(val(이메일)), max(val(이메일)) FROM 회원명부 WHERE 참고1 = ?"), {code});
            const auto number = [](const QVariant& v) { return QString::number(v.toLongLong()); };
            report += Cp949::encode(code.toString() + QStringLiteral(" : ") + number(range[0][0]) + QStringLiteral(" ~ ") +
                                    number(range[0][1]) + QStringLiteral("\r\n"));
        }
        all.commit();
    }
    // By now the numbers are committed; an error from here on reaches the caller but does not undo
    // them.
    QFile file(reportPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(report) != report.size())
        throw std::runtime_error(QStringLiteral("%1 파일을 쓸 수 없습니다").arg(reportPath).toStdString());
    return failed;
}

}  // namespace Renumbering
