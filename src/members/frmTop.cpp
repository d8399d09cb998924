#include "members/frmTop.h"
#include "platform/ui/WholeRows.h"

#include "shared/PassOver.h"
#include "shared/AccountLists.h"
#include "members/DbChoice.h"
#include "members/FieldRoles.h"
#include "members/ListOrder.h"
#include "members/MemberDb.h"
#include "members/MemberListModel.h"
#include "shared/OptionFolder.h"
#include "members/SampleRecords.h"
#include "members/StartupRules.h"
#include "members/frmFindDate.h"
#include "planner/frmPlan.h"
#include "platform/sys/Screen.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"
#include "postal/ZipDb.h"
#include "shared/AppTitle.h"
#include "shared/Backup.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/PrintEnv.h"
#include "shared/Twips.h"
#include "shared/UserInfo.h"
#include "shared/Workspace.h"
#include "shell/EndProgram.h"
#include "shell/FramePlacement.h"
#include "shell/MainForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QTimer>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace {

QString memberFile() { return gDbPath + gDbName; }

// A control where the screen design puts it, in twips.
template <class W>
W* placed(W* w, double left, double top, double width, double height) {
    setTwips(w, left, top, width, height);
    return w;
}

// The sample members of a new default database, in the member columns'
// names (the name and telephone are below); every other column is empty text.
struct SampleColumn {
    const char* column;
    const char* first;
    const char* second;
};
const SampleColumn kSamples[] = {
    {"직책", "대리", "실장"},
    {"주소11", "서울특별시 중구 예시로 12", "서울특별시 중구 예시로 12"},
    {"주소12", "(예시빌딩)", "(예시빌딩)"},
    {"우편번호1", "04500", "04500"},
    {"전화3", "010-1234-5678", "010-1234-5678"},
    {"홈페이지", "www.example.com", "www.example.com"},
    {"이메일", "sample@example.com", "sample@example.com"},
    {"회사명", "예시상사", "예시상사"},
    {"비고2", "테스트 입력", "테스트 입력"},
    {"그룹", "손님", "손님"},
    {"인쇄추가", "1", "1"},
    {"입력일시", "0", "0"},
    {"배달장소", "0", "0"},
    {"납입유무", "1", "1"},
    {"분기구분", "0", "0"},
};

}  // namespace

// --- the window ---------------------------------------------------------------

frmTop::frmTop(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTop"));
    // New-record mode greys menus and options: on the frame's grey they must still show.
    QPalette greyed;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        greyed.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    setPalette(greyed);

    xFrame = new QFrame(this);
    xFrame->setObjectName(QStringLiteral("xFrame"));
    // Tall and wide enough for the bulk amount panel, which opens beside
    // the fee options over the foot of the list.
    setTwips(xFrame, 0, 300, 11700, 8160);

    buildMenus();
    buildRecordScreen();
    buildListPanel();

    FrameMain3 = new QFrame(xFrame);
    FrameMain3->setObjectName(QStringLiteral("FrameMain3"));
    FrameMain3->setFrameShape(QFrame::Box);
    setTwips(FrameMain3, 105, 2460, 5800, 3600);
    FrameMain3->hide();

    FrameMain4 = new QGroupBox(QStringLiteral("회비관리"), xFrame);
    FrameMain4->setObjectName(QStringLiteral("FrameMain4"));
    lblDefine = new QLabel(xFrame);
    xCboKae2 = new QComboBox(xFrame);

    buildRecordForm();
    buildDuesPanel();
    buildNewRecordCommands();
    buildDuesTools();
    buildPrintTools();
    // The grid and Data1 follow each other: a row chosen in the grid moves the
    // list (and so redisplays the record), a move of the list marks its row.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (followingList_ || !current.isValid() || current.row() == Data1->AbsolutePosition()) return;
                // A Ctrl or Shift click adds to the selection; its handler moves the list.
                if (gridExtending) return;
                Data1->setAbsolutePosition(current.row());
            });
    connect(Data1, &DataControl::Reposition, this, [this] { showListPosition(); });
    buildGridControls();
    installEntryHandlers();
    cancelNewEntry = [this] { xcmdCancel_Click(); };
    buildShellMenus();
    buildReportMenu();
    installZipPick();
    installPrintMarks();
    buildSearchControls();
    buildCaptionSearch();
    buildPaymentDateSearch();
    buildFindFrame();
    layOutScreen();
}

