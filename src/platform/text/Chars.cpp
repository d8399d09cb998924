#include "platform/text/Chars.h"

namespace text {

qsizetype characterCount(QStringView t) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++i, ++n)
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) ++i;
    return n;
}

}  // namespace text
