/*
 * Edits the organisation settings in gUserInfo and stores them through Viri35. Form_Load makes
 * sure the file exists, loads it into gUserInfo and copies the slots into the boxes; the save
 * button goes the other way and replaces gUserInfo only once the file is written. An event filter
 * on the boxes turns Enter and the arrow keys into moves between them. A timer runs a small
 * animation, independent of the data.
 */
#include "shell/frmUser.h"
#include "platform/ui/Pictures.h"

#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"
#include "shared/UserInfo.h"
#include "shell/Viri35.h"

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int kMaxChars = 40;
// Tops of the first five rows, 360 twips apart; with boxes 315 high this leaves 45 between rows.
constexpr int kTops[] = {60, 420, 780, 1140, 1500};

// Typing stops at 40 characters; a longer text read from the file is kept
// whole so that saving does not cut it.
void setBoxText(QLineEdit* box, const QString& text) {
    // The limit must be raised before the text is set, because QLineEdit cuts the text to the
    // limit in force: 55 characters raise it to 55, 12 leave it at 40.
    box->setMaxLength(std::max<int>(kMaxChars, static_cast<int>(text.size())));
    box->setText(text);
}

// n must be 0 to 2, as it indexes the colours. Each step is paler and 3 pixels smaller in radius:
// on a pixmap 33 pixels wide the radii are 14, 11 and 8.
QPixmap frame(int n) {
    QPixmap p(twipsSize(495, 495));
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(77, 126, 208), QColor(120, 160, 220), QColor(170, 195, 235)};
    painter.setBrush(colours[n]);
    painter.setPen(Qt::NoPen);
    const int r = p.width() / 2 - 2 - n * 3;
    painter.drawEllipse(p.rect().center(), r, r);
    return p;
}

}  // namespace

frmUser::frmUser(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("사용자설정"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(6645, 3180));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(207, 216, 224));
    setPalette(pal);
    QFont f(QStringLiteral("굴림체"));
    f.setPointSizeF(11.25);
    setFont(f);

    const char* captions[] = {"회사명", "성명", "지역번호(DDD)", "전화번호", "비고", "시작비밀번호", "(비밀번호 확인)"};
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
        Label1[i] = label;
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        QPalette lp = label->palette();
        lp.setColor(QPalette::Window, QColor(77, 126, 208));
        lp.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(lp);
        if (i < 5) label->setGeometry(twipsRect(60, kTops[i], 1695, 315));
    }
    Label1[5]->setGeometry(twipsRect(60, 1860, 1695, 315));
    Label1[6]->setGeometry(twipsRect(3360, 2310, 1695, 315));
    // The password row is hidden but still in use: Form_Load fills box 5 and saving reads it back,
    // so a stored password survives a save.
    Label1[5]->hide();
    Label1[6]->hide();

    for (int i = 0; i < 7; ++i) {
        auto* box = new QLineEdit(this);
        txtData[i] = box;
        box->setMaxLength(kMaxChars);
        box->installEventFilter(this);
        if (i < 5) box->setGeometry(twipsRect(1860, kTops[i], i == 2 ? 615 : 3315, 315));
    }
    txtData[5]->setGeometry(twipsRect(1860, 1860, 1455, 315));
    txtData[6]->setGeometry(twipsRect(1860, 2250, 1455, 315));
    for (int i : {5, 6}) {
        txtData[i]->setEchoMode(QLineEdit::Password);
        txtData[i]->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
        txtData[i]->hide();
    }

    Check1 = new QCheckBox(QStringLiteral("아이디/패스워드 불일치시 시작 불가능"), this);
    Check1->setGeometry(twipsRect(30, 2760, 5448, 315));
    QFont small = font();
    small.setPointSizeF(9.75);
    Check1->setFont(small);

    const char* const pictures[] = {"document-save", "system-log-out"};
    const char* tips[] = {"Alt+S 수정이나 저장할때 누르세요", "End"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(this);
        CmdButton[i] = button;
        button->setIcon(ui::picture(pictures[i]));
        button->setIconSize(twipsSize(600, 300));
        button->setToolTip(QString::fromUtf8(tips[i]));
        button->setAutoDefault(false);  // Enter in a box moves on, it does not press a button
        button->setGeometry(twipsRect(5460, i == 0 ? 60 : 570, 1020, 420));
        connect(button, &QPushButton::clicked, this, [this, i] { CmdButton_Click(i); });
    }

    for (int i = 0; i < 3; ++i) {
        Picture1[i] = new QLabel(this);
        Picture1[i]->setPixmap(frame(i));
        // All three frames lie on the same spot, so hiding two of them shows the third.
        Picture1[i]->setGeometry(twipsRect(6090, 2640, 495, 495));
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmUser::Timer1_Timer);
    Timer1->start();

    Form_Load();
}

