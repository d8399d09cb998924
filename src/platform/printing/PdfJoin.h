#pragma once
// Whether a PDF file is whole, and PDF files written by Qt's PDF engine
// joined into one, page after page, as they come: each part's objects are
// copied under new numbers, its pages hung under one page tree. What every
// part carries again is kept once: each face's glyphs go into one font
// program for the whole file (each part's fonts point into it), and a
// picture drawn in several parts is the first part's. The parts are read as
// that engine writes them (one cross-reference section, generation 0, no
// object streams); a part of another shape is refused.
#include "platform/printing/PdfJoinFonts.h"
#include "platform/printing/PdfText.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace printing {

// True when the PDF at path is whole: it ends as a PDF ends, its cross-
// reference table stands where its trailer says, and every object the table
// lists begins at its own offset.
bool isWholePdf(const QString& path);

class PdfJoin {
public:
    // Writes the joined file into out, which stays open and is not closed.
    explicit PdfJoin(QIODevice& out);

    // A part read, its fonts' glyphs taken apart and its plain streams
    // compressed: the slow half of adding it, which any thread may do.
    struct Part;
    // Null when the PDF is not a whole part of the shape this joins. Its
    // faces' glyph-to-text maps are mended to read as mends says.
    static std::shared_ptr<Part> read(const QByteArray& pdf, const TextMends& mends = {});

    // Appends the pages of one whole part; false when it cannot be read or
    // written.
    bool add(const QByteArray& part);
    // The same for a part read; the part is used up.
    bool add(Part& part);
    // Writes the faces' font programs, the page tree, the catalogue and the
    // cross-reference table; false when nothing was added or a write failed.
    bool finish();

private:
    // One face of the file: its one descriptor, and its font program, written at the end.
    struct Face {
        QByteArray key;  // its PostScript name and the descriptor's measures
        QByteArray tag;
        int descriptor = 0, program = 0;
        FontUnion glyphs;
    };
    void write(QByteArrayView bytes);
    // The rest of an object: the data as a compressed stream, its dictionary
    // holding the entries given (each on its own line) and the length.
    void writeStream(QByteArrayView data, const QByteArray& entries = {});
    void writeCompressed(const QByteArray& z, const QByteArray& entries = {});
    void startObject(int number);
    QByteArray nextTag();

    QIODevice& out_;
    qint64 at_ = 0;
    bool ok_ = true;
    int next_ = 4;              // 1: the information, 2: the catalogue, 3: the page tree
    QList<qint64> offsets_;     // by object number; -1 for none
    QList<int> kids_;
    bool info_ = false;
    int tags_ = 0;              // subset tags given so far
    std::vector<Face> faces_;
    QHash<QByteArray, int> pictures_;  // a picture's digest: its object
};

}  // namespace printing
