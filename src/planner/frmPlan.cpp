#include "planner/frmPlan.h"

#include <QPointer>

namespace {
QPointer<frmPlan>& loaded() {
    static QPointer<frmPlan> plan;
    return plan;
}
}  // namespace

frmPlan::frmPlan() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("스케쥴 관리"));
}

frmPlan& frmPlan::instance() {
    if (!loaded()) loaded() = new frmPlan;
    return *loaded();
}

bool frmPlan::isLoaded() { return !loaded().isNull(); }
