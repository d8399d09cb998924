#pragma once
// Where the program runs and small jobs on windows: the folder globals,
// the computer's name and address, centring and dragging windows, the
// check-mark column of a grid, moving the focus as Tab does, and the
// scrambled text of the older remembered sign-in.
#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QString>

class QTableWidget;
class QWidget;

// The program folder (letter case as it is on disk), the "Windows" folder
// and the "system" folder, each ending in "/"; empty until Gm::GetDir runs.
inline QString gAppPath;
inline QString gWinPath;
inline QString gSysPath;

namespace Gm {

// Sets gAppPath, gWinPath and gSysPath.
void GetDir();

QString GetCompName();

// The first IPv4 address the local host name resolves to, as "a.b.c.d";
// "" after a message box when it does not resolve.
QString GetIPAddress();
QString GetIPAddressOf(const QString& hostName);

// Centres a window that is not maximised on its screen.
void CenterForm(QWidget& form);
// Top-left position, in twips, of a window of that size centred on a
// screen of that size; each size rounded to whole twips, halves by integer division.
QPoint centeredTwips(QSizeF formTwips, QSizeF screenTwips);

// Called from the mouse-move handlers of a window without a title bar: while
// the left button is down, the window follows the mouse (the window manager
// moves it where it can, else the window moves itself).
void FormDrag(QWidget& form, Qt::MouseButtons buttons, QPoint globalPos);

// The check-mark column and row highlight of a grid, run from its click
// handler after the clicked cell has become current. Row 0 of the grid is
// its header row and column 0 the check column; a cell's state is which of
// the two pictures it shows, with the text "     1" or "     0". The grid's
// "Tag" property keeps the row of the previous call.
void GridToggleCheck(const QIcon& imgChecked, const QIcon& imgUnchecked, QTableWidget& grid);

// Moves the focus of the active window as the keystrokes would: "{tab}" to
// the next control in tab order, "+{tab}" to the previous one; other keys do
// nothing. Without wait the move happens once the current event is handled.
void ShellSendKeys(const QString& keys, bool wait);

// A reversible per-character shift; no protection, only read back from
// files that older versions wrote.
inline constexpr int kHashShift = 3;
QString Hash(const QString& text);
QString Recover(const QString& text);

}  // namespace Gm
