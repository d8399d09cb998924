// The main screen's shell entries: ending, help, settings, the postal-code
// editor, the dialler, mail and home page.
#include "members/frmTop.h"
#include "platform/ui/Pictures.h"

#include "members/EntryRules.h"
#include "members/FieldRoles.h"
#include "members/frmChangeLbl.h"
#include "planner/frmDialler.h"
#include "members/frmSmallFind.h"
#include "postal/frmZipEdit.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"
#include "shell/AutoUpdate.h"
#include "shell/TopMenu.h"
#include "shell/frmAboutHw.h"
#include "shell/frmJido.h"
#include "shell/frmUser.h"
#include "shell/frmWebRemote.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Builds the main screen's menu entries, tool buttons and dial box, and carries out their clicks.
// buildShellMenus creates the widgets and ties them to thin handlers, which open a window, close
// the form or call on into shell code. The dial box and its label are plain labels without a click
// signal, so eventFilter turns left-button releases on them into calls that end in showDialler.
// Handlers run in trap report through it, while the mail, home page and order-guide handlers
// swallow their errors.
template <class Window>
void showModalWindow(QWidget* parent) {
    Window w(parent);
    ui::showModal(w);
}

}  // namespace

// Takes back the blue that glblPhoto_MouseMove gives the first photo link, using the application's
// button text colour, and empties the help line.
void frmTop::Form_MouseMove() {
    trap("Top", "Form_MouseMove", [&] {
        if (glblPhoto[0]) {
            QPalette p = glblPhoto[0]->palette();
            p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
            glblPhoto[0]->setPalette(p);
        }
        if (lblHelp) lblHelp->clear();
    });
}

void frmTop::mouseMoveEvent(QMouseEvent* e) {
    Form_MouseMove();
    QWidget::mouseMoveEvent(e);
}

