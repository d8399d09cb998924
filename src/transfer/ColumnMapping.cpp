/*
 * Builds the list of import targets and stores which target each source column was matched to. A
 * saved mapping is a text file of list positions, so the order made by targetList is part of the
 * file format: moving an entry changes what old files mean. Names are checked by checkName, turned
 * into a path by pathOf and then used by save or load, while a separate file remembers the last
 * name.
 */
#include "transfer/ColumnMapping.h"

#include "platform/AppError.h"
#include "platform/text/Format.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace ColumnMapping {

QStringList targetList(const QStringList& captions) {
    // A missing caption becomes an empty entry, so the list keeps its 37 positions however few
    // captions come in.
    const auto caption = [&](int n) { return n < captions.size() ? captions[n] : QString(); };
    QStringList out{QStringLiteral("선택 안함")};
    // Entry k normally shows caption k-1. Entries 5, 6, 8 and 9 are built from captions 3 and 6
    // instead; entry 5, for example, is caption 3 with " #2" added.
    for (int k = 1; k <= 34; ++k) {
        switch (k) {
        case 5: out << caption(3) + QStringLiteral(" #2"); break;
        case 6: out << Gm::xTrim(caption(3)) + QStringLiteral("-우편번호"); break;
        case 8: out << caption(6) + QStringLiteral(" #2"); break;
        case 9: out << Gm::xTrim(caption(6)) + QStringLiteral("-우편번호"); break;
        default: out << caption(k - 1);
        }
    }
    out << QStringLiteral("인물메모") << QStringLiteral("기타메모");
    return out;
}

QString folder() {
    const QString path = QDir(gAppPath).filePath(QStringLiteral("인쇄폼저장/엑셀결합위치"));
    QDir().mkpath(path);
    return path;
}

QStringList GetMP3List(const QString& folder) {
    QStringList out;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.mse")}, QDir::Files,
                                                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : files) {
        // The pattern matched regardless of case; only the extension goes.
        if (!f.fileName().endsWith(QLatin1String(".mse"), Qt::CaseInsensitive)) continue;
        // The 4 is the length of ".mse". LenH and LeftH are used as a pair so that measuring and
        // cutting count alike.
        out << Gm::LeftH(f.fileName(), Gm::LenH(f.fileName()) - 4);
    }
    return out;
}

QString databaseName(const QString& dbName) { return Gm::LeftH(dbName, Gm::LenH(dbName) - 4); }

// An unreadable file falls back to the database's name, but an existing empty one gives an empty
// name, which checkName refuses.
QString rememberedName(const QString& folder, const QString& dbName) {
    const QString pos = QDir(folder).filePath(QStringLiteral("결합위치.pos"));
    if (SettingsFile::exists(pos)) {
        try {
            const QStringList lines = SettingsFile::readLines(pos);
            return lines.isEmpty() ? QString() : SettingsFile::item(lines.first());
        } catch (const std::exception&) {
        }
    }
    return databaseName(dbName);
}

void rememberName(const QString& folder, const QString& name) {
    SettingsFile::writeLines(QDir(folder).filePath(QStringLiteral("결합위치.pos")), {name});
}

void checkName(const QString& name) {
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u':') ||
        name.contains(QLatin1String("..")))
        throw AppError(52, QStringLiteral("파일 이름이 잘못되었습니다"));
}

// Joins the name as it is, so checkName has to be called before this.
QString pathOf(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name + QStringLiteral(".mse"));
}

void save(const QString& path, const QVector<int>& choices) {
    QStringList lines;
    for (int v : choices) lines << SettingsFile::formatNumber(v);
    SettingsFile::writeLines(path, lines);
}

QVector<int> load(const QString& path, int columns, QVector<int>* partial) {
    QVector<int> out;
    if (!QFileInfo::exists(path)) return out;
    const QStringList lines = SettingsFile::readLines(path);
    for (int j = 0; j < lines.size() && j < columns; ++j) {
        // Fractions are rounded first. A number too large for int becomes 37 and so ends as 0; one
        // too far below zero becomes -2 and raises the error below.
        const double read = SettingsFile::number(lines[j]);
        // Beyond any choice either way: as the nearest end of the choices.
        const int v = text::wholeIfFits<int>(std::round(read)).value_or(read < 0 ? kNoChoice - 1 : kTargetCount);
        if (v < kNoChoice) {
            // Filled just before the throw and untouched on success, so a caller should read it
            // only after the error.
            if (partial) *partial = out;
            throw AppError(380, QStringLiteral("속성 값이 잘못되었습니다"));
        }
        out << (v >= kTargetCount ? 0 : v);
    }
    return out;
}

}  // namespace ColumnMapping
