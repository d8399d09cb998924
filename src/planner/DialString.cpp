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

}  // namespace

Dial make(const QString& boxText, const QString& areaCode, bool outsideLine, const QString& prefix) {
    QString text = boxText;
    if (text.size() >= 2 && text[text.size() - 2] == u'~') text.chop(2);
    if (!areaCode.isEmpty() && text.startsWith(areaCode)) text = text.mid(areaCode.size());
    text = dialable(text);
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
