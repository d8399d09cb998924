#include "shared/PdfFolder.h"

#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/OptionFolder.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace PdfFolder {

namespace {

QString file() { return optionFile(QStringLiteral("PdfFolder.opt")); }

}  // namespace

QString last() {
    QString folder;
    // A missing or unreadable file, or a folder since removed, opens in the
    // documents folder, and where the home has none, in the home folder.
    passOver([&] {
        if (SettingsFile::exists(file())) folder = SettingsFile::readLines(file()).value(0).trimmed();
    });
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return folder;
}

void remember(const QString& pdfPath) {
    passOver([&] { SettingsFile::writeLines(file(), {QFileInfo(pdfPath).absolutePath()}); });
}

void tellSaved(const QString& pdfPath) {
    ui::message(QStringLiteral("PDF 파일을 저장했습니다.\r\n") + QDir::toNativeSeparators(pdfPath), ui::Buttons::Ok,
                ui::Icon::Information, gAppTitle);
}

}  // namespace PdfFolder
