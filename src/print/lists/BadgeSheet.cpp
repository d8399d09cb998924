/*
 * Works out sheet counts, page moves, group spacing and margins for the badge sheet, and loads and
 * saves its settings. The functions keep no state between calls; only the load and save pair
 * touches files, and both use the same two paths.
 */
#include "print/lists/BadgeSheet.h"

#include "print/engine/PreviewSettings.h"
#include "shared/Gm.h"

#include <QRegularExpression>

long badgeSheetCount(long selected) {
    if (selected <= 0) return 0;
    // A partly filled sheet counts as one: 9 selected give 2 + 1 = 3 sheets, 8 give 2.
    return selected / 4 + (selected % 4 == 0 ? 0 : 1);
}

long badgePageAfter(int index, long current, long sheetCount) {
    switch (index) {
    case 0: return 1;
    case 1: return current == 1 ? current : current - 1;
    case 2: return current == sheetCount ? current : current + 1;
    case 3: return sheetCount;
    default: return current;
    }
}

QString badgeGroupText(const QString& group) {
    const int bytes = Gm::LenH(group);
    if (bytes <= 2) return QStringLiteral("    ") + group;
    if (bytes <= 4)
        return QStringLiteral("  ") + group.left(1) + QStringLiteral("  ") + group.right(1);
    if (bytes <= 6) return QStringLiteral("  ") + group;
    if (bytes <= 8) return QStringLiteral(" ") + group;
    return group;
}

// Leading blanks, a minus sign and a bare fraction are accepted: "-.5 mm" gives -0.5. Text that
// starts with anything else, even a plus sign, gives 0.
double badgeMarginMm(const QString& text) {
    // Only the number the text begins with counts, as a margin typed "2.5mm".
    static const QRegularExpression lead(QStringLiteral(R"(^\s*-?(\d+\.?\d*|\.\d+))"));
    const auto m = lead.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

QString badgeMarginAnswer(const QString& answer) {
    QString cleaned = answer;
    if (Gm::Su(cleaned).isEmpty()) return {};
    return cleaned;
}

namespace {
QString fontFile() { return PreviewSettings::optionFile(QStringLiteral("명찰폰트.opt")); }
}  // namespace

// Left is the first line of the margin file and top the second, the order the save below writes. A
// line that is absent keeps the struct's default.
BadgeSettings loadBadgeSettings() {
    BadgeSettings s;
    const QStringList margins = PreviewSettings::loadLines(PreviewSettings::marginFile(0), {s.left, s.top});
    s.left = margins.value(0, s.left);
    s.top = margins.value(1, s.top);
    s.font = PreviewSettings::loadOne(fontFile(), s.font);
    return s;
}

void saveBadgeSettings(const BadgeSettings& s) {
    PreviewSettings::saveOne(fontFile(), s.font);
    PreviewSettings::saveLines(PreviewSettings::marginFile(0), {s.left, s.top});
}
