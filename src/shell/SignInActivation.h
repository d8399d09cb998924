#pragma once
// What the sign-in window does besides signing in, apart from the window:
// the three notices and how they show, the version and organisation files it
// makes sure of, the id and password pasted from the clipboard, and the reset
// of the frame's placement.
#include <QColor>
#include <QString>

// --- notices ---------------------------------------------------------------------

// A notice file from "/Member" under the service base: "message2.txt" the
// one-line notice, "message3.txt" where a click on it goes, "message.txt"
// the notice box. One that cannot be fetched reads "not".
QString fetchNotice(const QString& fileName);

// A notice of fewer than 6 characters is no notice.
inline constexpr int kNoticeMinLength = 6;
bool showsScrolling(const QString& scrolling);
// The caption that scrolls: the text and 30 blanks before it comes round again.
QString scrollingCaption(const QString& scrolling);
// One step of the scroll: the first character moves to the end.
QString scrolledOnce(const QString& caption);

bool startsBlinking(const QString& notice);  // begins with "<"
// The notice, or the built-in one when it is too short.
QString noticeText(const QString& notice);
// Two lines: the id hint and the operator's web address
// (hoewon.ini "operator/webAddress", else the service base).
QString fallbackNotice();

// The blink's other colour.
inline const QColor kBlinkColour(255, 192, 192);
// The colour after one tick of the blink.
QColor blinkedOnce(const QColor& current, const QColor& windowColour);

// Only web addresses are opened.
bool isOpenableLink(const QString& link);

// --- files the activation makes sure of ----------------------------------------------

// Creates ver.txt in the program folder with "<today yyyy.MM.dd>.001" when missing.
void ensureVersionFile();

// Creates a missing Viri35.txt with its defaults, then fills gUserInfo from it.
// An existing file is never rewritten here.
void loadOrganisationSettings();

// --- paste ---------------------------------------------------------------------------

// The clipboard text without blanks at its ends, then CR, LF and TAB as blanks.
QString cleanPaste(const QString& clipboard);

struct PastedSignIn {
    QString id;
    QString password;
};
// Without "/" the whole text is the id. Otherwise the last word of the
// next-to-last part and the first word of the last part.
PastedSignIn splitPaste(const QString& cleaned);

// --- frame placement -------------------------------------------------------------------

// Keeps the window state of 옵션/처음위치.opt, forgets the size and puts the
// frame at the top-left corner. Nothing is written when there is no file.
void resetFramePlacement();
