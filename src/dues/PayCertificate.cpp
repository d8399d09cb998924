/*
 * Prepares the texts of the payment certificate and keeps its settings. paidRows turns a member's
 * paid rows into ready label texts and a total, with amountCell giving both the same padded form.
 * The other text functions work from their arguments alone. load and save share one settings file
 * and have to name the same fields.
 */
#include "dues/PayCertificate.h"

#include "dues/DuesRows.h"
#include "dues/PayDate.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/SettingsFile.h"

#include <QDir>

namespace PayCertificate {

namespace {

QString optFile() { return QDir(gAppPath).filePath(QStringLiteral("옵션/수첩폰트2.opt")); }

QString monthKey(const QDate& d) { return d.toString(QStringLiteral("yyyy.MM")); }

QString joined(const QString& a, const QString& b) { return a + u' ' + b; }

}  // namespace

QString amountCell(qint64 amount) {
    const QString t = DuesRows::amountText(QVariant(amount));
    // 1234567 becomes "1,234,567", 9 characters, with 6 blanks in front; a text of 15 or more is
    // returned unpadded.
    return t.size() < 15 ? QString(15 - t.size(), u' ') + t : t;
}

PayCertificateRows paidRows(dao::Database& db, qint64 codeman, const QDate& from, const QDate& to) {
    PayCertificateRows out;
    const QString key = PayDate::sqlKey(QStringLiteral("납입날짜"));
    // Months are compared as text, which works because "yyyy.MM" is zero-padded, and both end
    // months are included. The key is an SQL expression and so is put in with arg, while the
    // values are bound.
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("Select * from 금액 where 회원번호 = ? and 납입여부 = 1 and substr(%1, 1, 7) >= ? and "
                       "substr(%1, 1, 7) <= ? order by %1")
            .arg(key),
        dao::RecordsetType::Dynaset, {codeman, monthKey(from), monthKey(to)});
    qint64 total = 0;
    // The limit of 12 keeps the index within the 24 labels: the third payment fills 4 and 5, the
    // left pair of the second row. The total adds up the rows shown here and no others.
    for (; !rs.isEOF() && out.shown < 12; rs.MoveNext()) {
        const QVariant date = rs.Value(QStringLiteral("납입날짜"));
        const qint64 amount = rs.Value(QStringLiteral("금액")).toLongLong();
        out.labels[out.shown * 2] = date.isNull() ? QString() : date.toString();
        out.labels[out.shown * 2 + 1] = amountCell(amount);
        total += amount;
        ++out.shown;
    }
    out.total = amountCell(total);
    return out;
}

std::array<QString, 3> signerLabels(const QString& name) {
    // "ABCD" gives "AB", "C", "D"; "ABC" gives "A", "B", "C".
    if (name.size() == 4) return {name.left(2), name.mid(2, 1), name.mid(3, 1)};
    return {name.left(1), name.mid(1, 1), name.right(1)};
}

QString asOfCaption(const QDate& workDate) {
    return u'(' + workDate.toString(QStringLiteral("yyyy년 MM월 dd일")) + QStringLiteral(" 현재)");
}

QString address(const QString& place, const QString& addr11, const QString& addr12, const QString& addr21,
                const QString& addr22) {
    const QString company = joined(addr11, addr12), home = joined(addr21, addr22);
    const QString& first = place == u"0" ? company : home;
    const QString& other = place == u"0" ? home : company;
    // joined puts a blank between its parts even when both are empty, so the test needs the trim.
    return Gm::Trim(first).isEmpty() ? other : first;
}

Settings load() {
    Settings s;
    s.signer = installSetting(QStringLiteral("certificate/signer"));
    // The values in s serve as the layout's defaults, so the signer has to be fetched before this
    // line.
    const SettingsLayout layout = {{"font", s.font}, {"signer", s.signer}, {"seal", 1}};
    SettingsValues v(layout);
    SettingsFile::load(optFile(), layout, v);
    s.font = v.text(QStringLiteral("font"));
    s.signer = v.text(QStringLiteral("signer"));
    s.seal = v.number(QStringLiteral("seal")) != 0;
    return s;
}

void save(const Settings& s) {
    // The current settings go in as the layout's defaults, and v is saved without further changes.
    const SettingsLayout layout = {{"font", s.font}, {"signer", s.signer}, {"seal", s.seal ? 1 : 0}};
    SettingsValues v(layout);
    SettingsFile::save(optFile(), layout, v);
}

}  // namespace PayCertificate
