// The three print flags of the current member, written at once when they
// change; the commands that mark or select the whole list for printing; the
// list columns back to their first items, the export's address choice, the
// postal-code button and the help line of these controls.
#include "members/frmTop.h"

#include "shared/WaitCursor.h"
#include "members/BusyWhile.h"
#include "members/EventHook.h"
#include "members/PrintFlags.h"
#include "members/RecordSave.h"
#include "members/frmSelectTm.h"
#include "platform/ui/Ui.h"
#include "postal/frmChangeZip.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/Twips.h"
#include "shared/frmMsg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

// The grid and the content frame hidden while the list is walked, so that
// the grid does not repaint per row; shown again however the walk ends.
struct ViewsHidden {
    QWidget* grid;
    QWidget* frame;
    ViewsHidden(QWidget* g, QWidget* f) : grid(g), frame(f) {
        grid->hide();
        frame->hide();
    }
    ~ViewsHidden() {
        grid->show();
        frame->show();
    }
};

// A control's mouse release, after the control itself has handled it (an
// option is set by then).
void afterRelease(QWidget* control, std::function<void()> handler) {
    new EventHook(control, [control, handler](QEvent* e) {
        if (e->type() != QEvent::MouseButtonRelease) return false;
        static_cast<QObject*>(control)->event(e);
        handler();
        return true;
    });
}

void helpLine(QWidget* control, QLabel* const& help, const QString& text) {
    control->setMouseTracking(true);
    new EventHook(control, [&help, text](QEvent* e) {
        if (e->type() != QEvent::MouseMove) return false;
        if (help) help->setText(text);
        // Without a button held the move would reach the screen's free area,
        // which empties the line again.
        return static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton;
    });
}

void writeRow(dao::Recordset& rs, const std::function<void()>& set) {
    rs.Edit();
    try {
        set();
        rs.Update();
    } catch (...) {
        if (rs.editMode() != dao::EditMode::None) rs.CancelUpdate();
        throw;
    }
}

}  // namespace

void frmTop::writeShownFlag(const char* procedure, const std::function<void(dao::Recordset& list)>& write) {
    dao::Recordset& list = Data1->Recordset;
    std::optional<FormRow> now;
    const bool written = writeGuarded(procedure, Guard{}, [&] {
        write(list);
        // The row as now stored is the form's, its other boxes unchanged;
        // read before the commit, so that no one else's change comes with it.
        list.setBookmark(list.bookmark());
        now = FormRow{list.bookmark(), list.Values()};
    });
    if (written) {
        formRow_ = std::move(now);
        return;
    }
    // Nothing was written: the flags show what the row the form shows holds.
    if (!formRow_) return;
    const auto stored = [&](const QString& name) {
        const int i = list.FieldIndex(name);
        return i >= 0 && i < formRow_->values.size() ? formRow_->values.at(i) : QVariant();
    };
    showPrintFlags(stored);
}

