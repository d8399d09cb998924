/*
 * Places the card window's line boxes on the card and keeps its settings in four option files.
 * Each reader first writes a missing file with its starting values and then reads it back, so a
 * first run takes the same path as later ones. The layout and box places collect in the shared
 * record held, and the mark values pass through it to the global print settings; the feed and the
 * phrase are returned to the caller instead.
 */
#include "print/envelopes/CardLayout.h"

#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "shared/OptionFolder.h"
#include "shared/PrintEnv.h"
#include "shared/SettingsFile.h"

#include <cmath>

namespace {

constexpr double kTw = 56.7;

QString file(const char* name) { return optionFile(QString::fromUtf8(name)); }

// The lines of a file, a blank last line being its end.
QStringList linesOf(const QString& path) {
    QStringList lines = SettingsFile::readLines(SettingsFile::resolve(path));
    // One blank line at most is dropped. A second one stays and counts as a line, which readFeed
    // would take as kFeedAcross.
    if (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    return lines;
}

std::array<QString*, 8> sharedMark() {
    return {&gMarkTop, &gMarkLeft, &gMarkWidth, &gMarkHeight, &gPostOffice, &gMarkGap1, &gMarkGap2, &gMarkText};
}

}  // namespace

// A 110 mm card gives 217 − 110 − 10 = 97 for the left feed, 48.5 for the middle and 0 for the
// others.
double cardInsertOffset(int feed, double height) {
    const double p = 217 - height - 10;
    if (feed == kFeedLeft) return p;
    if (feed == kFeedMiddle) return p / 2;
    return 0;
}

// A box at (4980, 3660) with origin (90, 50) gives x = 90 − 120 / 56.7, about 87.9, and y = 50 +
// 300 / 56.7, about 55.3, before the margin and p are added.
CardPoint cardPlace(double left, double top, double originX, double originY, double topMargin, double p) {
    return {originX + (left - kCardOriginLeft) / kTw, p + topMargin + originY + (top - kCardOriginTop) / kTw};
}

namespace CardFiles {

void readCard() {
    const QString path = file("Card.opt");
    if (!SettingsFile::exists(path)) {
        CardLayoutRecord first;
        first.texts = {gHonor, "12", "90", "50", "114.3", "12"};
        first.checks = {0, 1, 0};
        first.mark = {"15", "160", "30", "30", "rodoraz", "10", "2.6", " 요 금 별 납"};
        writeCard(first);
    }
    const auto shared = sharedMark();
    // The shared marks go into held before the read, so a mark line absent from the file comes
    // back unchanged. Without this step a short file would bring back marks from an earlier read.
    for (int i = 0; i < 8; ++i) held.mark[i] = *shared[i];
    const QStringList lines = linesOf(path);
    for (qsizetype from = 0; from < lines.size(); from += 17) held.read(lines.mid(from, 17));
    for (int i = 0; i < 8; ++i) *shared[i] = held.mark[i];
}

// Six texts, three ticks and eight marks make 17 lines; the cut keeps the record's box places out
// of this file.
void writeCard(const CardLayoutRecord& values) { SettingsFile::writeLines(file("Card.opt"), values.lines().mid(0, 17)); }

void readPositions(const std::array<double, 14>& places) {
    const QString path = file("CardJulPos2.opt");
    if (!SettingsFile::exists(path)) writePositions(places);
    const QStringList lines = linesOf(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Whole twips in 16 bits, as the boxes take them.
        const double v = std::nearbyint(SettingsFile::number(lines[i]));
        if (v >= -32768 && v <= 32767) held.boxes[i % 14] = v;
    }
}

void writePositions(const std::array<double, 14>& boxes) {
    QStringList lines;
    for (double v : boxes) lines << SettingsFile::formatNumber(v);
    SettingsFile::writeLines(file("CardJulPos2.opt"), lines);
}

int readFeed() {
    const QString path = file("cardleft.opt");
    if (!SettingsFile::exists(path)) writeFeed(kFeedLeft);
    const QStringList lines = linesOf(path);
    const QString last = lines.isEmpty() ? QString() : lines.last().trimmed();
    // The text must match exactly, so "00" is not taken as kFeedLeft.
    for (int feed : {kFeedLeft, kFeedMiddle, kFeedRight})
        if (last == QString::number(feed)) return feed;
    return kFeedAcross;
}

void writeFeed(int feed) {
    SettingsFile::writeLines(file("cardleft.opt"), {QString::number(feed >= 0 && feed <= 2 ? feed : 3)});
}

Phrase readPhrase() {
    const QString path = file("cardJung.opt");
    if (!SettingsFile::exists(path)) writePhrase({0, {"정 기 간 행 물", "10", "80", "10"}});
    const QStringList lines = linesOf(path);
    Phrase p;
    if (!lines.isEmpty()) p.on = text::whole<int>(SettingsFile::number(lines[0]));
    if (lines.size() > 1) p.txtJung[0] = lines[1];
    for (int i = 1; i < 4 && i + 1 < lines.size(); ++i) p.txtJung[i] = lines[i + 1].trimmed();
    return p;
}

void writePhrase(const Phrase& phrase) {
    SettingsFile::writeLines(file("cardJung.opt"), {QString::number(phrase.on), phrase.txtJung[0], phrase.txtJung[1],
                                                    phrase.txtJung[2], phrase.txtJung[3]});
}

}  // namespace CardFiles
