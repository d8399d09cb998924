/*
 * Exercises the file box, which hands its choice back through the globals gFileName and
 * gPickFolder and its dialog result. The fixture fills a temporary folder, shows the box and
 * points the folder list at it; the file list follows, and clicks or typed patterns do the rest.
 * The last test builds its own box, because the main screen's tag has to be set before the box
 * exists.
 */
#include "shell/frmMyFile.h"

#include "TestSupport.h"
#include "members/frmTop.h"
#include "shared/Twips.h"
#include "shell/FileBoxLists.h"
#include "shell/MainForm.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A double click counts on the item that was pressed first, as a real one is.
void doubleClickable(QListWidget* list, QListWidgetItem* item, bool twice) {
    // visualItemRect is in viewport coordinates, and an item view takes its mouse events on the
    // viewport, so the clicks go there and not to the list itself.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

class FileBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three spellings of the extension and one foreign file, so that both the pattern and the
        // appended ending are tested against letter case.
        for (const char* name : {"sample.mdb", "data.MDB", "list.txt", "zz.Mdb"}) {
            QFile f(QDir(files.path()).filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QDir(files.path()).mkdir(QStringLiteral("sub"));
        // The box already exists as a member at this point, so these old values can be emptied by
        // its opening but not by its constructor.
        gFileName = QStringLiteral("old");
        gPickFolder = QStringLiteral("old");
        box.show();
        box.Dir1->setPath(files.path());
    }
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < box.File1->count(); ++i) out << box.File1->item(i)->text();
        return out;
    }
    void clickFile(const QString& name, bool twice = false) {
        const auto items = box.File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        doubleClickable(box.File1, items[0], twice);
    }
    void typePattern(const QString& pattern) {
        // Setting the text is not enough to stand for a user's entry; the Return that follows
        // commits the pattern.
        box.Combo1->lineEdit()->setText(pattern);
        QTest::keyClick(box.Combo1->lineEdit(), Qt::Key_Return);
    }
    QString folder() const { return QDir::toNativeSeparators(files.path()) + QDir::separator(); }

    // Members are built in this order and destroyed in reverse, so the box lives entirely inside
    // the temporary home and the scripted message boxes.
    TempHome home;
    ScriptedUi boxes;
    QTemporaryDir files;
    frmMyFile box;
};

TEST_F(FileBoxTest, OpensOnMdbFilesWithEmptyResults) {
    EXPECT_EQ(gFileName, QString());
    EXPECT_EQ(gPickFolder, QString());
    EXPECT_EQ(box.Combo1->count(), 2);
    EXPECT_EQ(box.Combo1->currentText(), QStringLiteral("*.mdb"));
    EXPECT_EQ(box.File1->path(), QDir::cleanPath(files.path()));
    // The pattern ignores case, and neither list.txt nor the folder "sub" appears.
    EXPECT_EQ(listed(), (QStringList{"data.MDB", "sample.mdb", "zz.Mdb"}));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("File Box"));
    EXPECT_FALSE(box.File1->isHidden());
}

TEST_F(FileBoxTest, OkReturnsTheFolderAndTheNameEndingInMdb) {
    struct Case {
        const char* click;  // nullptr: no file clicked
        const char* name;
    };
    // An ending of .mdb in either case is kept as it is; otherwise .MDB is added. So list.txt
    // becomes list.txt.MDB, and no name at all becomes a bare .MDB.
    const Case cases[] = {
        {"sample.mdb", "sample.mdb"},
        {"data.MDB", "data.MDB"},
        {"list.txt", "list.txt.MDB"},
        {nullptr, ".MDB"},
    };
    typePattern(QStringLiteral("*.*"));
    EXPECT_EQ(listed(), (QStringList{"data.MDB", "list.txt", "sample.mdb", "zz.Mdb"}));
    for (const Case& c : cases) {
        // Without this the last case would still find the name clicked in the round before.
        box.Text1->clear();
        if (c.click) clickFile(QString::fromUtf8(c.click));
        box.Command1->click();
        EXPECT_EQ(gFileName, QString::fromUtf8(c.name));
        EXPECT_EQ(gPickFolder, folder());
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
}

TEST_F(FileBoxTest, RootFolderGetsNoSecondSeparator) {
    // A root path already ends in a separator, so adding one here would double it.
    box.Dir1->setPath(QDir::rootPath());
    box.Command1->click();
    EXPECT_EQ(gPickFolder, QDir::toNativeSeparators(QDir::rootPath()));
}

TEST_F(FileBoxTest, DoubleClickReturnsAtOnce) {
    clickFile(QStringLiteral("zz.Mdb"), true);
    EXPECT_EQ(gFileName, QStringLiteral("zz.Mdb"));
    EXPECT_EQ(gPickFolder, folder());
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(FileBoxTest, CancelEmptiesBothResults) {
    clickFile(QStringLiteral("sample.mdb"));
    box.Command2->click();
    EXPECT_EQ(gFileName, QString());
    EXPECT_EQ(gPickFolder, QString());
    EXPECT_EQ(box.result(), QDialog::Rejected);
}

TEST_F(FileBoxTest, ListsFollowEachOther) {
    const QString sub = QDir(files.path()).filePath(QStringLiteral("sub"));
    box.Dir1->setPath(sub);
    EXPECT_EQ(box.File1->path(), sub);
    EXPECT_TRUE(listed().isEmpty());
    // Now the other way round: setting the path of the file list must carry the folder list along.
    box.File1->setPath(files.path());
    EXPECT_EQ(box.Dir1->path(), QDir::cleanPath(files.path()));
    // The folder list walks into a folder on a double click.
    const auto items = box.Dir1->findItems(QStringLiteral("sub"), Qt::MatchEndsWith);
    ASSERT_EQ(items.size(), 1);
    // The signal itself: synthesised clicks and double clicks race under load.
    emit box.Dir1->itemDoubleClicked(items[0]);
    EXPECT_EQ(box.File1->path(), sub);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FileBoxTest, EnterInTheNameBoxGoesToOk) {
    // A hidden box cannot take the focus, so it is shown explicitly first.
    box.Text1->show();
    box.Text1->setFocus();
    QTest::keyClick(box.Text1, Qt::Key_Return);
    // Enter moves the focus to the button without pressing it, which is why the window is still
    // open.
    EXPECT_EQ(box.focusWidget(), box.Command1);
    EXPECT_TRUE(box.isVisible());
}

TEST(FileBox, CopyTargetShowsOnlyDriveAndFolder) {
    TempHome home;
    MainForm frame;
    frmTop top;
    frame.setMainScreen(&top);
    top.CommonDialog1.Tag = QStringLiteral("52");
    frmMyFile box;
    // Taken before show(), so the shift measured below is the one made by opening the box.
    const QPoint drive = box.Drive1->pos(), dir = box.Dir1->pos();
    box.show();
    EXPECT_TRUE(box.File1->isHidden());
    EXPECT_TRUE(box.Combo1->isHidden());
    EXPECT_EQ(box.Drive1->pos(), drive + QPoint(twipsToPx(1000), 0));
    EXPECT_EQ(box.Dir1->pos(), dir + QPoint(twipsToPx(1000), 0));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("복사할 드라이브&디렉토리를 선택하세요"));
    box.Command1->click();
    EXPECT_EQ(gFileName, QStringLiteral(".MDB"));
    EXPECT_TRUE(gPickFolder.endsWith(QDir::separator()));
}

}  // namespace
