// The dues panel's tools that live in the dues subsystem, wired to the main
// screen: the bulk amount panel xFrameList ("금액일괄입력(월단위)"), the find
// menu's "월별 금액 모두바꾸기" and the payer and non-payer searches "검색",
// "미납자" and "납입자", and the report workbooks "전체내역", "개인내역" and the
// menu "집계". DuesTools is what those tools see of the screen.
#include "members/frmTop.h"

#include "cms/CmsHost.h"
#include "dues/BulkAmountPanel.h"
#include "dues/BulkListHost.h"
#include "dues/PayCertificateHost.h"
#include "dues/PayStatusHost.h"
#include "dues/frmPrintJun.h"
#include "dues/PayStatusSearch.h"
#include "shared/WaitCursor.h"
#include "dues/frmChangeDon.h"
#include "members/MemberList.h"
#include "members/MemberListModel.h"
#include "transfer/reports/DeliveryTally.h"
#include "transfer/reports/MemberListExcel.h"
#include "transfer/reports/PaymentHistory.h"
#include "transfer/reports/ZipCounts.h"
#include "transfer/reports/xFrmHangSet.h"
#include "members/DbOpen.h"
#include "print/engine/PrintSelection.h"
#include "platform/ui/Ui.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Column that holds a member's number. moveToSelected reads it by name from the current record,
// selectedMembers by its index in a row.
const QString kCodeman = QStringLiteral("codeman");
const QString kPrintExclusion = QStringLiteral("입력일시");

}  // namespace

