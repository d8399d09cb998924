#pragma once
// The program-wide helper module: byte-width text, cleaners and checks,
// address helpers.
//
// Widths, positions and lengths count bytes of code page 949 (a Hangul
// syllable is 2, ASCII 1, a character the code page lacks 1) and are held to
// the 16-bit range of the files and screens built on them: where a width or
// a position would pass 32,767 they raise AppError 6 "Overflow", logged
// under "Gm2001".
#include "shared/Account.h"

#include <QString>

class QLineEdit;
class QWidget;


namespace Gm {

// --- byte-width text ---------------------------------------------------

// Bytes of the text in code page 949.
int LenH(const QString& text);
// 0: byte n is a single-byte character or lies outside the text;
// 1: byte n leads a double-byte character; 2: byte n is its trail byte.
int WhatByte(const QString& text, int n);
// The first n bytes. A cut through a double-byte character leaves one blank in
// its place; a text no wider than n comes back unchanged.
QString LeftH(const QString& text, int n);
// Bytes start .. start + length - 1, split characters as blanks at either end.
QString MidH(const QString& text, int start, int length);
// The last n bytes, a split character as a leading blank. A null QString
// ("no value", read as "") for an empty text or n <= 0.
QString RightH(const QString& text, int n);
// The text without any U+0020 blank; tabs, line breaks and U+3000 stay.
QString xTrim(const QString& text);
// Blanks (U+0020 only) removed at both ends, as VB's Trim does.
QString Trim(const QString& text);

// --- cleaners and checks -----------------------------------------------

// The digits, "-" in front when the cleaned text begins with "-"; "" for a
// blank text. A text that is not blank is left trimmed and without CR/LF.
QString Su(QString& text);
// The digits and "-" of the text, cleaned in text as Su does.
QString SuJuso(QString& text);
// The digits and ".", "-" in front when the text holds a "-" anywhere.
QString SuPoint(const QString& text);
// The dotted date form: digits kept, every other character a ".".
QString PointDate(const QString& text);
// Trims the control's text of blanks and returns it without CR and LF
// (the control keeps its line breaks). QLineEdit, QTextEdit, QPlainTextEdit.
QString RemoveEnter(QWidget& control);
// Appends "-" to a box that holds just an area code; returns the box's text.
QString TelNoInput(QLineEdit& textBox);
// Leaves text holding its digits alone; true when they are a resident
// registration number with a correct check digit.
bool JIdChk(QString& text);

// --- addresses -----------------------------------------------------------

// Shortens a leading province or metropolitan-city word ("서울특별시 " → "서울 ").
QString gfJusoConv2(const QString& address);
// line1 holds the address on entry; on return line 1 and line 2 hold it
// split by byte width with the part in parentheses starting line 2. Every
// character of the address is kept: what does not fit line 1 goes on line 2,
// however wide. line3 comes back "".
void SplitAddressLines(QString& line1, QString& line2, QString& line3);

// An address cut at blanks into parts of at most 40, 50 and 50 bytes, each
// filled part ending in one blank; a text of at most 40 bytes stays whole
// in p1. A double blank makes the rest one word that is never broken. What
// fits no part (a word over 50 bytes, the words after part 3, the text after
// the fifteenth blank) goes at the end of p3, so that no text is lost.
void psJusoSplit(const QString& text, QString& p1, QString& p2, QString& p3);

}  // namespace Gm