void frmTop::buildShellMenus() {
    // Moves over the empty area reach Form_MouseMove without a button held;
    // the content frame passes its own moves up.
    setMouseTracking(true);
    xFrame->setMouseTracking(true);
    mnuWrite = menuBar->addMenu(QStringLiteral("등록"));
    mnuHelp = menuBar->addMenu(QStringLiteral("도움말"));

    // Without a key the shortcut stays empty. The handler may be a lambda or a frmTop method; with
    // the form as receiver, either connection ends when the form is destroyed.
    auto item = [this](QMenu* menu, const QString& text, auto handler, QKeySequence key = {}) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        menu->addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // mnuFile and mnuOption are only filled here, so they must exist before this method runs;
    // mnuWrite and mnuHelp are made above.
    mnuOpen[0] = item(mnuFile, QStringLiteral("파일 열기"), [this] { mnuOpen_Click(0); }, Qt::Key_F2);
    mnuOpen[1] = item(mnuFile, QStringLiteral("새파일 만들기"), [this] { mnuOpen_Click(1); }, Qt::Key_F3);
    mnuBackup = item(mnuFile, QStringLiteral("데이타 내보내기(복사본 만듬)"), &frmTop::mnuBackup_Click);
    mnuBlockSave = item(mnuFile, QStringLiteral("블럭 저장"), &frmTop::mnuBlockSave_Click, Qt::Key_F4);
    mnuZip = item(mnuFile, QStringLiteral("우편번호 검색/수정"), &frmTop::mnuZip_Click);
    mnuChangeItem = item(mnuFile, QStringLiteral("항목 이름 변경"), &frmTop::mnuChangeItem_Click);
    mnuPrintName = item(mnuFile, QStringLiteral("명찰 인쇄"), &frmTop::mnuPrintName_Click);
    mnuEnd = item(mnuFile, QStringLiteral("종 료"), &frmTop::mnuEnd_Click);
    mnuWordLast = item(mnuOption, QStringLiteral("윈도우10 마지막글자 지워짐 수정"), &frmTop::mnuWordLast_Click);
    mnuUser = item(mnuWrite, QStringLiteral("사용자 설정"), &frmTop::mnuUser_Click);
    mnuHelp0 = item(mnuHelp, QStringLiteral("설 명 서"), &frmTop::mnuHelp0_Click, Qt::Key_F1);
    mnuRemote = item(mnuHelp, QStringLiteral("원격지원요청"), &frmTop::mnuRemote_Click, Qt::Key_F7);
    mnuHelp1 = item(mnuHelp, QStringLiteral("프로그램 주문제작 안내"), &frmTop::mnuHelp1_Click);
    mnuJiDo = item(mnuHelp, QStringLiteral("본사 약도"), &frmTop::mnuJiDo_Click);
    mnuAutoUpdate = item(mnuHelp, QStringLiteral("자동 업데이트"), &frmTop::mnuAutoUpdate_Click);
    mnuHelp4 = item(mnuHelp, QStringLiteral("About"), &frmTop::mnuHelp4_Click, Qt::Key_F9);

    // Positions are in twips, 15 to a pixel: 480 gives the 32 pixels. The lefts 9660, 10200 and
    // 10740 are 540 apart, which leaves a gap of 60 twips, or 4 pixels, between buttons.
    auto button = [this](const QString& name, const QString& tip, const char* icon, double left) {
        auto* b = new QToolButton(xFrame);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setIcon(ui::picture(icon));
        b->setIconSize(QSize(22, 22));  // the button is 32 pixels square
        b->setAutoRaise(true);
        setTwips(b, left, 6660, 480, 480);
        return b;
    };
    xCmdMail = button(QStringLiteral("xCmdMail"), QStringLiteral("이메일 전송창이 뜹니다(Outlook Express)"),
                      "internet-mail", 9660);
    xCmdInternet = button(QStringLiteral("xCmdInternet"), QStringLiteral("인터넷 홈페이지로 바로 연결합니다."),
                          "internet-web-browser", 10200);
    xCmdExit = button(QStringLiteral("xCmdExit"), QStringLiteral("End"), "system-log-out", 10740);
    connect(xCmdExit, &QToolButton::clicked, this, &frmTop::xCmdExit_Click);
    connect(xCmdMail, &QToolButton::clicked, this, &frmTop::xCmdMail_Click);
    connect(xCmdInternet, &QToolButton::clicked, this, &frmTop::xCmdInternet_Click);

    PicDialler = new QLabel(xFrame);
    PicDialler->setObjectName(QStringLiteral("PicDialler"));
    PicDialler->setFrameShape(QFrame::Panel);
    setTwips(PicDialler, 8940, 6660, 600, 480);
    // The label covers only the middle of the box, from 120 to 360 of its 480 twips, so the filter
    // goes on both to make the whole area react.
    PicDialler->installEventFilter(this);
    lblDial[0] = new QLabel(QStringLiteral("걸기"), PicDialler);
    lblDial[0]->setObjectName(QStringLiteral("lblDial0"));
    lblDial[0]->setAlignment(Qt::AlignCenter);
    setTwips(lblDial[0], 0, 120, 600, 240);
    lblDial[0]->installEventFilter(this);
}

