#pragma once
// The choices of the current print that the print-kind dialog keeps while it
// stays loaded under the settings windows and the preview: the dialog binds
// its controls to one object of this, and every reader reads it live.
#include <QHash>
#include <QString>

struct PrintKindOptions {
    short optJong = 0;         // the chosen kind, 0..19
    short OptPaper = 0;        // 0 "A4", 1 "80~136 Column"
    short OptOrient = 0;       // 0 "세로", 1 "가로"
    bool xChkTwo = false;      // "2단"
    bool xChkBarCode = false;  // "우편번호 바크드"
    bool xChkJBCode = false;   // "집배코드"
    QString xChkJBCodeTag;     // "OK" when the delivery-code fill ran on the last OK
    short xCboViriStyle = 0;   // giro style 0..2
    bool xChkRemove = false;   // "주소가 없는 자료는 제외"
    // Delivery-code answers of the last fill: "Z" + postal code → answer.
    QHash<QString, QString> JBApi;
};
