// The import of outside tables, wired to the main screen: the four items of
// "데이타 가져오기(엑셀등)". ImportTools is what the import sees of the screen.
#include "members/frmTop.h"

#include "members/FieldRoles.h"
#include "members/BlockSave.h"
#include "members/DbChoice.h"
#include "members/DbOpen.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "members/NewRecord.h"
#include "transfer/ImportCommand.h"
#include "shared/DbPath.h"
#include "transfer/ImportHost.h"
#include "transfer/MemberFileMerge.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

// Lets the import code work with the main screen through the ImportHost interface, so that it
// needs no knowledge of the form's controls. Calls are passed on to the form, to the shared member
// database or to the helpers for numbering and files, and values are read from the controls at the
// moment of the call. buildImportTools has to run before a menu entry is used, since the handlers
// dereference importTools. The form owns the object as its QObject parent, which keeps the top_
// reference valid.
class ImportTools : public QObject, public ImportHost {
public:
    explicit ImportTools(frmTop& top) : QObject(&top), top_(top) {}

    QWidget* window() override { return &top_; }
    QStringList fieldCaptions() override {
        QStringList out;
        // Field numbers 0 to 33; the position in the result is the field number.
        for (int n = 0; n < 34; ++n) out << top_.listedCaption(n);
        return out;
    }
    QStringList groupList() override {
        // Refills the form's own drop-down list first, then copies the texts from it.
        top_.groupsRead();
        QStringList out;
        for (int i = 0; i < top_.listGroup->count(); ++i) out << top_.listGroup->item(i)->text();
        return out;
    }
    // gRsWork points into Data1 and owns nothing, so it is good only as long as Data1 lives.
    void pointWorkAtList() override { gRsWork = &top_.Data1->Recordset; }
    // Also clears the search conditions, unlike refreshList, which keeps them.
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
        // Before the role menus exist, no column counts as a date.
        return top_.roleMenus && top_.roleMenus->isOn(FieldRole::Nal, column);
    }
    QDate workingDate() override { return top_.workingDate(); }
    void copyTemplate(const QString& file) override { DbOpen::copyTemplate(file); }
    dao::Database openMemberFile(const QString& file) override { return MemberDb::openMemberFile(file); }
    bool existsAnyCase(const QString& path) override { return DbOpen::existsAnyCase(path); }
    bool chkDb(const QString& path) override { return DbChoice::ChkDb(path, gDbMember); }
    int memberColumnCount() override {
        const auto def = gDbMember.GetTableDef(QStringLiteral("회원명부"));
        // A missing table gives 0 columns.
        return def ? static_cast<int>(def->fields.size()) : 0;
    }
    // Path and name are joined as they stand, so gDbPath has to end in a separator.
    bool isOpenDatabase(const QString& path) override { return BlockSave::isOpenDatabase(path, gDbPath + gDbName); }
    // isHidden asks about the box itself; isVisible would also be false whenever a parent is not
    // on screen.
    bool companyAddressShown() override { return !top_.txtData[3]->isHidden(); }
    void refreshList() override { top_.RefreshJuso(); }

private:
    frmTop& top_;
};

void frmTop::buildImportTools() {
    importTools = new ImportTools(*this);
    // roleMenus must have been built by now, as its actions are connected here.
    for (int i = 0; i < roleMenus->mnuDbType.size(); ++i)
        connect(roleMenus->mnuDbType[i], &QAction::triggered, this, [this, i] { mnuDbType_Click(i); });
}

void frmTop::mnuDbType_Click(int index) { Import::mnuDbType_Click(*importTools, index); }

void frmTop::buildMemberFileMenus() {
    // Just above mnuCheongSol, in the order of the versions.
    mnuGet = new QMenu(QStringLiteral("데이타 가져오기"), mnuFile);
    GetDb = new QMenu(QStringLiteral("데이타 가져오기(회원관리)"), mnuFile);
    // Both menus are inserted before the same action, so the one inserted first stands higher.
    mnuFile->insertMenu(mnuCheongSol, mnuGet);
    mnuFile->insertMenu(mnuCheongSol, GetDb);
    for (const MemberFileMerge::Version& v : MemberFileMerge::versions()) {
        // Code 61 goes into mnuGet, the other versions into GetDb.
        QMenu* parent = v.code == 61 ? mnuGet : GetDb;
        QAction* item = parent->addAction(QString::fromUtf8(v.caption));
        item->setObjectName(QString::fromLatin1(v.name));
        // Code and label are captured by value, because v is gone by the time the entry is chosen.
        connect(item, &QAction::triggered, this, [this, code = v.code, label = QString::fromUtf8(v.label)] {
            MemberFileMerge::GetData(*importTools, code, label);
        });
        // The separator falls right after the entry for code 60, so its place depends on the order
        // of versions().
        if (v.code == 60) mnuGetSep1 = GetDb->addSeparator();
    }
}
