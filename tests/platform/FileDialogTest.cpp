/*
 * Opens ui::fileDialog on temporary folders and checks the dialog it builds and the path it gives
 * back. No user is involved: a modal hook receives the QDialog, reads or steers it, and returns
 * the result code the request then ends with. The hook is shared by the whole process and captures
 * locals of the test, so it has to be cleared before they go out of scope. Where a test looks at
 * the file list, the hook itself runs the event loop until the file model has filled, with a time
 * limit.
 */
#include "platform/ui/FileDialog.h"

#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QMap>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Drives the real dialog through the modal hook: records it, picks a name.
struct DialogDriver {
    QStringList nameFilters;
    QString selectedFilter;
    QFileDialog::FileMode fileMode{};
    bool confirmsOverwrite = false;
    QString pick;
    int result = QDialog::Accepted;

    // The hook captures this and reads pick and result only when a dialog opens, so a test may set
    // them after construction and change them between two calls. For the same reason the driver
    // must stay where it was built.
    DialogDriver() {
        ui::setModalHook([this](QDialog& d) {
            // A cast to a reference throws std::bad_cast for another kind of dialog, so a wrong
            // dialog cannot pass unnoticed.
            auto& fd = dynamic_cast<QFileDialog&>(d);
            nameFilters = fd.nameFilters();
            selectedFilter = fd.selectedNameFilter();
            fileMode = fd.fileMode();
            // Qt's option is the negative one, hence the inversion.
            confirmsOverwrite = !fd.testOption(QFileDialog::DontConfirmOverwrite);
            // With no pick the dialog keeps whatever selection it opened with.
            if (!pick.isEmpty()) fd.selectFile(pick);
            return result;
        });
    }
    // Clears the hook, which would otherwise point at a destroyed driver when the next dialog
    // opens.
    ~DialogDriver() { ui::setModalHook({}); }
};

// An open dialog on a folder, showing member files.
ui::FileDialogRequest openMdbIn(const QString& folder) {
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::Kind::Open;
    r.initialDir = folder;
    r.filters = {{"(*.mdb)", {"*.mdb"}}};
    return r;
}

TEST(FileDialog, FiltersBecomeNameFiltersAndTheIndexSelectsOne) {
    QTemporaryDir dir;
    DialogDriver driver;
    // This file is never created, which is what makes the result below a name that does not exist
    // yet.
    driver.pick = QDir(dir.path()).filePath("회원.mdb");
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::Kind::Open;
    // A description that already shows its patterns is not followed by them twice.
    r.filters = {{"(*.mdb)", {"*.mdb"}}, {"엑셀", {"*.xls", "*.xlsx"}}, {"데이터베이스 (*.xls*)", {"*.xls*"}}};
    // The index counts from zero: 1 selects the second entry, the one with two patterns.
    r.filterIndex = 1;
    r.initialDir = dir.path();
    const auto chosen = ui::fileDialog(r);
    EXPECT_EQ(driver.nameFilters, QStringList({"(*.mdb)", "엑셀 (*.xls *.xlsx)", "데이터베이스 (*.xls*)"}));
    EXPECT_EQ(driver.selectedFilter, "엑셀 (*.xls *.xlsx)");
    // A name that does not exist yet may be typed into the open dialog.
    EXPECT_EQ(driver.fileMode, QFileDialog::AnyFile);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, QDir::toNativeSeparators(QDir(dir.path()).filePath("회원.mdb")));
}

TEST(FileDialog, SaveAsksBeforeOverwritingOnlyWhenTold) {
    DialogDriver driver;
    // A rejected dialog yields no path; the hook has by then recorded the overwrite option, which
    // is all this test needs.
    driver.result = QDialog::Rejected;
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::Kind::Save;
    EXPECT_FALSE(ui::fileDialog(r).has_value());
    EXPECT_FALSE(driver.confirmsOverwrite);
    r.confirmOverwrite = true;
    ui::fileDialog(r);
    EXPECT_TRUE(driver.confirmsOverwrite);
}

