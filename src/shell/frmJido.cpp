/*
 * Shows a map picture with the office's address and numbers over a white background, and prints
 * the window as it looks. The constructor places the labels from the installation's settings, then
 * Form_Load reads the picture into map_, which paintEvent draws. A click on the window or on its
 * exit button closes it; printing grabs the window's own image, so whatever is visible at that
 * moment goes on paper.
 */
#include "shell/frmJido.h"
#include "platform/ui/Pictures.h"

#include "platform/AppError.h"
#include "platform/printing/PrinterSurface.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/Twips.h"
#include "shell/WindowHelpers.h"
#include "platform/ui/PictureFile.h"

#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {
QLabel* infoLabel(QWidget* parent, const QString& text, bool bold) {
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("굴림체"));
    f.setPointSizeF(9.75);
    f.setBold(bold);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    // The size must be final here, since placeAfter reads the label's right edge to put the next
    // one beside it.
    l->adjustSize();
    return l;
}

// A label sized to its text, placed right after another one.
void placeAfter(QLabel* l, const QLabel* before) { l->move(before->geometry().right() + 1, before->y()); }

QToolButton* pictureButton(QWidget* parent, const char* theme, const QString& text, float left) {
    auto* b = new QToolButton(parent);
    b->setIcon(ui::picture(theme));
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Both buttons share their top and size, so only the left differs: the one at 4380 ends at
    // 5625, which leaves 195 twips before the next at 5820.
    setTwips(b, left, 7110, 1245, 405);
    return b;
}
}  // namespace

frmJido::frmJido(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("운영사 약도"));
    makeFixedDialog(*this, 7425, 7785);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont f(QStringLiteral("굴림체"));
    f.setPointSizeF(14.25);
    setFont(f);

    // The office's particulars are settings of the installation.
    const auto setting = [](const char* key) { return installSetting(QString::fromLatin1(key)); };
    Label1[0] = infoLabel(this, QStringLiteral("◎ 주    소 : "), true);
    Label1[1] = infoLabel(this, setting("operator/address"), false);
    // Index 6 belongs to the address: it is the second line under Label1[1], so the indices do not
    // follow the order on the screen.
    Label1[6] = infoLabel(this, setting("operator/landmark"), false);
    Label1[2] = infoLabel(this, QStringLiteral("◎ 전화번호 : "), true);
    Label1[3] = infoLabel(this, setting("operator/phone"), false);
    Label1[4] = infoLabel(this, QStringLiteral("Fax : "), true);
    Label1[5] = infoLabel(this, setting("operator/fax"), false);
    moveTwips(Label1[0], 240, 5520);
    placeAfter(Label1[1], Label1[0]);
    // Takes its left edge from Label1[1], which therefore has to be placed first.
    Label1[6]->move(Label1[1]->x(), twipsToPx(5820));
    moveTwips(Label1[2], 240, 6180);
    placeAfter(Label1[3], Label1[2]);
    moveTwips(Label1[4], 240, 6480);
    placeAfter(Label1[5], Label1[4]);

    CmdPrint = pictureButton(this, "document-print", QStringLiteral("인쇄"), 4380);
    cmdexit = pictureButton(this, "system-log-out", QStringLiteral("닫기"), 5820);
    connect(CmdPrint, &QToolButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(cmdexit, &QToolButton::clicked, this, [this] { cmdexit_Click(); });

    Form_Load();
}

void frmJido::Form_Load() {
    trap("Jido", "Form_Load", [&] {
        const QString picture = installSetting(QStringLiteral("operator/mapPicture"));
        ui::PictureFault fault = ui::PictureFault::None;
        // A relative name is looked up in the program folder, an absolute one is taken as it is.
        // With no name set, map_ stays null and paintEvent leaves the background plain.
        if (!picture.isEmpty()) map_ = ui::readPicture(QDir(gAppPath).absoluteFilePath(picture), fault);
        Gm::CenterForm(*this);
    });
}

void frmJido::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (map_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, map_);
}

void frmJido::mousePressEvent(QMouseEvent* e) {
    QDialog::mousePressEvent(e);
    // Labels pass a mouse press on to the window, so pressing on the address text closes it as
    // well; the buttons keep their presses to themselves.
    Form_Click();
}

void frmJido::Form_Click() {
    trap("Jido", "Form_Click", [&] { close(); });
}

void frmJido::cmdexit_Click() {
    trap("Jido", "cmdexit_Click", [&] { close(); });
}

void frmJido::CmdPrint_Click() {
    // Hidden before grab so that the buttons are not in the printed picture. They are shown again
    // after the trapped block, not inside it, so a throw in there does not jump over that step
    // while trap holds the error.
    CmdPrint->hide();
    cmdexit->hide();
    trap("Jido", "CmdPrint_Click", [&] {
        const QImage image = grab().toImage();
        printing::PrinterSurface printer;
        if (!printing::currentPrinter().isEmpty()) printer.setPrinterName(printing::currentPrinter());
        // Runs after the current printer was set, so its choice is the one that counts.
        if (preparePrinter) preparePrinter(printer);
        // The window prints at its size on the screen.
        printer.drawPicture(QRectF(0, 0, pxToTwips(image.width()), pxToTwips(image.height())), image);
        // A print job that fails at its end is turned into an error here, so that trap deals with
        // it like any other.
        if (!printer.end()) throw AppError(482, QStringLiteral("Printer error"));
    });
    CmdPrint->show();
    cmdexit->show();
}
