#include "planner/DialString.h"

#include "platform/text/Cp949.h"
#include "shared/Gm.h"

#include <algorithm>

namespace DialString {
namespace {

// Digits of a number that make it a whole one: a blank after them ends it.
constexpr int kWholeNumber = 9;

QString dialable(const QString& text) {
    QString out;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || c == u'-' || c == u',' || c == u' ') out += c;
    return out;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// "+" as typed with a Korean input method too: full width, or the small form.
bool isPlus(QChar c) { return c == u'+' || c == QChar(0xFF0B) || c == QChar(0xFE62); }

// The box's first number only. Text before it ("Tel ", "사무실 ") is passed
// over; the number ends at the first character that is not part of it, so
// that an extension ("내선 89", "(내선123)") or a second number
// ("010-1234-5678/010-2222-3333") is never dialled joined to it. A modem
// reads ";" as the end of the dial command, "!" and "@" as a flash or a
// wait, and letters as a command of their own. Blanks are group separators
// only in a number written with blanks ("031 123 4567"): in one written
// with hyphens, or once a whole number's digits are in, a blank ends it.
// Dots separate groups as hyphens do ("02.123.4567"), and ")" may close
// the area code ("02)123-4567", "(02)123-4567").
QString numberPart(const QString& text, bool& international) {
    international = false;
    int start = 0;
    while (start < text.size() && !isDigit(text[start]) && text[start] != u'*' && text[start] != u'#') ++start;
    // The "-" left where the own area code was taken off belongs to the number.
    while (start > 0 && text[start - 1] == u'-') --start;
    const QString before = text.left(start);
    international = std::any_of(before.begin(), before.end(), isPlus);
    bool hyphen = false;
    bool areaClosed = false;
    int digits = 0;
    int i = start;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            ++digits;
        } else if (c == u'-' || c == u'.') {
            hyphen = true;
        } else if (c == u' ') {
            int next = i;
            while (next < text.size() && text[next] == u' ') ++next;
            if (next == text.size() || !isDigit(text[next]) || hyphen || digits >= kWholeNumber) break;
            i = next - 1;
        } else if (c == u')' && !hyphen && !areaClosed && digits > 0) {
            areaClosed = true;
        } else if (c == u',') {
            // Pauses before more digits are the modem's; before a second
            // number (Korean numbers begin with 0) they only separate it.
            int next = i;
            while (next < text.size() && (text[next] == u',' || text[next] == u' ')) ++next;
            if (digits >= kWholeNumber && next < text.size() && text[next] == u'0') break;
        } else if (c != u'*' && c != u'#') {
            break;
        }
    }
    return text.mid(start, i - start);
}

}  // namespace

Dial make(const QString& boxText, const QString& areaCode, bool outsideLine, const QString& prefix) {
    QString text = boxText;
    if (text.size() >= 2 && text[text.size() - 2] == u'~') text.chop(2);
    if (!areaCode.isEmpty() && text.startsWith(areaCode)) text = text.mid(areaCode.size());
    bool international = false;
    text = dialable(numberPart(text, international));
    Dial d;
    // Which international prefix a modem's line takes differs by carrier:
    // such a number is refused rather than dialled as a wrong domestic one.
    d.international = international;
    d.dialString = outsideLine ? prefix + u',' + text : text;
    const QString digits = Gm::Su(d.dialString);
    d.refused = international || Gm::LenH(digits) <= 5;
    return d;
}

QByteArray dialCommand(const QString& dialString) {
    return "ATDT" + Cp949::encode(dialString) + ";\r";
}

}  // namespace DialString
