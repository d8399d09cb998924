#pragma once
// The postal-code register editor, shown modeless from the main screen's
// File menu. For now only the window itself: the register's list and
// searches come with the postal-code editor.
#include <QWidget>

class frmZipEdit : public QWidget {
    Q_OBJECT
public:
    // The editor of this run, made when first asked for; closing unloads it.
    static frmZipEdit& instance();
    static bool isLoaded();

private:
    frmZipEdit();
};
