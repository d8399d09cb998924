// The print button and what the print engine and its renderers see of the
// main screen: the print libraries sit below members, so they reach the
// grid and the list through PrintTools.
#include "members/frmTop.h"

#include "members/FieldRoles.h"
#include "members/MemberList.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintSelection.h"

#include <QAction>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>

class PrintTools : public QObject, public PrintHost {
public:
    explicit PrintTools(frmTop& top) : QObject(&top), top_(top) {}

    long selectedCount() const override { return top_.DBGrid1->SelBookmarks.size(); }
    QVector<dao::Bookmark> selection() const override { return top_.DBGrid1->SelBookmarks; }
    dao::Recordset& listRecordset() override { return top_.Data1->Recordset; }
    int listPosition() const override { return top_.Data1->AbsolutePosition(); }
    void moveList(int position) override { top_.Data1->setAbsolutePosition(position); }
    SqlCond listQuery() const override { return memberListQuery(gFindCond, top_.sSort); }
    bool selectAllForPrint() const override { return top_.mnuSelectAllPrint && top_.mnuSelectAllPrint->isChecked(); }
    QString printTag() const override { return top_.xCmdPrint->property("Tag").toString(); }
    void setPrintTag(const QString& tag) override { top_.xCmdPrint->setProperty("Tag", tag); }
    void showListViews(bool shown) override {
        top_.DBGrid1->setVisible(shown);
        top_.xFrame->setVisible(shown);
    }
    void hideGroupList() override { top_.listGroup->hide(); }
    bool isTelField(int box) const override { return top_.roleMenus && top_.roleMenus->isOn(FieldRole::Tel, box); }

private:
    frmTop& top_;
};

void frmTop::buildPrintTools() {
    printTools = new PrintTools(*this);
    xCmdPrint = new QToolButton(xFrame);
    xCmdPrint->setObjectName(QStringLiteral("xCmdPrint"));
    xCmdPrint->setToolTip(QStringLiteral("인쇄"));
    xCmdPrint->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    xCmdPrint->setAutoRaise(true);  // placed with the buttons under the list (frmTopLayout.cpp)
    connect(xCmdPrint, &QToolButton::clicked, this, [this] { xCmdPrint_Click(); });
}

PrintHost& frmTop::printHost() { return *printTools; }

void frmTop::xCmdPrint_Click() { ::xCmdPrint_Click(*printTools, this); }
