#include "shared/PrintFailure.h"

#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"

#include <QDir>

AppError printFailure(const printing::PrinterSurface& surface) {
    const QString pdf = surface.pdfFile();
    if (pdf.isEmpty()) return AppError(482, QStringLiteral("Printer error"));
    return AppError(482, sys::causeText(surface.pdfFault()) + QStringLiteral("PDF 파일을 저장하지 못했습니다.\r\n") +
                             QDir::toNativeSeparators(pdf));
}

bool toldNoPdfPages(const printing::PrinterSurface& surface) {
    if (surface.started() || surface.failed() || surface.pdfFile().isEmpty()) return false;
    ui::message(QStringLiteral("인쇄할 페이지가 없어 PDF 파일을 만들지 않았습니다"), ui::Buttons::Ok,
                ui::Icon::Information, gAppTitle);
    return true;
}
