#include "shell/MainForm.h"

#include "shared/PassOver.h"
#include "shell/EndProgram.h"
#include "platform/sys/Sys.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/InstallSettings.h"
#include "shared/Twips.h"
#include "shell/FramePlacement.h"
#include "shell/MainScreen.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

MainForm*& currentFrame() {
    static MainForm* frame = nullptr;
    return frame;
}

struct LabelSpec {
    const char* caption;
    const char* tip;
    bool visible;
};
const LabelSpec kLabels[5] = {
    {"초기", "기타,메모,회비등 화면에서 원래대로 돌아오는 기능", true},
    {"기타", "항목이 모자랄 경우 기타란에 입력하시면 됩니다", true},
    {"메모", "워드 처럼 줄줄이 쓰는 곳", true},
    {"회비", "회비 납입 여부 입력/조회", false},
    {"일정", "", true},
};

// The home page link and the panel switches react to a plain click.
class ClickLabel : public QLabel {
public:
    ClickLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) onClick_();
    }

private:
    std::function<void()> onClick_;
};

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

void whiten(const std::array<QLabel*, 5>& labels) {
    for (QLabel* l : labels) setColour(l, QPalette::WindowText, Qt::white);
}

}  // namespace

MainForm* MainForm::instance() { return currentFrame(); }

MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {
    currentFrame() = this;
    setWindowTitle(gAppTitle);
    setWindowIcon(QGuiApplication::windowIcon());

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("MDIClient"));
    client_->setAutoFillBackground(true);
    setColour(client_, QPalette::Window, QColor(192, 192, 192));
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    auto* column = new QVBoxLayout(client_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(client_);

    Picture2 = new QWidget(client_);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    setColour(Picture2, QPalette::Window, QColor(59, 105, 156));
    Picture2->setFixedHeight(twipsToPx(630));
    Picture2->setMouseTracking(true);
    Picture2->installEventFilter(this);
    column->addWidget(Picture2);
    column->addStretch(1);  // the main screen takes this place

    Picture1 = new QWidget(Picture2);
    setTwips(Picture1, 30, 60, 2205, 555);
    // The operator's logo, its name in the strip's colours, is the home page link.
    gLblHomePage = new ClickLabel(Picture1, [this] { gLblHomePage_Click(); });
    gLblHomePage->setText(gAppTitle);
    gLblHomePage->setGeometry(Picture1->rect());
    gLblHomePage->setAlignment(Qt::AlignCenter);
    setColour(gLblHomePage, QPalette::WindowText, Qt::white);
    QFont bold = gLblHomePage->font();
    bold.setBold(true);
    gLblHomePage->setFont(bold);
    gLblHomePage->setCursor(Qt::PointingHandCursor);

    DTPicker1 = new QDateEdit(Picture2);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setTwips(DTPicker1, 9510, 45, 2385, 315);

    QFont font(QStringLiteral("굴림"));
    font.setPointSize(9);
    font.setUnderline(true);
    for (int i = 0; i < 5; ++i) {
        auto* l = new ClickLabel(Picture2, [this, i] { zLblDisplay_Click(i); });
        l->setObjectName(QStringLiteral("zLblDisplay%1").arg(i));
        l->setText(QString::fromUtf8(kLabels[i].caption));
        l->setToolTip(QString::fromUtf8(kLabels[i].tip));
        l->setFont(font);
        l->setCursor(Qt::PointingHandCursor);
        l->adjustSize();
        l->move(l->x(), twipsToPx(390));
        l->setVisible(kLabels[i].visible);
        zLblDisplay[static_cast<size_t>(i)] = l;
    }
    whiten(zLblDisplay);

    // Design size, centred on the screen when first shown.
    resize(twipsToPx(13560), twipsToPx(9480));
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    MDIForm_Load();
}

MainForm::~MainForm() {
    if (screenWidget_) screenWidget_->removeEventFilter(this);
    if (currentFrame() == this) currentFrame() = nullptr;
}

void MainForm::setMainScreen(MainScreen* screen) {
    frmTop_ = screen;
    screenWidget_ = screen ? screen->widget() : nullptr;
    if (!screenWidget_) return;
    QWidget* w = screenWidget_;
    w->setParent(client_);
    QLayout* column = client_->layout();
    delete column->takeAt(1);
    static_cast<QVBoxLayout*>(column)->addWidget(w, 1);
    w->installEventFilter(this);
    showScreenCaption();
}

void MainForm::showScreenCaption() {
    if (composingTitle_) return;
    QString caption = windowTitle();
    if (!screenSuffix_.isEmpty() && caption.endsWith(screenSuffix_)) caption.chop(screenSuffix_.size());
    const QString screen = screenWidget_ ? screenWidget_->windowTitle() : QString();
    screenSuffix_ = screen.isEmpty() ? QString() : QStringLiteral(" - [%1]").arg(screen);
    composingTitle_ = true;
    setWindowTitle(caption + screenSuffix_);
    composingTitle_ = false;
}

void MainForm::MDIForm_Load() {
    trap("MainForm", "MDIForm_Load", [&] { DTPicker1->setDate(sys::today()); });
}

float MainForm::frameLeft() const { return pxToTwips(frameGeometry().x()); }
float MainForm::frameTop() const { return pxToTwips(frameGeometry().y()); }
float MainForm::frameWidth() const { return pxToTwips(frameGeometry().width()); }
float MainForm::frameHeight() const { return pxToTwips(frameGeometry().height()); }

void MainForm::setFrameLeftTop(float left, float top) {
    move(twipsToPx(left), twipsToPx(top));
}

