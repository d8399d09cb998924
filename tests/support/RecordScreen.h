#pragma once
// The main screen over a member file in a temporary program folder, without
// the start-up: the list, the keyed record sets and a delivery-code table
// opened as the start-up leaves them.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/frmTop.h"
#include "postal/ZipDb.h"
#include "shared/UserInfo.h"

#include <QDateEdit>
#include <QDir>
#include <memory>

namespace fixture {

struct RecordScreen {
    TempHome home;
    ScriptedUi ui;
    std::unique_ptr<frmTop> top;

    RecordScreen() {
        openMemberFolder(home.file(QString()));
        gDbZip = dao::Database::Create(home.file(QStringLiteral("zipcode.mdb")));
        gDbZip.Append(ZipDb::jbCodeTable());
        gDbZip.Execute(QStringLiteral("INSERT INTO JBCode VALUES ('47011', '600', '부산', '614', '부산진', '12', '0345')"));
        gRsJbCode = gDbZip.OpenRecordset(QStringLiteral("JBCode"), dao::RecordsetType::Table);
        gRsJbCode.setIndex(QStringLiteral("PrimaryKey"));
        newScreen();
    }
    ~RecordScreen() {
        closeScreen();
        gRsJbCode.Close();
        gDbZip.Close();
        gDbMember.Close();
        gBusy = false;
    }

    void newScreen() {
        top = std::make_unique<frmTop>();
        top->xDtJobYear->setProperty("Tag", QStringLiteral("2024"));
        top->ready = true;
    }
    void closeScreen() {
        top.reset();
        gRsAmount.Close();
        gRsAmount2.Close();
        gRsMemberTbl.Close();
        gRsTemp.Close();
    }

    // A member row; the columns not given hold "".
    void add(qint64 codeman, const QVariantMap& columns = {}) {
        QVariantList values;
        for (const dao::FieldDef& f : MemberDb::memberFields()) {
            if (f.name == u"codeman") values << codeman;
            else values << (columns.contains(f.name) ? columns.value(f.name) : QVariant(QString()));
        }
        gDbMember.Execute(memberInsertSql(), values);
    }
    // Opens the list as the refresh does, ordered by record number.
    void open() {
        top->sSort = QStringLiteral("order by codeman");
        top->RefreshJuso();
    }
    QVariant stored(qint64 codeman, const QString& column) {
        return gDbMember.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(dao::quoteName(column)),
                                {codeman});
    }
    qint64 members() { return gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toLongLong(); }
};

}  // namespace fixture
