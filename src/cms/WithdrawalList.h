#pragma once
// The withdrawal list: every automatic-transfer member who owes dues up to
// the withdrawal month, with the amount to withdraw. No window here; the
// automatic-transfer screen shows the rows.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace dao { class Database; }

namespace cms {

// The amount to withdraw: each earlier unpaid month (in order, a Null amount
// passed over) with its late fee at rate percent, then the withdrawal month's
// unpaid amount (a null QVariant when it is paid or has no row). flat: the
// accounts whose late fee is a fixed sum, rounded to tens. Summed in 64 bits;
// AppError 6 past them.
qint64 withdrawalAmount(const QList<QVariant>& earlier, const QVariant& month, double rate, bool flat);

// The late-fee rate: the number that begins the first line of 간격등two.opt
// in the program folder; 0 when the file is missing, empty or holds none.
// The file is never created here.
double lateFeeRate(const QString& programFolder);

// The signed-in account takes its late fee as fixed sums rounded to tens.
bool flatLateFee();

// The organisation's giro number (viriAdd.ViriNo), "" when it is not set.
QString giroNumber(dao::Database& db);

// The member's unpaid amount up to the withdrawal month as the request file's
// read-back shows it: 0 unless the month's own row exists, holds an amount
// above 0 and is unpaid; then the amount rule over the earlier months and the
// month.
qint64 pfMisu(dao::Database& db, qint64 codeman, int workYear, int month, double rate, bool flat);

struct WithdrawalRow {
    qint64 codeman = 0;
    // 참고9, 참고14, 참고1, 참고2, 참고3, 참고8, 참고11, 참고4 as stored (Null as "").
    QString appDate, payer, bank, account, regNo, tel, recvBranch, holder;
    qint64 amount = 0;
};

// The largest amount the request record's eleven digits hold.
inline constexpr qint64 kLargestWithdrawal = 99'999'999'999;

// The members of 그룹 "자동이체" in the order of the number 참고14 begins
// with, free ("2") and print-excluded ("1") members left out, each with an
// amount above 0. month: 0..11. A member whose amount passes
// kLargestWithdrawal is left out and named in tooLarge ("성명 (참고14)"). The
// whole list or an error: nothing partial.
QList<WithdrawalRow> withdrawalRows(dao::Database& db, int workYear, int month, double rate, bool flat,
                                    QStringList* tooLarge = nullptr);

}  // namespace cms
