#include "shared/OpenWorkbook.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"

#include <QDir>
#include <QUrl>

void openWorkbook(const QString& path, const QString& notOpenedText) {
    if (sys::openUrl(QUrl::fromLocalFile(path))) return;
    QString text = notOpenedText.isEmpty() ? QString() : notOpenedText + u'\n';
    text += QStringLiteral("엑셀파일을 만들었습니다: ") + QDir::toNativeSeparators(path);
    ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
}
