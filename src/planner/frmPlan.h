#pragma once
// The schedule planner, shown modeless from the frame's toolbar.
#include <QWidget>

class frmPlan : public QWidget {
    Q_OBJECT
public:
    // The planner of this run, made when first asked for; closing unloads it.
    static frmPlan& instance();
    static bool isLoaded();

private:
    frmPlan();
};
