#pragma once
// A program folder with an open member file, 데이타/Member.mdb, and the
// main screen's stand-in over it.
#include "ImportStandIn.h"
#include "LayoutCheck.h"
#include "members/FieldCaptions.h"
#include "transfer/MatchWindow.h"
#include "TestSupport.h"
#include "shared/DbPath.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariantMap>

struct ImportFolder {
    TempHome home;
    FakeImportHost host;
    dao::Database db;  // the open member file, 데이타/Member.mdb
    ImportFolder() {
        gAppPath = home.file(QString());
        QDir(gAppPath).mkpath(QStringLiteral("데이타"));
        gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + QLatin1Char('/');
        gDbName = QStringLiteral("Member.mdb");
        gFindFrom.clear();
        db = dao::Database::Create(gDbPath + gDbName);
        MemberDb::createTables(db);
        host.db = &db;
    }
    ~ImportFolder() { gFindFrom.clear(); }
    // The member rows of a file: column name -> value, in record-number order.
    static QVector<QVariantMap> members(dao::Database& d) {
        QVector<QVariantMap> out;
        dao::Recordset rs = d.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"), dao::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.MoveNext()) {
            QVariantMap m;
            for (int i = 0; i < rs.FieldCount(); ++i) m[rs.FieldDefs()[i].name] = rs.Value(i);
            out << m;
        }
        return out;
    }
    QString mappingFile(const QString& name) const {
        return home.file(QStringLiteral("인쇄폼저장/엑셀결합위치/") + name);
    }
};


// The main screen's own captions, the longest target texts a combo shows.
inline QStringList designCaptions() {
    QStringList out;
    for (const QString& c : FieldCaptions::defaults()) out << c;
    return out;
}

// The layout check of a shown column matching window and of its strip of
// combos, with each target chosen in turn in the first combo, then with the
// home choice and the code-prefix box shown.
inline QStringList everyStateProblems(MatchWindow& w) {
    layout::show(w);
    QStringList out;
    QComboBox* first = w.cboField[0];
    for (int k = 0; k < first->count(); ++k) {
        first->setCurrentIndex(k);
        // The strip is looked at on its own: the check sees a scroll area as one control.
        for (const QWidget* part : {static_cast<const QWidget*>(&w), static_cast<const QWidget*>(w.PicWorker)})
            for (const QString& p : layout::problems(part)) out << QStringLiteral("with %1: %2").arg(first->itemText(k), p);
    }
    w.Option1[1]->setChecked(true);
    w.xtxtChin->show();
    out << layout::problems(&w);
    return out;
}
