// The print and SMS buttons, the print environment menu items, and what the
// print engine, its renderers and the SMS window see of the main screen: the
// print libraries sit below members, so they reach the grid and the list
// through PrintTools.
#include "members/frmTop.h"
#include "platform/ui/Pictures.h"

#include "members/FieldRoles.h"
#include "members/MemberList.h"
#include "shared/PhotoFiles.h"
#include "shared/ErrLog.h"
#include "shared/MemberState.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintSelection.h"
#include "print/engine/SmsHandOver.h"
#include "print/engine/frmEnv.h"
#include "print/giro/GiroKind.h"
#include "print/giro/frmViri.h"
#include "print/lists/frmPrintName.h"
#include "platform/ui/Ui.h"
#include "sms/SmsHost.h"
#include "shared/PassOver.h"

#include <QDateEdit>

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QMenu>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

// Lets the print engine, the giro window and the SMS window work on the main screen through three
// interfaces. PrintTools keeps no data of its own beyond a reference to the form: it reads and
// sets the form's grid, list, boxes and shared flags on each call, so answers follow the screen's
// present state. buildPrintTools makes the one object as a child of the form and must run before
// printHost or a print or SMS click, which use it unchecked.
class PrintTools : public QObject, public PrintHost, public SmsHost, public ViriScreen {
public:
    explicit PrintTools(frmTop& top) : QObject(&top), top_(top) { GiroKindWindow::install(*this); }
    // Takes back the registration made in the constructor, so that no reference to a destroyed
    // object stays behind.
    ~PrintTools() override { GiroKindWindow::uninstall(*this); }

    long selectedCount() const override { return top_.DBGrid1->SelBookmarks.size(); }
    // Returned by value, so a caller can keep it and hand it to setSelection later, whatever
    // happens to the grid in between.
    QVector<dao::Bookmark> selection() const override { return top_.DBGrid1->SelBookmarks; }
    void setSelection(const QVector<dao::Bookmark>& rows) override {
        top_.DBGrid1->SelBookmarks = rows;
        // Brings the grid's display in line with the bookmarks just stored.
        top_.showGridSelection();
    }
    dao::Recordset& listRecordset() override { return top_.Data1->Recordset; }
    int listPosition() const override { return top_.Data1->AbsolutePosition(); }
    void moveList(int position) override { top_.Data1->setAbsolutePosition(position); }
    // SmsHost
    bool writeMembers(const char* procedure, const std::function<void()>& write) override {
        // Nothing of the form goes in: the rows are changed as stored.
        frmTop::Guard guard;
        guard.onView = false;
        // A refused write returns here, before the form is refreshed, and the caller learns that
        // nothing went through.
        if (!top_.writeGuarded(procedure, guard, write)) return false;
        // The member on view shows its row as now stored: a save compares with that.
        if (top_.Data1->RecordCount() > 0) passOver([&] { top_.Data1_Reposition(); });
        // Still true when the refresh failed: the rows are written by then, and passOver keeps a
        // display error from looking like a failed write.
        return true;
    }
    dao::Database& memberDb() override { return gDbMember; }
    void setBusy(bool busy) override { gBusy = busy; }
    // Built anew on each call from the current search condition and sort order.
    SqlCond listQuery() const override { return memberListQuery(gFindCond, top_.sSort); }
    bool selectAllForPrint() const override { return top_.mnuSelectAllPrint && top_.mnuSelectAllPrint->isChecked(); }
    // The tag is kept as a dynamic property on the button; before it is first set, this gives an
    // empty string.
    QString printTag() const override { return top_.xCmdPrint->property("Tag").toString(); }
    void setPrintTag(const QString& tag) override { top_.xCmdPrint->setProperty("Tag", tag); }
    void showListViews(bool shown) override {
        top_.DBGrid1->setVisible(shown);
        top_.xFrame->setVisible(shown);
    }
    void hideGroupList() override { top_.listGroup->hide(); }
    bool isTelField(int box) const override { return top_.roleMenus && top_.roleMenus->isOn(FieldRole::Tel, box); }
    bool isNumberField(int k) const override {
        // The range test comes first, so a number outside 0 to 33 answers false without reaching
        // the role menus. k = 34 is already out.
        return k >= 0 && k < 34 && top_.roleMenus && top_.roleMenus->isOn(FieldRole::Su, k);
    }
    // Asks about visibility relative to the form, so the answer does not turn false merely because
    // the form itself is not on screen.
    bool companyGroupShown() const override { return top_.txtData[3] && top_.txtData[3]->isVisibleTo(&top_); }
    RecordSample currentRecord() const override {
        RecordSample r;
        // Stops at the shorter of the two arrays. The texts come from the boxes, so typing that is
        // not saved is included, and a missing box leaves its entry as it was.
        for (size_t i = 0; i < r.txtData.size() && i < top_.txtData.size(); ++i)
            if (top_.txtData[i]) r.txtData[i] = top_.txtData[i]->text();
        r.companyAddress = top_.OptWhere[0] && top_.OptWhere[0]->isChecked();
        r.companyName = top_.ChkAdd && top_.ChkAdd->isChecked();
        return r;
    }

