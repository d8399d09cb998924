#include "shared/SettingsFile.h"

#include "platform/AppError.h"
#include "platform/text/Cp949.h"
#include "platform/sys/FileFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b).toString();
}

[[noreturn]] void pathNotFound(const QString& file) { throw vbError(76, QDir::toNativeSeparators(QFileInfo(file).absolutePath())); }
[[noreturn]] void accessError(const QString& file) { throw vbError(75, QDir::toNativeSeparators(file)); }

QVariant parsed(const QString& line, SettingsKind kind) {
    switch (kind) {
    case WholeLine: return line;
    case ItemLine: return SettingsFile::item(line);
    case NumberLine: return SettingsFile::number(line);
    case ExactLine: return SettingsFile::isOn(line);
    }
    return line;
}

QString written(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Float: return SettingsFile::formatNumber(v.toDouble());
    default: return v.toString();
    }
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

}  // namespace

SettingsValues::SettingsValues(const SettingsLayout& layout) {
    for (const auto& line : layout) values_.insert(line.name, line.defaultValue);
}

void SettingsValues::set(const QString& name, const QVariant& value) {
    auto it = values_.find(name);
    if (it == values_.end()) throw std::out_of_range("settings line " + name.toStdString());
    *it = value;
}

QVariant SettingsValues::value(const QString& name) const {
    auto it = values_.constFind(name);
    if (it == values_.constEnd()) throw std::out_of_range("settings line " + name.toStdString());
    return *it;
}

QString SettingsValues::text(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.typeId() == QMetaType::QString) return v.toString();
    return QString::number(v.toDouble(), 'g', 15);
}

double SettingsValues::number(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::QString) return SettingsFile::number(v.toString());
    return v.toDouble();
}

int SettingsValues::integer(const QString& name) const {
    // Round half to even, as VB does when a number goes into an Integer; a
    // number outside int's range is held at its end rather than converted.
    const double v = std::nearbyint(number(name));
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

bool SettingsValues::isOn(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString) return SettingsFile::isOn(v.toString());
    return v.toDouble() != 0;
}

namespace SettingsFile {

QString resolve(const QString& path) {
    const QFileInfo fi(path);
    if (fi.exists()) return path;
    const QDir dir = fi.dir();
    const QString wanted = fi.fileName();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(name);
    return path;
}

bool exists(const QString& path) { return QFileInfo(resolve(path)).isFile(); }

QStringList readLines(const QString& path) {
    const QString real = resolve(path);
    QFile f(real);
    if (!f.exists()) {
        if (!QFileInfo(real).dir().exists()) pathNotFound(real);
        throw vbError(53, QDir::toNativeSeparators(real));
    }
    if (!f.open(QIODevice::ReadOnly)) accessError(real);
    return splitLines(Cp949::decode(f.readAll()));
}

void writeLines(const QString& path, const QStringList& lines) {
    const QString real = resolve(path);
    if (!QFileInfo(real).dir().exists()) pathNotFound(real);
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += Cp949::encode(line);
        bytes += "\r\n";
    }
    // A failed write leaves the old file whole, not half rewritten.
    sys::SaveFile f(real);
    if (!f.open(QIODevice::WriteOnly)) accessError(real);
    if (f.write(bytes) != bytes.size() || !f.commit()) accessError(real);
}

bool read(const QString& path, const SettingsLayout& layout, SettingsValues& values, int* linesRead) {
    if (!exists(path)) return false;
    const QStringList lines = readLines(path);
    const int n = static_cast<int>(std::min<qsizetype>(lines.size(), layout.size()));
    for (int i = 0; i < n; ++i) values.set(layout[i].name, parsed(lines[i], layout[i].kind));
    if (linesRead) *linesRead = n;
    return true;
}

int load(const QString& path, const SettingsLayout& layout, SettingsValues& values) {
    if (!exists(path)) save(path, layout, values);
    int n = 0;
    if (!read(path, layout, values, &n)) throw vbError(53, QDir::toNativeSeparators(resolve(path)));
    return n;
}

void save(const QString& path, const SettingsLayout& layout, const SettingsValues& values) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(layout.size()));
    for (const auto& line : layout) lines << written(values.value(line.name));
    writeLines(path, lines);
}

QString item(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i < line.size() && line[i] == u'"') {
        const qsizetype close = line.indexOf(u'"', i + 1);
        return close < 0 ? line.mid(i + 1) : line.mid(i + 1, close - i - 1);
    }
    const qsizetype comma = line.indexOf(u',', i);
    return trimBlanks(QStringView(line).mid(i, comma < 0 ? -1 : comma - i));
}

double number(const QString& line) {
    // The longest number at the start of the item: sign, digits, point,
    // exponent. Anything else ends it; no number at all reads as 0.
    const QString s = trimBlanks(item(line));
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    const qsizetype digitsFrom = i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) ++i;
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) ++i;
    }
    const qsizetype mantissaEnd = i;
    if (mantissaEnd - digitsFrom == 0 || (mantissaEnd - digitsFrom == 1 && s[digitsFrom] == u'.'))
        return 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
        const qsizetype expDigits = j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) ++j;
        if (j > expDigits) i = j;
    }
    bool ok = false;
    const double v = s.left(i).toDouble(&ok);
    return ok ? v : 0;
}

bool isOn(const QString& line) { return line == QStringLiteral("1"); }

QString formatNumber(double value) {
    QString digits = QString::number(std::fabs(value), 'g', 15);
    // VB prints fractions below 1 without the leading zero: " .5 ".
    if (digits.startsWith(QStringLiteral("0."))) digits.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + u' ';
}

}  // namespace SettingsFile