// One object stands in for the form towards all the dues and report tools, so they reach its
// private widgets and the global state only through these interfaces. Where two interfaces declare
// the same method, one override serves both; where they differ in const, each has its own.
class DuesTools : public QObject, public BulkListHost, public PayStatusHost, public CmsHost,
                  public ListExportHost, public ExcelButtonHost, public DeliveryTallyHost,
                  public PayCertificateHost {
public:
    // The form is the QObject parent and deletes this object, so the reference in top_ needs no
    // check.
    explicit DuesTools(frmTop& top) : QObject(&top), top_(top) {}

    // Every host
    dao::Database& memberDb() override { return gDbMember; }
    // Sets the same global flag that the form's own handlers use, so a tool that sets it must also
    // clear it.
    void setBusy(bool busy) override { gBusy = busy; }

    // BulkListHost
    QVector<qint64> selectedRows() override { return top_.selectedRows(); }
    QString workYear() override { return yearTag(); }
    QString feeText() override { return top_.txtData[17]->text(); }
    // Takes the position at the time of this call and returns a function that goes back to it. It
    // keeps a row number, not a member: taken at 12, it refreshes at 12 even if the list has
    // changed meanwhile. Call it only while this object exists.
    std::function<void()> keepPosition() override {
        const int pos = top_.Data1->AbsolutePosition();
        return [this, pos] { top_.DataRefresh(static_cast<float>(pos)); };
    }
    bool writeSelection(const char* procedure, const QVector<qint64>& rows, const std::function<void()>& write) override {
        // The job reads each member from the file as it runs: of the member on
        // view it needs only that it is still the one shown.
        frmTop::Guard guard;
        guard.onView = top_.formRowAmong(rows);
        guard.compare = WriteGuard::Compare::Member;
        return top_.writeGuarded(procedure, guard, write);
    }

    // PayCertificateHost
    int selectedCount() override { return static_cast<int>(top_.DBGrid1->SelBookmarks.size()); }
    // Steps through the selection for the certificates, with n counted from 1. With three rows
    // selected, n = 3 takes marked[2] and n = 4 returns nothing. A closed list or a row that has
    // left it also returns nothing, and in those cases neither the busy flag nor the current
    // record is touched.
    std::optional<CertificateMember> moveToSelected(int n) override {
        const QVector<dao::Bookmark>& marked = top_.DBGrid1->SelBookmarks;
        dao::Recordset& rs = top_.Data1->Recordset;
        if (n < 1 || n > marked.size() || !rs.isOpen() || rs.PositionOf(marked[n - 1]) < 0) return std::nullopt;
        // The flag is cleared before the move and not set again here, so a caller that wants it on
        // must set it after each step.
        gBusy = false;
        // rs refers to the form's own record set, so this move decides which row the values below
        // come from.
        top_.Data1->setBookmark(marked[n - 1]);
        const auto text = [&](const char* name) { return rs.Value(QString::fromUtf8(name)).toString(); };
        return CertificateMember{rs.Value(kCodeman).toLongLong(), text("참고14"), text("성명"), text("직책"),
                                 text("배달장소"), text("주소11"), text("주소12"), text("주소21"), text("주소22")};
    }
    QDate periodFrom() override { return top_.DTPicker1->date(); }
    // The picker shows only year and month, but the date has a day too: the end set by
    // xCmdMa_Click is 1 December, not the 31st.
    QDate periodTo() override { return top_.DTPicker2->date(); }
    QDate workingDate() override { return top_.workingDate(); }

    // PayStatusHost
    QVector<DuesSearch::Sql> listConditions() const override {
        // Copies each stored search condition into the dues type, text and values together and in
        // the same order. The caller gets its own list, so changing it leaves gFindCond alone.
        QVector<DuesSearch::Sql> stored;
        for (const SqlCond& c : gFindCond) stored.push_back({c.text, c.values});
        return stored;
    }
    QString listOrder() const override { return top_.sSort; }
    QString workYear() const override { return yearTag(); }
    // The state is kept on the button itself as a dynamic property; before anything has set it,
    // this reads as an empty string.
    QString findAllTag() const override { return top_.xCmdAll->property("Tag").toString(); }
    void setFindAllTag(const QString& tag) override { top_.xCmdAll->setProperty("Tag", tag); }
    // Text and values belong together and are replaced as a pair, or the statement would be left
    // with the values of another one.
    void setCurrentSql(const DuesSearch::Sql& sql) override {
        gSql = sql.text;
        gSqlValues = sql.values;
    }
    dao::Recordset& listRecordset() override { return top_.Data1->Recordset; }
    void setListRecordset(dao::Recordset rs) override { top_.setListRecordset(std::move(rs)); }
    void clearDateSearchMark() override { top_.xCmdSaveTag.clear(); }
    void selectAllForPrinting() override { top_.cmdAllSelect_Click(); }
    void refreshGrid() override {
        top_.showGridSelection();
        // The rows are painted on the viewport, so the repaint is asked of it and not of the
        // grid's frame.
        top_.DBGrid1->viewport()->update();
    }
    void showListViews(bool shown) override {
        top_.DBGrid1->setVisible(shown);
        top_.xFrame->setVisible(shown);
    }
    QString fieldCaption(int n) const override { return top_.listedCaption(n); }
    void setPrintTag(const QString& tag) override { top_.xCmdPrint->setProperty("Tag", tag); }

    // ListExportHost
    QStringList listColumnEntries() const override {
        // Entries come from the first combo alone, while listColumnChoice gives an index in the
        // combo asked for, or -1 if nothing is chosen there. Such an index fits this list only
        // while the combos hold the same entries in the same order.
        QStringList out;
        for (int i = 0; i < top_.xCboItem[0]->count(); ++i) out << top_.xCboItem[0]->itemText(i);
        return out;
    }
    int listColumnChoice(int column) const override { return top_.xCboItem[column]->currentIndex(); }
    // Unlike the non-const selectedRows, this hands over the bookmarks as they stand: rows that
    // have left the list are still among them, and a read-only list raises no error.
    QVector<dao::Bookmark> selectedRows() const override { return top_.DBGrid1->SelBookmarks; }
    void buildPrintSelection() override { ::BuildPrintSelection(top_.printHost()); }
    void setHangSetTag(const QString& tag) override { top_.xCmdHangSet->setProperty("Tag", tag); }
    void copyMemberTemplate(const QString& path) override { DbOpen::copyTemplate(path); }

    // ExcelButtonHost
    bool panelShown() const override { return !top_.xFrameJK->isHidden(); }
    void showPanel(bool shown) override { top_.xFrameJK->setVisible(shown); }
    bool panelOption(int index) const override { return top_.xOptJK[index]->isChecked(); }
    // The mark is a plain string in the form: not empty means a date search is on, and
    // clearDateSearchMark ends it.
    bool dateSearchMode() const override { return !top_.xCmdSaveTag.isEmpty(); }

    // DeliveryTallyHost
    void RefreshJuso() override { top_.RefreshJuso(); }
    void setCaption(const QString& text) override { top_.setWindowTitle(text); }

private:
    // The working year comes from the Tag property, not from what the control displays.
    // xCmdMa_Click reads the same property.
    QString yearTag() const { return top_.xDtJobYear->property("Tag").toString(); }

    frmTop& top_;
};

