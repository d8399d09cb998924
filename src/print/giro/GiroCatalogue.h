#pragma once
// The giro layout's item catalogue (what the layout editor offers for a row),
// the content forms of a row, and the default layout.
#include "print/engine/LayoutContent.h"

#include <QString>
#include <QStringList>

namespace dao {
class Database;
}

namespace GiroCatalogue {

// The member-column entries are the main screen's captions 0..32; entry 33
// is "미수포함금액". captions must hold at least 33 entries.
QStringList build(const QStringList& captions, const QString& userId);

// Index of "직접입력", the last entry.
inline int directInputIndex(const QStringList& catalogue) { return catalogue.size() - 1; }

// What a row stores for the entry picked: the direct input as typed when its
// box is shown, the entry's text from 33 on, else "nnn " and the caption
// without blanks.
QString content(const QStringList& catalogue, int index, bool directShown, const QString& directText);

// Replaces the rows of 지로 by the default layout: seven items in columns at
// 20, 100 and 180 mm. Logged as UpDateData and passed on on an error.
void UpDateData(dao::Database& db, const QStringList& catalogue);

}  // namespace GiroCatalogue