void frmUser::Form_Load() {
    trap("frmUser", "Form_Load", [&] {
        Gm::CenterForm(*this);
        setTabOrder(txtData[0], txtData[1]);
        // Chains box 1 through to 5; a hidden box is skipped when the focus moves, so from box 4
        // it goes on to the save button.
        for (int i = 1; i < 5; ++i) setTabOrder(txtData[i], txtData[i + 1]);
        setTabOrder(txtData[5], CmdButton[0]);
        setTabOrder(CmdButton[0], CmdButton[1]);
        setTabOrder(CmdButton[1], Check1);

        // Has to come first, since load throws when the file is missing.
        Viri35::createIfMissing();
        const int lines = Viri35::load(gUserInfo);
        // Boxes whose line is missing from a short file are left as they are.
        for (int i = 0; i < std::min(lines, 6); ++i) setBoxText(txtData[i], gUserInfo[i]);
        // Any text but "0" ticks the box; saving writes it back as "1".
        if (lines > 6) Check1->setChecked(gUserInfo[6] != QStringLiteral("0"));
        setBoxText(txtData[6], txtData[5]->text());
        // Raised last, so that a short file still shows what it holds: with 7 lines the boxes and
        // the tick are already set when the error comes.
        if (lines < 8) throw vbError(62, QDir::toNativeSeparators(Viri35::path()));
    });
}

void frmUser::CmdButton_Click(int index) {
    trap("frmUser", "CmdButton_Click", [&] {
        if (index == 1) {
            reject();
            return;
        }
        // Works on a copy for two reasons: slot 7 has no control here and must go back to the file
        // unchanged, and a save that throws must leave gUserInfo as it was.
        Viri35::Slots info = gUserInfo;
        for (int i = 0; i < 6; ++i) info[i] = txtData[i]->text();
        info[6] = Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        Viri35::save(info);
        gUserInfo = info;
        accept();
    });
}

void frmUser::txtdata_KeyDown(int index, int keyCode) {
    trap("frmUser", "txtdata_KeyDown", [&] {
        // Down acts as Tab and Up as Shift+Tab, except at the ends: Down does nothing in box 5,
        // nor Up in box 0.
        if (keyCode == Qt::Key_Down && index != 5) Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
        else if (keyCode == Qt::Key_Up && index != 0) Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
    });
}

void frmUser::txtdata_KeyPress(int, int keyAscii) {
    trap("frmUser", "txtdata_KeyPress", [&] {
        if (keyAscii == 13) Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
    });
}

void frmUser::Timer1_Timer() {
    trap("frmUser", "Timer1_Timer", [&] {
        // Frame 1 gives way to 0, 2 to 1, and 0 to 2, so the order is 0, 2, 1 and round again.
        // When the window has just been shown none is hidden yet, and the first test picks 0.
        int show = 2;
        if (!Picture1[1]->isHidden()) show = 0;
        else if (!Picture1[2]->isHidden()) show = 1;
        for (int i = 0; i < 3; ++i) Picture1[i]->setHidden(i != show);
    });
}

bool frmUser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < 7; ++i) {
            if (watched != txtData[i]) continue;
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                txtdata_KeyPress(i, 13);
                // Enter is used up here so that the dialog does not act on it too.
                return true;
            }
            // Other keys are not used up: after a possible move they go on to the box, which needs
            // them for typing.
            txtdata_KeyDown(i, key->key());
        }
    }
    return QDialog::eventFilter(watched, event);
}
