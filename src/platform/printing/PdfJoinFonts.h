#pragma once
// One font program for a face that the joined parts each embedded a subset
// of: every part's glyphs gathered once (a glyph drawn in many parts is kept
// once), so a joined file carries each face once however many parts it has.
// The subsets are TrueType programs as Qt's PDF engine writes them: simple
// glyphs numbered in the order they were first drawn.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

#include <optional>
#include <utility>

namespace printing {

class FontUnion {
public:
    // Takes in one subset; gives for each of its glyph numbers the number
    // that glyph has in the union. None, and nothing taken, when the subset
    // cannot be read, holds what the union cannot take (a composite glyph, a
    // table that numbers glyphs) or is of another design than the ones
    // before (other tables, other units).
    std::optional<QList<quint16>> add(QByteArrayView subset);
    // The TrueType program of every glyph taken in so far.
    QByteArray font() const;

private:
    QList<std::pair<QByteArray, QByteArray>> kept_;  // tables as the first subset had them: tag, body
    QByteArray head_, hhea_, maxp_;                   // the first subset's, widened as subsets come
    QList<QByteArray> glyphs_;            // each glyph's outline, then its advance and side bearing
    QHash<QByteArray, quint16> numbers_;  // the union's number of each of them
};

// Flate data as a PDF's streams hold it.
QByteArray deflated(QByteArrayView data);
// The data of a Flate stream whose size is known; none when it is not that.
std::optional<QByteArray> inflated(QByteArrayView stream, qint64 size);

}  // namespace printing
