/*
 * Text rules for the planner's date and time boxes, free of any widget. The form calls
 * withSeparators before a key goes in, dateWellWritten on leaving the date box, and steppedDate
 * for the two arrows.
 */
#include "planner/PlanKeys.h"

#include "shared/DateSerial.h"
#include "shared/Gm.h"

namespace PlanKeys {
namespace {

QString appendedAt(const QString& text, int bytes, QChar mark) {
    const QString t = Gm::Trim(text);
    // The length is measured without outer blanks, but the mark goes behind the text as it stands:
    // "2024" becomes "2024.", while "2024." has five bytes and stays.
    return Gm::LenH(t) == bytes && !t.endsWith(mark) ? text + mark : text;
}

QString dotted(const QDate& d) { return d.toString(QStringLiteral("yyyy.MM.dd")); }

// A part of the date that reads as a number, as the form's numeric test took it.
std::optional<int> numberAt(const QString& text, int from, int length) {
    bool ok = false;
    const double v = text.mid(from, length).trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return int(v);
}

}  // namespace

QString withSeparators(int box, const QString& text) {
    if (box == kDateBox) return appendedAt(appendedAt(text, 4, u'.'), 7, u'.');
    if (box == kTimeBox) return appendedAt(text, 2, u':');
    return text;
}

bool dateWellWritten(const QString& text) {
    QString cleaned = text;
    // Only lengths are compared, so the month and day are not checked against the calendar.
    return Gm::LenH(text) == 10 && Gm::LenH(Gm::Su(cleaned)) == 8;
}

QString badDateMessage(const QDate& today) {
    return QStringLiteral("날짜표기가 잘못 되었습니다\r\n'") + dotted(today) +
           QStringLiteral("'과 같은 형태로 입력해 주세요");
}

std::optional<QString> steppedDate(const QString& text, int days) {
    if (text.size() != 10) return std::nullopt;
    const auto year = numberAt(text, 0, 4), month = numberAt(text, 5, 2), day = numberAt(text, 8, 2);
    if (!year || !month || !day) return std::nullopt;
    // The day may leave its month here: "2024.03.01" with -1 asks DateSerial for day 0 of March,
    // which is 2024.02.29.
    return dotted(DateSerial(*year, *month, *day + days));
}

QString badStepMessage(const QDate& today) {
    return QStringLiteral("날짜 표기형식이 맞지 않습니다. '") + dotted(today) +
           QStringLiteral("'과 같은 형식으로 입력하세요");
}

}  // namespace PlanKeys
