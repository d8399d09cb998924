#pragma once
// "전송결과보기": the send results of a month. Shown from the SMS window's
// results button; its lists come with the results unit.
#include <QDialog>

class frmSMSEnd : public QDialog {
public:
    explicit frmSMSEnd(QWidget* parent = nullptr);
};
