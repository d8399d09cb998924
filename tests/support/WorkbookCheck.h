#pragma once
// Looking into a written .xlsx as its readers do: one part's XML (through the
// unzip tool), and the first sheet as LibreOffice reads it (soffice's CSV
// conversion). Either gives "" where its tool is missing or wrote nothing; a
// test asks for the tool first (PeerTools.h, hasLibreOffice()) and then
// takes an empty answer as the failure it is.
#include "PeerTools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QRegularExpression>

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

inline bool hasLibreOffice() { return !soffice().isEmpty(); }

// The first sheet's rows as LibreOffice converts them to text (UTF-8, TAB
// between cells; no cell of these tests holds a TAB or a quote); empty when
// LibreOffice is not installed or wrote nothing (it exits 0 on a file it
// cannot load).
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

// How one cell ("B4") of the first sheet is stored and looks, from the
// sheet's and the styles' XML; missing is set when the sheet has no such cell.
struct Look {
    bool missing = true;
    bool number = false;  // a number cell, not a text
    bool bold = false;
    QString align;        // "left", "center" or "" for general
    bool border = false;  // a line on all four edges
};

inline Look look(const QString& xlsx, const QString& ref) {
    Look out;
    const QString sheet = part(xlsx);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<c r=\"%1\"([^>]*?)(/>|>)").arg(ref)).match(sheet);
    if (!m.hasMatch()) return out;
    out.missing = false;
    const QString attrs = m.captured(1);
    out.number = !attrs.contains(QStringLiteral("t=\"")) && m.captured(2) == QStringLiteral(">");
    const QRegularExpressionMatch sm = QRegularExpression(QStringLiteral("s=\"(\\d+)\"")).match(attrs);
    if (!sm.hasMatch()) return out;
    const int xfIndex = sm.captured(1).toInt();
    QXmlStreamReader x(part(xlsx, QStringLiteral("xl/styles.xml")));
    QList<bool> fontBold, borderAll;
    int xf = -1, fontId = -1, borderId = -1;
    QString section;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QString n = x.name().toString();
            if (n == u"fonts" || n == u"borders" || n == u"cellXfs" || n == u"cellStyleXfs") section = n;
            else if (section == u"fonts" && n == u"font") fontBold << false;
            else if (section == u"fonts" && n == u"b") fontBold.last() = true;
            else if (section == u"borders" && n == u"border") borderAll << true;
            else if (section == u"borders" && (n == u"left" || n == u"right" || n == u"top" || n == u"bottom")) {
                if (x.attributes().value(QStringLiteral("style")).isEmpty()) borderAll.last() = false;
            } else if (section == u"cellXfs" && n == u"xf") {
                if (++xf == xfIndex) {
                    fontId = x.attributes().value(QStringLiteral("fontId")).toInt();
                    borderId = x.attributes().value(QStringLiteral("borderId")).toInt();
                }
            } else if (section == u"cellXfs" && n == u"alignment" && xf == xfIndex) {
                out.align = x.attributes().value(QStringLiteral("horizontal")).toString();
            }
        } else if (x.isEndElement() && x.name().toString() == section) {
            section.clear();
        }
    }
    out.bold = fontId >= 0 && fontId < fontBold.size() && fontBold[fontId];
    out.border = borderId >= 0 && borderId < borderAll.size() && borderAll[borderId];
    return out;
}

// The width a column was given, from the sheet's XML; 0 when it keeps the default.
inline double columnWidth(const QString& xlsx, int column) {
    const QRegularExpression re(QStringLiteral("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"([0-9.]+)\"[^>]*customWidth"));
    for (const QRegularExpressionMatch& m : re.globalMatch(part(xlsx))) {
        if (m.captured(1).toInt() <= column && column <= m.captured(2).toInt()) return m.captured(3).toDouble();
    }
    return 0;
}

// A file converted by LibreOffice into outDir ("xls:MS Excel 97", "xlsx");
// the converted file's path, or "" when LibreOffice is not installed or did
// not convert it. Each run has a profile of its own, so that tests can
// convert side by side.
inline QString libreOfficeConvert(const QString& source, const QString& to, const QString& outDir) {
    const QString tool = soffice();
    if (tool.isEmpty()) return {};
    QTemporaryDir profile;
    QProcess p;
    p.start(tool, {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"), to, QStringLiteral("--outdir"), outDir, source});
    if (!p.waitForFinished(180000)) return {};
    const QString out = QDir(outDir).filePath(QFileInfo(source).completeBaseName() + QLatin1Char('.') +
                                              to.section(QLatin1Char(':'), 0, 0));
    return QFileInfo::exists(out) ? out : QString();
}

}  // namespace workbook
