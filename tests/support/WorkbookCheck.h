#pragma once
// Looking into a written .xlsx as its readers do: one part's XML (through the
// unzip tool), and the first sheet as LibreOffice reads it (soffice's CSV
// conversion). Either gives "" where its tool is missing; the test then skips.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace workbook {

inline QString part(const QString& xlsx, const QString& name = QStringLiteral("xl/worksheets/sheet1.xml")) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, name});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString soffice() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromUtf8(name));
        if (!found.isEmpty()) return found;
    }
    return {};
}

// The first sheet's rows as LibreOffice converts them to text (UTF-8, TAB
// between cells; no cell of these tests holds a TAB or a quote); empty when
// LibreOffice is not installed.
inline QList<QStringList> libreOfficeRows(const QString& xlsx) {
    const QString tool = soffice();
    if (tool.isEmpty()) return {};
    QTemporaryDir out;
    QTemporaryDir profile;
    QProcess p;
    p.start(tool, {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76"),
                   QStringLiteral("--outdir"), out.path(), xlsx});
    if (!p.waitForFinished(180000)) return {};
    QFile f(QDir(out.path()).filePath(QFileInfo(xlsx).completeBaseName() + QStringLiteral(".csv")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        QString l = line;
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        QStringList cells = l.split(QLatin1Char('\t'));
        for (QString& c : cells)
            if (c.size() >= 2 && c.startsWith(QLatin1Char('"')) && c.endsWith(QLatin1Char('"'))) c = c.mid(1, c.size() - 2);
        rows << cells;
    }
    return rows;
}

}  // namespace workbook
