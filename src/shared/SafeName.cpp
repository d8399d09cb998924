#include "shared/SafeName.h"

QString safeToken(const QString& text) {
    QString out;
    for (const char ch : text.toUtf8()) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            out += QChar(c);
        else
            out += u'-' + QString::number(c, 16).rightJustified(2, u'0');
    }
    return out;
}
