#pragma once
// What the diary renderer reads of the diary settings window while it is
// loaded: the four positions and the two side choices.
#include <QString>
#include <array>
#include <functional>

struct DiaryLayout {
    // ⓐ top, ⓑ entry pitch, ⓒ first column's left, ⓓ column pitch: the
    // boxes' texts as typed (mm; a text that is no number reads as 0).
    std::array<QString, 4> txtPos;
    bool twoSided = false;  // "양면"
    bool evenFace = false;  // "짝수면"
};

inline std::function<DiaryLayout()> gDiaryLayout;
