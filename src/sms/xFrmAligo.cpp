/*
 * Shows a painted guide to the provider's page and takes the API key pasted below it. AskKey runs
 * the whole exchange: it builds the dialog, prepares it with setMasked, shows it modally and hands
 * back result_. That string is set just before the dialog is accepted and is empty after any other
 * way of closing. The child controls are placed in twips while paintEvent draws in pixels, so the
 * lower part of the drawing takes its position from the edit box.
 */
#include "sms/xFrmAligo.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"
#include "sms/SmsSites.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

const QString kTitle = QStringLiteral("알리고");

// Takes fractional points, since the edit box asks for 11.25, which an integer point size could
// not hold.
QFont gulim(double points, bool bold = false, bool underline = false) {
    QFont f(QStringLiteral("굴림"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

}  // namespace

xFrmAligo::xFrmAligo(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("xFrmAligo"));
    setWindowTitle(QStringLiteral("알리고 화면"));
    // CustomizeWindowHint drops the default title bar hints, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(10470, 13230));

    xTxtAligo = new QLineEdit(this);
    xTxtAligo->setFont(gulim(11.25));
    QPalette yellow = xTxtAligo->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 192));
    xTxtAligo->setPalette(yellow);
    setTwips(xTxtAligo, 4020, 8790, 6375, 375);
    // The filter sees the box gain focus, which eventFilter answers by selecting its text.
    xTxtAligo->installEventFilter(this);

    cmdOk = new QPushButton(QStringLiteral("저장"), this);
    cmdOk->setDefault(true);
    setTwips(cmdOk, 8400, 9300, 950, 360);
    cmdCancel = new QPushButton(QStringLiteral("닫기"), this);
    // Buttons in a QDialog are auto-default unless told otherwise. With this off, Enter goes to
    // cmdOk even while the close button has the focus.
    cmdCancel->setAutoDefault(false);
    setTwips(cmdCancel, 9420, 9300, 950, 360);

    Label1 = new QLabel(SmsSites::aligoKeyPage(), this);
    Label1->setFont(gulim(9, false, true));
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(blue);
    Label1->setToolTip(QStringLiteral("알리고 사이트를 엽니다"));
    Label1->setCursor(Qt::PointingHandCursor);
    setTwips(Label1, 4020, 9360, 4300, 225);
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    Label1->installEventFilter(this);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Keeps the masked key for the comparison in cmdOk_Click and clears result_, so that closing by
// the title bar gives an empty answer. An empty maskedKey means no key is linked yet and leaves
// the box blank.
void xFrmAligo::setMasked(const QString& aligoId, const QString& maskedKey) {
    masked_ = maskedKey;
    result_.clear();
    if (!maskedKey.isEmpty()) {
        setWindowTitle(QStringLiteral("알리고 API Key - 연동되어 있습니다 (") + aligoId +
                       QStringLiteral(")  바꾸시려면 새 키를 붙여 넣으세요"));
        xTxtAligo->setText(maskedKey);
    } else {
        setWindowTitle(QStringLiteral("알리고 API Key - ") + aligoId);
        xTxtAligo->clear();
    }
}

QString xFrmAligo::AskKey(const QString& aligoId, const QString& maskedKey, QWidget* owner) {
    xFrmAligo dialog(owner);
    dialog.setMasked(aligoId, maskedKey);
    Gm::CenterForm(dialog);
    ui::showModal(dialog);
    // This is the class's own result(), a QString; it hides QDialog::result(), which is the
    // integer dialog code.
    return dialog.result();
}

void xFrmAligo::cmdOk_Click() {
    const QString key = xTxtAligo->text().trimmed();
    if (key.isEmpty()) {
        ui::warn(QStringLiteral("알리고에서 복사한 API Key 를 붙여 넣어 주세요."), kTitle);
        xTxtAligo->setFocus();
        return;
    }
    // This test must come before the one for asterisks, or saving an unchanged masked key would be
    // refused. With "ab****yz" as the mask, leaving it gives "=KEEP", changing it to "ab****yy" is
    // refused, and a key without an asterisk is returned trimmed.
    if (!masked_.isEmpty() && key == masked_) {
        result_ = QStringLiteral("=KEEP");
    } else if (key.contains(u'*')) {
        ui::warn(QStringLiteral("가려진 키(****)는 쓸 수 없습니다.\r\n"
                                "알리고 [기존 API Key] 의 [복사] 버튼으로 복사해서 붙여 넣어 주세요."),
                 kTitle);
        xTxtAligo->setFocus();
        return;
    } else {
        result_ = key;
    }
    accept();
}

