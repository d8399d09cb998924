#pragma once
// The A4 label sheets and what the label settings window sets up for one
// page: the kinds of sheet with their measures, and the layout record the
// renderer reads once a page.
#include <QString>
#include <array>
#include <functional>
#include <optional>

struct A4SheetKind {
    const char* entry;  // the kind list's text
    int rows;
    int columns;
    double height;  // B: row pitch, mm
    double top;     // A: (297 − rows × B) / 2
    double left;    // C
    double width;   // D: column pitch
    short fontSize;
    double label;   // the label's own width, mm, as its entry names it
};

// Kinds 1..11; null for any other list position (0 is the heading row).
const A4SheetKind* a4SheetKind(int index);
inline constexpr int kA4SheetKinds = 11;

struct A4LabelLayout {
    int kind = 0;                    // the kind list's position
    float A = 0, B = 0, C = 0, D = 0;  // mm
    long first = 0;                  // the first cell, from 0
    bool onePerson = false;
    double sheets = 0;               // sheets to fill in one-person mode, as typed
    bool phrase = false;
    QString phraseText;
    float phraseLeft = 0, phraseTop = 0;  // mm from the cell origin
    double phraseSize = 0;                // points
    short phraseColor = 0;                // palette index
    // The line boxes 0..6: Left and Top in twips of the full-size label.
    std::array<double, 7> boxLeft{}, boxTop{};
};

// The layout of the label settings window while it is loaded; it sets this
// when it opens and clears it when it closes.
inline std::function<A4LabelLayout()> gA4LabelLayout;
