/*
 * Formats a number by a VB-style pattern. parse splits the pattern's first section into prefix,
 * digit places and suffix, parsed keeps the latest results for each thread, and formatNumber
 * rounds the value and lays its digits into those places. Format falls back to the pattern itself
 * when it has no digit place.
 */
#include "platform/text/Format.h"

#include "platform/AppError.h"

#include <array>
#include <cmath>

namespace text {

namespace {

struct NumberPattern {
    bool numeric = false;
    QString prefix, suffix;
    bool dot = false;
    int minInt = 0, maxFrac = 0, minFrac = 0;
    bool group = false;
};

NumberPattern parse(const QString& fullPattern) {
    NumberPattern n;
    const QString pattern = fullPattern.section(u';', 0, 0);
    const qsizetype first = [&] {
        for (qsizetype i = 0; i < pattern.size(); ++i)
            if (pattern[i] == u'0' || pattern[i] == u'#') return i;
        return qsizetype(-1);
    }();
    if (first < 0) return n;
    n.numeric = true;
    qsizetype last = first;
    // last ends on the final placeholder, comma or point, so literal text between placeholders
    // falls inside body, where only 0, #, comma and point count. "#,##0 won" gives body "#,##0",
    // suffix " won", minInt 1 and group true.
    for (qsizetype i = first; i < pattern.size(); ++i)
        if (pattern[i] == u'0' || pattern[i] == u'#' || pattern[i] == u',' || pattern[i] == u'.') last = i;
    n.prefix = pattern.left(first);
    n.suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    const qsizetype dot = body.indexOf(u'.');
    n.dot = dot >= 0;
    const QString intPart = dot < 0 ? body : body.left(dot);
    const QString fracPart = dot < 0 ? QString() : body.mid(dot + 1);
    n.minInt = int(intPart.count(u'0'));
    n.maxFrac = int(fracPart.count(u'0') + fracPart.count(u'#'));
    n.minFrac = int(fracPart.count(u'0'));
    n.group = intPart.contains(u',');
    return n;
}

// Bulk prints format thousands of amounts with the same few patterns: each is read once.
const NumberPattern& parsed(const QString& pattern) {
    thread_local std::array<std::pair<QString, NumberPattern>, 4> recent;
    thread_local std::size_t next = 0;
    for (const auto& r : recent)
        if (!r.first.isNull() && r.first == pattern) return r.second;
    auto& r = recent[next];
    // Slots are refilled in turn, so a returned reference holds until later misses on the same
    // thread come round to its slot.
    next = (next + 1) % recent.size();
    r = {pattern.isNull() ? QStringLiteral("") : pattern, parse(pattern)};
    return r.second;
}

}  // namespace

std::optional<QString> formatNumber(double value, const QString& fullPattern) {
    const NumberPattern& n = parsed(fullPattern);
    if (!n.numeric) return std::nullopt;
    const QString& prefix = n.prefix;
    const QString& suffix = n.suffix;
    const int minInt = n.minInt, maxFrac = n.maxFrac, minFrac = n.minFrac;
    const bool group = n.group;
    const double scale = std::pow(10.0, maxFrac);
    // Works on the magnitude; the sign is added at the end. 1234.5 under "#,##0" becomes 1235,
    // then "1,235".
    const double rounded = std::round(std::fabs(value) * scale) / scale;  // half away from zero
    QString digits = QString::number(rounded, 'f', maxFrac);
    QString ip = digits.section(u'.', 0, 0), fp = digits.section(u'.', 1);
    while (fp.size() > minFrac && fp.endsWith(u'0')) fp.chop(1);
    // Lets ".00" print 0.5 as ".50".
    if (ip == u"0" && minInt == 0) ip.clear();
    while (ip.size() < minInt) ip.prepend(u'0');
    // Goes from the right, so an inserted comma does not shift the places still to come: 1234567
    // gets one at 4, then at 1.
    if (group)
        for (qsizetype i = ip.size() - 3; i > 0; i -= 3) ip.insert(i, u',');
    QString out = ip;
    if (n.dot) out += u'.' + fp;  // "0.##" of 5 is "5.", as VB writes it
    // Tests the rounded figure as well, so -0.4 under "0" prints "0" and not "-0".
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
