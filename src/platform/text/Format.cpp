#include "platform/text/Format.h"

#include "platform/AppError.h"

#include <cmath>

namespace text {

std::optional<QString> formatNumber(double value, const QString& fullPattern) {
    const QString pattern = fullPattern.section(u';', 0, 0);
    const qsizetype first = [&] {
        for (qsizetype i = 0; i < pattern.size(); ++i)
            if (pattern[i] == u'0' || pattern[i] == u'#') return i;
        return qsizetype(-1);
    }();
    if (first < 0) return std::nullopt;
    qsizetype last = first;
    for (qsizetype i = first; i < pattern.size(); ++i)
        if (pattern[i] == u'0' || pattern[i] == u'#' || pattern[i] == u',' || pattern[i] == u'.') last = i;
    const QString prefix = pattern.left(first), suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    const qsizetype dot = body.indexOf(u'.');
    const QString intPart = dot < 0 ? body : body.left(dot);
    const QString fracPart = dot < 0 ? QString() : body.mid(dot + 1);
    const int minInt = int(intPart.count(u'0'));
    const int maxFrac = int(fracPart.count(u'0') + fracPart.count(u'#'));
    const int minFrac = int(fracPart.count(u'0'));
    const bool group = intPart.contains(u',');
    const double scale = std::pow(10.0, maxFrac);
    const double rounded = std::round(std::fabs(value) * scale) / scale;  // half away from zero
    QString digits = QString::number(rounded, 'f', maxFrac);
    QString ip = digits.section(u'.', 0, 0), fp = digits.section(u'.', 1);
    while (fp.size() > minFrac && fp.endsWith(u'0')) fp.chop(1);
    if (ip == u"0" && minInt == 0) ip.clear();
    while (ip.size() < minInt) ip.prepend(u'0');
    if (group)
        for (qsizetype i = ip.size() - 3; i > 0; i -= 3) ip.insert(i, u',');
    QString out = ip;
    if (dot >= 0) out += u'.' + fp;  // "0.##" of 5 is "5.", as VB writes it
    const bool negative = value < 0 && rounded != 0;
    return (negative ? QStringLiteral("-") : QString()) + prefix + out + suffix;
}

QString Format(double value, const QString& pattern) {
    if (auto s = formatNumber(value, pattern)) return *s;
    return pattern;
}

QString alignRight(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

}  // namespace text
