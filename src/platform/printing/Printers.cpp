/*
 * Lists printers and holds the chosen one, asking the test hook first when it is set, else Qt.
 */
#include "platform/printing/Printers.h"

#include <QPrinterInfo>

namespace printing {

namespace {
QString gCurrent;
}

QStringList installedPrinters() {
    QStringList names = testPrinters ? testPrinters->names : QPrinterInfo::availablePrinterNames();
    names.removeDuplicates();
    return names;
}

QString defaultPrinter() {
    return testPrinters ? testPrinters->defaultName : QPrinterInfo::defaultPrinterName();
}

QString currentPrinter() { return gCurrent.isEmpty() ? defaultPrinter() : gCurrent; }

// An empty name goes back to following the default.
void setCurrentPrinter(const QString& name) { gCurrent = name; }

}  // namespace printing
