#pragma once
// The documents name Windows fonts (굴림체, 바탕, OCR-B-1); here they draw
// with the faces installed in their place. One table for every target and
// every measurement, so that the preview, the printer and a PDF agree.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QStringList>

namespace printing {

struct FontFace {
    QString family;     // the installed family drawn in place of the name
    QString style;      // a face pinned by its style name, "" for the family's plain face
    double scale = 1;   // drawn size = asked size × scale
    bool known = false;  // the name is in the table
};

// The face a document's font name draws with; a name not in the table draws
// as 바탕체.
FontFace substitute(const QString& name);

// The name's face is on this computer.
bool installed(const QString& name);
// Tests take fonts away: names listed here count as not installed.
inline QStringList testMissingFonts;

// The font to draw the name at a size in points (fractions kept).
QFont makeFont(const QString& name, double points, bool bold);

// Characters that draw one glyph each with no shaping: Latin, Hangul
// syllables and compatibility jamo, CJK symbols and ideographs, box drawing,
// full-width forms. Anything else (combining marks, old jamo, other scripts)
// is laid out whole.
bool plainCharacter(char16_t c);

// Text width and line height in twips, in the named font at a size.
double textWidthTwips(const QString& name, double points, bool bold, const QString& text);
double textHeightTwips(const QString& name, double points, bool bold);
// The text laid out as textWidthTwips measures it: its glyph runs (a face
// standing in for characters the font lacks has runs of its own), placed in
// twips from the start of its baseline. A device's own layout rounds the
// font to whole pixels of that device; drawn from these, a text ends where
// it was measured to end.
QList<QGlyphRun> textGlyphRunsTwips(const QString& name, double points, bool bold, const QString& text);

}  // namespace printing
