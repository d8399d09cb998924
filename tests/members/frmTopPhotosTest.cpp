/*
 * Follows a member's photos from the file dialog into the photo folder, back out through the
 * lookup by name, and on into the viewer and the image editor. PhotoScreen opens the main screen
 * on member 12 with message boxes and file dialogs answered from a script, which a test must fill
 * before it calls a handler. The photo slots are then judged by the files on disk and by which of
 * the add and delete buttons is hidden. Tests of the lookup and of the viewer work without that
 * screen, on a temporary home folder.
 */
#include "members/frmTop.h"

#include "LayoutCheck.h"
#include "ScriptedFileDialog.h"
#include "TopScreen.h"
#include "members/frmPicture.h"
#include "platform/ui/Ui.h"
#include "shared/Answer.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/PhotoFiles.h"
#include "shared/PhotoFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The scripted boxes and dialogs are members, so they exist before the constructor body opens the
// screen and last until after the test body is done.
struct PhotoScreen : TopScreen {
    ScriptedUi boxes;
    ScriptedFileDialog files;
    // Member 12 is added before open(), which makes it the one on show; the number returns in
    // stem().
    PhotoScreen() {
        // The program folder as the program keeps it, with its separator.
        if (!gAppPath.endsWith(u'/')) gAppPath += u'/';
        add(12, {{QStringLiteral("성명"), QStringLiteral("김철수")}});
        open();
    }
    // Writes a plain picture into a camera folder apart from the photo folder and returns its
    // path. Everything but .bmp is saved as PNG whatever the name says, so Face.JPEG holds PNG
    // data and the screen has to accept a picture by its content.
    QString picture(const QString& name, QSize size = {30, 40}) {
        QImage img(size, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        img.fill(Qt::green);
        const QString path = home.file(QStringLiteral("camera/") + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        img.save(path, QFileInfo(name).suffix().toLower() == QStringLiteral("bmp") ? "BMP" : "PNG");
        return path;
    }
    // The path of a slot's photo without its type; callers append .jpg, .gif or .bmp.
    QString stem(int slot) const { return top->photoBaseName(12, slot); }
};

}  // namespace

TEST(frmTopPhotos, SlotsShowTheirCaptionsAndAddingCopiesWithTheLowerCaseType) {
    PhotoScreen s;
    EXPECT_EQ(s.top->glblPhoto[1]->text(), QStringLiteral("사진 입력"));
    EXPECT_EQ(s.top->glblPhoto[1]->toolTip(), QStringLiteral("사진 입력하실때 누르세요."));
    EXPECT_EQ(s.top->cmdPDel[1]->text(), QStringLiteral("-"));
    EXPECT_EQ(s.top->cmdPDel[1]->toolTip(), QStringLiteral("사진을 바꾸거나 지우실때 누르세요"));

    s.files.cancel();
    s.top->glblPhoto_Click(1);
    EXPECT_FALSE(QFile::exists(gAppPath + QStringLiteral("사진/Default.opt")));  // cancelled: nothing written
    ASSERT_EQ(s.files.shown.size(), 1u);
    EXPECT_EQ(s.files.shown[0].title, QStringLiteral("파일 열기"));

    s.top->xOptPic[1]->click();
    // Both the capitals and the long ending have to go: Face.JPEG must arrive as a .jpg under the
    // slot's own name.
    s.files.choose(s.picture(QStringLiteral("Face.JPEG")));
    s.top->glblPhoto_Click(1);
    EXPECT_TRUE(QFile::exists(s.stem(1) + QStringLiteral(".jpg")));
    // The name is the member file's base name, the member number and the slot, so slot 1 of member
    // 12 ends in 12_1.
    EXPECT_TRUE(s.stem(1).endsWith(QStringLiteral("사진/") + QFileInfo(gDbMember.Name()).completeBaseName() +
                                   QStringLiteral("12_1")));
    EXPECT_FALSE(s.top->cmdPDel[1]->isHidden());
    EXPECT_TRUE(s.top->glblPhoto[1]->isHidden());
    // The folder of the last chosen picture is remembered in native form with a closing separator.
    EXPECT_EQ(photoDialogFolder(), QDir::toNativeSeparators(s.home.file(QStringLiteral("camera"))) + QDir::separator());

    // A .gif beside the .jpg leaves both; the lookup keeps showing the .jpg.
    s.files.choose(s.picture(QStringLiteral("other.gif")));
    s.top->glblPhoto_Click(1);
    EXPECT_TRUE(QFile::exists(s.stem(1) + QStringLiteral(".gif")));
    EXPECT_EQ(findPhotoFile(s.stem(1)), s.stem(1) + QStringLiteral(".jpg"));
}

TEST(frmTopPhotos, ATypedNameOfNoFileIsSaidAndTheSlotStaysEmpty) {
    PhotoScreen s;
    const QString gone = s.home.file(QStringLiteral("camera/없는사진.jpg"));
    s.files.choose(gone);
    s.top->glblPhoto_Click(0);
    // The message names the path in native form, while the dialog script was given it with forward
    // slashes.
    EXPECT_EQ(s.boxes.texts(), QStringList{QStringLiteral("파일이 없습니다.\r\n") + QDir::toNativeSeparators(gone)});
    EXPECT_TRUE(findPhotoFile(s.stem(0)).isEmpty());
    EXPECT_FALSE(s.top->glblPhoto[0]->isHidden());
    EXPECT_TRUE(s.top->cmdPDel[0]->isHidden());
}

TEST(frmTopPhotos, ChoosingTheSlotsOwnPhotoKeepsItAndAFailedCopyChangesNothing) {
    PhotoScreen s;
    s.files.choose(s.picture(QStringLiteral("a.jpg")));
    s.top->glblPhoto_Click(0);
    const QString photo = s.stem(0) + QStringLiteral(".jpg");
    ASSERT_TRUE(QFile::exists(photo));
    // Gives an empty array when the file can't be opened, which is why the photo's existence is
    // asserted before the first read.
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray first = bytes(photo);

    // Source and target are the same file now. Clearing the target before copying would destroy
    // the only copy, so the bytes are compared as well as the picture on screen.
    s.files.choose(photo);  // the slot's own file
    s.top->glblPhoto_Click(0);
    EXPECT_EQ(bytes(photo), first);
    EXPECT_EQ(s.top->gimgPhoto[0]->pixmap().size(), QSize(30, 40));
    EXPECT_FALSE(s.top->cmdPDel[0]->isHidden());

    // A folder that takes no file: the older photo stays, an empty slot stays empty.
    ReadOnlyFile locked(QFileInfo(photo).absolutePath());
    if (!locked.available()) GTEST_SKIP() << "no way to make a folder read-only here";
    // 50 by 60 instead of 30 by 40, so the size of the picture on screen tells which of the two
    // photos it came from.
    s.files.choose(s.picture(QStringLiteral("b.jpg"), {50, 60}));
    s.top->glblPhoto_Click(0);
    EXPECT_EQ(bytes(photo), first);
    EXPECT_EQ(s.top->gimgPhoto[0]->pixmap().size(), QSize(30, 40));
    // Slot 2 has held nothing so far; after the failed copy it must still offer the add button and
    // no delete button.
    s.files.choose(s.picture(QStringLiteral("c.jpg")));
    s.top->glblPhoto_Click(2);
    EXPECT_FALSE(QFile::exists(s.stem(2) + QStringLiteral(".jpg")));
    EXPECT_TRUE(s.top->cmdPDel[2]->isHidden());
    EXPECT_FALSE(s.top->glblPhoto[2]->isHidden());
}

TEST(frmTopPhotos, NewRecordModeRefusesAndDeleteRemovesTheOneFileShown) {
    PhotoScreen s;
    s.files.choose(s.picture(QStringLiteral("a.jpg")));
    s.top->glblPhoto_Click(0);
    ASSERT_TRUE(QFile::exists(s.stem(0) + QStringLiteral(".jpg")));
    // A second file under the same stem, so that the delete has to pick the .jpg on show and leave
    // the .bmp alone.
    QFile::copy(s.stem(0) + QStringLiteral(".jpg"), s.stem(0) + QStringLiteral(".bmp"));

    // The answers are used in order: the first delete is refused, the second goes through.
    s.boxes.then(ui::Answer::No).then(ui::Answer::Yes);
    s.top->cmdPDel_Click(0);
    EXPECT_TRUE(QFile::exists(s.stem(0) + QStringLiteral(".jpg")));
    ASSERT_EQ(s.boxes.shown.size(), 1u);
    EXPECT_EQ(s.boxes.shown[0].text, QStringLiteral("사진을 정말로 삭제 하시겠습니까?"));
    EXPECT_EQ(s.boxes.shown[0].title, QStringLiteral("삭   제"));
    EXPECT_EQ(static_cast<ui::Answer>(gAnswer), ui::Answer::No);
    s.top->cmdPDel_Click(0);
    EXPECT_FALSE(QFile::exists(s.stem(0) + QStringLiteral(".jpg")));
    EXPECT_TRUE(QFile::exists(s.stem(0) + QStringLiteral(".bmp")));
    // The slot turns empty at once although the .bmp under its stem is still on disk.
    EXPECT_TRUE(s.top->cmdPDel[0]->isHidden());
    EXPECT_FALSE(s.top->glblPhoto[0]->isHidden());

    s.top->cmdPDel_Click(2);  // a slot without a file: no question
    // Still the two questions from slot 0.
    EXPECT_EQ(s.boxes.shown.size(), 2u);

    s.top->xCmdAddNew->click();
    s.top->glblPhoto_Click(2);
    EXPECT_THAT(s.boxes.texts(), ::testing::Contains(QStringLiteral("저장을 먼저하신 후 사진을 입력하세요")));
    // The one dialog is that of the first photo; the refusal comes before a second could open.
    EXPECT_EQ(s.files.shown.size(), 1u);  // no dialog
}

TEST(frmTopPhotos, PhotoNamesAndFilesFollowTheFoldersAndTheMemberFileAsTheyChange) {
    TempHome home;
    // The three globals are put back by hand at the end. The checks in between are EXPECTs, since
    // a failing ASSERT would return early and leave them changed for later tests.
    const QString appPath = gAppPath, basePath = gBasePath, dbName = gDbName;
    struct Case {
        const char* app;
        const char* base;
        const char* db;
    };
    // Each case changes one thing against the one before.
    const Case cases[] = {{"프로그램", "", "회원A.mdb"}, {"프로그램", "공유/", "회원A.mdb"}, {"프로그램", "공유/", "회원B.mdb"},
                          {"프로그램", "공유", "회원B.mdb"}, {"다른/", "", "회원B.mdb"},     {"다른/", "", "xy"},
                          {"다른", "", "xy"}};
    for (const Case& c : cases) {
        gAppPath = home.file(QString::fromUtf8(c.app));
        // An empty base has to stay an empty string, because that is what makes the photo folder
        // fall back to the program folder; home.file would turn it into a path.
        gBasePath = *c.base ? home.file(QString::fromUtf8(c.base)) : QString();
        gDbName = QString::fromUtf8(c.db);
        // filePath adds a separator where one is lacking, so 공유 and 공유/ mean the same folder and
        // must give the same name.
        const QString folder = QDir(gBasePath.isEmpty() ? gAppPath : gBasePath).filePath(QStringLiteral("사진/"));
        // Cuts the four characters of .mdb, so 회원A.mdb gives 회원A7_2. For xy the length is 2 - 4 =
        // -2, and left() returns the whole string for a negative count, which gives xy7_2.
        const QString stem = folder + gDbName.left(gDbName.size() - 4) + QStringLiteral("7_2");
        EXPECT_EQ(photoBaseName(7, 2), stem) << c.app << c.base << c.db;
        QDir().mkpath(folder);
        // Asked before this round's file is written, so that an answer remembered from here would
        // show up as wrong in the last check of the round.
        EXPECT_EQ(findMemberPhoto(7, 2), findPhotoFile(stem)) << c.app << c.base << c.db;
        // The file is written in capitals, XY7_2.GIF for xy7_2, so the lookup has to ignore case
        // and return the name as it is on disk.
        const QString onDisk = QFileInfo(stem).fileName().toUpper() + QStringLiteral(".GIF");
        QFile(QDir(folder).filePath(onDisk)).open(QIODevice::WriteOnly);
        EXPECT_EQ(findPhotoFile(stem), QDir::cleanPath(QDir(folder).filePath(onDisk))) << c.app << c.base << c.db;
        // A folder looked at before the file came has it now.
        EXPECT_EQ(findMemberPhoto(7, 2), findPhotoFile(stem)) << c.app << c.base << c.db;
    }
    // A name under the working folder is found there.
    const QString current = QDir::currentPath();
    // The last round left gAppPath at 다른 with xy as member file, so its picture can be reached by
    // a relative name from there.
    QDir::setCurrent(gAppPath);
    EXPECT_EQ(findPhotoFile(QStringLiteral("사진/xy7_2")), QDir::cleanPath(gAppPath + QStringLiteral("/사진/XY7_2.GIF")));
    QDir::setCurrent(current);
    gAppPath = appPath;
    gBasePath = basePath;
    gDbName = dbName;
}

TEST(frmTopPhotos, ViewerTakesThePicturesSizeAndHandsItToTheEditor) {
    TempHome home;
    ScriptedUi boxes;
    {
        frmPicture gone(QStringLiteral("김철수"), home.file(QStringLiteral("none.jpg")));
        EXPECT_FALSE(gone.Form_Load());
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("사진을 찾을 수 없습니다")});
    }
    QImage img(120, 90, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString photo = home.file(QStringLiteral("p12_0.jpg"));
    img.save(photo, "JPG");
    frmPicture w(QStringLiteral("김철수"), photo);
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("김철수님의 사진"));
    // The window is as wide as the picture and 28 higher: 90 + 28 = 118.
    EXPECT_EQ(w.size(), QSize(120, 90 + 28));
    layout::show(w);
    EXPECT_THAT(layout::problems(&w), ::testing::IsEmpty());

    // No editor set up: refused, the viewer stays.
    w.Picture1_Click();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("사진을 포토샾에서 불러올 수 없습니다"));
    EXPECT_TRUE(w.isVisible());
    // The editor gets the photo's path as its one argument.
    const QString editor = home.file(QStringLiteral("editor.sh"));
    const QString seen = home.file(QStringLiteral("seen.txt"));
    // The script writes its first argument without a line end, so the file can be compared with
    // the path as it is. arg() replaces %1 and leaves the %s for printf.
    home.write(QStringLiteral("editor.sh"), QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(seen).toUtf8());
    QFile::setPermissions(editor, QFile::permissions(editor) | QFile::ExeOwner);
    setInstallSetting(QStringLiteral("companions/imageEditor"), editor);
    w.Picture1_Click();
    EXPECT_FALSE(w.isVisible());
    // The editor is a process of its own and may finish after the viewer has closed. The shell
    // creates the file before printf fills it, hence the wait for a size above 0.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seen) && QFile(seen).size() > 0, 5000);
    EXPECT_EQ(QString::fromUtf8(home.read(QStringLiteral("seen.txt"))), photo);

    // A photo kept without a type opens in the viewer but not in the editor.
    QFile::copy(photo, home.file(QStringLiteral("bare")));
    frmPicture bare(QStringLiteral("김철수"), home.file(QStringLiteral("bare")));
    ASSERT_TRUE(bare.Form_Load());
    // Messages of the earlier viewers are in the same list, so the one refusal is counted from
    // here.
    const int before = static_cast<int>(boxes.shown.size());
    bare.Picture1_Click();
    EXPECT_EQ(static_cast<int>(boxes.shown.size()), before + 1);
}

