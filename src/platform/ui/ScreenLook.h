#pragma once
// How the program's windows look on this platform: the Korean faces the
// screen design was made with stand in for its Windows faces, Qt's own
// dialogs and buttons speak Korean, and Enter on a focused command button
// clicks it as on Windows.
#include <QByteArray>
#include <QFont>

class QApplication;
class QWidget;

namespace ui {

// The face that stands for "굴림", "돋움", "MS Sans Serif" and the system face.
inline constexpr const char* kScreenFace = "NanumGothic";

// Call once, right after the application object is made.
void useScreenLook(QApplication& app);

// Qt's file dialogs date and size their files in the system locale, which Qt
// reads from the environment while the application object is made: made
// before it, this names Korean there; restore() (or the end of its life) gives
// the environment and the C library's locale back, so that programs started
// later and the database drivers keep the user's own.
class KoreanSystemLocale {
public:
    KoreanSystemLocale();
    ~KoreanSystemLocale() { restore(); }
    KoreanSystemLocale(const KoreanSystemLocale&) = delete;
    KoreanSystemLocale& operator=(const KoreanSystemLocale&) = delete;
    void restore();

private:
    QByteArray before_;
    bool wasSet_ = false;
    bool restored_ = false;
};

// "굴림체" is fixed pitch, a syllable two letters wide; NanumGothicCoding
// stands in where it is not installed, so that the numbers still line up.
QFont fixedPitchFont(double points);

// A window's font at a size that may keep a fraction (QFont's own
// constructor takes whole points: 9.75 would come out 9).
QFont screenFont(const QString& family, double points, bool bold = false, bool italic = false);

// Moves the focus to w for a key the user pressed (Enter that steps on, as
// Tab does): the control shows its focus frame as after Tab, where focus set
// by code alone shows none.
void focusByKey(QWidget* w);

}  // namespace ui
