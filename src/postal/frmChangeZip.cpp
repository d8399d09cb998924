/*
 * Looks up a postal code for one of two address groups of the main screen and puts it into that
 * group's code box. On showing or resizing, the current address is split into words and a search
 * text is proposed; a search with one hit closes the dialog at once, one with several fills a list
 * to pick from. The lower part of the window, opened by its own button, shows the progress of a
 * batch fill over the member database. That run handles events while it works, so running_,
 * stopAsked_ and closed_ decide what a close request or a late list event may do.
 */
#include "postal/frmChangeZip.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/ScreenLook.h"

#include "platform/ui/Ui.h"
#include "platform/ui/WindowFit.h"
#include "postal/AddressBreakdown.h"
#include "postal/AddressSearch.h"
#include "postal/BatchZipFill.h"
#include "shared/BulkResult.h"
#include "shared/MemberState.h"
#include "shared/Account.h"
#include "shared/AccountLists.h"
#include "shared/PassOver.h"
#include "shared/UserInfo.h"
#include "postal/ZipPickList.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/WaitCursor.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QKeyEvent>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr const char* kSource = "frmChangeZip";
// The window's heights as designed, its title bar and borders included.
constexpr double kShutHeight = 5355;
constexpr double kOpenHeight = 9705;
}

// A designed height is the window's outer height: the controls get what the
// title bar and borders leave, so that the hidden frame stays out of view.
void frmChangeZip::setOuterHeight(double twips) {
    // The exact comparison works because the callers pass the constants themselves. openHeight_
    // keeps the height in pixels only for the opened window; otherwise it is -1, which no height
    // equals. The batch button uses it to tell whether to shut the window or start a run.
    resize(width(), twipsToPx(twips) - ui::windowFrame(*this).height());
    openHeight_ = twips == kOpenHeight ? height() : -1;
}

frmChangeZip::frmChangeZip(const QString& xCmdEditZipTag, std::span<QLineEdit* const> txtData, QWidget* parent)
    : QDialog(parent), tag_(xCmdEditZipTag), txtData_(txtData) {
    setObjectName(QStringLiteral("frmChangeZip"));
    setWindowTitle(QStringLiteral("우편번호 바꾸기"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE6, 0xEA, 0xD8));
    setPalette(p);
    resize(twipsSize(9225, 9180));

    xTxtDong = new QLineEdit(this);
    xTxtDong->setObjectName(QStringLiteral("xTxtDong"));
    xTxtDong->setFont(ui::screenFont(QStringLiteral("굴림"), 11.25));
    setTwips(xTxtDong, 90, 60, 3825, 315);
    xTxtDong->installEventFilter(this);
    xCmdFind = new QPushButton(this);
    xCmdFind->setObjectName(QStringLiteral("xCmdFind"));
    xCmdFind->setIcon(ui::picture("x-office-spreadsheet"));
    xCmdFind->setToolTip(QStringLiteral("시트 화면을 펼쳐 줍니다."));
    // Buttons in a QDialog are auto-default and would react to Enter, which here belongs to the
    // search box and the list.
    xCmdFind->setAutoDefault(false);
    setTwips(xCmdFind, 3960, 60, 795, 315);
    connect(xCmdFind, &QPushButton::clicked, this, [this] { xCmdFind_Click(); });

    listZipCode = new ZipPickList(this);
    listZipCode->setObjectName(QStringLiteral("listZipCode"));
    listZipCode->setFont(ui::screenFont(QStringLiteral("굴림"), 9.75));
    setTwips(listZipCode, 90, 420, 9075, 3540);
    // MouseDown sets ListPick before the selection changes, and only then does Click count as the
    // user's choice.
    connect(listZipCode, &ZipPickList::MouseDown, this, [this] { listZipCode_MouseDown(); });
    connect(listZipCode, &ZipPickList::Click, this, [this] { ListZipCode_Click(); });
    connect(listZipCode, &ZipPickList::KeyPress, this, [this](int k) { ListZipCode_KeyPress(k); });

    Picture1 = new QWidget(this);
    setTwips(Picture1, 2040, 1710, 5055, 825);
    lblMessage = new QLabel(QStringLiteral("우편번호 검색중...."), Picture1);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setFont(ui::screenFont(QStringLiteral("굴림체"), 14.25, true, true));
    setTwips(lblMessage, 150, 240, 4815, 435);
    Picture1->hide();

    ProgressBar1 = new QProgressBar(this);
    setTwips(ProgressBar1, 90, 3720, 9075, 255);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    xCmdJunC2 = new QPushButton(QStringLiteral("5자리 우편번호 자동 입력(도로명주소)"), this);
    xCmdJunC2->setAutoDefault(false);
    setTwips(xCmdJunC2, 90, 4050, 3435, 315);
    connect(xCmdJunC2, &QPushButton::clicked, this, [this] { xCmdJunC2_Click(); });
    Label3[0] = new QLabel(QStringLiteral("<<--우편번호가 없는 데이타에 우편번호를 넣어주는 기능 "), this);
    Label3[0]->move(twipsToPx(3750), twipsToPx(4110));
    Label3[0]->adjustSize();  // sized to its text
    Label3[1] = new QLabel(QStringLiteral("소요시간 - 평균 도로명주소: 1,000명당 2분"), this);
    // As wide as its text: the full 4875 twips would run under "갯수만".
    setTwips(Label3[1], 4200, 4320, 3960, 285);
    xChkSuMan = new QCheckBox(QStringLiteral("갯수만"), this);
    setTwips(xChkSuMan, 8220, 4470, 945, 255);
    // The boxes must exist before Form_Load changes the height, since a resize parses the address
    // into them.
    buildBreakdownFrame();
    Text2 = new QLineEdit(this);
    setTwips(Text2, 90, 8670, 9015, 315);

    trap(kSource, "Form_Load", [&] { Form_Load(); });
}

