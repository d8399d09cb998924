#pragma once
// Named print layouts: a window's arrangement kept as a text file of a fixed
// number of lines under 인쇄폼저장/<kind folder>, saved and opened from the
// window's "파일" menu. The window says what the lines hold; this unit runs
// the dialogs, the ".txt" rule, the overwrite question and the caption.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QWidget;

struct NamedLayoutKind {
    QString folder;         // "소봉투"
    QString captionPrefix;  // "소봉투(연속용지)-"
    const char* source;     // log source of the window
    int lines = 30;
    // Wording of the dialogs and reports.
    QString openTitle = QStringLiteral("화일 열기");
    QString saveTitle = QStringLiteral("새화일 만들기");
    QString existsText = QStringLiteral("같은 이름의 화일이 존재합니다.\n덮어씌우기를 하시겠습니까?");
    QString existsTitle = QStringLiteral("화일 있슴");
    QString openFailed = QStringLiteral("화일을 열 수 없습니다.");
    QString saveFailed = QStringLiteral("화일을 저장할 수 없습니다.");
};

namespace NamedLayout {

// ".txt" appended unless the name ends in it, letter case aside.
QString withTxt(const QString& path);

// The menu's two commands. Open (index 0) hands the file's lines, at most
// kind.lines of them, to apply; save (index 1) writes lines(). A file that
// cannot be read or written is reported and logged under
// "mnuFileOpen_Click", and nothing changes. After a command that went
// through, the window's caption becomes the prefix and the path. True then.
bool mnuFileOpen_Click(int index, const NamedLayoutKind& kind, QWidget* window,
                       const std::function<QStringList()>& lines,
                       const std::function<void(const QStringList&)>& apply);

}  // namespace NamedLayout

// What an envelope or card window keeps in a layout: the placement boxes
// Text1(4..9), ChkSendMan(0..2), the eight mark values, the line boxes as
// Left, Top pairs and the current sender's position. The continuous
// envelopes keep six boxes (30 lines), the card window seven (32 lines).
template <int Boxes>
struct BoxLayoutRecord {
    static constexpr int kLines = 17 + 2 * Boxes + 1;
    std::array<QString, 6> texts;
    std::array<int, 3> checks{};
    // gMarkTop, gMarkLeft, gMarkWidth, gMarkHeight, gPostOffice, gMarkGap1,
    // gMarkGap2, gMarkText
    std::array<QString, 8> mark;
    std::array<double, 2 * Boxes> boxes{};
    int senderPosition = -1;

    QStringList lines() const;
    // The lines present replace their values; a missing sender line counts
    // as position 0.
    void read(const QStringList& lines);
};
using EnvelopeLayoutRecord = BoxLayoutRecord<6>;
using CardLayoutRecord = BoxLayoutRecord<7>;

inline const NamedLayoutKind kPutSendLayouts{QStringLiteral("소봉투"), QStringLiteral("소봉투(연속용지)-"), "PutSend"};
inline const NamedLayoutKind kJungLayouts{QStringLiteral("중봉투"), QStringLiteral("중봉투(연속용지)-"), "Jung"};
inline const NamedLayoutKind kBigLayouts{QStringLiteral("대봉투"), QStringLiteral("대봉투(연속용지)-"), "Big"};
inline const NamedLayoutKind kCardLayouts{QStringLiteral("일반봉투"),
                                          QStringLiteral("일반봉투,카드,엽서 인쇄-"),
                                          "Card",
                                          CardLayoutRecord::kLines,
                                          QStringLiteral("파일 열기"),
                                          QStringLiteral("새파일 만들기"),
                                          QStringLiteral("같은 이름의 파일이 존재합니다.\n덮어씌우기를 하시겠습니까?"),
                                          QStringLiteral("파일 있슴"),
                                          QStringLiteral("파일을 열 수 없습니다."),
                                          QStringLiteral("파일을 저장할 수 없습니다.")};
