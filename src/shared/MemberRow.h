#pragma once
// The tables that take copies of member rows (the print work table and its
// index, 중복테이블) also carry each copy's row id in 회원명부 under this name:
// member numbers may repeat, so a copy finds its own member by it alone.
#include <QString>

inline const QString kMemberRow = QStringLiteral("member_row");
