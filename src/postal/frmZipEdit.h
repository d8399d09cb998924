#pragma once
// The postal-code register editor, shown modeless from the main screen's
// File menu. For now only the window itself: the register's list and
// searches come with the postal-code editor.
#include <QWidget>
#include <functional>

class frmZipEdit : public QWidget {
    Q_OBJECT
public:
    // The editor of this run, made when first asked for; closing unloads it.
    static frmZipEdit& instance();
    static bool isLoaded();

    // The main screen's quick find and period dialogs, which the editor's
    // caption searches show (they live in a library above this one).
    struct FindDialogs {
        std::function<void()> quickFind;
        std::function<void()> period;
    };
    static void setFindDialogs(FindDialogs dialogs);
    static const FindDialogs& findDialogs();

private:
    frmZipEdit();
};