void frmTop::installPrintMarks() {
    QWidget* listPanel = cmdAllSelect->parentWidget();
    cmdAllSelect->setToolTip(QStringLiteral("출력하기 위해 전체를 선택함"));
    CmdTerm = new QPushButton(QStringLiteral("범위선택"), listPanel);
    CmdTerm->setObjectName(QStringLiteral("CmdTerm"));
    CmdTerm->setToolTip(QStringLiteral("출력하기 위해 일부를 선택함"));
    setTwips(CmdTerm, 0, 6510, 1200, 360);
    connect(cmdAllSelect, &QPushButton::clicked, this, [this] { cmdAllSelect_Click(); });
    connect(CmdTerm, &QPushButton::clicked, this, [this] { CmdTerm_Click(); });

    xCmdEditZip = new QPushButton(QStringLiteral("우편번호"), xFrame);
    xCmdEditZip->setObjectName(QStringLiteral("xCmdEditZip"));
    xCmdEditZip->setToolTip(QStringLiteral("주소는 바꾸지 않고 우편번호만 수정합니다."));
    xCmdEditZip->setProperty("Tag", QString());
    setTwips(xCmdEditZip, 2250, 2460 + 2 * 330, 1000, 300);
    connect(xCmdEditZip, &QPushButton::clicked, this, [this] { xCmdEditZip_Click(); });

    xFrameJK = new QFrame(xFrame);
    xFrameJK->setObjectName(QStringLiteral("xFrameJK"));
    xFrameJK->setFrameShape(QFrame::Box);
    setTwips(xFrameJK, 6720, 5400, 4575, 700);
    const char* choices[4] = {"인쇄위치기준", "회사주소만", "자택주소만", "모두"};
    for (int i = 0; i < 4; ++i) {
        xOptJK[i] = new QRadioButton(QString::fromUtf8(choices[i]), xFrameJK);
        setTwips(xOptJK[i], 60 + i * 1050, 60, 1050, 285);
    }
    xOptJK[0]->setChecked(true);
    xCmdExitJK = new QPushButton(QStringLiteral("닫기"), xFrameJK);
    setTwips(xCmdExitJK, 3600, 360, 900, 300);
    connect(xCmdExitJK, &QPushButton::clicked, this, [this] { xCmdExitJK_Click(); });
    xFrameJK->hide();

    mnuManCheck = mnuOption->addMenu(QStringLiteral("인쇄할 사람 체크"));
    mnuSelectAllPrint = mnuManCheck->addAction(QStringLiteral("인쇄 여부에 관계없이 모두 선택"));
    mnuSelectAllPrint->setObjectName(QStringLiteral("mnuSelectAllPrint"));
    mnuSelectAllPrint->setCheckable(true);
    connect(mnuSelectAllPrint, &QAction::triggered, this, [this](bool now) {
        mnuSelectAllPrint->setChecked(!now);  // the handler turns it
        mnuSelectAllPrint_Click();
    });
    mnuReturn = mnuManCheck->addAction(QStringLiteral("모두 인쇄함으로 변경"));
    connect(mnuReturn, &QAction::triggered, this, [this] { mnuReturn_Click(); });
    mnuAllCheck = mnuManCheck->addAction(QStringLiteral("모두 인쇄안함으로 변경"));
    connect(mnuAllCheck, &QAction::triggered, this, [this] { mnuAllCheck_Click(); });
    mnuListFirst = mnuFind->addAction(QStringLiteral("리스트항목 처음상태로"));
    mnuListFirst->setShortcut(QKeySequence(Qt::Key_F5));
    connect(mnuListFirst, &QAction::triggered, this, [this] { mnuListFirst_Click(); });

    for (QRadioButton* option : OptWhere) afterRelease(option, [this] { OptWhere_MouseUp(); });
    afterRelease(ChkAdd, [this] { ChkAdd_MouseUp(); });
    connect(xChkPrint, &QCheckBox::toggled, this, [this] { xChkPrint_Click(); });

    helpLine(ChkAdd, lblHelp, QStringLiteral("회사명이 주소두번째 줄에 인쇄됨"));
    helpLine(chkClear, lblHelp, QStringLiteral("입력버튼을 눌렀을때 데이타 남겨두기"));
    helpLine(cmdAllSelect, lblHelp, QStringLiteral("프린트를 위해 전체 선택을 하기 위한 버튼"));
    helpLine(CmdTerm, lblHelp, QStringLiteral("프린트를 위해 범위를 선택하기 위한 버튼"));
}

// --- the current member's flags ------------------------------------------------

void frmTop::OptWhere_MouseUp() {
    trap("Top", "OptWhere_MouseUp", [&] {
        if (!ready || Data1->RecordCount() == 0 || xCmdAddNew->isHidden()) return;
        BusyWhile busy;
        const bool home = OptWhere[1]->isChecked();
        if (!home && !OptWhere[0]->isChecked()) return;
        const int first = home ? 6 : 3;
        if (txtData[first]->text().isEmpty()) {
            ui::message(PrintFlags::emptyAddressMessage(home), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            if (home && !txtData[3]->isHidden()) cmdJuso_Click();
            if (!home && txtData[3]->isHidden()) cmdJuso2_Click();
            txtData[first]->setFocus();
            return;
        }
        writeShownFlag("OptWhere_MouseUp", [&](dao::Recordset& list) {
            if (!RecordSave::seekListMember(gRsMemberTbl, list)) return;
            writeRow(gRsMemberTbl, [&] {
                const char* columns[6] = {"주소11", "주소12", "우편번호1", "주소21", "주소22", "우편번호2"};
                for (int i = 0; i < 6; ++i) gRsMemberTbl.setValue(QString::fromUtf8(columns[i]), txtData[3 + i]->text());
                gRsMemberTbl.setValue(QStringLiteral("배달장소"), PrintFlags::deliveryStored(home));
            });
        });
    });
}

namespace {

// The check boxes write nothing while the form is emptied, before the screen
// is ready, without a member or while a new one is typed.
bool flagWritable(const frmTop& top) {
    return top.txtData[0]->property("Tag").toString() != u"Clear" && top.ready && top.Data1->RecordCount() > 0 &&
           !top.xCmdAddNew->isHidden();
}

}  // namespace

void frmTop::xChkPrint_Click() {
    trap("Top", "xChkPrint_Click", [&] {
        if (!flagWritable(*this)) return;
        writeShownFlag("xChkPrint_Click", [&](dao::Recordset& list) {
            if (!RecordSave::seekListMember(gRsMemberTbl, list)) return;
            writeRow(gRsMemberTbl, [&] {
                gRsMemberTbl.setValue(QStringLiteral("입력일시"), PrintFlags::exclusionStored(xChkPrint->isChecked()));
            });
        });
    });
}

void frmTop::ChkAdd_MouseUp() {
    trap("Top", "ChkAdd_MouseUp", [&] {
        if (!flagWritable(*this)) return;
        writeShownFlag("ChkAdd_MouseUp", [&](dao::Recordset& list) {
            writeRow(list, [&] { list.setValue(QStringLiteral("인쇄추가"), PrintFlags::companyMarkStored(ChkAdd->isChecked())); });
        });
    });
}

// --- the whole list ---------------------------------------------------------------

void frmTop::mnuSelectAllPrint_Click() {
    trap("Top", "mnuSelectAllPrint_Click", [&] { mnuSelectAllPrint->setChecked(!mnuSelectAllPrint->isChecked()); });
}

namespace {

// 입력일시 = value for every row of the list, in one transaction: a failure
// leaves the list as it was instead of half marked. The rows are written by
// the row ids the list holds rather than through the list, whose read-ahead
// would start again after every row; the record number is no key, another
// member outside the list may share it. The list is read afresh at the end.
void markWholeList(frmTop& top, const QString& value, const QString& note, const char* procedure) {
    trap("Top", procedure, [&] {
        if (top.Data1->RecordCount() == 0) return;
        if (top.xCmdAddNew->isHidden()) {
            ui::message(QStringLiteral("현재 입력작업 중입니다. <취소> 후 작업해 주세요"), ui::Buttons::Ok, ui::Icon::None,
                        gAppTitle);
            return;
        }
        struct NoteShown {
            ~NoteShown() { frmMsg::Unload(); }
        } shown;
        {
            BusyWhile busy;
            frmMsg::DisplayWithDoEvents(note);
            dao::Recordset& rs = top.Data1->Recordset;
            if (!rs.Updatable()) dao::raise(dao::err::ReadOnly);
            const int rows = rs.RecordCount();
            dao::Transaction t(gDbMember);
            for (int i = 0; i < rows; ++i)
                gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 입력일시 = ? WHERE rowid = ?"),
                                  {value, rs.BookmarkAt(i)});
            t.commit();
            rs.Requery();
        }
        top.Data1->MoveFirst();
    });
}

}  // namespace

