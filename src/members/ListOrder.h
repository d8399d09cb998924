#pragma once
// The member list's order clause (sSort) from the two list choices and the
// direction.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct ListOrderChoice {
    int first = 1;   // list choice 0..35: member column, 34 customer code, 35 record number
    int second = 10;
    bool ascending = true;
    bool loading = false;  // the main screen is still loading (its ready flag is off)
    std::array<bool, 34> numeric{};  // numeric-sort role of member columns 0..33
    QStringList columns;             // names of member columns 0..33
    bool textOrderedCustomerCode = false;
};

// "Order By ..." with member columns prefixed "회원명부."; nothing for a
// choice outside 0..35 (the clause then stays as it was).
std::optional<QString> buildListOrder(const ListOrderChoice& c);
