/*
 * Turns a file's bytes into text with a decoder chosen by code page number; an unsupported number
 * gives Latin-1 text instead of an error.
 */
#include "platform/text/CodePage.h"

#include "platform/text/Cp949.h"

#include <QStringDecoder>

namespace CodePage {

QString decode(const QByteArray& bytes, int codePage) {
    if (codePage == 949) return Cp949::decode(bytes);
    if (codePage == 367 || codePage == 1200) return QString::fromLatin1(bytes);
    QStringDecoder d(QStringLiteral("windows-%1").arg(codePage).toLatin1().constData());
    return d.isValid() ? QString(d(bytes)) : QString::fromLatin1(bytes);
}

}  // namespace CodePage
