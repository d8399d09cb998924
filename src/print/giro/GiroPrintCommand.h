#pragma once
// The giro print command's checks and its target filter, apart from the
// window: which message stops a print, and which selected members get a slip.
#include "platform/dao/Dao.h"
#include "print/giro/GiroOcrLine.h"
#include "print/giro/GiroSettings.h"

#include <QString>
#include <QVector>
#include <optional>

namespace GiroPrintCommand {

enum class Focus { None, txtOcr, txtPersent, cboMonth, xTxtOn5 };

struct Stop {
    QString message;
    Focus focus = Focus::None;
};

// Both buttons: the OCR kind needs a giro number.
std::optional<Stop> giroNumberPresent(const GiroSettings& s);
// The print button's checks, in order; layoutRows the rows of the editor.
std::optional<Stop> printChecks(const GiroSettings& s, int layoutRows);

// ViriNo of the one row of viriAdd, added when the table is empty.
void storeViriNo(dao::Database& memberDb, const QString& giroNo);

// A layout row "미수포함금액" or "미수금액".
bool hasArrearsItem(const QVector<GiroLayoutRow>& layout);
// The first such row's index; -1 without one.
int arrearsItemRow(const QVector<GiroLayoutRow>& layout);

struct Target {
    GiroKind kind = GiroKind::Micr;
    int workYear = 0;
    int month = 0;             // 0..11
    bool arrearsItem = false;
    bool noDuesCheck = false;  // the account skips the dues tests
};

// Whether the member of the list's current row gets a slip. Rows of amount 0
// count as absent, so that nothing need be deleted for the print.
bool getsSlip(dao::Recordset& member, dao::Database& memberDb, const Target& t);

// The selection narrowed to the members who get a slip, walked from the last
// entry; the list ends on the first entry's row. Errors on a member pass it
// over (it keeps its entry) and are logged (Viri, Command1_Click).
QVector<dao::Bookmark> targetFilter(dao::Recordset& list, const QVector<dao::Bookmark>& selection,
                                    dao::Database& memberDb, const Target& t);

// Before anything prints: the members (of the list's rows at members) whose
// slip amount passes the 2,147,483,647 won the slip's sums hold, or, on the
// OCR kind, whose OCR line cannot be made, named in one message. The fixed
// kind has no amount.
std::optional<Stop> slipAmountCheck(dao::Recordset& list, const QVector<dao::Bookmark>& members,
                                    dao::Database& memberDb, const GiroSettings& s, const GiroOcrLine::Context& ocr);

}  // namespace GiroPrintCommand
