#pragma once
// The print run of the print benchmarks: a main screen with every member of
// a list selected, and every page of the preview's model drawn into a PDF.
#include "PagesOnPaper.h"
#include "PlainPrintWindows.h"
#include "platform/ui/Ui.h"
#include "print/engine/SendTemplate.h"
#include "print/envelopes/SenderStore.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"

#include "BenchSupport.h"
#include "shared/MemberState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <map>

struct SelectedHost : CountHost {
    dao::Recordset list;
    QVector<dao::Bookmark> marks;
    QVector<dao::Bookmark> selection() const override { return marks; }
    dao::Recordset& listRecordset() override { return list; }
};

// A member file of that many peers, made once for each name and count.
inline dao::Database& printMemberFile(const QString& prefix, int members) {
    static std::map<QString, dao::Database> files;
    const QString name = QStringLiteral("%1%2.mdb").arg(prefix).arg(members);
    auto it = files.find(name);
    if (it == files.end())
        it = files.emplace(name, dao::Database::Open(makeMemberFile(
                                     name, [members](dao::Database& d) { addPeerMembers(d, members); })))
                 .first;
    return it->second;
}

// The main screen with every member of the file selected, and the working
// rows over the same list while it lives.
struct SelectedRun {
    SelectedHost host;
    dao::Recordset work;
    SelectedRun(dao::Database& db, int members) {
        host.list = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
        for (int i = 0; i < members; ++i) host.marks << host.list.BookmarkAt(i);
        host.count = members;
        work = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
        gRsWork = &work;
    }
    ~SelectedRun() { gRsWork = nullptr; }
};

// Pages 1..TotalPages of the paginated model on paper set up so; false
// when the file was not written.
inline bool printAllPages(PageModel& page, const QString& file, const printing::PageSetup& setup) {
    printing::PrinterSurface paper;
    paper.setPdfFile(file);
    paper.applyPageSetup(setup);
    drawAllPages(page, paper);
    return paper.end();
}

// Every page of the kind's print for the selection of host, on paper of that
// width and the preview's page height, into file; the page count, or −1
// when the file was not written. pageFor: the preview's model over the host
// for gDocKind with the usual font lists, sized and paged.
inline void pageFor(PageModel& page, PrintHost& host) {
    page.host = &host;
    page.cboFontName = QStringLiteral("굴림체");
    page.cboFontSize = {"10", "10", "11", "12", "10"};
    page.SizeChange();
    page.psPaginate();
}
inline long printSelection(PrintHost& host, const QString& file, double widthMm) {
    PageModel page;
    pageFor(page, host);
    const printing::PageSetup setup{false, printing::Orientation::Portrait, int(widthMm * 56.7),
                                    int(page.PicWorkerHeight * 56.7)};
    return printAllPages(page, file, setup) ? page.TotalPages : -1;
}
// The same on paper of a given set-up.
inline long printSelection(PrintHost& host, const QString& file, const printing::PageSetup& setup) {
    PageModel page;
    pageFor(page, host);
    return printAllPages(page, file, setup) ? page.TotalPages : -1;
}

// The sender store a window with a sender block opens, made from its
// template when missing.
inline void prepareSenderStore() {
    QDir().mkpath(QFileInfo(SenderStore::path()).path());
    SendTemplate::ensure();
    if (!QFileInfo::exists(SenderStore::path())) QFile::copy(SendTemplate::templatePath(), SenderStore::path());
}
