// The import of outside tables, wired to the main screen: the four items of
// "데이타 가져오기(엑셀등)". ImportTools is what the import sees of the screen.
#include "members/frmTop.h"

#include "members/FieldRoles.h"
#include "members/DbOpen.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "members/NewRecord.h"
#include "transfer/ImportCommand.h"
#include "transfer/ImportHost.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>

class ImportTools : public QObject, public ImportHost {
public:
    explicit ImportTools(frmTop& top) : QObject(&top), top_(top) {}

    QWidget* window() override { return &top_; }
    QStringList fieldCaptions() override {
        QStringList out;
        for (int n = 0; n < 34; ++n) out << (top_.Label1[n] ? top_.Label1[n]->text() : QString());
        return out;
    }
    QStringList groupList() override {
        QStringList out;
        for (int i = 0; i < top_.listGroup->count(); ++i) out << top_.listGroup->item(i)->text();
        return out;
    }
    void pointWorkAtList() override { gRsWork = &top_.Data1->Recordset; }
    void reloadList() override { top_.cmdFirst_Click(); }
    void openFileCommand() override { top_.mnuOpen_Click(0); }

    dao::Database& memberDb() override { return gDbMember; }
    qint64 nextCodeman(dao::Database& db) override { return MemberDb::NextCodeman(db); }
    QString nextCustomerCode(dao::Database& db, const QString& prefix, const QString& width) override {
        return NewRecord::nextCustomerCode(db, prefix, width);
    }
    QString padCounter(qint64 counter, const QString& width) override { return NewRecord::padCounter(counter, width); }
    bool autoCustomerCode() override { return top_.xChkNumber->isChecked(); }
    QString codePrefix() override { return top_.xTxtCount->text(); }
    QString codeWidth() override { return top_.xTxtCount0->text(); }
    bool isDateColumn(int column) override {
        return top_.roleMenus && top_.roleMenus->isOn(FieldRole::Nal, column);
    }
    QDate workingDate() override { return top_.workingDate(); }
    void copyTemplate(const QString& file) override { DbOpen::copyTemplate(file); }
    bool existsAnyCase(const QString& path) override { return DbOpen::existsAnyCase(path); }

private:
    frmTop& top_;
};

void frmTop::buildImportTools() {
    importTools = new ImportTools(*this);
    for (int i = 0; i < roleMenus->mnuDbType.size(); ++i)
        connect(roleMenus->mnuDbType[i], &QAction::triggered, this, [this, i] { mnuDbType_Click(i); });
}

void frmTop::mnuDbType_Click(int index) { Import::mnuDbType_Click(*importTools, index); }
