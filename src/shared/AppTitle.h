#pragma once
#include <QString>

// The program title: every message box without a title of its own shows it.
inline const QString gAppTitle = QStringLiteral("회원관리");