TEST(FileDialog, FolderComesBackWithoutTrailingSeparatorExceptARoot) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("사진 폴더");
    DialogDriver driver;
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::Kind::Folder;
    r.initialDir = dir.path();
    driver.pick = QDir(dir.path()).filePath("사진 폴더");
    // value_or turns a missing result into "?", so a refused dialog shows up as a plain mismatch
    // and not as an exception.
    EXPECT_EQ(ui::fileDialog(r).value_or("?"),
              QDir::toNativeSeparators(QDir(dir.path()).filePath("사진 폴더")));
    // For a root the separator is the whole path, so stripping it would leave an empty string.
    driver.pick = QDir::rootPath();
    r.initialDir = QDir::rootPath();
    EXPECT_EQ(ui::fileDialog(r).value_or("?"), QDir::toNativeSeparators(QDir::rootPath()));
}

TEST(FileDialog, TheDetailColumnsShowTheirTextsWhole) {
    QTemporaryDir dir;
    // A member file of some size, written in the afternoon: the widest texts of the columns.
    QFile f(QDir(dir.path()).filePath(QStringLiteral("회원 명단.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 53248 bytes are 52 * 1024, which gives the size column a text of several characters.
    f.write(QByteArray(53248, 'x'));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 28), QTime(12, 34)), QFileDevice::FileModificationTime));
    f.close();
    // Qt's dialog takes back the column widths a user once left it with
    // (QtProject.conf): here narrow ones, kept in a settings folder of the test's own.
    QTemporaryDir settingsDir;
    // This changes the path for the whole process and must precede the dialog, which reads its
    // saved header state from there. The guard below puts the usual folder back on every way out,
    // a failed assertion included.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    const auto ownSettings = qScopeGuard([] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    });
    {
        // A header has sections only through its model, so an empty model with four columns is
        // enough to produce a state that can be saved.
        QStandardItemModel columns(0, 4);
        QHeaderView narrow(Qt::Horizontal);
        narrow.setModel(&columns);
        // Column 0 holds the name and is left alone; the detail columns 1 to 3 get 20 pixels each.
        for (int c = 1; c < 4; ++c) narrow.resizeSection(c, 20);
        // The QSettings object is a temporary: its destruction at the end of the statement writes
        // the value out before the dialog looks for it.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
            .setValue(QStringLiteral("FileDialog/treeViewHeader"), narrow.saveState());
    }
    QStringList cut;
    ui::setModalHook([&](QDialog& d) {
        auto* model = d.findChild<QFileSystemModel*>();
        auto* view = d.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!model || !view) return int(QDialog::Rejected);
        d.show();
        const QModelIndex root = model->index(dir.path());
        QElapsedTimer waited;
        waited.start();
        while (model->rowCount(root) == 0 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The columns fit their texts once the view has laid the rows out,
        // which a busy machine may take a moment to do.
        const auto cutColumns = [&] {
            // Lists each detail column narrower than its text in the first row, with both values,
            // so that a failure tells which one was cut and by how much. An empty list means that
            // all of them fit.
            QStringList out;
            for (int c = 1; c < model->columnCount(root); ++c) {
                const QString text = model->index(0, c, root).data().toString();
                if (view->columnWidth(c) < view->fontMetrics().horizontalAdvance(text))
                    out << QStringLiteral("%1: %2 in %3 px").arg(c).arg(text).arg(view->columnWidth(c));
            }
            return out;
        };
        // Measures at least once, then repeats while something is cut, for at most five seconds. A
        // layout that settles late passes, while one that never does leaves its last list in cut.
        waited.restart();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            cut = cutColumns();
        } while (!cut.isEmpty() && waited.elapsed() < 5000);
        return int(QDialog::Rejected);
    });
    ui::FileDialogRequest r = openMdbIn(dir.path());
    ui::fileDialog(r);
    ui::setModalHook({});
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'|').toStdString();
}

