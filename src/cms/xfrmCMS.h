#pragma once
// "금융결제원 CMS 자동이체 내역": the window of the CMS application, answer
// and withdrawal-request files, opened from the dues tab's button "자동이체".
#include <QWidget>

class xfrmCMS : public QWidget {
public:
    xfrmCMS();
    // Shows the window modeless; nothing is handed over.
    static xfrmCMS* Show();
    // The loaded window, nullptr when none is.
    static xfrmCMS* loaded();
};
