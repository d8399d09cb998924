#pragma once
// The rules of the name-badge sheet that need no window: four badges a
// sheet, the page buttons, the group's spacing, and the margins.
#include <QString>

// Sheets for n selected members, four to a sheet; 0 when nothing is selected.
long badgeSheetCount(long selected);
// The sheet the page button `index` (0 first, 1 back, 2 next, 3 last) goes to.
// Back on the first and next on the last keep the sheet.
long badgePageAfter(int index, long current, long sheetCount);
// The group as its badge line shows it, spaced by its byte width.
QString badgeGroupText(const QString& group);
// Millimetres of a margin text: the number it begins with, 0 when none.
double badgeMarginMm(const QString& text);
// A margin answer as kept, or a null QString when it changes nothing
// (empty, cancelled, or without a digit).
QString badgeMarginAnswer(const QString& answer);

// Margins (millimetres, as text) and print font of the badge sheet.
struct BadgeSettings {
    QString left = QStringLiteral("0");
    QString top = QStringLiteral("0");
    QString font = QStringLiteral("굴림체");
};
// 옵션/Margine.opt (shared with giro style 0) and 옵션/명찰폰트.opt, each
// created with its defaults when missing.
BadgeSettings loadBadgeSettings();
void saveBadgeSettings(const BadgeSettings& s);
