#pragma once
// A program folder with an open database name, and a stand-in for the main
// screen that counts what the import asked of it.
#include "TestSupport.h"
#include "shared/DbPath.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"
#include "transfer/ImportHost.h"

#include <QDir>
#include <QWidget>

struct FakeImportHost : ImportHost {
    QWidget parent;
    QStringList captions;
    QStringList groups{QStringLiteral("가족"), QStringLiteral("친구")};
    int pointed = 0, reloaded = 0, opened = 0;

    FakeImportHost() {
        for (int n = 0; n < 34; ++n) captions << QStringLiteral("항목%1").arg(n);
        captions[3] = QStringLiteral("주소(회사)");
        captions[6] = QStringLiteral("주소 (자택)");
    }
    QWidget* window() override { return &parent; }
    QStringList fieldCaptions() override { return captions; }
    QStringList groupList() override { return groups; }
    void pointWorkAtList() override { ++pointed; }
    void reloadList() override { ++reloaded; }
    void openFileCommand() override { ++opened; }
};

struct ImportFolder {
    TempHome home;
    FakeImportHost host;
    ImportFolder() {
        gAppPath = home.file(QString());
        QDir(gAppPath).mkpath(QStringLiteral("데이타"));
        gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + QLatin1Char('/');
        gDbName = QStringLiteral("Member.mdb");
        gFindFrom.clear();
    }
    ~ImportFolder() { gFindFrom.clear(); }
    QString mappingFile(const QString& name) const {
        return home.file(QStringLiteral("인쇄폼저장/엑셀결합위치/") + name);
    }
};
