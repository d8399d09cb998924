#pragma once
// One payment certificate page in its own twips (A4 portrait): the fixed
// captions, the value labels and the lines, drawn by one routine for the
// window's page and for the printer, so that screen and paper agree.
#include <QImage>
#include <QString>
#include <array>

namespace printing {
class PageSurface;
}

struct CertificateText {
    const char16_t* text;  // null for the captions filled at run time (9, 24, 25)
    double left, top;
    const char16_t* font;
    double size;
    bool bold;
};
struct CertificateLabel {
    double left, top, width;
    const char16_t* font;
    double size;
    bool bold;
};
struct CertificateLine {
    double x1, y1, x2, y2;
};

namespace CertificatePage {

inline constexpr double kWidth = 11906, kHeight = 16839;  // twips
inline constexpr double kSealLeft = 8070, kSealTop = 12810, kSealWidth = 1860, kSealHeight = 1830;

extern const std::array<CertificateText, 27> kCaptions;
extern const std::array<CertificateLabel, 35> kLabels;
extern const std::array<CertificateLine, 25> kLines;

// What a page shows: captions 9, 24 and 25 and the 35 value labels.
struct Texts {
    QString asOf, issuerAddress, issuerNumber;
    std::array<QString, 35> labels;
};

// Screen: every caption and label in its own font; lines of width 1.
// Paper: the seal first (when given), the captions in paperFont at their
// size and boldness, the labels in their own font and size keeping the bold
// the last caption left, lines one wider, and no text at left >= 11340 or
// top >= 15620.
enum class Target { Screen, Paper };
void draw(printing::PageSurface& s, const Texts& t, Target target, const QString& paperFont, const QImage* seal);

}  // namespace CertificatePage
