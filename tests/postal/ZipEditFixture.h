/*
 * Sets up the globals the register editor works on and takes them down in an order that leaves no
 * window on a closed database. A test builds a ZipEditHome with its rows, asks frmZipEdit for its
 * instance and compares stored() with what the window should have written.
 */
#pragma once
// A program folder whose zipcode.mdb holds the rows given, open in gDbZip,
// and the register editor on it, unloaded at the end.
#include "TestSupport.h"
#include "postal/ZipDb.h"
#include "postal/frmZipEdit.h"
#include "shared/GmSys.h"

#include <QCoreApplication>
#include <QStringListModel>

struct ZipEditHome {
    TempHome home;
    ScriptedUi ui;
    explicit ZipEditHome(const QList<QStringList>& rows) {
        Gm::GetDir();
        ZipDb::ensureFile();
        gDbZip = dao::Database::Open(ZipDb::path());
        // value() gives an empty text for a cell that is missing, so a row may have fewer than
        // four.
        for (const QStringList& r : rows)
            gDbZip.Execute(QStringLiteral("INSERT INTO addr VALUES (?, ?, ?, ?)"), {r.value(0), r.value(1), r.value(2), r.value(3)});
    }
    ~ZipEditHome() {
        if (frmZipEdit::isLoaded()) frmZipEdit::instance().close();
        // Closing the form merely posts its deletion. It is delivered here by hand, before the
        // recordset and database the form uses are closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gRsZipList.Close();
        gDbZip.Close();
    }
    // The rows as "zipcode|Address|ddd|Addressorgorg", by zipcode.
    QStringList stored() const {
        dao::Recordset rs = gDbZip.OpenRecordset(QStringLiteral("SELECT * FROM addr ORDER BY zipcode, rowid"),
                                                 dao::RecordsetType::Snapshot);
        QStringList out;
        for (; !rs.isEOF(); rs.MoveNext()) {
            QStringList cells;
            // Null is written out as a word, so a test can tell it from an empty text.
            for (int i = 0; i < 4; ++i) cells << (rs.Value(i).isNull() ? QStringLiteral("<null>") : rs.Value(i).toString());
            out << cells.join(u'|');
        }
        return out;
    }
};

inline QStringList lines(const frmZipEdit& w) { return w.List1Lines->stringList(); }
