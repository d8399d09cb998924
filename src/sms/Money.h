#pragma once
// Won amounts as the SMS window shows them: "##,###,##0" (and "#,##0").
#include <QLocale>
#include <QString>

inline QString wonText(qint64 won) { return QLocale(QLocale::English).toString(won); }
