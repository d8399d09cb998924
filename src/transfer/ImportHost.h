#pragma once
// What the import and merge need of the main screen.
#include <QDate>
#include <QString>
#include <QStringList>

class QWidget;
namespace dao {
class Database;
}

class ImportHost {
public:
    virtual ~ImportHost() = default;
    virtual QWidget* window() = 0;
    // The captions of member columns 0..33 (Label1).
    virtual QStringList fieldCaptions() = 0;
    // The group list's entries in their order (listGroup).
    virtual QStringList groupList() = 0;
    // Points the bulk jobs' working rows at the member list (gRsWork).
    virtual void pointWorkAtList() = 0;
    // Drops the search and reloads the list (cmdFirst_Click).
    virtual void reloadList() = 0;
    // The File-open command (mnuOpen_Click(0)).
    virtual void openFileCommand() = 0;

    // What the merges write with: the open member file, the record number
    // and customer-code rules of the record screen, its code boxes, the
    // date roles and the working date.
    virtual dao::Database& memberDb() = 0;
    virtual qint64 nextCodeman(dao::Database& db) = 0;
    virtual QString nextCustomerCode(dao::Database& db, const QString& prefix, const QString& width) = 0;
    virtual QString padCounter(qint64 counter, const QString& width) = 0;
    virtual bool autoCustomerCode() = 0;  // xChkNumber
    virtual QString codePrefix() = 0;     // xTxtCount
    virtual QString codeWidth() = 0;      // xTxtCount0
    virtual bool isDateColumn(int column) = 0;  // mnuNalField
    virtual QDate workingDate() = 0;      // DTPicker1
    // A new member file made from the template (3051 when it cannot be).
    virtual void copyTemplate(const QString& file) = 0;
    // Another member file opened to write into, brought up to the current
    // schema as every member file is when opened.
    virtual dao::Database openMemberFile(const QString& file) = 0;
    virtual bool existsAnyCase(const QString& path) = 0;

    // What the merge of member files needs besides: the structure check of
    // one of our files against the open one (ChkDb, which shows its own
    // failures), the open file's column count, the test for the open file
    // itself by canonical path, whether the company address boxes show
    // (txtData(3)), and the list re-read (RefreshJuso).
    virtual bool chkDb(const QString& path) = 0;
    virtual int memberColumnCount() = 0;
    virtual bool isOpenDatabase(const QString& path) = 0;
    virtual bool companyAddressShown() = 0;
    virtual void refreshList() = 0;
};
