#pragma once
// What the giro slip benchmarks share: a member file made once a member
// count, and slips drawn three to a page into one PDF.
#include "BenchSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DrawPrimitives.h"

#include <functional>
#include <map>

namespace giro_bench {

inline constexpr int kSlips = 1000;

inline const QString& memberFile(const QString& name, int members,
                                 const std::function<void(dao::Database&, int)>& fill) {
    static std::map<QString, QString> files;
    const QString key = name + QString::number(members);
    auto it = files.find(key);
    if (it != files.end()) return it->second;
    const QString path = makeMemberFile(key + QStringLiteral(".mdb"), [&](dao::Database& db) { fill(db, members); });
    return files.emplace(key, path).first->second;
}

// kSlips slips into one PDF; slip(i, d, top) draws slip i at the top of its place.
inline bool slipsIntoPdf(const QString& pdf, const std::function<void(int, DrawPrimitives&, float)>& slip,
                         const std::function<void()>& newPage = {}) {
    printing::PrinterSurface paper;
    paper.setPdfFile(pdf);
    DrawPrimitives d;
    d.Printer = &paper;
    d.PreviewMode = false;
    d.setFontName(QStringLiteral("굴림체"));
    d.drawingFont = [] { return QStringLiteral("굴림체"); };
    for (int i = 0; i < kSlips; ++i) {
        if (i > 0 && i % 3 == 0) {
            paper.newPage();
            if (newPage) newPage();
        }
        slip(i, d, float(i % 3) * 90);
    }
    return paper.end();
}

}  // namespace giro_bench