// Nine rows of boxes under their captions; the batch fill writes them too.
void frmChangeZip::buildBreakdownFrame() {
    Frame2 = new QGroupBox(QStringLiteral("변환정보"), this);
    setTwips(Frame2, 90, 4920, 9045, 3705);
    QFont small(QStringLiteral("굴림"));
    small.setPointSizeF(9);
    Frame2->setFont(small);
    struct Row {
        const char* caption;
        QLineEdit** boxes;
        int count;
    };
    // Each entry points at the storage of a member array, so the loop below fills the members
    // directly. The count must not exceed that array's size.
    const Row rows[] = {{"우편번호", xTxtWoo.data(), 2},     {"주소시~리", xTxtJuso.data(), 6},
                        {"번지", xTxtBun.data(), 2},         {"통반", xTxtTong.data(), 2},
                        {"블럭/로트", xTxtBlock.data(), 2},  {"건물정보", xTxtKun.data(), 3},
                        {"건물동호층", xTxtKunDong.data(), 3}, {"우체국/사서함", xTxtSa.data(), 2},
                        {"기타", xTxtEtc.data(), 2}};
    constexpr int kTop = 300, kStep = 345, kBoxLeft = 1500, kBoxesWidth = 7380;
    for (int r = 0; r < 9; ++r) {
        auto* caption = new QLabel(QString::fromUtf8(rows[r].caption), Frame2);
        setTwips(caption, 90, kTop + r * kStep, 1380, 300);
        // The boxes of a row share 7380 twips. Six boxes get 1230 each, less a gap of 45, so the
        // second starts at 1500 + 1230 = 2730.
        const int width = kBoxesWidth / rows[r].count;
        for (int i = 0; i < rows[r].count; ++i) {
            auto* box = new QLineEdit(Frame2);
            setTwips(box, kBoxLeft + i * width, kTop + r * kStep, width - 45, 300);
            rows[r].boxes[i] = box;
        }
    }
    // The progress text of the batch fill stands beside the post-office row's boxes.
    xTxtCount = new QLineEdit(Frame2);
    // The top is 300 + 9 * 345 = 3405, below the nine rows, and the box ends at 3705, the height
    // of the frame.
    setTwips(xTxtCount, 90, kTop + 9 * kStep, 8790, 300);
    for (int i = 0; i < 6; ++i) {
        // textChanged also fires when code sets the text, so addresses filled in by the program
        // are shortened like typed ones.
        connect(xTxtJuso[i], &QLineEdit::textChanged, this, [this, i] { xTxtJuso_Change(i); });
        xTxtJuso[i]->installEventFilter(this);
    }
}

