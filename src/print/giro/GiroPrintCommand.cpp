/*
 * Decides whether giro slips may be printed and for whom. The settings checks return the first
 * problem as a Stop with its message and the box to focus, or nothing when printing may go on.
 * targetFilter reduces the selection to the members getsSlip accepts, and slipAmountCheck then
 * looks for members whose amount or code does not fit the slip. Both walk the list backwards and
 * move its current record. storeViriNo keeps the giro number in the member database.
 */
#include "print/giro/GiroPrintCommand.h"

#include "dues/GiroDues.h"
#include "print/giro/GiroDuesMemo.h"
#include "print/giro/GiroSlipAmount.h"
#include "platform/AppError.h"
#include "platform/text/Val.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <algorithm>
#include <limits>

namespace GiroPrintCommand {

// Asks only that something was entered; the exact length is left to printChecks.
std::optional<Stop> giroNumberPresent(const GiroSettings& s) {
    if (s.kind == GiroKind::Ocr && Gm::Trim(s.txtOcr0).isEmpty())
        return Stop{QStringLiteral("지로용지의 지로번호를 입력 해주세요"), Focus::txtOcr};
    return std::nullopt;
}

// Stops at the first failure, so the user gets one message at a time. The giro number matters for
// the OCR kind alone.
std::optional<Stop> printChecks(const GiroSettings& s, int layoutRows) {
    if (layoutRows < 1) return Stop{QStringLiteral("인쇄할 항목을 1개이상 선택하셔야 합니다"), Focus::None};
    // More than 7 characters leave the OCR line without room: refused here
    // rather than printing slips without their line.
    if (s.kind == GiroKind::Ocr && s.txtOcr0.size() != 7)
        return Stop{QStringLiteral("지로번호를 정확하게 입력해 주세요"), Focus::txtOcr};
    const double rate = text::Val(s.txtPersent);
    // Both ends are allowed: 0 means no late fee, 100 doubles the amount.
    if (rate < 0 || rate > 100) return Stop{QStringLiteral("연체료율이 잘못 되었습니다"), Focus::txtPersent};
    if (s.cboMonth < 0) return Stop{QStringLiteral("출력월을 선택해 주세요"), Focus::cboMonth};
    return std::nullopt;
}

void storeViriNo(dao::Database& memberDb, const QString& giroNo) {
    dao::Recordset rs = memberDb.OpenRecordset(QStringLiteral("viriAdd"), dao::RecordsetType::Dynaset);
    // An empty table has no record to move to or edit, so the first store adds one; later stores
    // overwrite that first record.
    if (rs.RecordCount() == 0) {
        rs.AddNew();
    } else {
        rs.MoveFirst();
        rs.Edit();
    }
    rs.setValue(0, giroNo);
    rs.Update();
}

int arrearsItemRow(const QVector<GiroLayoutRow>& layout) {
    const auto at = std::find_if(layout.begin(), layout.end(), [](const GiroLayoutRow& r) {
        return r.content == QStringLiteral("미수포함금액") || r.content == QStringLiteral("미수금액");
    });
    // The row is the first match in layout order, counted from 0; -1 says there is none, which
    // hasArrearsItem relies on.
    return at == layout.end() ? -1 : int(at - layout.begin());
}

bool hasArrearsItem(const QVector<GiroLayoutRow>& layout) { return arrearsItemRow(layout) >= 0; }

bool getsSlip(dao::Recordset& member, dao::Database& memberDb, const Target& t) {
    // These two marks exclude a member before anything else, even for the fixed kind and when the
    // dues check is off.
    if (member.Value(QStringLiteral("납입유무")).toString() == QLatin1String("2") ||
        member.Value(QStringLiteral("입력일시")).toString() == QLatin1String("1"))
        return false;
    if (t.kind == GiroKind::Fixed || t.noDuesCheck) return true;
    const qint64 codeman = member.Value(QStringLiteral("codeman")).toLongLong();
    const bool skipZero = true;
    // With an arrears item in the layout the unpaid sum decides, so a member whose print month is
    // paid can still get a slip for older months.
    if (t.arrearsItem) {
        const auto sum = GiroDues::unpaidSum(memberDb, codeman, GiroDues::key(t.workYear, t.month), skipZero);
        return sum && *sum > 0;
    }
    const auto row = GiroDues::row(memberDb, codeman, t.workYear, t.month, skipZero);
    // Without one, only the print month counts: it needs a row with an amount above 0 that is not
    // marked paid.
    return row && !row->amount.isNull() && row->amount.toDouble() > 0 && row->paid != 1;
}

QVector<dao::Bookmark> targetFilter(dao::Recordset& list, const QVector<dao::Bookmark>& selection,
                                    dao::Database& memberDb, const Target& t) {
    QVector<dao::Bookmark> kept;
    // Going from last to first leaves the list on the first selected member, and prepend restores
    // the selection's order.
    for (qsizetype i = selection.size() - 1; i >= 0; --i) {
        bool keep = true;
        try {
            list.setBookmark(selection[i]);
            keep = getsSlip(list, memberDb, t);
        } catch (const std::exception& e) {
            // keep is still true here, so a member whose check fails with an error is logged and
            // stays in the selection.
            ErrLog(QStringLiteral("Viri"), QStringLiteral("Command1_Click"), e);
        }
        if (keep) kept.prepend(selection[i]);
    }
    return kept;
}

namespace {

// 2147483647, which a double holds exactly, so the comparisons below are not off by rounding.
constexpr double kLargestSlip = std::numeric_limits<qint32>::max();

// Why the member's slip cannot print as it should; "" when it can.
QString slipProblem(dao::Recordset& member, dao::Database& db, const GiroSettings& s, const GiroOcrLine::Context& ocr,
                    const QStringList& contents) {
    const QString tooLarge = QStringLiteral("금액이 2,147,483,647원을 넘습니다");
    const qint64 codeman = member.Value(QStringLiteral("codeman")).toLongLong();
    const bool skipZero = true;
    // The figures the amount rows stand for, whole: the slip's own sums stop
    // at 32 bits and would print what was left of them. The unpaid months up
    // to the print month with their fee bound every arrears figure.
    static const QStringList ownRows = {QStringLiteral("금액"), QStringLiteral("_금액")};
    static const QStringList owedRows = {QStringLiteral("미수포함금액"), QStringLiteral("_미수포함금액"),
                                         QStringLiteral("미수포함금액년"), QStringLiteral("_미수포함금액년"),
                                         QStringLiteral("미수금액"), QStringLiteral("_미수금액")};
    const auto any = [&](const QStringList& names) {
        return std::any_of(contents.begin(), contents.end(), [&](const QString& c) { return names.contains(c); });
    };
    const int year = ocr.workYear.toInt();
    // Stays 0 when the layout has no amount row, and the size checks then pass.
    double largest = 0;
    if (any(ownRows)) {
        const auto month = GiroDuesMemo::row(db, codeman, year, s.cboMonth, skipZero);
        if (month && !month->amount.isNull()) largest = month->amount.toDouble();
    }
    if (any(owedRows)) {
        const double owed = GiroDues::unpaidSum(db, codeman, GiroDues::key(year, s.cboMonth), skipZero).value_or(0);
        // An owed sum of 1000000 at 3 percent is weighed as 1030000.
        largest = std::max(largest, owed + owed * text::Val(s.txtPersent) / 100);
    }
    if (largest > kLargestSlip) return tooLarge;
    // Near the limit the slip's own sums decide (the fixed fees of some
    // accounts come on top); far below it they cannot fail, and the amount
    // has fewer digits than the OCR line holds.
    if (largest > kLargestSlip / 2) {
        // Set up with the same year, month and rate as the estimate above, so both speak of the
        // same slip.
        GiroSlipAmount::Context a;
        a.workYear = year;
        a.month = s.cboMonth;
        a.rate = text::Val(s.txtPersent);
        a.variant = GiroSlipAmount::isVariantAccount(ocr.userId);
        try {
            const QString slipAmount = GiroSlipAmount::compute(contents, db, codeman, a).slipAmount;
            // Ten digits is the width of the amount field in the OCR line.
            if (s.kind == GiroKind::Ocr && GiroOcrLine::amountText(slipAmount).size() > 10) return tooLarge;
        } catch (const AppError& e) {
            // Error 6 is the overflow number; any other error says nothing about size and goes on
            // to the caller.
            if (e.number != 6) throw;  // only the overflow means too large
            return tooLarge;           // past the whole-number range
        }
    }
    if (s.kind != GiroKind::Ocr) return {};
    const QString code = member.Value(QStringLiteral("참고14")).toString();
    // The same limit of 20 at which assemble throws, so the member is named here instead of
    // failing when the line is built.
    if (GiroOcrLine::reference(code, ocr).size() > 20) return QStringLiteral("고객코드가 OCR 줄에 들어가지 않습니다");
    return {};
}

}  // namespace

std::optional<Stop> slipAmountCheck(dao::Recordset& list, const QVector<dao::Bookmark>& members,
                                    dao::Database& memberDb, const GiroSettings& s, const GiroOcrLine::Context& ocr) {
    // Slips of the fixed kind are not examined at all.
    if (s.kind == GiroKind::Fixed) return std::nullopt;
    QStringList contents;
    for (const GiroLayoutRow& r : s.layout) contents << r.content;
    QStringList named;
    // From the last, as the target filter walks: the list ends on the first.
    for (auto b = members.crbegin(); b != members.crend(); ++b) {
        list.setBookmark(*b);
        const QString why = slipProblem(list, memberDb, s, ocr, contents);
        if (!why.isEmpty())
            named.prepend(QStringLiteral("%1 (%2): %3").arg(list.Value(QStringLiteral("성명")).toString(),
                                                            list.Value(QStringLiteral("참고14")).toString(), why));
    }
    if (named.isEmpty()) return std::nullopt;
    // The whole run is stopped even for one member; the message names ten at most and counts the
    // rest.
    return Stop{GiroOcrLine::namedMembers(QStringLiteral("다음 회원의 지로용지는 인쇄할 수 없습니다."), named), Focus::None};
}

}  // namespace GiroPrintCommand