void MainForm::setFrameSize(float width, float height) {
    // The file keeps the outer size; Qt sizes the inside.
    const int dw = frameGeometry().width() - this->width();
    const int dh = frameGeometry().height() - this->height();
    resize(twipsToPx(width) - dw, twipsToPx(height) - dh);
}

void MainForm::MDIForm_Resize() {
    if (Tag == QStringLiteral("End")) {
        endProgramNow();
        return;
    }
    passOver([&] {
        if (!isMinimized() && !isMaximized() && !isFullScreen() && frameTop() < 0)
            setFrameLeftTop(frameLeft(), 0);
    });
    if (isMinimized()) return;
    if (Tag.compare(QStringLiteral("frmTop"), Qt::CaseInsensitive) == 0 && mainScreen()) {
        passOver([&] {
            if (mainScreen()->Tag() == QStringLiteral("Control")) {
                mainScreen()->setTag(QStringLiteral("Control2"));
                applyPlacement();
                mainScreen()->setTag(QStringLiteral("Control3"));
            }
        });
        passOver([&] {
            if (mainScreen()->Tag() == QStringLiteral("Control3")) msResize(*mainScreen());
        });
    }
    passOver([&] { layoutToolbar(); });
}

void MainForm::applyPlacement() {
    const FramePlacement p = readFramePlacement(framePlacementPath());
    passOver([&] {
        if (p.state == FrameNormal) setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        else if (p.state == FrameMaximised) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    });
    passOver([&] {
        if (p.width > 1000 && p.height > 1000 && !isMaximized()) setFrameSize(p.width, p.height);
    });
    passOver([&] {
        if (p.left != -1 && p.top != -1 && p.state == FrameNormal && p.left >= 0 && p.top >= 0)
            setFrameLeftTop(p.left, p.top);
    });
}

void MainForm::msResize(MainScreen& form) {
    logAndRethrow("MainForm", "msResize", [&] {
        QWidget* x = form.contentFrame();
        const QPointF at = centredFrameOrigin(frameWidth(), frameHeight(), widthTwips(x), heightTwips(x));
        moveTwips(x, static_cast<float>(at.x()), static_cast<float>(at.y()));
    });
}

void MainForm::layoutToolbar() {
    if (isMinimized()) return;
    const float W = frameWidth();
    moveTwips(DTPicker1, datePickerLeft(W, widthTwips(DTPicker1)), topTwips(DTPicker1));
    for (int i = 0; i < 5; ++i) {
        QLabel* l = zLblDisplay[static_cast<size_t>(i)];
        moveTwips(l, toolbarLabelLeft(W, widthTwips(l), i), topTwips(l));
    }
}

void MainForm::zLblDisplay_Click(int index) {
    trap("MainForm", "zLblDisplay_Click", [&] {
        if (!mainScreen()) return;
        QWidget* extra = mainScreen()->extraFieldsPanel();
        QWidget* memo = mainScreen()->memoPanel();
        QWidget* dues = mainScreen()->duesPanel();
        // Both panels open over the company address, just up and left of its caption.
        QWidget* anchor = mainScreen()->panelAnchor();
        const float left = leftTwips(anchor) - 15;
        const float top = topTwips(anchor) - 30;
        // A panel's label opens it over the other two, or closes it when open.
        const auto toggle = [&](QWidget* panel, QWidget* other) {
            if (!panel->isHidden()) {
                panel->hide();
                return;
            }
            moveTwips(panel, left, top);
            other->hide();
            panel->raise();
            panel->show();
            dues->hide();
        };
        switch (index) {
        case 0:
            extra->hide();
            memo->hide();
            dues->hide();
            break;
        case 1:
            toggle(extra, memo);
            break;
        case 2:
            toggle(memo, extra);
            break;
        case 4:
            mainScreen()->showPlanner();
            break;
        default:
            break;
        }
    });
}

void MainForm::gLblHomePage_Click() {
    passOver([&] {
        const QString address = installSetting(QStringLiteral("operator/homePage"));
        if (!address.isEmpty()) sys::openUrl(QUrl(address));
    });
}

void MainForm::MDIForm_MouseMove() {
    trap("MainForm", "MDIForm_MouseMove", [&] { whiten(zLblDisplay); });
}

void MainForm::Picture2_MouseMove() {
    trap("MainForm", "Picture2_MouseMove", [&] { whiten(zLblDisplay); });
}

void MainForm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    MDIForm_Resize();
}

void MainForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // A change of window state is a resize, whether or not the size changed.
    if (e->type() == QEvent::WindowStateChange) MDIForm_Resize();
    if (e->type() == QEvent::WindowTitleChange) showScreenCaption();
}

void MainForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shownOnce_) return;
    shownOnce_ = true;
    // Qt sends the frame its first resize before the main screen is laid out;
    // one more pass once everything is shown lets the placement see the
    // main screen's "Control".
    QTimer::singleShot(0, this, [this] { MDIForm_Resize(); });
}

void MainForm::closeEvent(QCloseEvent* e) {
    // Closing the frame closes the main screen first; if it stays, so does the frame.
    if (screenWidget_ && screenWidget_->isVisible() && !screenWidget_->close()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

bool MainForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        if (watched == client_) MDIForm_MouseMove();
        else if (watched == Picture2) Picture2_MouseMove();
    } else if (e->type() == QEvent::WindowTitleChange && watched == screenWidget_) {
        showScreenCaption();
    } else if (e->type() == QEvent::HideToParent && mainScreen() && watched == screenWidget_) {
        // The main screen leaving the frame changes the frame's layout: that
        // resize is where a tagged "End" ends the program.
        MDIForm_Resize();
    }
    return QMainWindow::eventFilter(watched, e);
}
