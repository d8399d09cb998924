#include "print/giro/GiroPrintCommand.h"

#include "dues/GiroDues.h"
#include "platform/text/Val.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <algorithm>

namespace GiroPrintCommand {

std::optional<Stop> giroNumberPresent(const GiroSettings& s) {
    if (s.kind == GiroKind::Ocr && Gm::Trim(s.txtOcr0).isEmpty())
        return Stop{QStringLiteral("지로용지의 지로번호를 입력 해주세요"), Focus::txtOcr};
    return std::nullopt;
}

std::optional<Stop> printChecks(const GiroSettings& s, int layoutRows) {
    if (layoutRows < 1) return Stop{QStringLiteral("인쇄할 항목을 1개이상 선택하셔야 합니다"), Focus::None};
    // More than 7 characters leave the OCR line without room: refused here
    // rather than printing slips without their line.
    if (s.kind == GiroKind::Ocr && s.txtOcr0.size() != 7)
        return Stop{QStringLiteral("지로번호를 정확하게 입력해 주세요"), Focus::txtOcr};
    const double rate = text::Val(s.txtPersent);
    if (rate < 0 || rate > 100) return Stop{QStringLiteral("연체료율이 잘못 되었습니다"), Focus::txtPersent};
    if (s.cboMonth < 0) return Stop{QStringLiteral("출력월을 선택해 주세요"), Focus::cboMonth};
    return std::nullopt;
}

void storeViriNo(dao::Database& memberDb, const QString& giroNo) {
    dao::Recordset rs = memberDb.OpenRecordset(QStringLiteral("viriAdd"), dao::RecordsetType::Dynaset);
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
    return at == layout.end() ? -1 : int(at - layout.begin());
}

bool hasArrearsItem(const QVector<GiroLayoutRow>& layout) { return arrearsItemRow(layout) >= 0; }

bool getsSlip(dao::Recordset& member, dao::Database& memberDb, const Target& t) {
    if (member.Value(QStringLiteral("납입유무")).toString() == QLatin1String("2") ||
        member.Value(QStringLiteral("입력일시")).toString() == QLatin1String("1"))
        return false;
    if (t.kind == GiroKind::Fixed || t.noDuesCheck) return true;
    const qint64 codeman = member.Value(QStringLiteral("codeman")).toLongLong();
    const bool skipZero = true;
    if (t.arrearsItem) {
        const auto sum = GiroDues::unpaidSum(memberDb, codeman, GiroDues::key(t.workYear, t.month), skipZero);
        return sum && *sum > 0;
    }
    const auto row = GiroDues::row(memberDb, codeman, t.workYear, t.month, skipZero);
    return row && !row->amount.isNull() && row->amount.toDouble() > 0 && row->paid != 1;
}

QVector<dao::Bookmark> targetFilter(dao::Recordset& list, const QVector<dao::Bookmark>& selection,
                                    dao::Database& memberDb, const Target& t) {
    QVector<dao::Bookmark> kept;
    for (qsizetype i = selection.size() - 1; i >= 0; --i) {
        bool keep = true;
        try {
            list.setBookmark(selection[i]);
            keep = getsSlip(list, memberDb, t);
        } catch (const std::exception& e) {
            ErrLog(QStringLiteral("Viri"), QStringLiteral("Command1_Click"), e);
        }
        if (keep) kept.prepend(selection[i]);
    }
    return kept;
}

}  // namespace GiroPrintCommand
