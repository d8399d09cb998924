/*
 * Supplies the postcard kind's data to ContinuousWindow and publishes the window in globals, from
 * which other code can take its texts and its layout for as long as exec() runs in
 * registerPostcardWindow.
 */
#include "print/labels/frmPCard4.h"

#include "print/engine/DocKinds.h"
#include "print/engine/frmPrint.h"

#include <QLineEdit>

namespace {

const ContinuousDesign kCard4 = {
    "PCard4",
    "card4.opt",
    "card4julpos.opt",
    {"45", "300", "100", "3", "50", "220", "12"},
    {3, 7, 3, 1, 2, 3, 2},
    {"mm(위여백)", "mm(용지세로)", "mm(엽서간격)", "줄(엽서 세로 줄수)", "mm(엽서1 좌측여백)", "mm(엽서2 좌측여백)",
     "P (이름폰트크기)"},
    {QPoint(120, 240), QPoint(120, 540), QPoint(120, 840), QPoint(180, 1680), QPoint(780, 1140), QPoint(2940, 1620)},
    {6075, 6075, 6075, 6075, 3435, 2295},
    285,
    3,
    true,
    false,
};

}  // namespace

frmPCard4::frmPCard4(PrintHost* host, QWidget* parent) : ContinuousWindow(kCard4, host, parent) {
    gPrintWindows.frmPCard4 = this;
    gPostcardLayout = [this] { return layout(); };
    Form_Load();
}

// gPostcardLayout captures this, so it is emptied here; a call after the window is gone would read
// freed boxes. The window pointer is cleared only if no later window has taken its place.
frmPCard4::~frmPCard4() {
    if (gPrintWindows.frmPCard4 == this) gPrintWindows.frmPCard4 = nullptr;
    gPostcardLayout = nullptr;
}

QString frmPCard4::txtHeight() const { return txtHeight_->text(); }
QString frmPCard4::txtHeight3() const { return txtHeight3_->text(); }
QString frmPCard4::txtName() const { return txtName_->text(); }

void registerPostcardWindow() {
    registerPrint11();
    PrintKindWindows::add(dkPostcardCont, [](PrintHost* host, QWidget* parent) {
        frmPCard4 w(host, parent);
        w.exec();
    });
}
