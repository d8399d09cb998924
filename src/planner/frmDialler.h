#pragma once
// The telephone dialler, shown modal from the main screen's dial picture.
// For now only the window itself: the dialling comes with the modem support.
#include <QDialog>

class frmDialler : public QDialog {
    Q_OBJECT
public:
    explicit frmDialler(QWidget* parent = nullptr);
};
