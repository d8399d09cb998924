#pragma once
// Every page of a paginated model drawn onto one surface, as the preview's
// print command draws them.
#include "platform/printing/PageSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"

inline void drawAllPages(PageModel& page, printing::PageSurface& paper) {
    paper.setFontName(page.cboFontName);
    DrawPrimitives d;
    d.Printer = &paper;
    d.PreviewMode = false;
    for (page.CurPage = 1; page.CurPage <= page.TotalPages; ++page.CurPage) {
        if (page.CurPage > 1) paper.newPage();
        page.DrawScreen(d);
    }
}