TEST(frmTopPhotos, APictureBombIsSaidToBeTooLargeAndNotTaken) {
    PhotoScreen s;
    const QString bomb = s.home.file(QStringLiteral("camera/bomb.jpg"));
    QDir().mkpath(QFileInfo(bomb).absolutePath());
    // The oversized PNG bears a .jpg name, and the message has to give that file name.
    s.home.write(QStringLiteral("camera/bomb.jpg"), pictureBomb("png"));
    s.files.choose(bomb);
    s.top->glblPhoto_Click(0);
    ASSERT_EQ(s.boxes.texts().size(), 1);
    EXPECT_THAT(s.boxes.texts()[0].toStdString(), testing::HasSubstr("그림이 너무 커서 열 수 없습니다: bomb.jpg"));
    EXPECT_TRUE(findPhotoFile(s.stem(0)).isEmpty());
    EXPECT_FALSE(s.top->glblPhoto[0]->isHidden());
    EXPECT_TRUE(s.top->cmdPDel[0]->isHidden());
    // Nor does the viewer open on one.
    frmPicture viewer(QStringLiteral("김철수"), bomb);
    EXPECT_FALSE(viewer.Form_Load());
    EXPECT_THAT(s.boxes.texts().last().toStdString(), testing::HasSubstr("그림이 너무 커서 열 수 없습니다: bomb.jpg"));
}