// Gives the member numbers of the selected rows, in selection order, reading each row by position
// without moving the current record. The result can be shorter than the selection: of three
// bookmarks with one gone, two numbers come back. A closed list gives none.
QVector<qint64> frmTop::selectedMembers() const {
    const dao::Recordset& rs = Data1->Recordset;
    QVector<qint64> members;
    if (!rs.isOpen()) return members;
    const int column = rs.FieldIndex(kCodeman);
    for (dao::Bookmark b : DBGrid1->SelBookmarks) {
        const int pos = rs.PositionOf(b);
        if (pos < 0) continue;  // the row has left the list
        const QVariantList row = rs.ValuesAt(pos);
        if (column < row.size()) members.push_back(row[column].toLongLong());
    }
    return members;
}

// Gives the bookmarks themselves, for writing, where selectedMembers gives member numbers. A
// closed list returns empty before the read-only test, so only an open list that cannot be written
// raises.
QVector<qint64> frmTop::selectedRows() const {
    const dao::Recordset& rs = Data1->Recordset;
    QVector<qint64> rows;
    if (!rs.isOpen()) return rows;
    // Only a list that can be written holds the rows as its bookmarks.
    if (!rs.Updatable()) dao::raise(dao::err::ReadOnly);
    for (dao::Bookmark b : DBGrid1->SelBookmarks)
        if (rs.PositionOf(b) >= 0) rows.push_back(b);  // else the row has left the list
    return rows;
}

// duesTools must come first, since the bulk panel is given a reference to it. The widgets named in
// the connections must exist by then too.
void frmTop::buildDuesTools() {
    duesTools = new DuesTools(*this);
    xFrameList = new BulkAmountPanel(*duesTools, xFrame, xCboKae2);
    xFrameList->setOpenButton(xCmdNext);
    mnuDonChange = mnuFind->addAction(QStringLiteral("월별 금액 모두바꾸기"));

    // In the content frame: the save row's own page is too low to hold it above the button.
    xFrameNap = new QGroupBox(QStringLiteral("출력기간"), xFrame);
    xFrameNap->setObjectName(QStringLiteral("xFrameNap"));
    xFrameNap->setAutoFillBackground(true);
    xFrameNap->resize(twipsSize(3200, 630));
    const auto picker = [this] {
        auto* p = new QDateEdit(xFrameNap);
        p->setDisplayFormat(QStringLiteral("yyyy-MM"));
        return p;
    };
    DTPicker1 = picker();
    DTPicker2 = picker();
    // In twips, within a frame 3200 wide: the first picker ends at 1410, the tilde runs from 1440
    // to 1740, and the second picker from 1770 to 3120.
    setTwips(DTPicker1, 60, 225, 1350, 345);
    auto* tilde = new QLabel(QStringLiteral("~"), xFrameNap);
    tilde->setAlignment(Qt::AlignCenter);
    setTwips(tilde, 1440, 270, 300, 255);
    setTwips(DTPicker2, 1770, 225, 1350, 345);
    xFrameNap->hide();
    connect(xCmdMa, &QPushButton::clicked, this, [this] { xCmdMa_Click(); });
    connect(xCmdNext, &QPushButton::clicked, this, [this] { xCmdNext_Click(); });
    connect(mnuDonChange, &QAction::triggered, this, [this] { mnuDonChange_Click(); });
    connect(xCmdNap, &QPushButton::clicked, this, [this] { xCmdNap_Click(); });
    connect(xCmdMi, &QPushButton::clicked, this, [this] { xCmdMi_Click(); });
    connect(xCmdNa, &QPushButton::clicked, this, [this] { xCmdNa_Click(); });

    connect(xCmdAll, &QPushButton::clicked, this, [this] { xCmdAll_Click(); });
    connect(xCmdKaeNae, &QPushButton::clicked, this, [this] { xCmdKaeNae_Click(); });
}

