#include "sms/frmSMSEnd.h"

frmSMSEnd::frmSMSEnd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSMSEnd"));
    setWindowTitle(QStringLiteral("전송결과보기"));
    setWindowState(Qt::WindowMaximized);
}
