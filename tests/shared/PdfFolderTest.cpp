#include "shared/PdfFolder.h"

#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The home folder of a user the test makes, put back when it ends.
struct OwnHome {
    QByteArray before = qgetenv("HOME");
    explicit OwnHome(const QString& path) { qputenv("HOME", path.toUtf8()); }
    ~OwnHome() { qputenv("HOME", before); }
};

// The first PDF of a user opens in the documents folder, and where the home
// has none, in the home itself: never in the folder the program started from.
TEST(PdfFolder, TheFirstSaveOpensInTheDocumentsFolderOrElseTheHome) {
    TempHome home;
    Gm::GetDir();
    const QString user = home.file(QStringLiteral("user"));
    QDir().mkpath(user);
    const OwnHome own(user);
    EXPECT_EQ(QDir(PdfFolder::last()), QDir(user));

    QDir().mkpath(user + QStringLiteral("/Documents"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_EQ(QDir(documents), QDir(user + QStringLiteral("/Documents")));
    EXPECT_EQ(QDir(PdfFolder::last()), QDir(documents));

    // A remembered folder wins while it is there.
    QDir().mkpath(QDir(sys::programFolder()).filePath(QStringLiteral("옵션")));
    const QString kept = home.file(QStringLiteral("pdf"));
    QDir().mkpath(kept);
    PdfFolder::remember(kept + QStringLiteral("/a.pdf"));
    EXPECT_EQ(QDir(PdfFolder::last()), QDir(kept));
    QDir(kept).removeRecursively();
    EXPECT_EQ(QDir(PdfFolder::last()), QDir(documents));
}

}  // namespace