void xFrmAligo::cmdCancel_Click() {
    result_.clear();
    reject();
}

void xFrmAligo::Label1_Click() { sys::openUrl(QUrl(SmsSites::aligoKeyPage())); }

bool xFrmAligo::eventFilter(QObject* watched, QEvent* event) {
    // Selecting waits for the next turn of the event loop, because the mouse press that brought
    // the focus would place the cursor afterwards and undo the selection. Using the box as the
    // timer's context drops the call if the box is gone.
    if (watched == xTxtAligo && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, xTxtAligo, [box = xTxtAligo] { box->selectAll(); });
    else if (watched == Label1 && event->type() == QEvent::MouseButtonRelease)
        Label1_Click();
    // Both events are passed on, so the box and the label still handle them as usual.
    return QDialog::eventFilter(watched, event);
}

// Our own drawing of the provider's API page: where the key is copied and
// where the sending server's address is registered, and where to paste.
void xFrmAligo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(246, 247, 249));
    p.fillRect(QRect(0, 0, width(), 56), QColor(40, 70, 140));
    p.setPen(Qt::white);
    p.setFont(gulim(14, true));
    p.drawText(QRect(24, 0, width() - 48, 56), Qt::AlignVCenter, QStringLiteral("알리고  문자API > 신청/인증"));

    // Leaves a dark pen and a bold font behind, so the code after each card sets its own pen and
    // font for the text in the box.
    const auto card = [&](const QRect& r, const QString& heading) {
        p.setPen(QColor(210, 214, 222));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 6, 6);
        p.setPen(QColor(30, 30, 30));
        p.setFont(gulim(11, true));
        p.drawText(r.adjusted(20, 14, -20, 0), Qt::AlignTop | Qt::AlignLeft, heading);
    };
    // Draws a red outline 6 pixels outside the given box and a note below it. The note gets 200
    // pixels more than the box's width, as the copy button is just 96 wide.
    const auto mark = [&](const QRect& r, const QString& note) {
        p.setPen(QPen(QColor(220, 30, 30), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(-6, -6, 6, 6), 8, 8);
        p.setFont(gulim(10, true));
        p.drawText(QRect(r.left(), r.bottom() + 10, r.width() + 200, 24), Qt::AlignLeft, note);
    };

    const QRect keyCard(24, 80, width() - 48, 150);
    card(keyCard, QStringLiteral("기존 API Key"));
    p.setPen(QColor(90, 90, 90));
    p.setFont(gulim(10));
    const QRect keyBox(44, 130, width() - 220, 34);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(keyBox);
    p.drawText(keyBox.adjusted(10, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5"));
    // QRect::right() is left + width - 1. In a window 698 pixels wide the key box covers 44 to
    // 521, so the button starts at 537.
    const QRect copyButton(keyBox.right() + 16, keyBox.top(), 96, 34);
    p.setBrush(QColor(40, 70, 140));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(copyButton, 4, 4);
    p.setPen(Qt::white);
    p.drawText(copyButton, Qt::AlignCenter, QStringLiteral("복사"));
    mark(copyButton, QStringLiteral("① [복사]를 누릅니다"));

    const QRect ipCard(24, 270, width() - 48, 170);
    card(ipCard, QStringLiteral("발송 서버 IP 등록"));
    p.setPen(QColor(90, 90, 90));
    p.setFont(gulim(10));
    const QRect ipBox(44, 320, 300, 34);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(ipBox);
    p.drawText(ipBox.adjusted(10, 0, 0, 0), Qt::AlignVCenter, SmsSites::sendingServer());
    mark(ipBox, QStringLiteral("② 운영사 발송 서버 주소를 등록합니다"));

    p.setPen(QColor(30, 30, 30));
    p.setFont(gulim(11, true));
    // Tied to the edit box so that hint and arrow follow if it is moved. With the box at y 586 the
    // hint starts at 496 and the arrow runs from 569 to 580.
    const QRect hint(24, xTxtAligo->y() - 90, width() - 48, 70);
    p.drawText(hint, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
               QStringLiteral("③ 복사한 API Key 를 아래 칸에 붙여 넣고 [저장]을 누르세요."));
    p.setPen(QPen(QColor(220, 30, 30), 3));
    const int arrowX = xTxtAligo->x() + 40;
    p.drawLine(arrowX, hint.bottom() + 4, arrowX, xTxtAligo->y() - 6);
    p.drawLine(arrowX, xTxtAligo->y() - 6, arrowX - 8, xTxtAligo->y() - 16);
    p.drawLine(arrowX, xTxtAligo->y() - 6, arrowX + 8, xTxtAligo->y() - 16);
}
