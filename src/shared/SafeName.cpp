#include "shared/SafeName.h"

#include <QCryptographicHash>

QString safeToken(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QString out;
    for (const char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            out += QChar(c);
        else
            out += u'-' + QString::number(c, 16).rightJustified(2, u'0');
    }
    if (out.size() <= kSafeTokenMax) return out;
    // A long text (a Hangul id takes nine characters a letter) keeps its
    // start and is told apart by a digest; the encoding never writes "--".
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32));
    qsizetype keep = kSafeTokenMax - 2 - digest.size();
    // Never inside a "-xx" of one byte.
    const qsizetype dash = out.lastIndexOf(u'-', keep - 1);
    if (dash >= 0 && dash + 3 > keep) keep = dash;
    return out.left(keep) + QStringLiteral("--") + digest;
}