void frmTop::mnuReturn_Click() {
    markWholeList(*this, QStringLiteral("0"), QStringLiteral("인쇄제외 체크자료 원상복구..."), "mnuReturn_Click");
}

void frmTop::mnuAllCheck_Click() {
    markWholeList(*this, QStringLiteral("1"), QStringLiteral("인쇄제외 체크중..."), "mnuAllCheck_Click");
}

void frmTop::selectForPrinting(int first, int last) {
    dao::Recordset& rs = Data1->Recordset;
    const bool selectAll = mnuSelectAllPrint->isChecked();
    QVector<dao::Bookmark> chosen;
    {
        BusyWhile busy;
        DBGrid1->SelBookmarks.clear();
        rs.setAbsolutePosition(first);
        // The marks of the whole list in one read, not a row of every column each.
        const QVariantList marks = rs.ColumnValues(rs.FieldIndex(QStringLiteral("입력일시")));
        for (int pos = first; pos <= last && pos < marks.size(); ++pos)
            if (PrintFlags::joinsSelection(marks[pos], selectAll)) chosen << rs.BookmarkAt(pos);
        DBGrid1->SelBookmarks = chosen;
    }
    if (chosen.isEmpty()) Data1->MoveFirst();
    else Data1->setBookmark(chosen.first());
}

void frmTop::cmdAllSelect_Click() {
    trap("Top", "cmdAllSelect_Click", [&] {
        WaitCursor hourglass;
        ViewsHidden hidden(DBGrid1, xFrame);
        const int count = Data1->RecordCount();
        if (count == 0) return;
        cmdAllSelect->hide();
        selectForPrinting(0, count - 1);
    });
}

void frmTop::CmdTerm_Click() {
    trap("Top", "CmdTerm_Click", [&] {
        {
            frmSelectTm range(Data1->RecordCount(), this);
            ui::showModal(range);
        }
        WaitCursor hourglass;
        ViewsHidden hidden(DBGrid1, xFrame);
        if (const auto rows = PrintFlags::rangeRows(gFindFrom, gFindTo, Data1->RecordCount()))
            selectForPrinting(rows->first, rows->last);
    });
}

// --- small commands ----------------------------------------------------------------

void frmTop::mnuListFirst_Click() {
    trap("Top", "mnuListFirst_Click", [&] {
        ready = false;
        xCboItem[0]->setCurrentIndex(1);
        xCboItem[1]->setCurrentIndex(10);
        ready = true;
        xCboItem_Click(0);
    });
}

void frmTop::xCmdExitJK_Click() {
    trap("Top", "xCmdExitJK_Click", [&] { xFrameJK->hide(); });
}

void frmTop::xCmdEditZip_Click() {
    trap("Top", "xCmdEditZip_Click", [&] {
        xCmdEditZip->setProperty("Tag", PrintFlags::editZipTag(!txtData[3]->isHidden()));
        frmChangeZip lookup(xCmdEditZip->property("Tag").toString(), std::span<QLineEdit* const>(txtData.data(), 34), this);
        ui::showModal(lookup);
    });
}
