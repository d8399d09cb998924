#pragma once
// What a carry-over row stores for one layout row: member columns, "금액",
// the balances, arrears, counters and codes, and an item's own text for the
// rest. The sums are carried exactly and rounded only when formatted.
#include "dues/GiroDues.h"
#include "print/giro/GiroItemEnv.h"
#include "print/giro/GiroMember.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace GiroCarryValues {

// The giro window and the account as the carry-over print reads them.
struct Settings {
    int workYear = 0;
    int month = 0;               // the chosen month, 0 = January
    double rate = 0;             // late fee, percent
    double surchargeRate = 0;    // after the due date, percent
    bool comma = false;
    bool fixedKind = false;      // 정액
    double startNumber = 1;      // xTxtCha
    int itemCount = 0;           // entries of the layout editor's item list
    QString organisation;
    QString userId;
    QString dueText;             // xTxtOn(5)
    QString giroNumber;          // txtOcr(0)
    QString paymentItem;         // xTxtOn(4)
    QString writtenDate;         // xTxtOn(6)
    QStringList placeholders;    // xTxtHang(0..12)
    QDate workingDate;
    // The paid totals of each slip month, kept for one build.
    std::map<int, GiroPageTotals>* totals = nullptr;
    bool skipZero() const { return !fixedKind; }
    bool flatFee() const { return userId.left(6) == QLatin1String("sarnel"); }
};

// What lives as long as the member.
struct MemberState {
    qint32 unpaidTotal = 0;
    double runningSum = 0;
    qint64 totalFigure = 0;
    int monthCounter = 0;
    // The member's unpaid months, read at the first slip that asks.
    mutable std::optional<QVector<GiroDues::KeyedRow>> unpaidMonths;
    mutable std::optional<QVector<GiroDues::KeyedRow>> arrears;
};

// What lives as long as the row.
struct RowState {
    double slipAmount = 0;
    double surcharge = 0;
    std::optional<double> largest;  // none until an amount above 0
};

struct Slip {
    const GiroMember& member;
    int year = 0;
    int month = 0;                   // 0 = January
    std::optional<GiroDues::Row> dues;
    // The unpaid months before and up to the slip's month, read once for all its items.
    mutable std::optional<QVector<GiroDues::Row>> unpaidBefore;
    mutable std::optional<QVector<GiroDues::Row>> unpaidUpTo;
    mutable std::optional<QVector<GiroDues::Row>> arrears;
    // The member's state whose reads the slip may share; none reads for the slip alone.
    const MemberState* owner = nullptr;
};

// "##,###,##0" or "#######0", right-aligned to width.
QString amountA(double amount, bool comma, int width);

// The first pass: the largest amount, the surcharge and the slip amount.
RowState firstPass(const QStringList& contents, dao::Database& db, const Slip& slip, const Settings& s);

// The value of one layout row's item.
QString itemValue(const QString& item, dao::Database& db, const Slip& slip, MemberState& member, RowState& row,
                  const Settings& s);

// The OCR key: 참고14, the slip year and the two-digit month, or year and
// month first for the organisation that reads them so.
QString ocrKey(const GiroMember& m, int year, int month, const QString& organisation);
// The largest amount in whole won, "" when there is none.
QString largestText(const RowState& row);

}  // namespace GiroCarryValues