void frmTop::showListPosition() {
    const int row = Data1->AbsolutePosition();
    if (row < 0 || row >= gridModel->rowCount()) return;
    const QModelIndex at = gridModel->index(row, 0);
    DBGrid1->followList([&] {
        followingList_ = true;
        if (DBGrid1->isVisible()) {
            // Moves within one pass of the event loop scroll the shown grid once,
            // to the last of them: the rows passed between are never painted.
            const bool autoScroll = DBGrid1->hasAutoScroll();
            DBGrid1->setAutoScroll(false);
            DBGrid1->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
            DBGrid1->setAutoScroll(autoScroll);
            if (!gridScrollPending_) {
                gridScrollPending_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        gridScrollPending_ = false;
                        const QModelIndex current = DBGrid1->currentIndex();
                        if (current.isValid()) DBGrid1->scrollTo(gridModel->index(current.row(), 0));
                    },
                    Qt::QueuedConnection);
            }
        } else {
            DBGrid1->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
            DBGrid1->scrollTo(at);
        }
        followingList_ = false;
        showGridSelection();
    });
}

frmTop::~frmTop() = default;

void frmTop::buildMenus() {
    menuBar = placed(new QMenuBar(this), 0, 0, 11700, 300);
    mnuFile = menuBar->addMenu(QStringLiteral("파  일"));
    mnuFind = menuBar->addMenu(QStringLiteral("찾  기"));
    mnuOption = menuBar->addMenu(QStringLiteral("옵  션"));
    mnuCheongSol = mnuFile->addAction(QStringLiteral("청솔유통자료"));
    mnuCheongSol->setVisible(false);
}

void frmTop::buildRecordScreen() {
    auto* page = placed(new QFrame(xFrame), 60, 60, 6600, 8040);

    FrameMain2 = new QFrame(xFrame);
    FrameMain2->setObjectName(QStringLiteral("FrameMain2"));
    FrameMain2->setFrameShape(QFrame::Box);
    setTwips(FrameMain2, 105, 2460, 5800, 4560);
    FrameMain2->hide();

    // The save row lies below the panels (extra fields, memos, dues), so that
    // it stays in view whichever of them is open: the options on one line,
    // the save beside the new-record commands on the line below.
    chkClear = placed(new QCheckBox(QStringLiteral("입력시 화면지움"), page), 60, 7140, 1700, 300);
    xChkNumber = placed(new QCheckBox(QStringLiteral("고객코드 자동증가"), page), 1820, 7140, 1900, 300);
    xTxtCount = placed(new QLineEdit(page), 3740, 7140, 700, 300);
    xTxtCount0 = placed(new QLineEdit(page), 4480, 7140, 400, 300);
    xCmdMa = placed(new QPushButton(QStringLiteral("납입증명서인쇄"), page), 4940, 7125, 1600, 330);

    xCmdSave = placed(new QPushButton(QStringLiteral("저  장"), page), 4300, 7560, 1100, 400);
    xCmdSaveShort = placed(new QPushButton(QStringLiteral("저장(&s)"), page), 4300, 7560, 1100, 400);
    xCmdSaveShort->setFocusPolicy(Qt::NoFocus);
    xCmdBunJae = placed(new QPushButton(QStringLiteral("번호재정렬"), page), 5460, 7560, 1080, 400);

    xCmdJaBank = placed(new QPushButton(QStringLiteral("은행계좌 입금처리"), page), 1620, 5640, 2000, 400);
    Frame6 = placed(new QGroupBox(page), 60, 6100, 6300, 480);
    xCmdJaCms = placed(new QPushButton(QStringLiteral("자동입금처리(자동이체)"), Frame6), 60, 60, 2400, 360);
    xCmd9 = placed(new QPushButton(QStringLiteral("회원구분9로 변경"), Frame6), 2520, 60, 1800, 360);
    xCmd8 = placed(new QPushButton(QStringLiteral("회원구분8로 변경"), Frame6), 4380, 60, 1800, 360);
    for (QWidget* w : std::initializer_list<QWidget*>{xCmdBunJae, xCmdJaBank, xCmdMa, Frame6}) w->hide();
}

