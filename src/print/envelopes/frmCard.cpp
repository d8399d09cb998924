/*
 * Runs the settings dialog in which a user arranges sender, address lines, postage mark and phrase
 * on a sample card. The constructor builds the controls, and the first show, like each later
 * resize, loads stored values into them through Form_Resize. Shared globals such as gHonor,
 * gPostOffice and gMarkText carry values between this window, the mark editor and the files. The
 * print button opens the preview without saving, while the close button writes the settings and
 * closes. The sender block's unload runs once, from the close event or else from the destructor.
 */
#include "print/envelopes/frmCard.h"

#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintHost.h"
#include "print/engine/frmBomPrn.h"
#include "print/engine/frmPrint.h"
#include "print/envelopes/EnvelopeControls.h"
#include "print/envelopes/LineSample.h"
#include "print/envelopes/MarkOutline.h"
#include "print/envelopes/SenderBlock.h"
#include "print/envelopes/frmPost.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/PassOver.h"
#include "shared/PrintEnv.h"
#include "shared/PrintEnvFile.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// In twips, like the other control coordinates in this window.
constexpr double kWidth = 11700, kHeight = 7830;

// The sample card: the white card the line boxes stand on, with its edge.
class CardDrawing : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const QRect r = twipsRect(3840, 3060, 7740, 3180);
        p.fillRect(r, Qt::white);
        p.setPen(Qt::darkGray);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the edge
        // is drawn smaller to stay on the white area.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
};

}  // namespace

frmCard::frmCard(PrintHost* host, QWidget* parent) : QDialog(parent), host_(host) {
    setWindowTitle(QStringLiteral("일반봉투,카드,엽서 인쇄"));
    buildControls();
    // Entered only after buildControls, because Text1, txtMan and OptPos read controls that must
    // exist by the time someone calls them through this pointer.
    gPrintWindows.frmCard = this;
    // Held in a member so that it can be replaced after construction. The preview lives on the
    // stack, and exec() keeps the caller waiting until it is closed.
    showPreview = [](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        preview.exec();
    };
    passOver([&] { Gm::CenterForm(*this); });
}

frmCard::~frmCard() {
    // Makes up the unload when no close event did it. The sender block is still alive here, since
    // child widgets are deleted by the base destructor after this body.
    if (!unloaded_) Form_Unload();
    if (gPrintWindows.frmCard == this) gPrintWindows.frmCard = nullptr;
}

