#include "shared/PrintFailure.h"

#include <QDir>

AppError printFailure(const printing::PrinterSurface& surface) {
    const QString pdf = surface.pdfFile();
    if (pdf.isEmpty()) return AppError(482, QStringLiteral("Printer error"));
    return AppError(482, sys::causeText(surface.pdfFault()) + QStringLiteral("PDF 파일을 저장하지 못했습니다.\r\n") +
                             QDir::toNativeSeparators(pdf));
}
