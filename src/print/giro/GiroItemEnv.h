#pragma once
// What an item of the slip's layout receives for one row: the row itself,
// with its position already worked out, and the slip it belongs to.
#include "platform/dao/Dao.h"
#include "print/giro/GiroMember.h"

#include <QString>
#include <QDate>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <functional>

class DrawPrimitives;

struct GiroItemRow {
    QString content;  // 내용, compared untrimmed
    QVariant size;    // 크기 as stored: Null, a number or any text
    float x = 0;      // mm
    float y = 0;
};

// The paid dues of every member as the slips show them: one query a
// preview, since the dues cannot change under it.
struct GiroPageTotals {
    std::optional<std::optional<double>> previousMonth, yearToDate;
};

struct GiroSlipEnv {
    GiroSlipEnv(DrawPrimitives& d, dao::Database& db) : draw(d), memberDb(db) {}
    DrawPrimitives& draw;
    dao::Database& memberDb;
    qint64 codeman = 0;
    int workYear = 0;
    int month = 0;           // print month, 0 = January
    double rate = 0;         // late fee in percent
    bool comma = false;      // amounts with thousands separators
    double amountGap = 0;    // mm between amount boxes
    bool variant = false;    // the accounts with fixed fees and tens
    bool skipZero = true;    // dues rows of amount 0 count as absent
    qint32 running = 0;      // the slip's running amount

    GiroMember member;       // the slip's member
    int itemCount = 0;       // entries of the layout editor's item list
    QString monthText;       // the print month as the month box shows it ("3 월분")
    double codeGap = 0;      // mm between the customer code's characters
    // The column is marked numeric (mnuSuField); columns 0..33.
    std::function<bool(int column)> numberField;
    // The user's caption of a member column (Label1).
    std::function<QString(int column)> caption;
    // The delivery code of a postal code at (x, y), bold off behind it.
    std::function<void(float x, float y, const QString& zip)> deliveryCode;

    QString giroNumber;         // the giro account number (txtOcr(0))
    int styleIndex = 0;         // the giro style chosen in the print window
    QStringList notices;        // the twelve notice lines (xTxtJun)
    QStringList online;         // the seven online-payment texts (xTxtOn)
    QStringList placeholders;   // the thirteen placeholder boxes (xTxtHang)
    QDate workingDate;          // the frame's working date
    QString fontName;           // the preview's drawing font, which rows go back to
    GiroPageTotals* totals = nullptr;  // kept for the preview when set
};

// One test of the item chain: draws the row and returns true when the row
// is its item, else leaves everything as it was.
using GiroItemHandler = bool (*)(const GiroItemRow& row, GiroSlipEnv& env);
