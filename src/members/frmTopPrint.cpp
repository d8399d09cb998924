// What the print engine and its renderers see of the main screen: the print
// libraries sit below members, so they reach the grid through PrintTools.
#include "members/frmTop.h"

#include "print/engine/PrintHost.h"

class PrintTools : public QObject, public PrintHost {
public:
    explicit PrintTools(frmTop& top) : QObject(&top), top_(top) {}

    long selectedCount() const override { return top_.DBGrid1->SelBookmarks.size(); }

private:
    frmTop& top_;
};

void frmTop::buildPrintTools() { printTools = new PrintTools(*this); }

PrintHost& frmTop::printHost() { return *printTools; }
