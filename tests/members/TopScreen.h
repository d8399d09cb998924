#pragma once
// The main screen over a new member file in a program folder of its own; the
// work year is 2024. open() reads the list and the dues record set.
#include "members/frmTop.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberList.h"
#include "shared/Account.h"
#include "shared/UserInfo.h"

#include <QDateEdit>
#include <QVariantMap>
#include <memory>

struct TopScreen {
    TempHome home;
    std::unique_ptr<frmTop> top;

    TopScreen() {
        fixture::openMemberFolder(home.file(QString()));
        top = std::make_unique<frmTop>();
        top->xDtJobYear->setProperty("Tag", QStringLiteral("2024"));
    }
    ~TopScreen() {
        top.reset();
        gRsAmount.Close();
        gRsTemp.Close();
        gDbMember.Close();
        gBusy = false;
        gUserInfo[0].clear();
        gUserId.clear();
    }
    // A member row with the given columns (a null QVariant stores Null); the
    // other columns hold "" (the customer code too, which the display fills).
    void add(qint64 codeman, const QVariantMap& columns = {}) { fixture::addMember(gDbMember, codeman, columns); }
    // The list ordered by record number, under an optional condition.
    void open(const QString& where = {}) {
        gRsAmount = gDbMember.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
        gRsAmount.setIndex(QStringLiteral("PrimaryKey"));
        top->Data1->setRecordset(
            gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 %1 ORDER BY codeman").arg(where)));
    }
};