void frmTop::buildListPanel() {
    auto* frame5 = new QFrame(xFrame);
    frame5->setObjectName(QStringLiteral("Frame5"));
    setTwips(frame5, 6720, 60, 4575, 7080);

    xCboItem[0] = placed(new QComboBox(frame5), 0, 0, 1500, 300);
    xCboItem[1] = placed(new QComboBox(frame5), 1530, 0, 1500, 300);
    OptSort[0] = placed(new QRadioButton(QStringLiteral("정순"), frame5), 3060, 0, 750, 300);
    OptSort[1] = placed(new QRadioButton(QStringLiteral("역순"), frame5), 3810, 0, 750, 300);

    xCboFindItem = placed(new QComboBox(frame5), 0, 330, 1300, 300);
    cboFind = new QComboBox(frame5);
    setTwips(cboFind, 1330, 330, 800, 300);
    txtFind = placed(new QLineEdit(frame5), 2160, 330, 1600, 300);
    xChkRem = placed(new QCheckBox(QStringLiteral("기억"), frame5), 3790, 330, 780, 300);

    gridModel = new MemberListModel(this);
    DBGrid1 = new MemberGrid(frame5);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(gridModel);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab leaves the list, as the old grid did; so hiding the list while it has
    // the focus (print, SMS) hands the focus on without moving its cursor,
    // which would narrow the chosen rows to one.
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setDefaultSectionSize(twipsToPx(255));
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setTwips(DBGrid1, 0, 660, 4575, 5400);

    cmdAllSelect = placed(new QPushButton(QStringLiteral("전체선택"), frame5), 0, 6120, 1200, 360);
    listGroup = placed(new QListWidget(frame5), 1260, 6120, 3300, 900);
    ui::showWholeRows(listGroup);
}

FieldCaptions::CaptionScreen frmTop::captionScreen() const {
    FieldCaptions::CaptionScreen s;
    for (int i = 0; i < FieldCaptions::kCount; ++i) s.Label1[i] = Label1[i];
    s.xCboItem = xCboItem;
    s.xCboFindItem = xCboFindItem;
    s.mnuEnv = mnuEnv;
    s.mnuFindList.assign(mnuFindList.begin(), mnuFindList.end());
    return s;
}

QString frmTop::listedCaption(int n) const {
    return FieldCaptions::listed(n, Label1[n] ? Label1[n]->text() : QString());
}

// --- start-up -------------------------------------------------------------------

void frmTop::endNow() {
    ended_ = true;
    endProgramNow();
}

