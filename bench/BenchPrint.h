#pragma once
// The print run of the print benchmarks: a main screen with every member of
// a list selected, and every page of the preview's model drawn into a PDF.
#include "PlainPrintWindows.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"

#include "BenchSupport.h"

#include <QString>
#include <map>

// A member file of that many peer members, made once a run.
inline dao::Database& benchMemberFile(int members) {
    static std::map<int, dao::Database> files;
    auto it = files.find(members);
    if (it == files.end()) {
        const QString name = QStringLiteral("print%1.mdb").arg(members);
        it = files.emplace(members, dao::Database::Open(makeMemberFile(
                                         name, [members](dao::Database& d) { addPeerMembers(d, members); })))
                 .first;
    }
    return it->second;
}

struct SelectedHost : CountHost {
    SelectedHost() = default;
    // The first members of db's list, all selected.
    SelectedHost(dao::Database& db, int members) {
        list = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
        for (int i = 0; i < members; ++i) marks << list.BookmarkAt(i);
        count = members;
    }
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
