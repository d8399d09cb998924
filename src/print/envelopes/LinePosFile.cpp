/*
 * Reads and writes box places as plain numbers through SettingsFile, appending to the caller's
 * list value by value so that a failure keeps what was read.
 */
#include "print/envelopes/LinePosFile.h"

#include "platform/AppError.h"
#include "platform/text/Format.h"
#include "shared/SettingsFile.h"

#include <cmath>

namespace LinePosFile {

namespace {

short toInteger(const QString& value) {
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    // An empty part is no number either: "12,,5" throws after 12 has been stored.
    if (!ok) throw AppError(13, QStringLiteral("Type mismatch"));
    return text::whole<short>(v);
}

}  // namespace

QVector<short> read(const QString& path) {
    QVector<short> values;
    readInto(path, values);
    return values;
}

void readInto(const QString& path, QVector<short>& values) {
    const QStringList lines = SettingsFile::readLines(path);
    // Only the last line may be blank; a blank one further up reaches toInteger and throws.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A blank last line is the file's end, not a value.
        if (i == lines.size() - 1 && lines[i].trimmed().isEmpty()) break;
        for (const QString& part : lines[i].split(u','))
            values.push_back(toInteger(part));
    }
}

void write(const QString& path, const QVector<double>& values) {
    QStringList lines;
    for (double v : values) lines << SettingsFile::formatNumber(v);
    SettingsFile::writeLines(path, lines);
}

}  // namespace LinePosFile