void frmChangeZip::Form_Load() {
    // The count-only option appears only for accounts that have this switch on.
    xChkSuMan->setVisible(AccountLists::on(AccountLists::Switch::ZipCountOnly, gUserId, gUserInfo[0]));
    // A tag that does not begin with a number counts as 0.
    JusoIndex = Gm::Su(tag_).toLongLong() != 0 ? 6 : 3;
    // The height is set first so that the window is centred at its final size.
    setOuterHeight(kShutHeight);
    Gm::CenterForm(*this);
}

void frmChangeZip::xCmdFind_Click() {
    trap(kSource, "xCmdFind_Click", [&] {
        QString q = Gm::Trim(xTxtDong->text());
        // One character is too little to search for; nothing happens then.
        if (q.size() < 2) return;
        const WaitCursor pointer;
        // A road name with its number, "중앙로 5길", is searched written together.
        if (q.endsWith(u'길')) q = Gm::xTrim(q);
        Picture1->show();
        Picture1->raise();
        Picture1->repaint();  // painted before the request blocks
        const QString reply = Gm::AddressSearch(q);
        const QStringList lines = AddressReply::lines(reply);
        if (lines.isEmpty()) {
            ui::message(QStringLiteral("우편번호 명부에 없는 주소입니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            Picture1->hide();
            return;
        }
        // A single hit needs no list: its first tab-separated field is the code, and the dialog
        // closes as accepted.
        if (lines.size() == 1) {
            codeBox()->setText(lines[0].section(u'\t', 0, 0));
            accept();
            return;
        }
        QVector<AddressReply::Hit> hits;
        for (const QString& line : lines) {
            // A usable line has at least three fields, hence two tabs. One short line rejects the
            // whole reply before the list is touched, and the note is hidden here because the
            // throw skips the hide at the end.
            if (line.count(u'\t') < 2) {
                Picture1->hide();
                throw AppError(9, QStringLiteral("Subscript out of range"));
            }
            hits << AddressReply::hitOf(line);
        }
        listZipCode->hide();
        listZipCode->raise();
        // Disarmed before filling, so a selection event caused by the fill is not taken for a
        // pick.
        ListPick = false;
        listZipCode->fill(hits);
        listZipCode->show();
        listZipCode->setFocus();
        Picture1->hide();
    });
}

void frmChangeZip::xTxtDong_KeyDown(int keyCode) {
    trap(kSource, "xTxtDong_KeyDown", [&] {
        if (keyCode == 13) xCmdFind_Click();
        else if (keyCode == 27) reject();
    });
}

void frmChangeZip::listZipCode_MouseDown() {
    trap(kSource, "listZipCode_MouseDown", [&] { ListPick = true; });
}

void frmChangeZip::ListZipCode_Click() {
    trap(kSource, "ListZipCode_Click", [&] {
        // Moving through the list with the arrow keys also arrives here, but with ListPick unset,
        // and does nothing. closed_ stops an event that comes after the dialog has finished.
        if (!ListPick || closed_) return;
        const int row = listZipCode->currentRow();
        // Row 0 gives no code: picking it closes the dialog and leaves the code box unchanged.
        // From other rows the first seven characters are taken, and a shorter code loses its
        // padding.
        if (row >= 1) codeBox()->setText(Gm::Trim(listZipCode->item(row)->text().left(7)));
        accept();
    });
}

void frmChangeZip::ListZipCode_KeyPress(int keyAscii) {
    trap(kSource, "ListZipCode_KeyPress", [&] {
        if (keyAscii == 13) {
            // Enter stands for a mouse click, so it has to arm the pick itself.
            ListPick = true;
            ListZipCode_Click();
        } else if (keyAscii == 27) {
            reject();
        }
    });
}

// Accept, reject and the close button of the window all end up here. During a run the request is
// only noted, and psModu2 calls this again once running_ is false.
void frmChangeZip::done(int result) {
    if (running_) {
        // Closing during the batch walk: it stops after the group at hand, then the window goes.
        stopAsked_ = true;
        return;
    }
    // Set before the base class hides the dialog, so that events arriving meanwhile find it
    // closed.
    closed_ = true;
    QDialog::done(result);
}

bool frmChangeZip::eventFilter(QObject* watched, QEvent* e) {
    // The event is not consumed here; the box still gets its own focus handling from the base
    // class below.
    for (int i = 0; i < 6; ++i)
        if (watched == xTxtJuso[i] && e->type() == QEvent::FocusOut) xTxtJuso_LostFocus(i);
    if (watched == xTxtDong && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter and Escape are consumed, otherwise the dialog would handle them a second time.
            xTxtDong_KeyDown(13);
            return true;
        }
        if (key == Qt::Key_Escape) {
            xTxtDong_KeyDown(27);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void frmChangeZip::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmChangeZip::Form_Resize() {
    trap(kSource, "Form_Resize", [&] {
        // A resize can arrive before the boxes are built, and the caller may have passed no entry
        // boxes.
        if (!txtData_.empty() && xTxtJuso[0]) ParseCurrentAddress();
        if (xTxtDong->isVisible()) xTxtDong->setFocus();
    });
}

void frmChangeZip::clearBreakdown() {
    // These six groups have two boxes each; the longer ones are cleared on their own below.
    for (auto* group : {xTxtWoo.data(), xTxtBun.data(), xTxtTong.data(), xTxtBlock.data(), xTxtSa.data(), xTxtEtc.data()})
        for (int i = 0; i < 2; ++i) group[i]->clear();
    for (QLineEdit* b : xTxtJuso) b->clear();
    for (QLineEdit* b : xTxtKun) b->clear();
    for (QLineEdit* b : xTxtKunDong) b->clear();
    // Must come last: clearing a filled xTxtJuso[0] fires its change handler, which sets the tag
    // to "Changed". With the tag left set, the next address would not be shortened.
    xTxtJusoTag.clear();
}

// The address on view in words, and its search text selected in the search box.
void frmChangeZip::ParseCurrentAddress() {
    // The steps run in order, each in a passOver of its own: Text2 is filled first, because the
    // split reads the address from there.
    passOver([&] { clearBreakdown(); });
    passOver([&] {
        Text2->setText(AddressBreakdown::joinLines(txtData_[JusoIndex]->text(), txtData_[JusoIndex + 1]->text()));
    });
    AddressBreakdown::Words words;
    passOver([&] {
        words = AddressBreakdown::splitWords(Text2->text());
        // Setting box 0 shortens its text through the change handler. The local words keep the
        // original form, and the search text is built from those.
        for (int i = 0; i < 6; ++i) xTxtJuso[i]->setText(words[size_t(i)]);
    });
    passOver([&] {
        const QString text = AddressBreakdown::searchText(words);
        // Without a search text, whatever stands in the search box is kept.
        if (text.isEmpty()) return;
        xTxtDong->setText(text);
        xTxtDong->selectAll();
    });
}

void frmChangeZip::xTxtJuso_Change(int index) {
    trap(kSource, "xTxtJuso_Change", [&] {
        if (index != 0 || !xTxtJusoTag.isEmpty()) return;
        // The tag is set before the text, because setText fires this handler again and the second
        // call must return at once.
        xTxtJusoTag = QStringLiteral("Changed");
        xTxtJuso[0]->setText(Gm::gfJusoConv2(xTxtJuso[0]->text()));
    });
}

void frmChangeZip::xTxtJuso_LostFocus(int) {
    // Leaving any of the six boxes lets the next change of box 0 be shortened again. Until then
    // only the first change is, so typing is not rewritten at each key.
    trap(kSource, "xTxtJuso_LostFocus", [&] { xTxtJusoTag.clear(); });
}

// --- the batch fill ------------------------------------------------------------------

void frmChangeZip::xCmdJunC2_Click() {
    trap(kSource, "xCmdJunC2_Click", [&] {
        if (running_) return;
        // While the window still has the height it was opened to, the button only shuts it; the
        // next click opens it and starts a run.
        if (height() == openHeight_) {
            setOuterHeight(kShutHeight);
            return;
        }
        setOuterHeight(kOpenHeight);
        // Called directly because no resize event comes when the height stays the same.
        Form_Resize();
        psModu2();
    });
}

namespace {
// English grouping whatever the system locale: 12345 becomes "12,345".
QString thousands(int n) { return QLocale(QLocale::English).toString(n); }
}  // namespace

void frmChangeZip::psModu2() {
    ProgressBar1->show();
    const WaitCursor pointer;
    running_ = true;
    stopAsked_ = false;
    // The run handles events between its steps, so both buttons are locked to keep a second run or
    // a search from starting within it.
    xCmdJunC2->setEnabled(false);
    xCmdFind->setEnabled(false);
    BatchZipFill::Outcome out;
    BatchZipFill::Progress progress;
    // The callbacks read the check box and the stop flag afresh at each call, so a change made
    // during the run is seen.
    progress.countOnly = [this] { return xChkSuMan->isChecked(); };
    progress.started = [this](int position, int total) {
        // The range comes first, since a progress bar ignores a value outside its range.
        ProgressBar1->setRange(0, total);
        ProgressBar1->setValue(position);
    };
    progress.group = [this](const QString& text, const QStringList& words) {
        // Clearing also resets the tag, so the province word of the new address is shortened
        // again.
        clearBreakdown();
        Text2->setText(text);
        for (int i = 0; i < words.size() && i < 6; ++i) xTxtJuso[i]->setText(words[i]);
    };
    progress.worked = [this](const QString& text) {
        xTxtCount->setText(text);
        xTxtCount->repaint();
        Text2->repaint();
        Frame2->repaint();
    };
    // This is where a click on the close button gets through; done() then sets stopAsked_.
    progress.yield = [] { QCoreApplication::processEvents(); };
    progress.stopAsked = [this] { return stopAsked_; };
    bool ran = trap(kSource, "psModu2", [&] {
        lblMessage->setText(QStringLiteral("우편번호 자동변환중.."));
        gBusy = true;
        out = BatchZipFill::run(gDbMember, progress);
    });
    // Reset outside the trap, so that these states are also restored when the run ends with an
    // error.
    gBusy = false;
    running_ = false;
    xCmdJunC2->setEnabled(true);
    xCmdFind->setEnabled(true);
    ProgressBar1->hide();
    // A close asked for during the run goes before the report. running_ is already false here;
    // otherwise done() would only note the request again.
    if (stopAsked_) {
        stopAsked_ = false;
        done(QDialog::Rejected);
        return;
    }
    // No report after an error or when there were no members to go through.
    if (!ran || out.members <= 0) return;
    QString message = withFailureLine(QStringLiteral("전체 자료 %1건중 우편번호가 없는 %2건을 변환 하였습니다.")
                                          .arg(thousands(out.members), thousands(out.converted)),
                                      out.failed);
    if (out.serviceDown) message += QStringLiteral("\r\n주소검색 서비스에 연결하지 못해 작업을 멈췄습니다.");
    ui::message(message, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
}