void frmTop::Form_Load() {
    // Until the member list opens, a failing step is passed over: the called
    // procedures report their own failures.
    passOver([&] { Gm::setWorkTableNames(gUserId); });
    passOver([&] {
        if (MainForm* frame = MainForm::instance()) frame->Tag = QStringLiteral("frmTop");
    });
    passOver([&] { lblDDD->clear(); });

    passOver([&] { Startup::seedProgramFolder(); });
    if (!Startup::installLooksRight(gAppPath)) {
        ui::message(Startup::installRefusalText(), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        endNow();
        return;
    }

    passOver([&] {
        const QSizeF screen = sys::screenSize();
        if (Startup::mustMaximise({pxToTwips(screen.width()), pxToTwips(screen.height())}))
            setWindowState(windowState() | Qt::WindowMaximized);
    });
    const QDate today = sys::today();
    passOver([&] {
        xDtJobYear->setDate(Startup::workYearDate(today));
        xDtJobYear->setProperty("Tag", today.toString(QStringLiteral("yyyy")));
    });
    for (QComboBox* list : {xCboKae, xCboKae2}) {
        passOver([&] {
            list->clear();
            for (int i = 1; i <= 30; ++i) list->addItem(QString::number(i));
            list->setCurrentIndex(0);
        });
    }
    passOver([&] { QDir(gAppPath).mkpath(QStringLiteral("옵션")); });
    passOver([&] { QDir(gAppPath).mkpath(QStringLiteral("인쇄폼저장")); });
    passOver([&] {
        lblDefine->setText(Startup::duesYearLabel(today));
        xDtJobYear->setProperty("Tag", today.toString(QStringLiteral("yyyy")));
    });
    passOver([&] {
        // The built-in captions: the database's reach the labels only later.
        for (int i = 0; i < 20; ++i) {
            QAction* item = mnuFind->addAction(Gm::xTrim(Label1[i]->text()));
            if (i == 4 || i == 7) item->setVisible(false);
            connect(item, &QAction::triggered, this, [this, i] { mnuFindList_Click(i); });
            mnuFindList.push_back(item);
        }
    });
    for (int i = 0; i < 34; ++i) {
        passOver([&] {
            txtData[i]->clear();
            Label1[i]->setProperty("Tag", Label1[i]->text());
        });
    }
    passOver([&] { DbChoice::DefDbName(); });
    passOver([&] {
        if (TableDefLabel(memberFile()) == TableDefLabelResult::EndProgram) endNow();
    });
    if (ended_) return;
    passOver([&] { DbChoice::DefCaption(MainForm::instance(), *this); });
    passOver([&] { DefEnvironment(); });
    passOver([&] { listOptions = LoadListOptions(xChkNumber, xTxtCount, xTxtCount0); });
    // A new record starts empty unless the user chose otherwise last time.
    passOver([&] { chkClear->setChecked(listOptions.clearAfterSave != 0); });
    passOver([&] {
        if (isWindow()) Gm::CenterForm(*this);  // inside the frame, the frame places it
    });

    // From here on a failure is logged, shown, and the next step runs.
    const auto step = [&](const std::function<void()>& body) {
        if (ended_) return;
        try {
            body();
        } catch (const std::exception& e) {
            const ErrInfo err = errInfoOf(e);
            ErrLog(QStringLiteral("Top"), QStringLiteral("Form_Load"), err);
            if (err.number == 91) {
                ui::message(QStringLiteral("데이타를 열려있거나 오류가 있습니다.\r\n재부팅하거나 프로그램을 다시 설치해 주세요"),
                            ui::Buttons::Ok, ui::Icon::None, gAppTitle);
                endNow();
                return;
            }
            ui::info(err.description, gAppTitle);
        }
    };
    step([&] { defLabel(memberFile()); });
    step([&] { openPostalDatabase(); });
    step([&] { Gm::BackupDB(); });
    step([&] { openMemberDatabase(); });
    passOver([&] {
        QFile f(QDir(gAppPath).filePath(QStringLiteral("query2.txt")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Cp949::encode(gWorkFields + QStringLiteral("\r\n")));
    });
    step([&] {
        roleMenus = std::make_unique<FieldRoleMenus>(mnuOption, mnuFind, mnuFile,
                                                     std::span<QLineEdit* const>(txtData.data(), 34), this);
        roleMenus->sMenuAdd(FieldCaptions::shown(captionScreen()));
        for (int i = 0; i < roleMenus->mnuSameList.size(); ++i)
            connect(roleMenus->mnuSameList[i], &QAction::triggered, this, [this, i] { mnuSameList_Click(i); });
    });
    step([&] { buildImportTools(); });
    step([&] { buildMemberFileMenus(); });
    step([&] { buildChangeTools(); });
    step([&] { buildCleanupMenus(); });
    step([&] { buildLedgerImport(); });
    step([&] { (listOptions.sortDirection == QLatin1String("0") ? OptSort[0] : OptSort[1])->setChecked(true); });
    step([&] { BuildListOrder(); });
    step([&] { RefreshJuso(); });
    step([&] { RefreshGroupBehind(); });
    step([&] { addGridColumns(); });
    gBusy = false;
}

void frmTop::openPostalDatabase() {
    ZipDb::ensureFile();
    gDbZip = dao::Database::Open(ZipDb::path());
    gRsAddr = gDbZip.OpenRecordset(QStringLiteral("addr"), dao::RecordsetType::Table);
    gRsAddr.setIndex(QStringLiteral("zipcode"));
    TableDefJBCode();
    Api::gsTableDefJBCode2();
    gRsJbCode = gDbZip.OpenRecordset(QStringLiteral("jbcode"), dao::RecordsetType::Table);
    gRsJbCode.setIndex(QStringLiteral("PrimaryKey"));
}

void frmTop::openMemberDatabase() {
    gDbMember = MemberDb::openMemberFile(memberFile());
    Data1->DatabaseName = memberFile();
    // Every member, read when used: the workspace takes its columns from it.
    workAll_ = gDbMember.OpenRecordset(QStringLiteral("Select * from [회원명부]"), dao::RecordsetType::Dynaset);
    gRsWork = &workAll_;
    Gm::gsTableDefX_Select(workAll_);
}

void frmTop::addGridColumns() {
    const int records = Data1->Recordset.isOpen() ? Data1->Recordset.RecordCount() : 0;
    for (const Startup::GridColumnPlan& c :
         Startup::gridColumnPlan(records, xCboItem[0]->currentIndex(), xCboItem[1]->currentIndex()))
        AddGrid(c.position, c.field, c.width);
    showListPosition();  // a grid without columns had no row to mark
}

void frmTop::AddGrid(int position, int field, double width) {
    // An item list with no choice (a stored item out of range) adds no column.
    if (field < 0) return;
    logAndRethrow("Top", "AddGrid", [&] {
        const QString caption = Startup::gridCaption(field, [&](int i) { return listedCaption(i); });
        gridModel->insertGridColumn(position, field, caption);
        DBGrid1->setColumnWidth(position, twipsToPx(width));
        DBGrid1->setColumnHidden(position, false);
    });
}

void frmTop::BuildListOrder() {
    passOver([&] {
        ListOrderChoice c;
        c.first = ready ? xCboItem[0]->currentIndex() : listOptions.firstSortItem;
        c.second = ready ? xCboItem[1]->currentIndex() : listOptions.secondSortItem;
        c.ascending = OptSort[0]->isChecked();
        c.loading = !ready;
        for (int i = 0; i < 34; ++i) c.numeric[i] = roleMenus && roleMenus->isOn(FieldRole::Su, i);
        for (const dao::FieldDef& f : MemberDb::memberFields()) c.columns << f.name;
        c.textOrderedCustomerCode =
            AccountLists::on(AccountLists::Switch::TextOrderedCustomerCode, gUserId, gUserInfo[0]);
        if (const auto clause = buildListOrder(c)) sSort = *clause;
    });
}

// --- member list ----------------------------------------------------------------

void frmTop::RefreshJuso() { refreshMemberList(*this); }

void frmTop::clearQuickSearch() {
    xChkRem->setChecked(false);
    txtFind->clear();
}

void frmTop::setListRecordset(dao::Recordset rs) {
    DBGrid1->SelBookmarks.clear();  // the old list's marks stand for nothing in the new one
    gridModel->setRecordset(nullptr);
    Data1->setRecordset(std::move(rs));
    gridModel->setRecordset(&Data1->Recordset);
    showListPosition();
}

void frmTop::listReopened() {
    cmdAllSelect->setVisible(true);
    xCmdSaveTag.clear();
}

void frmTop::fallBackToDefaultDatabase() {
    gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + u'/';
    gDbName = QStringLiteral("Member.mdb");
    DbChoice::SaveLastDatabase();
    DbChoice::DefDbName();
    Gm::BackupDB();
    gDbMember = MemberDb::openMemberFile(memberFile());
    gRsAmount = gDbMember.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
    gRsAmount.setIndex(QStringLiteral("PrimaryKey"));
    Data1->DatabaseName = memberFile();
    DbChoice::DefCaption(MainForm::instance(), *this);
}

namespace {
// The groups without regard to letter case, each as first written: the
// exact values first (a quick comparison over every member), then the
// few left without regard to case.
QString groupsSql() {
    return QStringLiteral("Select distinct 그룹 collate nocase as 그룹 from "
                          "(Select distinct 그룹 collate binary as 그룹 from 회원명부) order by 그룹");
}
}  // namespace

void frmTop::RefreshGroup() {
    // A reading still behind is older than this one.
    if (groupsBehind_.valid()) std::exchange(groupsBehind_, {}).wait();
    logAndRethrow("Top", "RefreshGroup", [&] {
        gSql = groupsSql();
        readGroupsNow();
    });
}

void frmTop::readGroupsNow() const {
    dao::Recordset rs = gDbMember.OpenRecordset(groupsSql(), dao::RecordsetType::Dynaset);
    listGroup->clear();
    for (; !rs.isEOF(); rs.MoveNext()) {
        const QString group = rs.Value(0).toString();
        if (!group.isEmpty()) listGroup->addItem(group);
    }
}

void frmTop::RefreshGroupBehind() {
    // The list stays hidden until a group is typed: every member's group is
    // read while the screen is being shown, not before it.
    logAndRethrow("Top", "RefreshGroup", [&] {
        gSql = groupsSql();
        if (groupsBehind_.valid()) std::exchange(groupsBehind_, {}).wait();
        groupsBehind_ = gDbMember.ReadBehind(gSql);
    });
    // Filled once read; asked for sooner, it waits for the reading (groupsRead).
    auto* poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (groupsBehind_.valid() && groupsBehind_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        poll->deleteLater();
        groupsRead();
    });
    poll->start();
}

void frmTop::groupsRead() const {
    if (!groupsBehind_.valid()) return;
    trap("Top", "RefreshGroup", [&] {
        QVector<QVariantList> rows;
        try {
            rows = std::exchange(groupsBehind_, {}).get();
        } catch (const AppError&) {
            // Its own connection found the file locked: read them here.
            readGroupsNow();
            return;
        }
        listGroup->clear();
        for (const QVariantList& row : rows) {
            const QString group = row.value(0).toString();
            if (!group.isEmpty()) listGroup->addItem(group);
        }
    });
}

// --- activation ---------------------------------------------------------------

void frmTop::Form_Activate() {
    const QString org = gUserInfo[0];
    passOver([&] { SSTab1->setCurrentIndex(0); });
    // Behind the save button, inside its row: only its access key Alt+S reaches it.
    passOver([&] {
        xCmdSaveShort->setGeometry(xCmdSave->geometry());
        xCmdSaveShort->stackUnder(xCmdSave);
    });
    passOver([&] {
        using AccountLists::Switch;
        if (AccountLists::on(Switch::BunJae, gUserId, org)) xCmdBunJae->show();
        if (AccountLists::on(Switch::JaBank, gUserId, org)) xCmdJaBank->show();
        if (AccountLists::on(Switch::Frame6, gUserId, org)) Frame6->show();
    });
    passOver([&] { mnuCheongSol->setVisible(false); });
    passOver([&] {
        if (AccountLists::on(AccountLists::Switch::Ma, gUserId, org)) xCmdMa->show();
        else if (AccountLists::on(AccountLists::Switch::CheongSol, gUserId, org)) mnuCheongSol->setVisible(true);
    });
    if (ready) return;

    passOver([&] { cboFind->setCurrentIndex(0); });
    passOver([&] {
        DefTab(std::span<QLineEdit* const>(txtData.data(), 34), Data1->Recordset, xCmdSave, xCmdAddNew);
    });
    passOver([&] {
        if (!Data1->Recordset.isOpen() || Data1->Recordset.RecordCount() > 0) return;
        const QString defaultFile = QDir(gAppPath).filePath(QStringLiteral("데이타/Member.mdb"));
        const bool isDefault =
            QDir::cleanPath(memberFile()).compare(QDir::cleanPath(defaultFile), Qt::CaseInsensitive) == 0;
        // Samples only greet a new installation, not a register the user emptied.
        if (isDefault && !firstActivationDone_) writeSampleMembers();
        else if (!isDefault) txtClear();
    });
    firstActivationDone_ = true;
    ready = true;
}

void frmTop::writeSampleMembers() {
    gBusy = true;
    dao::Recordset& rs = Data1->Recordset;
    const QString today = sys::today().toString(QStringLiteral("yyyy.MM.dd"));
    for (int record = 0; record < 2; ++record) {
        passOver([&] {
            const qint64 codeman = MemberDb::NextCodeman(gDbMember);
            rs.AddNew();
            for (int i = 0; i < rs.FieldCount() - 1; ++i) rs.setValue(i, QString());
            rs.setValue(QStringLiteral("일자"), today);
            for (const SampleColumn& c : kSamples)
                rs.setValue(QString::fromUtf8(c.column), QString::fromUtf8(record == 0 ? c.first : c.second));
            // The record display knows the samples by these two values.
            rs.setValue(QStringLiteral("성명"), record == 0 ? QStringLiteral("김영희") : kSampleName2);
            rs.setValue(QStringLiteral("전화1"), kSampleTel);
            rs.setValue(QStringLiteral("codeman"), codeman);
            rs.Update();
        });
    }
    gBusy = false;
    RefreshJuso();
    // The start-up read the groups of the still empty file.
    trap("Top", "RefreshGroup", [&] { RefreshGroup(); });
}

// --- shutdown -------------------------------------------------------------------

void frmTop::saveListOptions() {
    const auto position = [](QComboBox* box) {
        return box->currentIndex() >= 0 ? QVariant(box->currentIndex()) : QVariant(QStringLiteral("0"));
    };
    passOver([&] {
        SettingsValues v(main65Layout());
        v.set("gZipLookup", gZipLookup);
        v.set("secondSortItem", position(xCboItem[1]));
        v.set("clearAfterSave", chkClear->isChecked() ? 1 : 0);
        v.set("firstSortItem", position(xCboItem[0]));
        v.set("box3Hidden", txtData[3]->isHidden() ? QStringLiteral("1") : QStringLiteral("0"));
        SettingsFile::save(optionFile(QStringLiteral("Main65.opt")), main65Layout(), v);
    });
    passOver([&] {
        SettingsValues v(sortDirectionLayout());
        v.set("sortDirection", OptSort[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
        SettingsFile::save(optionFile(QStringLiteral("정순.opt")), sortDirectionLayout(), v);
    });
    passOver([&] {
        SettingsValues v(autoNumberLayout());
        v.set("xChkNumber", xChkNumber->isChecked() ? 1 : 0);
        v.set("xTxtCount", xTxtCount->text());
        v.set("xTxtCount0", xTxtCount0->text());
        SettingsFile::save(optionFile(QStringLiteral("자동증가2.opt")), autoNumberLayout(), v);
    });
}

void frmTop::Form_Unload() {
    passOver([&] {
        if (roleMenus) roleMenus->SaveFieldOptions();
    });
    saveListOptions();
    MainForm* frame = MainForm::instance();
    passOver([&] {
        if (!frame || frame->isMinimized()) return;
        SettingsValues v(framePlacementLayout());
        v.set("state", frame->isMaximized() ? int(FrameMaximised) : int(FrameNormal));
        v.set("width", double(frame->frameWidth()));
        v.set("height", double(frame->frameHeight()));
        v.set("left", double(frame->frameLeft()));
        v.set("top", double(frame->frameTop()));
        SettingsFile::save(framePlacementPath(), framePlacementLayout(), v);
    });
    passOver([&] {
        if (DbChoice::isNetworkPath(gDbPath)) SettingsFile::writeLines(optionFile(QStringLiteral("ClientDB.opt")), {gDbName});
    });
    passOver([&] {
        gRsAddr.Close();
        gRsJbCode.Close();
        gDbZip.Close();
    });
    passOver([&] {
        gridModel->setRecordset(nullptr);
        Data1->Recordset.Close();
        workAll_.Close();
        gRsWork = nullptr;
        gRsMemberTbl.Close();
        gRsAmount.Close();
        gRsAmount2.Close();
        gDbMember.Close();
    });
    if (frame) frame->Tag = QStringLiteral("End");
}

// --- events -------------------------------------------------------------------

bool frmTop::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

void frmTop::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void frmTop::Form_Resize() {
    // The main screen's first layout: the frame applies its placement next.
    if (!ready && tag_.isEmpty()) tag_ = QStringLiteral("Control");
}

void frmTop::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

QWidget* frmTop::contentFrame() { return xFrame; }
QWidget* frmTop::extraFieldsPanel() { return FrameMain2; }
QWidget* frmTop::memoPanel() { return FrameMain3; }
QWidget* frmTop::duesPanel() { return FrameMain4; }
QWidget* frmTop::panelAnchor() { return Label1[3]; }

void frmTop::showPlanner() {
    // The planner's date column asks for its period in the main list's dialog.
    frmPlan::setPeriodDialog([] {
        frmFindDate dialog(QApplication::activeWindow());
        ui::showModal(dialog);
    });
    frmPlan& plan = frmPlan::instance();
    plan.show();
    plan.raise();
    plan.activateWindow();
}