void frmCard::buildControls() {
    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("파일"));
    mnuFileOpen[0] = mnuFile->addAction(QStringLiteral("열기"));
    mnuFileOpen[1] = mnuFile->addAction(QStringLiteral("저장"));
    for (int i = 0; i < 2; ++i) connect(mnuFileOpen[i], &QAction::triggered, this, [this, i] { mnuFileOpen_Click(i); });
    card = new CardDrawing(this);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->setMenuBar(menuBar);
    lay->addWidget(card);
    // The fixed size of the card, in a layout without margins or spacing, is what gives the dialog
    // its size.
    card->setFixedSize(twipsSize(kWidth, kHeight));

    auto edit = [this](double l, double t, double w, const QString& text = {}) {
        auto* e = new QLineEdit(text, card);
        setTwips(e, l, t, w, 300);
        return e;
    };
    auto label = [this](const QString& text, double l, double t, double w) {
        auto* lb = new QLabel(text, card);
        setTwips(lb, l, t, w, 300);
        return lb;
    };

    FrameSend = new SenderBlock(SenderVariant::cardWindow(), card);
    setTwips(FrameSend, 120, 120, 5415, 2595);
    // The same check box the sender block owns, not a copy, so ticks set through ChkSendMan[0]
    // reach the block directly.
    ChkSendMan[0] = FrameSend->ChkSendMan0;

    // box is the index into both Text1_ and Label2, while the row comes from the order of this
    // list. Starting at 120 in steps of 360, Text1_[5] stands at 120, Text1_[9] at 480 and
    // Text1_[6] at 840.
    struct Place {
        int box;
        const char* design;
        const char* range;
    } places[] = {{5, "12", "<- 인쇄시 여백(0-30mm)"},
                  {9, "12", "<- 인쇄시 여백(0-30mm)"},
                  {6, "90", "<- 인쇄시 여백(30-130mm)"},
                  {7, "50", "<- 인쇄시 여백(40-99mm)"},
                  {8, "114.3", "<- 세로길이(100-150mm,소숫점가능)"}};
    double y = 120;
    for (const Place& p : places) {
        Text1_[p.box] = edit(5700, y, 600, QString::fromUtf8(p.design));
        Label2[p.box] = label(QString::fromUtf8(p.range), 6360, y, 3300);
        y += 360;
    }
    // Created at 0,0 for now: placeCompanions(4) puts it beside PicJul[4] once that box exists.
    // ChkSendMan[1] below waits in the same way for PicJul[0].
    Text1_[4] = edit(0, 0, 1455, QStringLiteral("귀 하"));
    Text1_[4]->resize(twipsSize(1455, 285));

    ChkSendMan[1] = new QCheckBox(QStringLiteral("받는 사람"), card);
    ChkSendMan[1]->resize(twipsSize(1395, 255));
    ChkSendMan[2] = new QCheckBox(QStringLiteral("요금별납 인쇄 여부"), card);
    setTwips(ChkSendMan[2], 9720, 120, 1860, 300);
    Picture1 = new MarkPicture(card);
    setTwips(Picture1, 9780, 450, 1695, 1695);
    Text2[0] = Picture1->addLine(QStringLiteral("rodoraz"), 135, 600);
    Text2[1] = Picture1->addLine(QStringLiteral(" 요 금 별 납"), 120, 900);
    for (QLineEdit* e : Text2) e->installEventFilter(this);
    cmdSuPost[0] = new QPushButton(QStringLiteral("수정"), card);
    setTwips(cmdSuPost[0], 9780, 2190, 900, 330);
    connect(cmdSuPost[0], &QPushButton::clicked, this, [this] { cmdSuPost_Click(0); });

    FramePos = new QGroupBox(QStringLiteral("봉투 넣는 위치"), card);
    setTwips(FramePos, 5700, 2010, 3900, 660);
    // The position in this list is the number that feed() returns and that CardFiles reads and
    // writes, so reordering the captions would change the meaning of saved settings.
    const char* feeds[4] = {"좌", "중", "우", "가로"};
    for (int i = 0; i < 4; ++i) {
        OptPos_[i] = new QRadioButton(QString::fromUtf8(feeds[i]), FramePos);
        setTwips(OptPos_[i], 120 + i * 900, 270, 840, 300);
    }
    OptPos_[0]->setChecked(true);

    ChkJung = new QCheckBox(QStringLiteral("봉투에 문구 넣기"), card);
    setTwips(ChkJung, 120, 2880, 2400, 300);
    // clicked is emitted for the user's clicks but not for setChecked, so code that sets the tick
    // must call ChkJung_Click itself, as Form_Resize does after CardDef.
    connect(ChkJung, &QCheckBox::clicked, this, [this] { ChkJung_Click(); });
    txtJung[0] = edit(120, 3240, 3600, QStringLiteral("정 기 간 행 물"));
    const char* jung[3] = {"좌", "상", "크기"};
    for (int i = 0; i < 3; ++i) {
        gLblJung[i] = label(QString::fromUtf8(jung[i]), 120 + i * 1200, 3600, 480);
        // txtJung[0] is the phrase itself, so caption i belongs to txtJung[i + 1].
        txtJung[i + 1] = edit(600 + i * 1200, 3600, 540);
    }
    txtJung[1]->setText(QStringLiteral("25"));
    txtJung[2]->setText(QStringLiteral("100"));
    txtJung[3]->setText(QStringLiteral("10"));

    label(QStringLiteral("인원수"), 120, 6960, 900);
    txtMan_ = edit(1020, 6960, 900);

    for (int i = 0; i < 7; ++i) {
        auto* b = new LineBox(card);
        b->setObjectName(QStringLiteral("PicJul%1").arg(i));
        b->setSize(kCardBoxWidths[i], 285);
        b->move(kCardBoxPlaces[i].x(), kCardBoxPlaces[i].y());
        // Lets the controls attached to a box follow it when the user moves it.
        b->dropped = [this, i] { PicJul_MouseMove(i); };
        PicJul[i] = b;
    }
    PicJul[6]->setText(QStringLiteral("|||| ||| |||| || ||| |||"));
    // Stays hidden until Form_Resize finds the print window's xChkBarCode set.
    PicJul[6]->hide();
    // Must follow the loop above, since the companions take their places from the finished boxes.
    for (int k : {0, 4}) placeCompanions(k);

    Command1[1] = new QPushButton(QStringLiteral("인쇄"), card);
    setTwips(Command1[1], 8700, 6960, 1320, 450);
    Command1[0] = new QPushButton(QStringLiteral("닫기"), card);
    setTwips(Command1[0], 10140, 6960, 1320, 450);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
}

// --- what the preview and the renderer read

QString frmCard::Text1(int index) const { return Text1_.at(index) ? Text1_[index]->text() : QString(); }
QString frmCard::txtMan() const { return txtMan_->text(); }
bool frmCard::OptPos(int index) const { return OptPos_.at(index)->isChecked(); }

// Gives the index of the checked button, or kFeedAcross when none is checked.
int frmCard::feed() const {
    for (int i = 0; i < 4; ++i)
        if (OptPos_[i]->isChecked()) return i;
    return kFeedAcross;
}

