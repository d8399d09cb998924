// The record form's three photo slots: adding a picture file, deleting it,
// and the viewer with its way on to the image editor.
#include "members/frmTop.h"

#include "members/EventHook.h"
#include "members/frmPicture.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Ui.h"
#include "shared/Answer.h"
#include "shared/AppTitle.h"
#include "shared/Backup.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/MissingFile.h"
#include "shared/PassOver.h"
#include "shared/PhotoFiles.h"
#include "shared/PhotoFolder.h"
#include "platform/ui/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

// The copy keeps the chosen file's own type, in lower case, as the lookup
// tries it; ".jpeg" is kept as ".jpg".
QString photoSuffix(const QString& chosen) {
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (suffix.isEmpty()) return {};
    return QStringLiteral(".") + (suffix == QStringLiteral("jpeg") ? QStringLiteral("jpg") : suffix);
}

}  // namespace

void frmTop::wirePhotoSlots() {
    for (int n = 0; n < 3; ++n) {
        QLabel* link = glblPhoto[n];
        link->setObjectName(QStringLiteral("glblPhoto_%1").arg(n));
        link->setToolTip(QStringLiteral("사진 입력하실때 누르세요."));
        QFont underlined = link->font();
        underlined.setUnderline(true);
        link->setFont(underlined);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        cmdPDel[n]->setObjectName(QStringLiteral("cmdPDel_%1").arg(n));
        cmdPDel[n]->setToolTip(QStringLiteral("사진을 바꾸거나 지우실때 누르세요"));
        connect(cmdPDel[n], &QPushButton::clicked, this, [this, n] { cmdPDel_Click(n); });
        new EventHook(link, [this, n](QEvent* e) {
            if (e->type() == QEvent::MouseButtonRelease) return glblPhoto_Click(n), true;
            if (e->type() == QEvent::MouseMove) glblPhoto_MouseMove(n);
            return false;
        });
        new EventHook(gimgPhoto[n], [this, n](QEvent* e) {
            if (e->type() == QEvent::MouseButtonRelease) return gimgPhoto_Click(n), true;
            return false;
        });
    }
}

QString frmTop::currentPhoto(int slot) const {
    if (!Data1) return {};  // the screen is still being built
    const dao::Recordset& rs = Data1->Recordset;
    if (!rs.isOpen() || rs.RecordCount() == 0 || rs.isEOF() || rs.isBOF()) return {};
    // By the number the form shows: a photo is no part of the member file,
    // which another office may be holding meanwhile.
    return findMemberPhoto(formValue(QStringLiteral("codeman")).toLongLong(), slot);
}

void frmTop::glblPhoto_Click(int index) {
    trap("Top.frm", "glblPhoto_Click", [&] {
        if (newRecordMode()) {
            ui::message(QStringLiteral("저장을 먼저하신 후 사진을 입력하세요"), ui::Buttons::Ok, ui::Icon::Information,
                        gAppTitle);
            return;
        }
        dao::Recordset& rs = Data1->Recordset;
        if (!rs.isOpen() || rs.RecordCount() == 0) return;
        // The photo is named by the list's member: it must be the one on view.
        if (!formOnListRow()) return;
        passOver([&] { QDir(gAppPath).mkpath(QStringLiteral("사진")); });
        ui::FileDialogRequest r;
        r.title = QStringLiteral("파일 열기");
        r.filters = {{QStringLiteral("(*.jpg)"), {QStringLiteral("*.jpg")}},
                     {QStringLiteral("(*.gif)"), {QStringLiteral("*.gif")}},
                     {QStringLiteral("(*.bmp)"), {QStringLiteral("*.bmp")}}};
        r.initialDir = photoDialogFolder();
        r.parent = this;
        const std::optional<QString> chosen = ui::fileDialog(r);
        if (!chosen || chosen->isEmpty() || saidMissing(*chosen)) return;
        // A photo that could never be shown is not taken.
        ui::PictureFault fault = ui::PictureFault::None;
        const QImage picture = ui::readPicture(*chosen, fault);
        ui::refuseTooLarge(*chosen, fault);
        // As the record form has always done, a failing step is passed over.
        const QString target = photoBaseName(formValue(QStringLiteral("codeman")).toLongLong(), index) + photoSuffix(*chosen);
        // The slot's own file chosen again stays as it is; a copy that fails
        // keeps the older photo, and the slot keeps showing what it showed.
        // The member stays as the form shows it while its photo is copied.
        bool copied = false;
        Guard guard;
        guard.reading = true;
        if (!writeGuarded("glblPhoto_Click", guard, [&] {
                passOver([&] {
                    QDir().mkpath(QFileInfo(target).absolutePath());
                    replaceByCopy(*chosen, target);
                    copied = true;
                });
            }))
            return;
        passOver([&] { rememberPhotoFolder(QFileInfo(*chosen).absolutePath()); });
        if (!copied) return;
        passOver([&] {
            gimgPhoto[index]->setPixmap(QPixmap::fromImage(picture));
            glblPhoto[index]->hide();
        });
        passOver([&] { cmdPDel[index]->show(); });
    });
}

void frmTop::glblPhoto_MouseMove(int index) {
    trap("Top.frm", "glblPhoto_MouseMove", [&] {
        if (Data1->RecordCount() == 0) return;
        QPalette p = glblPhoto[index]->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        glblPhoto[index]->setPalette(p);
    });
}

void frmTop::cmdPDel_Click(int index) {
    trap("Top.frm", "cmdPDel_Click", [&] {
        const QString photo = currentPhoto(index);
        if (photo.isEmpty() || !formOnListRow()) return;
        gAnswer = static_cast<int>(ui::message(QStringLiteral("사진을 정말로 삭제 하시겠습니까?"), ui::Buttons::YesNo,
                                               ui::Icon::Question, QStringLiteral("삭   제")));
        if (static_cast<ui::Answer>(gAnswer) != ui::Answer::Yes) return;
        Guard guard;
        guard.reading = true;
        if (!writeGuarded("cmdPDel_Click", guard, [&] { passOver([&] { QFile::remove(photo); }); })) return;
        passOver([&] {
            gimgPhoto[index]->clear();
            glblPhoto[index]->show();
            glblPhoto[index]->raise();
            cmdPDel[index]->hide();
        });
    });
}

void frmTop::gimgPhoto_Click(int index) {
    trap("Top.frm", "gimgPhoto_Click", [&] {
        const QString photo = currentPhoto(index);
        if (photo.isEmpty()) return;
        frmPicture viewer(formValue(QStringLiteral("성명")).toString(), photo, this);
        if (viewer.Form_Load()) ui::showModal(viewer);
    });
}
