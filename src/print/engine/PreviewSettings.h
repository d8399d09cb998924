#pragma once
// The preview's settings files: the font list, the per-kind titles, fonts
// and sizes (kinds 0..18), and the one-line files beside them. The preview
// window loads and saves through these; nothing here knows a control.
#include <QString>
#include <QStringList>
#include <array>

inline constexpr int kSettingsKinds = 19;  // kind 19 keeps kind 7's

struct KindSettings {
    std::array<QString, kSettingsKinds> titles;
    std::array<short, kSettingsKinds> font{};
    std::array<std::array<short, 5>, kSettingsKinds> size{};  // list positions, -1 = none
};

namespace PreviewSettings {

// Paths under the program folder.
QString optionFile(const QString& name);
// 옵션/Margine.opt for giro style 0, Margine1.opt and so on.
QString marginFile(int giroStyle);
// 옵션/장표종류.opt for giro style 0, 장표종류1.opt and so on.
QString giroPaperFile(int giroStyle);

// 옵션/프린터폰트.opt: created with the five default names when missing;
// every value, in file order.
QStringList loadFontList();

// 옵션/font52.opt (titles, fonts, lists 0..3) and 옵션/font53.opt (list 4,
// created from list 2 when missing).
void loadKinds(KindSettings& kinds);
void saveKinds(const KindSettings& kinds);

// A one-value file: created with the default when missing, then read
// (a whole line, or an item when asked).
QString loadOne(const QString& path, const QString& defaultValue);
void saveOne(const QString& path, const QString& value);
// A file of a few item lines, created with the defaults when missing.
QStringList loadLines(const QString& path, const QStringList& defaults);
void saveLines(const QString& path, const QStringList& values);

}  // namespace PreviewSettings
