#pragma once
// How the program's windows look on this platform: the Korean faces the
// screen design was made with stand in for its Windows faces, and Qt's own
// dialogs and buttons speak Korean.
#include <QByteArray>
#include <QFont>

class QApplication;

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

// A window font at a size in points with its fraction ("9.75"), which
// QFont's own size argument would cut to a whole number.
QFont pointFont(const QString& family, double points, int weight = QFont::Normal, bool italic = false);

}  // namespace ui
