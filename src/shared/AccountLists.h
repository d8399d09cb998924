#pragma once
// The fixed accounts and organisation names that switch parts of the main
// screen on: one table of data, asked by what it switches.
#include <QString>

namespace AccountLists {

enum class Switch {
    BunJae,     // 번호재정렬 button
    JaBank,     // 은행계좌 입금처리 button
    Frame6,     // the frame of the automatic-transfer buttons
    Ma,         // 납입증명서인쇄 button
    CheongSol,  // 청솔유통자료 menu
    TextOrderedCustomerCode,  // the customer code sorts as text, not as a number
    DuesUntickAsks,     // unticking a paid month asks before it is written
    DuesAmountProduct,  // double-clicking an amount box fills it from boxes 12 and 17
    FindFollowsFocus,  // the quick-search field follows the entry box in focus
};

// Whether the switch is on for the signed-in account id (compared exactly)
// and the organisation name (searched for keywords).
bool on(Switch s, const QString& userId, const QString& organisation);

// The one further fixed account id of the renumbering button (and of the giro
// print's target filter): hoewon.ini "accounts/renumbering"; "" for none.
QString renumberingAccount();

}  // namespace AccountLists
