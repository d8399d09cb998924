#pragma once
// The letter envelope, card and postcard layout (kind 9): where a line box
// of the card window prints, the insert offset of the feed position, and the
// card window's four option files with the values held between reads.
#include "print/envelopes/NamedLayout.h"

#include <QPoint>
#include <QString>
#include <array>

// "봉투 넣는 위치": 좌, 중, 우, 가로.
enum CardFeed : int { kFeedLeft = 0, kFeedMiddle = 1, kFeedRight = 2, kFeedAcross = 3 };

// The window point that stands for the sample origin (Text1(6), Text1(7)).
inline constexpr double kCardOriginLeft = 5100, kCardOriginTop = 3360;
// The design places of PicJul(0..6), also the defaults of CardJulPos2.opt.
inline constexpr std::array<QPoint, 7> kCardBoxPlaces = {
    QPoint(4980, 3660), QPoint(4980, 3960), QPoint(4980, 4260), QPoint(4980, 5160),
    QPoint(5640, 4560), QPoint(7920, 5100), QPoint(5280, 5700)};
inline constexpr std::array<int, 7> kCardBoxWidths = {6075, 6075, 6075, 6075, 3375, 2295, 4065};

// p in mm, added on paper only: 좌 217 − height − 10, 중 half of it, else 0.
// A card longer than 207 mm makes it negative and moves the drawing up.
double cardInsertOffset(int feed, double height);

struct CardPoint {
    double x = 0, y = 0;  // mm on the card
};
// A box at (left, top) twips with the origin (originX, originY) mm, the top
// margin and the insert offset p.
CardPoint cardPlace(double left, double top, double originX, double originY, double topMargin, double p);

namespace CardFiles {

// The values of Card.opt and CardJulPos2.opt as last read in this run: a
// line a later file lacks keeps its value from here (empty, unticked, 0
// before any read).
inline CardLayoutRecord held;

// Card.opt: created with the first-opening values (line 1 gHonor) when
// missing; read in groups of 17 lines, a later group overriding an earlier
// one. The mark values go into the shared ones (gMarkTop … gMarkText); a
// mark line the file lacks keeps the shared value.
void readCard();
// The 17 lines of the record (marks as the numbers their texts read as).
void writeCard(const CardLayoutRecord& values);

// CardJulPos2.opt: written from places when missing; 14 numbers, Left then
// Top of PicJul(0..6), read into held.boxes in repeated groups, each
// rounded to whole twips.
void readPositions(const std::array<double, 14>& places);
void writePositions(const std::array<double, 14>& boxes);

// cardleft.opt: "0" written when missing; the last value decides, "0".."2"
// the feed of that number and anything else, nothing included, 가로.
int readFeed();
void writeFeed(int feed);

// cardJung.opt: ChkJung, the phrase, its left, top and size.
struct Phrase {
    int on = 0;
    std::array<QString, 4> txtJung;
};
// Created with "0", "정 기 간 행 물", "10", "80", "10" when missing; lines the
// file lacks give empty texts and no tick.
Phrase readPhrase();
void writePhrase(const Phrase& phrase);

}  // namespace CardFiles