// The type column named a folder "Folder": Qt's Korean texts lack the word
// where its file model takes it from.
TEST(FileDialog, TheTypeColumnNamesAFolderInKorean) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("사진"));
    QFile f(QDir(dir.path()).filePath(QStringLiteral("회원.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QMap<QString, QString> types;
    // Captured by reference, so the second dialog can wait for another count. Left at 2, the
    // folder dialog would spin until the ten seconds were up.
    int listed = 2;  // the folder dialog lists the folder alone
    ui::setModalHook([&](QDialog& d) {
        auto* model = d.findChild<QFileSystemModel*>();
        if (!model) return int(QDialog::Rejected);
        const QModelIndex root = model->index(dir.path());
        QElapsedTimer waited;
        waited.start();
        while (model->rowCount(root) < listed && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Maps each name to its text in column 2, the type column.
        for (int i = 0; i < model->rowCount(root); ++i)
            types[model->fileName(model->index(i, 0, root))] = model->index(i, 2, root).data().toString();
        return int(QDialog::Rejected);
    });
    ui::FileDialogRequest r = openMdbIn(dir.path());
    ui::fileDialog(r);
    r.kind = ui::FileDialogRequest::Kind::Folder;
    // Copied before the clear, because the second dialog fills the same map.
    const QMap<QString, QString> inOpen = types;
    types.clear();
    listed = 1;
    ui::fileDialog(r);
    ui::setModalHook({});
    for (const auto& seen : {inOpen, types}) {
        EXPECT_EQ(seen.value(QStringLiteral("사진")), QStringLiteral("폴더"));
        // A name missing from the map gives an empty string, so this also holds for the folder
        // dialog; the last check below proves that the open dialog did list the file.
        EXPECT_FALSE(seen.value(QStringLiteral("회원.mdb")).contains(QStringLiteral("Folder")));
    }
    EXPECT_TRUE(inOpen.contains(QStringLiteral("회원.mdb")));
}

TEST(FileDialog, PatternsListNamesInAnyLetterCase) {
    QTemporaryDir dir;
    for (const char* name : {"6월.XLS", "b.xlsx", "GR15001", "a.txt"}) {
        QFile f(QDir(dir.path()).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    ui::setModalHook([&](QDialog& d) {
        auto* model = d.findChild<QFileSystemModel*>();
        if (!model) return int(QDialog::Rejected);
        // The model reads the folder in a thread of its own.
        bool loaded = false;
        // Paths are compared as QDir objects, so a difference such as a trailing separator does
        // not matter.
        QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& path) {
            if (QDir(path) == QDir(dir.path())) loaded = true;
        });
        const QModelIndex root = model->index(dir.path());
        QElapsedTimer waited;
        waited.start();
        // Rows alone are not enough: they could be counted while the list is still incomplete, so
        // the loop also waits for the signal.
        while ((!loaded || model->rowCount(root) == 0) && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (int i = 0; i < model->rowCount(root); ++i) {
            const QModelIndex ix = model->index(i, 0, root);
            // A file model can keep names its filter rejects as disabled rows, so only enabled
            // ones count as listed.
            if (model->flags(ix) & Qt::ItemIsEnabled) listed << model->fileName(ix);
        }
        return int(QDialog::Rejected);
    });
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::Kind::Open;
    r.initialDir = dir.path();
    // Each pattern differs in case from a file it must find: "*.xls*" has to match "6월.XLS", and
    // "gr15*" has to match "GR15001".
    r.filters = {{"(*.xls*)", {"*.xls*"}}, {"(GR15*)", {"gr15*"}}};
    ui::fileDialog(r);
    listed.sort();
    EXPECT_EQ(listed, QStringList({"6월.XLS", "b.xlsx"}));
    // The hook appends, so names from the first dialog would otherwise mix with those of the
    // second.
    listed.clear();
    r.filterIndex = 1;
    ui::fileDialog(r);
    EXPECT_EQ(listed, QStringList({"GR15001"}));
    ui::setModalHook({});
}

}  // namespace
