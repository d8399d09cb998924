#include "transfer/MergeRules.h"

#include "platform/AppError.h"
#include "shared/AmountText.h"
#include "shared/Gm.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace MergeRules {

namespace {
constexpr int kGroup = 19;
constexpr int kCode = 33;
constexpr int kCompany = 9;
constexpr int kNote2 = 18;
constexpr int kRef6 = 25;
constexpr int kFee = 17;  // 비고1, the member's monthly fee

QString noBreaks(QString v) {
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}
// A two-digit year as Windows read one: 00..29 in this century, 30..99 in the last.
int fullYear(const QString& digits) {
    const int y = digits.toInt();
    return digits.size() == 4 ? y : y < 30 ? 2000 + y : 1900 + y;
}

bool allDigits(const QString& v) {
    return std::all_of(v.begin(), v.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

// A date as the readers, the date boxes and Korean offices write it:
// "2024-01-05", "2024/1/5", "2024-01-05 00:00:00", "2024. 1. 5.",
// "2024.01.05", "24.01.05", "2024년 1월 5일", "20240105"; invalid for
// anything else, eight digits that make no date ("20241345") among them.
// A two-digit year only with dots or 년, the Korean orders: "05/01/24"
// could be either day first or month first.
QDate readerDate(const QString& v) {
    static const QRegularExpression punctuated(QStringLiteral(
        "^\\s*(\\d{4})\\s*([-./])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{1,2})"
        "(?:\\s*\\.(?=\\s*$))?(?:(?:\\s+|T)\\d{1,2}:\\d{2}(?::\\d{2}(?:\\.\\d+)?)?)?\\s*$"));
    static const QRegularExpression dotted(
        QStringLiteral("^\\s*(\\d{2})\\s*\\.\\s*(\\d{1,2})\\s*\\.\\s*(\\d{1,2})\\s*\\.?\\s*$"));
    static const QRegularExpression korean(QStringLiteral(
        "^\\s*(\\d{4}|\\d{2})\\s*년\\s*(\\d{1,2})\\s*월\\s*(\\d{1,2})\\s*일?\\s*$"));
    static const QRegularExpression eight(QStringLiteral("^[0-9]{8}$"));
    if (eight.match(v).hasMatch()) return QDate::fromString(v, QStringLiteral("yyyyMMdd"));
    QRegularExpressionMatch m = punctuated.match(v);
    if (m.hasMatch()) return QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    m = dotted.match(v);
    if (!m.hasMatch()) m = korean.match(v);
    if (!m.hasMatch()) return {};
    return QDate(fullYear(m.captured(1)), m.captured(2).toInt(), m.captured(3).toInt());
}

QString newFileName(const QString& folder, const QString& sourceTitle,
                    const std::function<bool(const QString&)>& exists) {
    // The title without its extension, however long: "members30.xlsx" and
    // "abc.accdb" give "members30.mdb" and "abc.mdb", never a double dot.
    const qsizetype dot = sourceTitle.lastIndexOf(u'.');
    const QString name = dot > 0 ? sourceTitle.left(dot) : sourceTitle;
    const QString first = name + QStringLiteral(".mdb");
    if (!exists(QDir(folder).filePath(first))) return first;
    for (int n = 1; n <= 1000; ++n) {
        const QString candidate = name + QString::number(n) + QStringLiteral(".mdb");
        if (!exists(QDir(folder).filePath(candidate))) return candidate;
    }
    // Every numbered name taken: the rows go into the file of the plain name.
    return first;
}

RecordBuilder::RecordBuilder(Settings settings, QVector<dao::FieldDef> fields)
    : s_(std::move(settings)), fields_(std::move(fields)),
      workingDateText_(s_.workingDate.toString(QStringLiteral("yyyy.MM.dd"))) {
    for (int i = 0; i < s_.positions.size(); ++i) {
        if (s_.positions[i] < 1) continue;
        ++mapped_;
        if (s_.positions[i] - 1 == kGroup) groupMapped_ = true;
        if (s_.positions[i] - 1 == kCode) codeMapped_ = true;
    }
    memo1_ = named("메모1");
    memo2_ = named("메모2");
    codeman_ = named("codeman");
    const std::pair<const char*, QString> fixed[] = {
        {"배달장소", s_.company ? QStringLiteral("0") : QStringLiteral("1")},
        {"인쇄추가", QStringLiteral("1")},
        {"가입년월일", QString()},
        {"납입유무", QStringLiteral("1")},
        {"분기구분", QStringLiteral("0")},
    };
    for (const auto& [name, value] : fixed)
        if (const int c = named(name); c >= 0) fixed_.push_back({c, value});
}

bool RecordBuilder::takes(int i) const {
    if (i >= s_.positions.size() || s_.positions[i] < 1) return false;
    return s_.window == Window::Sheet || !s_.texts.value(i).isEmpty();
}

bool RecordBuilder::hasValue(const QVector<QVariant>& source) const {
    for (int i = 0; i < s_.positions.size(); ++i)
        if (s_.positions[i] >= 1 && !Gm::Trim(source.value(i).toString()).isEmpty()) return true;
    return false;
}

bool RecordBuilder::hasError(const QVector<bool>& errors) const {
    for (int i = 0; i < s_.positions.size(); ++i)
        if (s_.positions[i] >= 1 && errors.value(i)) return true;
    return false;
}

int RecordBuilder::generatedCodeColumn() const {
    return !codeMapped_ && s_.autoCode && kCode < fields_.size() ? kCode : -1;
}

int RecordBuilder::size(int column) const { return column < fields_.size() ? fields_[column].size : 0; }

QString RecordBuilder::text(const QVector<QVariant>& row, int column) const {
    return column < row.size() ? row[column].toString() : QString();
}

int RecordBuilder::named(const char* name) const {
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString RecordBuilder::cut(int column, const QString& v) const {
    const int n = size(column);
    return n > 0 ? Gm::LeftH(v, n - 1) : v;
}

void RecordBuilder::front(QVector<QVariant>& row, int column, const QString& part) const {
    if (part.isEmpty() || column >= row.size()) return;
    const QString current = text(row, column);
    const QString joined = current.isEmpty() ? part : part + u' ' + current;
    // A joined part that no longer fits is cut like any other value.
    row[column] = size(column) > 0 && Gm::LenH(joined) > size(column) ? cut(column, joined) : joined;
}

void RecordBuilder::place(QVector<QVariant>& row, int position, QString v, QStringList* notDates) const {
    const bool sheet = s_.window == Window::Sheet;
    if (position == kMemo1 || position == kMemo2) {
        const int column = position == kMemo1 ? memo1_ : memo2_;
        if (column < 0) return;
        row[column] = sheet ? Gm::Trim(text(row, column) + u' ' + v) : v;
        return;
    }
    const int k = position - 1;
    if (k < 0 || k >= row.size()) return;
    if (sheet) v = noBreaks(v);
    QString p1, p2, p3;
    if (k == 3 || k == 6) {
        Gm::psJusoSplit(Gm::Trim(text(row, k) + u' ' + v), p1, p2, p3);
        row[k] = p1;
        front(row, k + 1, p2);
        front(row, k == 3 ? kCompany : kNote2, p3);
    } else if (k == kRef6) {
        Gm::psJusoSplit(sheet ? Gm::Trim(v) : Gm::Trim(text(row, k) + u' ' + v), p1, p2, p3);
        row[k] = p1;
        front(row, kRef6 + 1, p2);
        if (sheet) front(row, kRef6 + 2, p3);
    } else if (k == 5 || k == 8) {
        // Only digits are a code to punctuate or pad: other text would come
        // out as another one.
        const QString t = Gm::Trim(v);
        if (t.size() == 6 && allDigits(t)) row[k] = t.left(3) + u'-' + t.right(3);
        else if (sheet && t.size() == 4 && allDigits(t)) row[k] = Gm::LenH(v) <= size(k) ? u'0' + t : cut(k, u'0' + t);
        else row[k] = cut(k, v);
    } else if (s_.isDateColumn && s_.isDateColumn(k)) {
        const QDate date = readerDate(v);
        if (date.isValid()) {
            row[k] = date.toString(QStringLiteral("yyyy.MM.dd"));
        } else {
            // No date: kept whole and logged, never a piece of it that would
            // read as another date. One longer than the column is refused
            // with its row, which the run counts and logs.
            row[k] = v;
            if (notDates && !Gm::Trim(v).isEmpty()) notDates->push_back(v);
        }
    } else {
        // The fee is money: a text that is no amount refuses its row rather than bill a piece of it.
        if (k == kFee && !isBlankAmount(v))
            if (const QString why = amountRefusal(v); !why.isEmpty()) throw AppError(13, why);
        const QString current = text(row, k);
        if (current.isEmpty()) row[k] = size(k) == 0 || Gm::LenH(v) <= size(k) ? v : cut(k, v);
        else row[k] = cut(k, current + u' ' + v);
    }
}

QVector<QVariant> RecordBuilder::build(const QVector<QVariant>& source, const std::function<QString()>& code,
                                       QStringList* notDates, const QVector<bool>* errors) const {
    QVector<QVariant> row(fields_.size(), QString());
    if (codeman_ >= 0) row[codeman_] = QVariant();
    for (int i = 0; i < s_.positions.size(); ++i) {
        if (!takes(i)) continue;
        // A formula error reads as an empty text: as a fee it is no amount.
        if (s_.positions[i] - 1 == kFee && errors && errors->value(i))
            throw AppError(13, notAmountMessage(QStringLiteral("수식 오류")));
        QString v = source.value(i).toString();
        if (s_.window == Window::Table) {
            v = Gm::Trim(v);
            if (v.startsWith(u'?')) v.remove(0, 1);
        }
        place(row, s_.positions[i], v, notDates);
    }
    if (!groupMapped_ && s_.group != kNoGroup && kGroup < row.size()) row[kGroup] = s_.group;
    if (kCode < row.size()) {
        if (kCode == generatedCodeColumn()) row[kCode] = code();
        else if (s_.chinVisible) row[kCode] = s_.chin + text(row, kCode);
    }
    for (const auto& [c, value] : fixed_) row[c] = value;
    if (!row.isEmpty() && text(row, 0).isEmpty()) row[0] = workingDateText_;
    return row;
}

}  // namespace MergeRules
