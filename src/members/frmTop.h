#pragma once
// The main screen: the frame's one child, holding the record form, the
// member list and the work panels inside its content frame xFrame. It opens
// the member and postal databases when it loads, keeps them for the run, and
// saves its settings when it unloads.
#include "shared/DataControl.h"
#include "dues/DuesRows.h"
#include "shared/ErrLog.h"
#include "members/DbOpen.h"
#include "members/FieldCaptions.h"
#include "members/FindConditions.h"
#include "members/MemberList.h"
#include "members/PrintEnvFiles.h"
#include "members/WriteGuard.h"
#include "platform/ui/TextFill.h"
#include "postal/ZipPickList.h"
#include "shell/MainScreen.h"

#include <QDate>
#include <QString>
#include <QTableView>
#include <QVector>
#include <QWidget>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace RecordSave {
struct Result;
}

class FieldRoleMenus;
class MemberListModel;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolButton;

// The member list's grid; SelBookmarks holds the rows marked in it.
class MemberGrid : public QTableView {
public:
    using QTableView::QTableView;
    using QTableView::edit;
    QVector<dao::Bookmark> SelBookmarks;

    // Runs a change of the current row and the marks that follows the list.
    // On a shown grid that no assistive tool reads and no editor is open in,
    // the views are not told row by row (each would work out the region of
    // every row and header section that changed): the grid and its headers
    // are painted whole instead. The selection model holds the same rows.
    void followList(const std::function<void()>& change);

protected:
    // The list opens no editor when its current row moves: the view would
    // still make up an item's whole style for it at every record move.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        if (trigger == CurrentChanged && !event && !(index.flags() & Qt::ItemIsEditable)) return false;
        return QTableView::edit(index, trigger, event);
    }
};

