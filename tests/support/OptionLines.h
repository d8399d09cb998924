#pragma once
// The lines of an option file of a test's program folder, as the program
// wrote them (code page 949, CR LF).
#include "TestSupport.h"
#include "platform/text/Cp949.h"

#include <QStringList>

inline QStringList optionLines(const TempHome& home, const QString& name) {
    QStringList l = Cp949::decode(home.read(QStringLiteral("옵션/") + name)).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}
