/*
 * Shows a photo file in a window fitted to it and passes the file to an external editor on a
 * click. The constructor only prepares the title and the clickable label; the caller must run
 * Form_Load next and show the window only if it returns true. The path in photo_ is shared by both
 * steps and is checked again at the click, since the file may have gone in between.
 */
#include "members/frmPicture.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/Twips.h"
#include "platform/ui/PictureFile.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QGuiApplication>

namespace {

const char* const kSource = "frmPicture.frm";

// QLabel has no clicked signal, so this one runs a callback when a mouse button is released,
// whichever button it is.
class ClickLabel : public QLabel {
public:
    ClickLabel(QWidget* parent, std::function<void()> clicked) : QLabel(parent), clicked_(std::move(clicked)) {}

protected:
    void mouseReleaseEvent(QMouseEvent*) override { clicked_(); }

private:
    std::function<void()> clicked_;
};

}  // namespace

frmPicture::frmPicture(const QString& memberName, QString photo, QWidget* parent)
    : QDialog(parent), photo_(std::move(photo)) {
    setObjectName(QStringLiteral("frmPicture"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(memberName + QStringLiteral("님의 사진"));
    Picture1 = new ClickLabel(this, [this] { Picture1_Click(); });
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setCursor(Qt::PointingHandCursor);
}

bool frmPicture::Form_Load() {
    // An empty path is tested as well as a missing file, and both end here, before any reading is
    // tried.
    if (photo_.isEmpty() || !QFileInfo::exists(photo_)) {
        ui::message(QStringLiteral("사진을 찾을 수 없습니다"), ui::Buttons::Ok, ui::Icon::Information, gAppTitle);
        return false;
    }
    return trap(kSource, "Form_Load", [&] {
        ui::PictureFault fault = ui::PictureFault::None;
        const QImage image = ui::readPicture(photo_, fault);
        ui::refuseTooLarge(photo_, fault);
        const QPixmap picture = QPixmap::fromImage(image);
        Picture1->setPixmap(picture);
        Picture1->setGeometry(0, 0, picture.width(), picture.height());
        // Without a primary screen the picture's own size stands in, which means no limit is
        // applied.
        const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : picture.size();
        // The label keeps the full picture size, so a large photo is cut at the window edge, not
        // scaled: 4000 by 3000 on a 1920 by 1080 screen gives a window 1920 wide.
        setFixedSize(std::min(picture.width(), screen.width()),
                     std::min(picture.height(), screen.height()) + twipsToPx(420));
        Gm::CenterForm(*this);
    });
}

void frmPicture::Picture1_Click() {
    trap(kSource, "Picture1_Click", [&] {
        const QString editor = installSetting(QStringLiteral("companions/imageEditor"));
        // A photo kept without an extension would not open in the editor.
        if (!QFileInfo::exists(photo_) || QFileInfo(photo_).suffix().isEmpty() || editor.isEmpty() ||
            !QFileInfo(editor).isFile() || !sys::startProgram(editor, {QFileInfo(photo_).absoluteFilePath()})) {
            ui::message(QStringLiteral("사진을 포토샾에서 불러올 수 없습니다"), ui::Buttons::Ok, ui::Icon::Information,
                        gAppTitle);
            return;
        }
        // Reached only after the editor has started; in the other cases the photo stays on screen.
        close();
    });
}