bool frmTop::eventFilter(QObject* watched, QEvent* e) {
    // A panel that opens over the box being typed in takes the typing on
    // to the next box that shows.
    if (e->type() == QEvent::Show && (watched == FrameMain2 || watched == FrameMain3)) {
        // Null when nothing in the application has the focus, and possibly a widget of another
        // window; the test below leaves the focus alone in both cases. The show event itself is
        // not consumed, so the panel opens as usual.
        QWidget* typing = QApplication::focusWidget();
        if (typing && isAncestorOf(typing) && coveredByPanel(typing)) focusNextPrevChild(true);
    }
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (watched == lblDial[0]) {
            lblDial_Click(0);
            // Ends the release here. Passed on, it could travel up to PicDialler, the label's
            // parent, and open the dialler a second time.
            return true;
        }
        if (watched == PicDialler) {
            PicDialler_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmTop::mnuZip_Click() {
    trap("Top", "mnuZip_Click", [] {
        // The editor's column searches ask in the main list's search dialog.
        frmZipEdit::setSearchDialog([] {
            // The parent is looked up when the search is asked for, so the dialog belongs to
            // whichever window is active then, not to the one active when the editor was opened.
            frmSmallFind dialog(QApplication::activeWindow());
            ui::showModal(dialog);
        });
        // One shared editor, shown without blocking the main screen. If it is already open behind
        // other windows, show alone would not bring it forward, hence raise and activateWindow.
        frmZipEdit& editor = frmZipEdit::instance();
        editor.show();
        editor.raise();
        editor.activateWindow();
    });
}

void frmTop::mnuEnd_Click() {
    // Going through close sends the form a close event, so leaving by menu or by button takes the
    // same way as the window's own close box.
    trap("Top", "mnuEnd_Click", [&] { close(); });
}

void frmTop::xCmdExit_Click() {
    trap("Top", "xCmdExit_Click", [&] { close(); });
}

void frmTop::xCmdMail_Click() {
    // Errors are ignored throughout: the walk, the clipboard, the mail program.
    try {
        gRsWork = &Data1->Recordset;
        TopMenu::xCmdMail_Click(Data1->Recordset, DBGrid1->SelBookmarks, gBusy);
    } catch (...) {
        // The mail call was given gBusy; after a failure it is put back here so that the screen
        // does not stay marked as busy.
        gBusy = false;
    }
}

void frmTop::xCmdInternet_Click() {
    try {
        // Takes the text the box shows now, so typing that has not been saved counts too.
        TopMenu::xCmdInternet_Click(txtData[15]->text());
    } catch (...) {
    }
}

void frmTop::mnuChangeItem_Click() {
    // Without the role menus there is nothing to hand on, and the dereference below would fail.
    if (!roleMenus) return;
    FieldCaptions::CaptionScreen screen = captionScreen();
    ::mnuChangeItem_Click(
        ready,
        [&] {
            // The window is made only if the called function runs this lambda. The screen
            // description is a local that outlives that call, so capturing it by reference holds.
            // The leading colons pick the free function; this method of the same name takes no
            // arguments.
            frmChangeLbl window(screen, gDbPath + gDbName, this);
            ui::showModal(window);
        },
        screen, *roleMenus);
}

void frmTop::mnuUser_Click() {
    trap("Top", "mnuUser_Click", [&] { showModalWindow<frmUser>(this); });
}

void frmTop::mnuWordLast_Click() { RunTextEntryFix(); }

void frmTop::mnuAutoUpdate_Click() { RunUpdateCommand("Top", "mnuAutoUpdate_Click"); }

void frmTop::mnuHelp0_Click() {
    trap("Top", "mnuHelp0_Click", [&] { TopMenu::mnuHelp0_Click(); });
}

void frmTop::mnuRemote_Click() {
    trap("Top", "mnuRemote_Click", [&] {
        // Set before the window is constructed, so the address is already in place for it.
        gWebUrl = TopMenu::remoteSupportUrl();
        showModalWindow<frmWebRemote>(this);
    });
}

void frmTop::mnuHelp1_Click() {
    try {
        // A failure ends without a message, unlike the manual entry above, which goes through
        // trap.
        TopMenu::mnuHelp1_Click();
    } catch (...) {
    }
}

void frmTop::mnuJiDo_Click() {
    trap("Top", "mnuJiDo_Click", [&] { showModalWindow<frmJido>(this); });
}

void frmTop::mnuHelp4_Click() {
    trap("Top", "mnuHelp4_Click", [&] { showModalWindow<frmAboutHw>(this); });
}

// The dialler dials the box that last had the focus; box 0 until one has.
void frmTop::showDialler() {
    // A missing box gives an empty text. Only null entries are caught, so gFocusBox must stay a
    // valid index into txtData. Box 1's text goes along as the second value.
    frmDialler w(txtData[gFocusBox] ? txtData[gFocusBox]->text() : QString(), txtData[1] ? txtData[1]->text() : QString(),
                 this);
    ui::showModal(w);
}

void frmTop::PicDialler_Click() {
    trap("Top", "picdialler_Click", [&] { showDialler(); });
}

// There is one dial label, so the index is ignored and a click does the same as one on the box
// around it.
void frmTop::lblDial_Click(int) {
    trap("Top", "lblDial_Click", [&] { showDialler(); });
}
