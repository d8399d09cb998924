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
    // One subset taken apart: its tables and each glyph's outline, advance
    // and side bearing. Reading is the slow half, and any thread may do it.
    struct Subset {
        QList<std::pair<QByteArray, QByteArray>> kept;  // tables that say nothing of single glyphs: tag, body
        QByteArray head, hhea, maxp;
        QList<QByteArray> glyphs;  // each glyph's outline, then its advance and side bearing
    };
    // None when the subset cannot be read or holds what the union cannot
    // take (a composite glyph, a table that numbers glyphs).
    static std::optional<Subset> read(QByteArrayView subset);

    // Takes in one subset; gives for each of its glyph numbers the number
    // that glyph has in the union. None, and nothing taken, when it is of
    // another design than the ones before (other tables, other units) or
    // would take the union past its number of glyphs.
    std::optional<QList<quint16>> add(const Subset& subset);
    // The TrueType program of every glyph taken in so far.
    QByteArray font() const;

private:
    Subset union_;                        // the first subset's tables, widened as subsets come; every glyph
    QHash<QByteArray, quint16> numbers_;  // the union's number of each glyph
};

// Flate data as a PDF's streams hold it.
QByteArray deflated(QByteArrayView data);
// The data of a Flate stream whose size is known; none when it is not that.
std::optional<QByteArray> inflated(QByteArrayView stream, qint64 size);

}  // namespace printing
