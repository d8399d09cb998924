#pragma once
// The print run of the print benchmarks: a main screen with every member of
// a list selected, and every page of the preview's model drawn into a PDF.
#include "PlainPrintWindows.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"

#include <QString>

struct SelectedHost : CountHost {
    dao::Recordset list;
    QVector<dao::Bookmark> marks;
    QVector<dao::Bookmark> selection() const override { return marks; }
    dao::Recordset& listRecordset() override { return list; }
};

// Pages 1..TotalPages of the paginated model on paper set up so; false
// when the file was not written.
inline bool printAllPages(PageModel& page, const QString& file, const printing::PageSetup& setup) {
    printing::PrinterSurface paper;
    paper.setPdfFile(file);
    paper.applyPageSetup(setup);
    paper.setFontName(page.cboFontName);
    DrawPrimitives d;
    d.Printer = &paper;
    d.PreviewMode = false;
    for (page.CurPage = 1; page.CurPage <= page.TotalPages; ++page.CurPage) {
        if (page.CurPage > 1) paper.newPage();
        page.DrawScreen(d);
    }
    return paper.end();
}