EnvelopeLayout frmCard::envelopeLayout() const {
    // The feed is set afterwards from the option buttons and replaces whatever the shared reader
    // left there.
    EnvelopeLayout l = readEnvelopeLayout(*this, kCardOriginLeft, kCardOriginTop);
    l.feed = feed();
    return l;
}

// Read from the controls on each call, so edits that have not been saved are included.
CardLayoutRecord frmCard::current() const { return readLayoutRecord<7>(*this); }

// --- the load sequence

void frmCard::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Resize events that arrive before the first show are ignored, so the first load happens here.
    // Showing the window again does not load anew, but a later resize does.
    if (!shown_) {
        shown_ = true;
        Form_Resize();
    }
}

void frmCard::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (shown_) Form_Resize();
}

// The order matters. CardDef sets the phrase tick without a click signal, so ChkJung_Click has to
// follow it to show or hide the phrase controls. The "Loding" tag comes after the stored ticks are
// in, because the sender block ignores ticks until it has that tag.
void frmCard::Form_Resize() {
    passOver([&] {
        if (gPrintWindows.frmPrint && gPrintWindows.frmPrint->xChkBarCode) PicJul[6]->show();
    });
    passOver([&] { FrameSend->SendData(); });
    passOver([&] { CardDef(); });
    passOver([&] { JulPos(); });
    passOver([&] { ChkJung_Click(); });
    passOver([&] { txtMan_->setText(QString::number(host_ ? host_->selectedCount() : 0)); });
    passOver([&] { FrameSend->setTag(QStringLiteral("Loding")); });
    passOver([&] { Command1[1]->setFocus(); });
}

void frmCard::CardDef() {
    passOver([&] { CardFiles::readCard(); });
    const CardLayoutRecord& held = CardFiles::held;
    // texts[0] to texts[5] belong to Text1_[4] to Text1_[9]. The first is replaced at once by
    // gHonor, so the shared value wins over the one in the record.
    for (int i = 0; i < 6; ++i) Text1_[4 + i]->setText(held.texts[i]);
    Text1_[4]->setText(gHonor);
    for (int i = 0; i < 3; ++i) ChkSendMan[i]->setChecked(held.checks[i] != 0);
    Text2[0]->setText(gPostOffice);
    Text2[1]->setText(gMarkText);
    passOver([&] { OptPos_[CardFiles::readFeed()]->setChecked(true); });
    passOver([&] {
        const CardFiles::Phrase p = CardFiles::readPhrase();
        ChkJung->setChecked(p.on != 0);
        for (int i = 0; i < 4; ++i) txtJung[i]->setText(p.txtJung[i]);
    });
}

// Only boxes 4 and 0 have a companion; other indexes do nothing, so callers may pass any box. A
// box 4 at left 1000 and 3000 wide puts the honorific at 4030. A box 0 at top 3600 and 285 high
// puts the tick at 3285.
void frmCard::placeCompanions(int box) {
    const LineBox* b = PicJul[box];
    if (box == 4) moveTwips(Text1_[4], b->Left() + widthTwips(b) + 30, b->Top());
    if (box == 0) moveTwips(ChkSendMan[1], b->Left(), b->Top() - heightTwips(b) - 30);
}

// The array holds left and top in turn, so box 4 takes entries 8 and 9.
void frmCard::placeBoxes(const std::array<double, 14>& boxes) {
    for (int k = 0; k < 7; ++k) {
        PicJul[k]->move(boxes[2 * k], boxes[2 * k + 1]);
        if (k == 0 || k == 4) placeCompanions(k);
    }
}

void frmCard::JulPos() {
    passOver([&] {
        // With gAddrLines 0 both boxes are hidden, with 1 only PicJul[2] shows, and with any other
        // value both show.
        PicJul[2]->setVisible(gAddrLines != 0);
        PicJul[3]->setVisible(gAddrLines != 0 && gAddrLines != 1);
    });
    const RecordSample record = host_ ? host_->currentRecord() : RecordSample{};
    // Stops before PicJul[6], which keeps the bar sample given in buildControls. Without a host
    // the samples come from a default record.
    for (int i = 0; i < 6; ++i) passOver([&] { PicJul[i]->setText(lineSample(i, record)); });
    // Collects the present places in the left, top layout of placeBoxes and hands them to
    // readPositions. The boxes are then placed from CardFiles::held, not from this array.
    std::array<double, 14> places{};
    for (int k = 0; k < 7; ++k) {
        places[2 * k] = PicJul[k]->Left();
        places[2 * k + 1] = PicJul[k]->Top();
    }
    passOver([&] { CardFiles::readPositions(places); });
    placeBoxes(CardFiles::held.boxes);
}

// --- handlers

void frmCard::ChkJung_Click() {
    trap("Card", "ChkJung_Click", [&] {
        const bool on = ChkJung->isChecked();
        for (QLineEdit* e : txtJung) e->setVisible(on);
        for (QLabel* l : gLblJung) l->setVisible(on);
    });
}

