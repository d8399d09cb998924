#pragma once
// How the program's windows look on this platform: the Korean faces the
// screen design was made with stand in for its Windows faces, and Qt's own
// dialogs and buttons speak Korean.
#include <QFont>

class QApplication;

namespace ui {

// The face that stands for "굴림", "돋움", "MS Sans Serif" and the system face.
inline constexpr const char* kScreenFace = "NanumGothic";

// Call once, right after the application object is made.
void useScreenLook(QApplication& app);

// "굴림체" is fixed pitch, a syllable two letters wide; NanumGothicCoding
// stands in where it is not installed, so that the numbers still line up.
QFont fixedPitchFont(double points);

}  // namespace ui
