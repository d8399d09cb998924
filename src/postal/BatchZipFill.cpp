/*
 * Walks the members that have an address and fills the postal codes that are empty strings. For
 * each such address group, run joins and splits the two address columns into a query, sends it to
 * the address search, and lets codeOf reduce the reply to five digits or nothing before the row is
 * written. In count-only mode the same walk just tallies the groups that yield a query. Tallies
 * and a service failure travel in one Outcome, and the caller follows or stops the walk through
 * the Progress callbacks.
 */
#include "postal/BatchZipFill.h"

#include "postal/AddressBreakdown.h"
#include "postal/AddressSearch.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

namespace BatchZipFill {
namespace {

// run reads this Select by column position, so the table's column order matters: 3 and 4 hold one
// address and 5 its code, 6 and 7 the other and 8 its code. The condition has to match kCount,
// which decides whether the list is opened at all.
const QString kList = QStringLiteral("Select * from 회원명부 where 주소11 <> '' or 주소21 <> ''");
const QString kCount = QStringLiteral("Select count(*) as su from 회원명부 where 주소11 <> '' or 주소21 <> ''");

// The words of the batch fill: a blank alone starts the next word.
AddressBreakdown::Words wordsOf(const QString& text) { return AddressBreakdown::splitWords(text, false); }

QString addressText(const QString& first, const QString& second) {
    QString text = Gm::Trim(first + u' ' + second);
    // Each pass halves a run of blanks, rounding up: four become two, then one, but five become
    // three, then two.
    for (int pass = 0; pass < 2; ++pass) text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

}  // namespace

QString queryOf(const QString& first, const QString& second) {
    return AddressBreakdown::searchText(wordsOf(addressText(first, second)), false);
}

QString codeOf(const QString& reply) {
    QString text = Gm::Trim(reply);
    text.remove(u'\r');
    if (text.isEmpty()) return {};
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && Gm::Trim(lines.last()).isEmpty()) lines.removeLast();
    if (lines.isEmpty()) return {};
    const QString code = Gm::Trim(lines.first().section(u'\t', 0, 0));
    // Only a postal code goes into the member row, never an error page's first words.
    if (code.size() != 5) return {};
    for (const QChar c : code)
        if (c < u'0' || c > u'9') return {};
    return code;
}

Outcome run(dao::Database& db, const Progress& progress) {
    Outcome out;
    out.members = db.Scalar(kCount).toInt();
    if (out.members <= 0) return out;
    dao::Recordset rs = db.OpenRecordset(kList, dao::RecordsetType::Dynaset);
    const int total = rs.RecordCount();
    progress.started(0, total);
    // The break on a failed request leaves just the group loop, so serviceDown is tested here to
    // end the walk as well.
    for (int position = 0; position < total && !out.serviceDown; ++position) {
        if (position % 100 == 0) progress.yield();
        if (progress.stopAsked()) return out;
        rs.setAbsolutePosition(position);
        progress.started(position + 1, total);
        for (const int group : {3, 6}) {
            const QVariant code = rs.Value(group + 2);
            const QString text = addressText(rs.Value(group).toString(), rs.Value(group + 1).toString());
            progress.group(text, {});
            // An empty string alone marks a gap to fill; a null code is passed over like one
            // already present.
            if (text.isEmpty() || code.isNull() || !code.toString().isEmpty()) continue;
            const AddressBreakdown::Words words = wordsOf(text);
            progress.group(text, QStringList(words.begin(), words.end()));
            const QString query = AddressBreakdown::searchText(words, false);
            const bool countOnly = progress.countOnly();
            if (!query.isEmpty()) {
                if (countOnly) {
                    // Counting sends no request and writes nothing. Here the two groups are
                    // tallied apart, while a real fill adds both to converted.
                    ++(group == 3 ? out.converted : out.homeCount);
                } else {
                    const Gm::AddressAnswer answer = Gm::AddressSearchAnswered(Gm::Trim(query));
                    if (!answer.answered) {
                        out.serviceDown = true;
                        break;
                    }
                    const QString found = codeOf(answer.text);
                    if (!found.isEmpty()) {
                        // One update per code: the job waits on the network and
                        // must not hold a write lock on a shared file meanwhile.
                        try {
                            rs.Edit();
                            rs.setValue(group + 2, found);
                            rs.Update();
                            ++out.converted;
                        } catch (const std::exception& e) {
                            // Edit itself may be what failed, so an edit is cancelled just where
                            // one is open. A second error is swallowed here so that the first
                            // still reaches the log and the walk goes on with the next group.
                            try {
                                if (rs.editMode() != dao::EditMode::None) rs.CancelUpdate();
                            } catch (...) {
                            }
                            ErrLog(QStringLiteral("frmChangeZip"), QStringLiteral("FillRoadZipAll"), e);
                            ++out.failed;
                        }
                    }
                }
            }
            progress.worked(countOnly ? QStringLiteral("성공%1  %2  %3/%4").arg(out.converted).arg(out.homeCount).arg(position + 1).arg(total)
                                      : QStringLiteral("성공%1  %2/%3").arg(out.converted).arg(position + 1).arg(total));
            if (progress.stopAsked()) return out;
        }
    }
    return out;
}

}  // namespace BatchZipFill
