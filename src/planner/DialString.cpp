#include "planner/DialString.h"

#include "platform/text/Cp949.h"
#include "shared/Gm.h"

namespace DialString {
namespace {

QString dialable(const QString& text) {
    QString out;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || c == u'-' || c == u',' || c == u' ') out += c;
    return out;
}

// The box's number only: a modem reads ";" as the end of the dial command,
// "!" and "@" as a flash or a wait, and letters after the digits as a
// command of their own, so nothing from there on is dialled.
QString numberPart(const QString& text) {
    bool digitSeen = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u';' || c == u'!' || c == u'@') return text.left(i);
        if (digitSeen && c.unicode() < 128 && c.isLetter()) return text.left(i);
        if (c >= u'0' && c <= u'9') digitSeen = true;
    }
    return text;
}

}  // namespace

Dial make(const QString& boxText, const QString& areaCode, bool outsideLine, const QString& prefix) {
    QString text = boxText;
    if (text.size() >= 2 && text[text.size() - 2] == u'~') text.chop(2);
    if (!areaCode.isEmpty() && text.startsWith(areaCode)) text = text.mid(areaCode.size());
    text = dialable(numberPart(text));
    Dial d;
    d.dialString = outsideLine ? prefix + u',' + text : text;
    const QString digits = Gm::Su(d.dialString);
    d.refused = Gm::LenH(digits) <= 5;
    return d;
}

QByteArray dialCommand(const QString& dialString) {
    return "ATDT" + Cp949::encode(dialString) + ";\r";
}

}  // namespace DialString