    QString fieldCaption(int n) const override {
        // The size is cast to int so that a negative n is compared as a signed number; -1 gives an
        // empty caption.
        return n >= 0 && n < int(top_.Label1.size()) ? top_.listedCaption(n) : QString();
    }
    QString workYear() const override {
        // The year is read from the Tag property of the control, not from the date it shows.
        return top_.xDtJobYear ? top_.xDtJobYear->property("Tag").toString() : QString();
    }

private:
    frmTop& top_;
};

void frmTop::buildPrintTools() {
    // The form as parent deletes the object along with itself.
    printTools = new PrintTools(*this);
    xCmdPrint = new QToolButton(xFrame);
    xCmdPrint->setObjectName(QStringLiteral("xCmdPrint"));
    xCmdPrint->setToolTip(QStringLiteral("인쇄"));
    xCmdPrint->setIcon(ui::picture("document-print"));
    xCmdPrint->setIconSize(QSize(22, 22));
    xCmdPrint->setAutoRaise(true);  // placed with the buttons under the list (frmTopLayout.cpp)
    connect(xCmdPrint, &QToolButton::clicked, this, [this] { xCmdPrint_Click(); });

    xCmdSms = new QToolButton(xFrame);
    xCmdSms->setObjectName(QStringLiteral("xCmdSms"));
    xCmdSms->setToolTip(QStringLiteral("문자메시지 보내기"));
    xCmdSms->setIcon(ui::picture("internet-group-chat"));
    xCmdSms->setAutoRaise(true);
    connect(xCmdSms, &QToolButton::clicked, this, [this] { xCmdSms_Click(); });

    mnuEnv = mnuOption->addAction(QStringLiteral("존칭/인쇄크기/인쇄여부 변경"));
    mnuJulSu = mnuOption->addAction(QStringLiteral("인쇄되는 줄수 변경"));
    connect(mnuEnv, &QAction::triggered, this, [this] { mnuEnv_Click(); });
    connect(mnuJulSu, &QAction::triggered, this, [this] { mnuJulSu_Click(); });
}

namespace {
QStringList fieldCaptions(const frmTop& top) {
    QStringList out;
    // Position i in the list is the caption of box i, for boxes 0 to 33, so the order must stay.
    for (int i = 0; i < 34; ++i) out << top.listedCaption(i);
    return out;
}
}  // namespace

// One object is passed twice because it plays both the print host and the SMS host. The leading
// colons reach the free function instead of this method.
void frmTop::xCmdSms_Click() { ::xCmdSms_Click(*printTools, *printTools, this); }

void frmTop::mnuEnv_Click() {
    // The captions are collected on each opening, so a renamed item shows its new name next time.
    frmEnv20 window(fieldCaptions(*this), this);
    ui::showModal(window);
}

void frmTop::mnuJulSu_Click() {
    frmEnv49 window(fieldCaptions(*this), this);
    ui::showModal(window);
}

PrintHost& frmTop::printHost() { return *printTools; }

void frmTop::xCmdPrint_Click() { ::xCmdPrint_Click(*printTools, this); }

void frmTop::mnuPrintName_Click() {
    trap("Top", "mnuPrintName_Click", [&] {
        // The badges read the list as the print command leaves it.
        gRsWork = &printTools->listRecordset();
        // Badges use photo slot 0. The window is a modal local, so the lambda is gone before the
        // form can be.
        frmPrintName window(
            printTools, [this](qint64 codeman) { return findPhotoFile(photoBaseName(codeman, 0)); }, this);
        ui::showModal(window);
    });
}
