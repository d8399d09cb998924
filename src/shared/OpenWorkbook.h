#pragma once
// Every written workbook is opened through here with the desktop's handler.
#include <QString>

// When nothing opens it, a box says so: the report's own text when it has one
// ("엑셀을 설치하신 후 보실 수 있습니다."), then where the workbook was written.
void openWorkbook(const QString& path, const QString& notOpenedText = {});