void frmTop::buildReportMenu() {
    xCmdExcel = new QToolButton(xFrame);
    xCmdExcel->setObjectName(QStringLiteral("xCmdExcel"));
    xCmdExcel->setText(QStringLiteral("엑셀"));
    xCmdExcel->setToolTip(QStringLiteral("엑셀로 선택된 데이타를 보냅니다."));
    xCmdExcel->setAutoRaise(true);
    connect(xCmdExcel, &QToolButton::clicked, this, [this] { xCmdExcel_Click(); });
    xCmdHangSet = new QPushButton(xFrame);
    xCmdHangSet->setObjectName(QStringLiteral("xCmdHangSet"));
    // An explicit hide keeps the button from appearing when its parent is shown; setHangSetTag can
    // still store a tag on it.
    xCmdHangSet->hide();

    mnuJipK = new QMenu(QStringLiteral("집계"), this);
    mnuJipK->setObjectName(QStringLiteral("mnuJipK"));
    // Goes in just before mnuEnd, so the file menu and that entry must already be built.
    mnuFile->insertMenu(mnuEnd, mnuJipK);
    mnuJipK0 = mnuJipK->addAction(QStringLiteral("배달국 번호별 집계"));
    // Qt shows the doubled ampersand as one; a single one would be taken as a shortcut mark.
    mnuJipK01 = mnuJipK->addAction(QStringLiteral("주소&&집배코드"));
    mnuJipK1 = mnuJipK->addAction(QStringLiteral("우편번호별 인원수"));
    mnuJipK2 = mnuJipK->addAction(QStringLiteral("우편번호 앞3자리별 인원수"));
    connect(mnuJipK0, &QAction::triggered, this, [this] { mnuJipK0_Click(); });
    connect(mnuJipK01, &QAction::triggered, this, [this] { mnuJipK01_Click(); });
    connect(mnuJipK1, &QAction::triggered, this, [this] { mnuJipK1_Click(); });
    connect(mnuJipK2, &QAction::triggered, this, [this] { mnuJipK2_Click(); });
}

void frmTop::xCmdNext_Click() { xFrameList->xCmdNext_Click(); }

CmsHost& frmTop::cmsHost() { return *duesTools; }

// The button works in two presses. The first opens the period frame, preset to January through
// December of the working year; the second closes it and runs the print window, which can read the
// dates through periodFrom and periodTo.
void frmTop::xCmdMa_Click() {
    trap("Top.frm", "xCmdMa_Click", [&] {
        if (xFrameNap->isHidden()) {
            listGroup->hide();
            // A tag that is no number gives 0, which is not a valid QDate year, and the pickers
            // then keep their dates.
            const int year = xDtJobYear->property("Tag").toString().toInt();
            DTPicker1->setDate(QDate(year, 1, 1));
            DTPicker2->setDate(QDate(year, 12, 1));
            // Just above the button, ending at its right edge.
            const QRect button(xCmdMa->mapTo(xFrame, QPoint(0, 0)), xCmdMa->size());
            // QRect::right() is the last pixel inside, hence the + 1. A button at x 500, 80 wide,
            // has right() 579; a frame 200 wide then starts at 380 and ends on the same pixel.
            xFrameNap->move(button.right() + 1 - xFrameNap->width(), button.top() - xFrameNap->height());
            xFrameNap->raise();
            xFrameNap->show();
            return;
        }
        xFrameNap->hide();
        // Taken before the window opens, because moveToSelected changes the current record while
        // it steps through the members.
        const std::function<void()> restore = duesTools->keepPosition();
        {
            // The inner block destroys the window before the position is restored. If the window
            // throws, restore is not reached.
            frmPrintJun w(*duesTools, this);
            ui::showModal(w);
        }
        restore();
    });
}

// The leading :: is needed here and below: without it the name would find this member function
// instead of the free one.
void frmTop::mnuDonChange_Click() { ::mnuDonChange_Click(*duesTools, this); }

void frmTop::xCmdNap_Click() { ::xCmdNap_Click(*duesTools); }

void frmTop::xCmdMi_Click() { ::xCmdMi_Click(*duesTools); }

void frmTop::xCmdNa_Click() { ::xCmdNa_Click(*duesTools); }

void frmTop::xCmdKaeNae_Click() { ::xCmdKaeNae_Click(*duesTools); }

void frmTop::xCmdAll_Click() { ::xCmdAll_Click(*duesTools); }

void frmTop::mnuJipK0_Click() { ::mnuJipK0_Click(*duesTools); }

void frmTop::mnuJipK01_Click() { ::mnuJipK01_Click(*duesTools); }

void frmTop::mnuJipK1_Click() { ::mnuJipK1_Click(*duesTools); }

// The same object is passed twice because the function takes two separate host interfaces.
void frmTop::xCmdExcel_Click() { ExcelButton::xCmdExcel_Click(*duesTools, *duesTools); }

void frmTop::mnuJipK2_Click() { ::mnuJipK2_Click(*duesTools); }