class frmTop : public QWidget, public MainScreen, private MemberListHost, private DbOpenHost,
              private FindStack::Host {
    Q_OBJECT
public:
    explicit frmTop(QWidget* parent = nullptr);
    ~frmTop() override;

    // Off while the main screen loads; its first activation switches it on.
    bool ready = false;

    QFrame* xFrame = nullptr;
    QFrame* FrameMain2 = nullptr;     // extra fields
    QFrame* FrameMain3 = nullptr;     // memos
    QGroupBox* FrameMain4 = nullptr;  // "회비관리"
    std::array<QRadioButton*, 4> optBun{};  // billing cycle: "월", "분기", "반기", "년"
    QLabel* lblNap = nullptr;               // "납 입 내역"
    QLabel* lblJobYear = nullptr;           // "작업년도", the caption of xDtJobYear
    std::array<QLabel*, 39> Label1{};
    // Widths of the first address line: empty while typed, and widened; wide,
    // it ends where the detail line does, inside the panels that open over it.
    static constexpr double kNarrowAddress = 3000, kWideAddress = 5430;
    // Pairs (upper, lower) of controls that lie on one another by design;
    // a null lower: the upper opens over anything.
    QList<QPair<QWidget*, QWidget*>> overlapsByDesign() const;
    // Controls kept out of sight on purpose (their access key still works).
    QList<QWidget*> cutByDesign() const;
    struct {
        QString Tag;
    } CommonDialog1;

    // Record screen.
    QTabWidget* SSTab1 = nullptr;
    QCheckBox* chkClear = nullptr;
    QCheckBox* xChkNumber = nullptr;
    QLineEdit* xTxtCount = nullptr;
    QLineEdit* xTxtCount0 = nullptr;
    QPushButton* xCmdSave = nullptr;
    QString xCmdSaveTag;
    QPushButton* xCmdSaveShort = nullptr;

    // Dues panel.
    QLabel* lblDefine = nullptr;
    QComboBox* xCboKae2 = nullptr;

    // Member list and search.
    MemberGrid* DBGrid1 = nullptr;
    MemberListModel* gridModel = nullptr;
    std::array<QComboBox*, 2> xCboItem{};
    QComboBox* xCboFindItem = nullptr;
    QComboBox* cboFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QCheckBox* xChkRem = nullptr;
    QPushButton* cmdAllSelect = nullptr;
    std::array<QRadioButton*, 2> OptSort{};  // 정순, 역순
    QListWidget* listGroup = nullptr;
    QString sSort;  // the list's order clause

    // Buttons and a menu that accounts and organisations switch on.
    QPushButton* xCmdBunJae = nullptr;
    QPushButton* xCmdJaBank = nullptr;
    QGroupBox* Frame6 = nullptr;
    QPushButton* xCmdJaCms = nullptr;
    QPushButton* xCmd9 = nullptr;
    QPushButton* xCmd8 = nullptr;
    QPushButton* xCmdMa = nullptr;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;    // "파  일"
    QMenu* mnuFind = nullptr;    // "찾  기"
    QMenu* mnuOption = nullptr;  // "옵  션"
    QAction* mnuCheongSol = nullptr;
    QVector<QAction*> mnuFindList;
    std::unique_ptr<FieldRoleMenus> roleMenus;

    // What the list option files left for the start-up.
    ListOptions listOptions;

    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Form_Resize();

    // The File menu's database commands.
    std::array<QAction*, 2> mnuOpen{};  // "파일 열기", "새파일 만들기"
    QAction* mnuBackup = nullptr;
    QAction* mnuBlockSave = nullptr;
    void mnuOpen_Click(int index);
    void mnuBackup_Click();
    void mnuBlockSave_Click();
    void cmdFirst_Click() override;

    // --- The list's width, selection and direction (frmTopSearch.cpp).
    QPushButton* xCmdSheet = nullptr;     // widens the list over the record form; tag "접기" while wide
    QPushButton* xCmdUnSelect = nullptr;  // clears the grid's selection
    void psGridSize();
    void xCmdSheet_Click();
    void xCmdUnSelect_Click();
    void OptSort_Click(int index);
    // The stack's search for the condition `build` makes (FindStack::pushAndShow).
    FindStack::Outcome runSearch(const std::function<SqlCond(int slot)>& build, bool byteSwitch,
                                 const QString& procedure);
    void buildSearchControls();

    // --- Searching from the captions (frmTopFind.cpp).
    QLabel* gLblPos = nullptr;  // "인쇄위치"
    QString xCmdFindTag;        // the word of the last position move (the tag of xCmdFind)
    void Label1_MouseDown(int index);
    void Label1_MouseMove(int index);
    void mnuFindList_Click(int index);
    void lblMemo_MouseDown(int index);
    void gLblPos_MouseDown();
    // Moves the list to the next member whose column holds the word.
    void positionMove(const QString& column, const QString& word);
    void buildCaptionSearch();
    // Moves the list to the next member for which the criterion holds.
    void positionMoveBy(const QString& criterion, const QVariantList& values, const QString& word);

    // --- The search frame above the list (frmTopFindFrame.cpp).
    QPushButton* xCmdFind = nullptr;
    void xCmdFind_Click();
    void placeFindFrame(bool wide);  // wide shows "기억"
    void buildFindFrame();
    QAction* mnuFindAll = nullptr;  // "복합 검색"
    void mnuFindAll_Click();
    // "중복자 검색" items 0..19 (frmTopDuplicates.cpp).
    void mnuSameList_Click(int index);
    // The payment-date search (frmTopPayDates.cpp): a per-payment result's
    // rows (read when first asked for), its range and whether the last
    // result listed each payment.
    void buildPaymentDateSearch();
    void gLblDate_MouseDown(int index);
    void xCmdFindIp_Click();
    dao::Recordset& rsDateFind();

    // The shell's menu entries and buttons.
    QMenu* mnuWrite = nullptr;  // "등록"
    QMenu* mnuHelp = nullptr;   // "도움말"
    QAction* mnuZip = nullptr;
    QAction* mnuChangeItem = nullptr;  // "항목 이름 변경"
    QAction* mnuPrintName = nullptr;  // "명찰 인쇄"
    QAction* mnuEnd = nullptr;
    QAction* mnuUser = nullptr;
    QAction* mnuWordLast = nullptr;
    QAction* mnuHelp0 = nullptr;
    QAction* mnuRemote = nullptr;
    QAction* mnuHelp1 = nullptr;
    QAction* mnuJiDo = nullptr;
    QAction* mnuAutoUpdate = nullptr;
    QAction* mnuHelp4 = nullptr;
    QToolButton* xCmdMail = nullptr;
    QToolButton* xCmdInternet = nullptr;
    QToolButton* xCmdExit = nullptr;
    QLabel* PicDialler = nullptr;
    std::array<QLabel*, 1> lblDial{};

    void mnuZip_Click();
    void mnuChangeItem_Click();
    void mnuPrintName_Click();
    void mnuEnd_Click();
    void mnuUser_Click();
    void mnuWordLast_Click();
    void mnuHelp0_Click();
    void mnuRemote_Click();
    void mnuHelp1_Click();
    void mnuJiDo_Click();
    void mnuAutoUpdate_Click();
    void mnuHelp4_Click();
    void xCmdExit_Click();
    void xCmdMail_Click();
    void xCmdInternet_Click();
    void PicDialler_Click();
    void showDialler();
    void lblDial_Click(int index);

    void RefreshJuso();
    void RefreshGroup() override;
    // The group list as the start-up reads it: behind the first paint, filled
    // when read or, asked for sooner, when the reading ends.
    void RefreshGroupBehind();
    void groupsRead() const;
    void readGroupsNow() const;
    void BuildListOrder();
    void AddGrid(int position, int field, double width);

    // The controls the caption loader and editor work on.
    FieldCaptions::CaptionScreen captionScreen() const;
    // Caption n as other windows list it: Label1(n), or the column's name where it has none.
    QString listedCaption(int n) const;
    // True once the start-up has ended the program (install check and the
    // other fatal checks): nothing more of it runs.
    bool programEnded() const { return ended_; }

    // MainScreen
    QWidget* widget() override { return this; }
    QString Tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    QWidget* contentFrame() override;
    QWidget* extraFieldsPanel() override;
    QWidget* memoPanel() override;
    QWidget* duesPanel() override;
    QWidget* panelAnchor() override;
    QString commonDialogTag() const override { return CommonDialog1.Tag; }
    void showPlanner() override;

    // --- Record form (frmTopRecord.cpp) and record display (frmTopDisplay.cpp)
    DataControl* Data1 = nullptr;  // the member list: each move redisplays the record
    QDateEdit* xDtJobYear = nullptr;  // work year; its "Tag" property holds "yyyy"
    QPushButton* xCmdAddNew = nullptr;  // hidden while a new member is typed
    std::array<QLineEdit*, 35> txtData{};  // 0..33 the member's columns; 34 no column
    QCheckBox* xChkPrint = nullptr;        // 입력일시: ticked = excluded from printing
    QCheckBox* ChkAdd = nullptr;           // 인쇄추가
    std::array<QRadioButton*, 2> OptWhere{};    // 배달장소: "회사" / "자택"
    std::array<QRadioButton*, 2> OptKum{};      // 납입유무: "유료" / "무료"
    std::array<QRadioButton*, 2> xOptSunNap{};  // 가입년월일: "선납" / "후납"
    QComboBox* xCboKae = nullptr;               // 분기구분: "1".."30"
    std::array<QTextEdit*, 2> RtxtData{};       // 메모1, 메모2
    std::array<QLabel*, 2> lblMemo{};
    QLabel* gLblNo = nullptr;    // "고유번호 " + codeman
    QLabel* gLblMisu = nullptr;  // unpaid balance
    QLabel* lblCount = nullptr;
    QLabel* lblSelCount = nullptr;
    QLabel* lblDDD = nullptr;  // area code of the telephone box being typed
    QPushButton* cmdJuso = nullptr;   // show the home address boxes
    QPushButton* cmdJuso2 = nullptr;  // show the company address boxes
    QFrame* FrameBan = nullptr;
    QFrame* FrameKum = nullptr;
    std::array<QLineEdit*, 12> xtxtDon{};
    std::array<QLineEdit*, 12> xTxtDate{};
    std::array<QCheckBox*, 12> xCheckNap{};
    std::array<QCheckBox*, 12> CheckNap{};
    std::array<QLabel*, 3> gimgPhoto{};
    std::array<QLabel*, 3> glblPhoto{};
    std::array<QPushButton*, 3> cmdPDel{};
    std::array<QRadioButton*, 3> xOptPic{};
    std::array<QWidget*, 3> photoSlots{};  // each slot's picture, label and button
    // True while code sets the month ticks, so that their handler writes nothing.
    bool bSettingMonths = false;
    // The shown member's months of the work year as stored when shown: a save
    // or a tick writes no month over one changed behind the form since.
    DuesRows::YearRows shownDues;

    void buildRecordForm();
    void Data1_Reposition();
    // After a save or tick refused for a row changed behind the form.
    void showStoredAfterConflict(const ErrInfo& err);
    // A write of the member on view did not store: logged, the reason shown, and that nothing was saved.
    void reportNotStored(const char* procedure, const ErrInfo& err);
    // A month's amount, date and tick as the row holds them (empty: no row), the tick's handler silent.
    void showMonth(int m, const QVariantList& row);
    // The "고유번호" label of the member shown, after a move or a save alike.
    void showMemberNo(const QString& number);
    // The three print flags of the form as the row holds them, their handlers silent.
    void showPrintFlags(const std::function<QVariant(const QString&)>& named);
    // Writes a print flag of the member on view: only into the row the form
    // was filled from and only while that row is stored as the form shows
    // it. A refused write says so and puts the flags back as stored.
    void writeShownFlag(const char* procedure, const std::function<void(dao::Recordset& list)>& write);
    // The list row the form was last filled from whole; none while the form
    // shows no stored member.
    struct FormRow {
        dao::Bookmark key = 0;
        QVariantList values;
    };
    std::optional<FormRow> formRow_;
    // After a move whose member could not be read whole: the list goes back
    // to the row the form shows, or the form is emptied when there is none.
    void backToFormRow();
    // False, after saying so, when the list no longer stands on the row the
    // form was filled from: a write of the form would go into another member.
    bool formOnListRow();
    // A column of the member on view as the form read it, while the list
    // stands on that row; else as the list holds it now.
    QVariant formValue(const QString& column) const;
    // After a save of the member on view: the row it stored is what the form shows.
    void keepSavedRow(const RecordSave::Result& r);
    // Writes the months' boxes of the member on view through the guard;
    // false (said, the months showing what the file held) when refused.
    bool writeShownMonths(const char* procedure, const QVector<int>& months);
    // How a write of the member on view is guarded.
    struct Guard {
        bool onView = true;  // the member on view is written: the guard checks it
        QVector<int> months;  // the work year's months written (0-based)
        WriteGuard::Compare compare = WriteGuard::Compare::WholeRow;
        bool reading = false;  // nothing goes into the file: a read transaction keeps the member while it runs
    };
    // The one road of every write of the member on view: write runs inside
    // one transaction, after the guard found the member as the form shows it
    // (the list on its row, the row stored as shown, the months of its work
    // year), through the wait for another computer's lock. Refused or failed,
    // the reason and "저장되지 않았습니다." are said, a row changed behind the
    // form is shown as stored, and false comes back; what was typed stays.
    bool writeGuarded(const char* procedure, const Guard& guard, const std::function<void()>& write);
    // What the form shows of the member on view, for the guard.
    WriteGuard::Shown shownOnForm() const;
    // Whether the form shows a member whose row is one of rows.
    bool formRowAmong(const QVector<qint64>& rows) const { return formRow_ && rows.contains(formRow_->key); }
    // The work year the form shows (xDtJobYear's tag).
    int shownWorkYear() const;
    // A work year chosen or stepped to: the form shows the member in it, or,
    // when that read is given up, the year goes back with the form.
    void changeWorkYear(const std::function<void()>& apply);
    void DataRefresh(float pos);
    // After another window wrote list rows behind the list's back: the list
    // read again and the member at pos shown anew, so that a save does not
    // write the old values back.
    void rereadList(int pos);
    void txtClear() override;
    void psShowUnpaid(qint64 memberNo);
    void cmdJuso_Click();
    void cmdJuso2_Click();
    void OptKum_Click(int index);
    void xCheckNap_Click(int index);
    void xDtJobYear_Change();
    void xOptPic_Click(int index);
    // Photos of the list's current member (frmTopPhotos.cpp).
    void glblPhoto_Click(int index);
    void glblPhoto_MouseMove(int index);
    void cmdPDel_Click(int index);
    void gimgPhoto_Click(int index);
    void wirePhotoSlots();
    QString currentPhoto(int slot) const;  // "" when the slot has none
    // The photo file of a slot without extension.
    QString photoBaseName(qint64 codeman, int slot) const;

    // --- Dues panel (frmTopDues.cpp): the tab strip SSTab1 inside FrameKum,
    // "금액(원)" with the amounts and ticks, "입금 날짜" with the payment dates,
    // and the dues and deposit buttons of both tabs.
    std::array<QLabel*, 12> gLblDate{};  // "1월" .. "12월" above the payment dates
    QCheckBox* xCheckJun = nullptr;      // "전체월 입금으로 변경"
    QPushButton* xCmdNext = nullptr;     // "금액일괄입력(월단위)"
    QPushButton* xCmdNap = nullptr;      // "검색"
    QPushButton* xCmdMi = nullptr;       // "미납자"
    QPushButton* xCmdNa = nullptr;       // "납입자"
    QPushButton* xCmdGetNap = nullptr;   // "자동입금처리(OCR)"
    QPushButton* xCmdAll = nullptr;      // "전체내역"
    QPushButton* xCmdKaeNae = nullptr;   // "개인내역"
    QPushButton* xCmdKasang = nullptr;   // "자동입금처리(가상계좌)"
    QPushButton* xCmdGetCMS = nullptr;   // "자동입금처리(CMS)"
    QPushButton* xCmdCMS = nullptr;      // "자동이체"
    QPushButton* xCmdCMSViri = nullptr;  // "자동이체 미납명단"; its "Tag" property "1" hands over
    QPushButton* xCmdFindIp = nullptr;   // "찾기"
    QCheckBox* xChkDoubleKum = nullptr;  // "찾기 중복허용"
    QPushButton* lblFirstUp = nullptr;   // "▲" beside lblDefine
    QPushButton* lblFirstDown = nullptr; // "▼"

    void buildDuesPanel();
    void xtxtDon_GotFocus(int index);
    void xtxtDon_LostFocus(int index);
    void xtxtDon_DblClick(int index);
    void xTxtDate_KeyPress(int index);
    void xCheckJun_Click();
    void xCmd8_Click();
    void xCmd9_Click();
    void xCmdCMS_Click();
    void xCmdCMSViri_Click();
    void xCmdKasang_Click();
    void lblFirstUp_Click();
    void lblFirstDown_Click();
    // The working date: the frame's date picker.
    QDate workingDate() const;
    // The member number on screen: the digits of gLblNo.
    qint64 duesMemberNo() const;

    // --- Entry rules of the record boxes and the checks on leaving them
    // (frmTopEntry.cpp)
    QLabel* glblJuso = nullptr;          // the hint beside the first address line
    QPushButton* xCmdSendTel = nullptr;  // shown while a telephone box has the focus
    std::array<QString, 20> focusText;   // boxes 0..19: the text on arrival
    bool addressFilled = false;          // the postal lookup filled an address
    // The address search of a first address line (3 or 6), run once the text
    // passes the lookup's decline rules: StartZipLookup.
    std::function<void(int box)> zipSearch;
    // Ends new-record mode without saving (the new-record command's cancel).
    std::function<void()> cancelNewEntry;
    // Hands the boxes' events to the handlers below; owned here so that it
    // goes before the boxes and the role menus do.
    std::unique_ptr<QObject> entryBoxFilter;

    void installEntryHandlers();
    void txtData_GotFocus(int Index);
    void txtData_KeyDown(int Index, int KeyCode, Qt::KeyboardModifiers Shift);
    // false when the character is discarded.
    bool txtData_KeyPress(int Index, int KeyAscii);
    void txtData_MouseMove(int Index);
    void txtData_DblClick(int Index);
    void txtData_LostFocus(int Index);
    bool newRecordMode() const;

    // --- Member list grid and group list (frmTopGrid.cpp), record save (frmTopSave.cpp)
    QPushButton* cmdFirst = nullptr;  // drops the search, reloads the whole list
    QFrame* FrameFind = nullptr;      // the quick-search frame
    QLabel* lblHelp = nullptr;        // the help line
    QPushButton* xCmdGroup = nullptr; // drops the group list beside box 19
    bool groupPick = false;           // a click in listGroup copies only when set
    mutable KeptFuture<QVector<QVariantList>> groupsBehind_;
    bool gridExtending = false;       // a Ctrl/Shift click or Shift key is adding to the selection
    QString lastSavedGroup;           // the group of the last saved member
    void buildGridControls();
    void xCboItem_Click(int index);
    void EditGrid(int col, int field, double width);
    void DBGrid1_KeyUp();
    void DBGrid1_SelChange();
    void DBGrid1_MouseMove();
    void cmdFirst_MouseMove();  // cmdFirst_Click is declared with the File menu's commands
    void xCmdGroup_MouseDown();
    void xCmdGroup_KeyUp();
    void listGroup_MouseDown();
    void listGroup_Click();
    void listGroup_KeyPress(int keyAscii);
    void listGroup_LostFocus();
    void xCmdSave_Click();
    void xCmdSaveShort_Click();
    void SaveRecord();
    // Marks the rows of DBGrid1->SelBookmarks in the grid.
    void showGridSelection();
    void wireSave();
    // --- New record, copy and delete (frmTopNew.cpp, frmTopDelete.cpp)
    QPushButton* xCmdCancel = nullptr;  // leaves new-record mode unsaved
    QPushButton* xCmdCopy = nullptr;    // copy of the shown member under "_사본_" + name
    QPushButton* xCmdDelete = nullptr;  // to the trash file
    QAction* mnuCopyMan = nullptr;      // "현재자료복사본 만듬" (F8)
    void buildNewRecordCommands();
    void xCmdAddNew_Click();
    void xcmdCancel_Click();
    void xCmdCopy_Click();
    void mnuCopyMan_Click();
    void xChkNumber_Click();
    void xCmdDelete_Click();
    // Disables (new-record mode) or enables again the commands that must
    // not run while a new member is typed; the save stays usable.
    void setBrowsingCommands(bool enabled);

    // The mouse over the main screen's empty area ends the hover effects.
    void Form_MouseMove();

    // --- The dues panel's bulk amount tools and payment status searches
    // (frmTopWiring.cpp). duesTools, a child of the screen, is what those
    // tools see of it (BulkListHost, PayStatusHost).
    class BulkAmountPanel* xFrameList = nullptr;  // "블럭으로 선택된 인원만 변경됩니다."
    QAction* mnuDonChange = nullptr;              // "월별 금액 모두바꾸기"
    class DuesTools* duesTools = nullptr;
    friend class DuesTools;
    void buildDuesTools();
    // codeman of every member selected in the list grid, in selection order.
    QVector<qint64> selectedMembers() const;
    // The rows (rowids) of the members selected in the list grid, in selection
    // order, to write them: another member may share a record number.
    QVector<qint64> selectedRows() const;
    // What the automatic-transfer windows see of the screen.
    class CmsHost& cmsHost();
    void mnuDonChange_Click();
    void xCmdNext_Click();
    // "납입증명서인쇄": the first press opens the period frame, the second
    // shows the certificates of the selected members.
    QGroupBox* xFrameNap = nullptr;  // "출력기간"
    QDateEdit* DTPicker1 = nullptr;  // the certificates' first month ("yyyy-MM")
    QDateEdit* DTPicker2 = nullptr;  // their last month
    void xCmdMa_Click();
    void xCmdNap_Click();
    void xCmdMi_Click();
    void xCmdNa_Click();
    // The report workbooks of the dues panel and of the menu "집계" under "파  일".
    QMenu* mnuJipK = nullptr;     // "집계"
    QAction* mnuJipK0 = nullptr;   // "배달국 번호별 집계"
    QAction* mnuJipK01 = nullptr;  // "주소&&집배코드"
    QAction* mnuJipK1 = nullptr;  // "우편번호별 인원수"
    QAction* mnuJipK2 = nullptr;  // "우편번호 앞3자리별 인원수"
    // The list export: the Excel button and the hidden button whose tag tells
    // the column order window who opened it.
    QToolButton* xCmdExcel = nullptr;
    QPushButton* xCmdHangSet = nullptr;  // hidden; "Tag"
    void xCmdExcel_Click();
    void buildReportMenu();  // after the file menu's own items
    void xCmdKaeNae_Click();
    void xCmdAll_Click();
    void mnuJipK0_Click();
    void mnuJipK01_Click();
    void mnuJipK1_Click();
    void mnuJipK2_Click();

    // --- What the print engine sees of the screen (frmTopPrint.cpp).
    class PrintTools* printTools = nullptr;
    friend class PrintTools;
    void buildPrintTools();
    class PrintHost& printHost();
    QToolButton* xCmdPrint = nullptr;
    void xCmdPrint_Click();
    QToolButton* xCmdSms = nullptr;
    void xCmdSms_Click();
    QAction* mnuEnv = nullptr;    // "존칭/인쇄크기/인쇄여부 변경", captioned by the field captions
    QAction* mnuJulSu = nullptr;  // "인쇄되는 줄수 변경"
    void mnuEnv_Click();
    void mnuJulSu_Click();

    // --- Postal pick list while typing (frmTopZip.cpp); print flags, print
    // marks and the selection buttons (frmTopPrintMarks.cpp)
    ZipPickList* ListZipCode = nullptr;    // hits of the address search, hidden when none
    QPushButton* CmdTerm = nullptr;        // select a range for printing
    QPushButton* xCmdEditZip = nullptr;    // "Tag": "0" company address on show, "1" home
    QFrame* xFrameJK = nullptr;            // the export's address choice
    std::array<QRadioButton*, 4> xOptJK{};
    QPushButton* xCmdExitJK = nullptr;
    QMenu* mnuManCheck = nullptr;          // "인쇄할 사람 체크"
    QAction* mnuSelectAllPrint = nullptr;  // select whatever the print mark says
    QAction* mnuReturn = nullptr;
    QAction* mnuAllCheck = nullptr;
    QAction* mnuListFirst = nullptr;

    void installZipPick();
    void installPrintMarks();
    // The address search for first address line b (3 or 6) once the leave
    // handling has let it through: fills the group or opens the pick list.
    void StartZipLookup(int b);
    void listZipCode_Click();
    void listZipCode_KeyPress(int KeyAscii);
    void ListZipCode_LostFocus();
    void listZipCode_MouseDown();
    void OptWhere_MouseUp();
    void xChkPrint_Click();
    void ChkAdd_MouseUp();
    void mnuSelectAllPrint_Click();
    void mnuReturn_Click();
    void mnuAllCheck_Click();
    void cmdAllSelect_Click();
    void CmdTerm_Click();
    void mnuListFirst_Click();
    void xCmdExitJK_Click();
    void xCmdEditZip_Click();
    // Makes the chosen rows (0-based, last included) the print selection.
    void selectForPrinting(int first, int last);

    // --- Import of outside tables (frmTopImport.cpp); importTools is what
    // the import sees of the screen (ImportHost).
    class ImportTools* importTools = nullptr;
    friend class ImportTools;
    void buildImportTools();
    void mnuDbType_Click(int index);
    // The merge of other member files: "데이타 가져오기" > "같은버젼" and the
    // older versions under "데이타 가져오기(회원관리)".
    QMenu* mnuGet = nullptr;
    QMenu* GetDb = nullptr;
    QAction* mnuGetSep1 = nullptr;
    void buildMemberFileMenus();
    // Find and replace, "전체 내용 바꾸기" under "찾  기" (frmTopChange.cpp).
    QAction* mnuAllChange = nullptr;
    class ChangeTools* changeTools = nullptr;
    friend class ChangeTools;
    void buildChangeTools();
    // The clean-up jobs: "Null 데이타 제거" (파  일), "모든 필드의 좌우스페이스
    // 지우기" (옵  션).
    QAction* mnuNull = nullptr;
    QAction* mnuSpace = nullptr;
    QAction* mnuTelChange = nullptr;  // "DDD업그레이드(세자리)" (찾  기)
    QAction* mnuNewJuso = nullptr;    // "주소 자동입력(우편번호만 있을때)" (파  일)
    void buildCleanupMenus();
    void mnuNewJuso_Click();
    void mnuTelChange_Click();
    void mnuNull_Click();
    void mnuSpace_Click();
    void xCmdBunJae_Click();
    void buildLedgerImport();
    void mnuCheongSol_Click();
    void psWol2(const QString& listPath);

    QString typedProvince;     // first word of the address last searched
    bool zipPickArmed = false;  // the next Click of ListZipCode is a pick

protected:
    bool event(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void layOutScreen();
    // Whether an open extra-fields or memo panel lies over the control.
    bool coveredByPanel(const QWidget* w) const;
    QWidget* body_ = nullptr;  // the area below the menu bar that holds xFrame

    // MemberListHost, FindStack::Host
    const QString& listOrder() const override { return sSort; }
    void showSearchList(dao::Recordset rs) override;
    void clearQuickSearch() override;
    void setListRecordset(dao::Recordset rs) override;
    void listReopened() override;
    void fallBackToDefaultDatabase() override;

    // DbOpenHost
    void setWorkRecordset(dao::Recordset rs) override;
    void setDataDatabaseName(const QString& path) override { Data1->DatabaseName = path; }
    void DefCaption() override;
    void loadCaptions() override;

    void buildRecordScreen();
    void buildListPanel();
    void buildMenus();
    void buildShellMenus();
    // The field captions of the member file (DefLabel with this screen's controls).
    void defLabel(const QString& file);
    void openPostalDatabase();
    void openMemberDatabase();
    void addGridColumns();
    void writeSampleMembers();
    // Marks the list's current row in the grid.
    void showListPosition();
    void saveListOptions();
    void endNow();

    QString tag_;
    bool ended_ = false;
    bool firstActivationDone_ = false;
    bool followingList_ = false;  // the grid is being set to the list's row
    bool gridScrollPending_ = false;  // the grid scrolls to its current row when events are next handled
    // The marks the grid shows, while that is known: a record move that leaves
    // SelBookmarks as they were does not mark every row again.
    QVector<dao::Bookmark> gridShown_;
    bool gridShownKnown_ = false;
    // The months and balances of the members around the shown one, read at once.
    DuesRows::ShownDues duesAhead_;
    // What the record display put in the text boxes, while they are untouched.
    ui::TextFill textFill_;
    QString jobYearTag_;  // xDtJobYear's "Tag", as last set
    bool displayGivenUp_ = false;  // the last record display could not read the member and kept the form
    // The member numbers the list holds around its current row, nearest first.
    QVector<qint64> membersAhead() const;
    dao::Recordset workAll_;  // the start-up's working member rows
};
