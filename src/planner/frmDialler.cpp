#include "planner/frmDialler.h"

#include "shared/Twips.h"

frmDialler::frmDialler(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("전화 걸기"));
    resize(twipsSize(4065, 2295));
}
