#include "sms/MessageEditor.h"

#include "shared/Gm.h"

namespace MessageEditor {

QString counterText(const QString& current, bool longFlag) {
    return QString::number(Gm::LenH(current)) + (longFlag ? QStringLiteral("/2000") : QStringLiteral("/90"));
}

QString cutTo(const QString& text, int limit) {
    if (Gm::LenH(text) <= limit) return text;
    return Gm::LeftH(text, Gm::WhatByte(text, limit) == 1 ? limit - 1 : limit);
}

QString dropStraddlingCharacter(const QString& text) {
    if (Gm::LenH(text) == kShortBytes + 1 && Gm::WhatByte(text, kShortBytes) == 1)
        return Gm::LeftH(text, kShortBytes - 1);
    return text;
}

std::optional<QString> rotatePlaceholder(const QString& text) {
    static const QString name = QStringLiteral("{성명란}");
    if (Gm::LenH(text + name) > kLongBytes) return std::nullopt;
    static const std::pair<QString, QString> steps[] = {
        {QStringLiteral("{성명란}{직책}"), QStringLiteral("{성명란}{애칭}")},
        {QStringLiteral("{성명란}{애칭}"), QStringLiteral("{직책}")},
        {QStringLiteral("{직책}"), QStringLiteral("{성명란}")},
        {QStringLiteral("{성명란}"), QStringLiteral("{성명란}{직책}")},
    };
    for (const auto& [pattern, replacement] : steps)
        if (text.contains(pattern)) return QString(text).replace(pattern, replacement);
    return text + name;
}

HandNumber checkHandNumber(const QString& typed) {
    if (typed.isEmpty()) return HandNumber::Empty;
    QString copy = typed;
    const QString digits = Gm::Su(copy);
    const bool mobile = digits.startsWith(QStringLiteral("01")) && digits.size() >= 10;
    const bool zeroThird = digits.size() >= 3 && digits[0] == u'0' && digits[2] == u'0';
    return mobile || zeroThird ? HandNumber::Accepted : HandNumber::Wrong;
}

QString handEntry(const QString& typed) { return QStringLiteral("추가") + QString(7, u' ') + typed; }

// The name column alone decides: a member may be named 추가영 or 김추가.
bool isHandEntry(const QString& entry) { return Gm::Trim(Gm::LeftH(entry, 11)) == QStringLiteral("추가"); }

QString recipientEntry(const QString& name, const QString& mobileDigits) {
    QString column = Gm::LeftH(name, 10);
    column += QString(11 - Gm::LenH(column), u' ');
    return column + mobileDigits;
}

QString entryNumber(const QString& entry) { return Gm::MidH(entry, 12, 15); }

bool hasConsentPhrase(const QString& text) {
    for (const char* phrase : {"광고수신에 동의함", "광고 수신에 동의함", "광고수신에동의함", "광고 수신에동의함"})
        if (text.contains(QString::fromUtf8(phrase))) return true;
    return false;
}

}  // namespace MessageEditor
