#pragma once
// A PDF's text layer as it was drawn. Qt's PDF engine maps each glyph of a
// face back to the lowest code point the face draws with it, so where one
// glyph serves two characters ("·" and "・", a Kangxi radical and its hanja)
// a reader gets the other one. The characters drawn are noted face by face
// while a run of pages is drawn, and each face's glyph-to-text map is mended
// to read them.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QRawFont>
#include <QStringView>

#include <memory>
#include <vector>

namespace printing {

// The glyphs of one face (its file, at any size): the PostScript name a PDF
// names it by and, by glyph, the character a PDF reads it as.
struct FaceText {
    QByteArray postScriptName;
    std::vector<char16_t> readAs;  // 0 where no character of the plane draws it
    // Made once a face for the whole program; any thread may ask.
    static std::shared_ptr<const FaceText> of(const QRawFont& raw);
};

// What each face's map must say in place of what Qt writes: by PostScript
// name, the character read for the one drawn.
using TextMends = QHash<QByteArray, QHash<char16_t, char16_t>>;

class DrawnTexts {
public:
    // The character was drawn with that glyph of the face.
    void add(const FaceText& face, quint32 glyph, char16_t drawn) {
        if (glyph < face.readAs.size() && face.readAs[glyph] != drawn && face.readAs[glyph] != 0)
            note(face, face.readAs[glyph], drawn);
    }
    // The characters of text that a glyph run of raw drew (a run of Qt's
    // own layout, in a fallback face as like as not).
    void addRun(const QRawFont& raw, const QList<quint32>& glyphs, QStringView text);
    const TextMends& mends() const { return mends_; }

private:
    void note(const FaceText& face, char16_t readAs, char16_t drawn);
    TextMends mends_;
};

// A ToUnicode map as Qt writes it, each glyph read as mends says in place
// of the character it gave; the map as it was when it cannot be read.
QByteArray mendedToUnicode(QByteArrayView cmap, const QHash<char16_t, char16_t>& mends);

}  // namespace printing
