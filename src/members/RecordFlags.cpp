#include "members/RecordFlags.h"

#include "shared/MemberState.h"

#include <cmath>

namespace RecordFlags {

namespace {
QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
}  // namespace

void repairNull(dao::Recordset& rs, int i) {
    if (!rs.Value(i).isNull()) return;
    gBusy = true;
    try {
        rs.Edit();
        rs.setValue(i, rs.FieldDefs()[i].isText() ? QVariant(QString()) : QVariant(0));
        rs.Update();
    } catch (...) {
        gBusy = false;
        if (rs.editMode() != dao::EditMode::None) rs.CancelUpdate();
        throw;
    }
    gBusy = false;
}

double numericValue(const QVariant& value) {
    if (value.isNull()) return 0;
    if (value.typeId() != QMetaType::QString) return value.toDouble();
    const QString text = value.toString();
    // Read in place: a copy only when there are blanks to drop (a record move reads several flags).
    QString compact;
    QStringView t = text;
    if (text.contains(u' ') || text.contains(u'\t')) {
        compact = text;
        compact.remove(u' ').remove(u'\t');
        t = compact;
    }
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+')) ++end;
    const qsizetype digitsFrom = end;
    while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128) ++end;
    // A whole number of a few digits (the flags, a year) is counted up at once:
    // exact, as the parse below would give it.
    if (end > digitsFrom && end - digitsFrom <= 15 && (end == t.size() || t[end] != u'.')) {
        double whole = 0;
        for (qsizetype i = digitsFrom; i < end; ++i) whole = whole * 10 + (t[i].unicode() - u'0');
        return digitsFrom > 0 && t[0] == u'-' ? -whole : whole;
    }
    if (end < t.size() && t[end] == u'.') {
        ++end;
        while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128) ++end;
    }
    bool ok = false;
    const double d = t.left(end).toDouble(&ok);
    return ok ? d : 0;
}

bool printExcluded(const QVariant& value) { return numericValue(value) != 0; }
bool homeDelivery(const QVariant& value) { return textOf(value) == u"1"; }
bool freeOfDues(const QVariant& value) { return textOf(value) == u"2"; }
bool payLater(const QVariant& value) { return textOf(value) == u"2"; }

int kaeIndex(const QVariant& stored) {
    const QString t = textOf(stored);
    if (t.isEmpty()) return 0;
    bool numeric = false;
    const double d = t.trimmed().toDouble(&numeric);
    // A fraction goes to the nearest index, halves to the even one, as an
    // index property took a number.
    if (numeric) return static_cast<int>(std::nearbyint(d));
    return t[0].unicode() - 65;
}

QString kaeStored(int index) { return QString(QChar(65 + index)); }

}  // namespace RecordFlags
