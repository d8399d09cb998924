#pragma once
// The installed printers and the page setup a print run asks of one.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace printing {

enum class Orientation { Portrait = 1, Landscape = 2 };

// What a print run sets on the printer before it starts.
struct PageSetup {
    bool a4 = false;          // the A4 paper
    Orientation orientation = Orientation::Portrait;
    int customWidth = 0;      // twips; 0 = no custom size
    int customHeight = 0;
};

// The installed printers' names, each once, in the platform's order.
QStringList installedPrinters();
QString defaultPrinter();
// The printer the run prints on: the default until one is chosen.
QString currentPrinter();
void setCurrentPrinter(const QString& name);

// Tests supply the printer list (and the default) in place of the platform's.
struct PrinterListHook {
    QStringList names;
    QString defaultName;
};
inline std::optional<PrinterListHook> testPrinters;

}  // namespace printing