void frmCard::PicJul_MouseMove(int index) {
    trap("Card", "PicJul_MouseMove", [&] { placeCompanions(index); });
}

void frmCard::Text2_LostFocus(int) {
    trap("Card", "Text2_LostFocus", [&] { gPostOffice = Text2[0]->text(); });
}

void frmCard::cmdSuPost_Click(int index) {
    passOver([&] {
        if (index != 0) return;
        frmPost editor(this);
        ui::showModal(editor);
    });
    // Runs after the editor has closed, whichever button ended it. After a cancel the globals are
    // unchanged, and both lines go back to them.
    Text2[0]->setText(gPostOffice);
    Text2[1]->setText(gMarkText);
}

bool frmCard::eventFilter(QObject* watched, QEvent* event) {
    // Losing focus because another window became active does not count as leaving the line. The
    // event still goes on to the base class, so the line edit handles it as usual.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        if (watched == Text2[0]) Text2_LostFocus(0);
        else if (watched == Text2[1]) Text2_LostFocus(1);
    }
    return QDialog::eventFilter(watched, event);
}

void frmCard::Command1_Click(int index) {
    // Taken before the buttons part ways, so that the preview and the files both find the
    // honorific as it stands in the box.
    gHonor = Text1_[4]->text();
    if (index == 1) {
        passOver([&] {
            if (showPreview) showPreview(host_, this);
        });
        // Printing ends here: no settings file is written and the window stays open.
        return;
    }
    // Every file is attempted; the first failure is shown once all are done.
    std::optional<ErrInfo> first;
    // Catches what derives from std::exception and logs each failure, but keeps only the first for
    // the message. Any other thrown type would leave the handler and skip the remaining files.
    auto step = [&](auto&& write) {
        try {
            write();
        } catch (const std::exception& e) {
            const ErrInfo info = errInfoOf(e);
            ErrLog(QStringLiteral("Card"), QStringLiteral("Command1_Click"), info);
            if (!first) first = info;
        }
    };
    // One snapshot serves both the card file and the position file, so the two describe the same
    // state.
    const CardLayoutRecord now = current();
    step([&] { CardFiles::writeCard(now); });
    step([&] {
        std::array<double, 14> boxes{};
        std::copy(now.boxes.begin(), now.boxes.end(), boxes.begin());
        CardFiles::writePositions(boxes);
    });
    step([&] { writeEnv70(); });
    step([&] { CardFiles::writeFeed(feed()); });
    step([&] {
        CardFiles::Phrase p;
        p.on = ChkJung->isChecked() ? 1 : 0;
        for (int i = 0; i < 4; ++i) p.txtJung[i] = txtJung[i]->text();
        CardFiles::writePhrase(p);
    });
    if (first) showError(*first);
    // Reached even when a write failed, after the message. Closing leads through closeEvent to the
    // sender block's unload.
    close();
}

void frmCard::mnuFileOpen_Click(int index) {
    // The first function supplies the lines describing the window, the second takes lines that
    // were read from a file and spreads them over the controls.
    NamedLayout::mnuFileOpen_Click(
        index, kCardLayouts, this, [this] { return current().lines(); },
        [this](const QStringList& lines) {
            // What the file lacks keeps the window's present value.
            CardLayoutRecord r = current();
            r.read(lines);
            // Comes before the controls are filled, because gHonor, gPostOffice and gMarkText are
            // read back below.
            takeMarkValues(r, lines);
            placeBoxes(r.boxes);
            for (int i = 0; i < 6; ++i) Text1_[4 + i]->setText(r.texts[i]);
            Text1_[4]->setText(gHonor);
            for (int i = 0; i < 3; ++i) ChkSendMan[i]->setChecked(r.checks[i] != 0);
            Text2[0]->setText(gPostOffice);
            Text2[1]->setText(gMarkText);
            FrameSend->moveToPosition(r.senderPosition);
            // Refreshes the block even when the stored position could not be taken and the current
            // sender stayed.
            FrameSend->ShowSender();
        });
}

void frmCard::closeEvent(QCloseEvent* e) {
    if (!unloaded_) Form_Unload();
    e->accept();
    QDialog::closeEvent(e);
}

void frmCard::Form_Unload() {
    // Set before the work, so that an exception from the sender block cannot lead to a second
    // unload from the destructor.
    unloaded_ = true;
    FrameSend->Form_Unload();
}

void registerCardWindow() {
    // The window lives on the stack for the length of exec(), so its destructor has run, and the
    // unload with it, when the call for this print kind returns.
    PrintKindWindows::add(dkEnvelopeLetter, [](PrintHost* host, QWidget* parent) {
        frmCard w(host, parent);
        w.exec();
    });
}
