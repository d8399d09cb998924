/*
 * Maps the preview's settings to named lines in files of the 옵션 folder and back. Each file is
 * described by a layout of names and defaults; values are looked up by those names, and
 * SettingsFile does the reading and writing. Sizes are split over two files: font52.opt holds
 * lists 0 to 3 and font53.opt list 4, whose defaults come from list 2, so font52.opt has to be
 * read first.
 */
#include "print/engine/PreviewSettings.h"

#include "platform/text/Format.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QDir>

namespace PreviewSettings {

namespace {

const QString kAddressBook = QStringLiteral("   주     소      록");
const QString kPersonList = QStringLiteral("   개   인   명   단");

// The title is a pointer, so it must refer to a string that outlives the call. The sizes cover
// lists 0 to 3 only.
struct KindDefault {
    const QString* title;
    std::array<short, 4> sizes;
};

KindDefault kindDefault(int k) {
    // Static because its address leaves the function in the result; a plain local would dangle.
    static const QString none;
    switch (k) {
    case 0: case 1: case 4: return {&kAddressBook, {10, 5, 5, 5}};
    case 2: return {&kAddressBook, {10, 4, 4, 4}};
    case 3: return {&none, {3, 3, 3, 3}};
    case 5: return {&none, {5, 5, 5, 5}};
    case 6: return {&kPersonList, {10, 5, 5, 5}};
    case 7: case 8: case 9: case 11: return {&none, {6, 6, 8, 10}};
    case 10: return {&none, {11, 11, 13, 15}};
    case 12: return {&none, {6, 6, 7, 8}};
    case 13: case 14: return {&none, {5, 5, 6, 7}};
    case 18: return {&none, {9, 9, 11, 13}};
    }
    return {&none, {0, 0, 0, 0}};  // 15, 16, 17
}

// Builds the names shared by layouts and values: key("title", 7) is title7 and key("size", 7, 2)
// is size7_2. Both sides must use it, or a value would not be found under its name.
QString key(const char* what, int k, int j = -1) {
    return j < 0 ? QStringLiteral("%1%2").arg(QString::fromUtf8(what)).arg(k)
                 : QStringLiteral("%1%2_%3").arg(QString::fromUtf8(what)).arg(k).arg(j);
}

// Built once on first use and then shared. Each kind adds a title, a font and four sizes, so 19
// kinds make 114 lines.
const SettingsLayout& font52Layout() {
    static const SettingsLayout layout = [] {
        SettingsLayout l;
        for (int k = 0; k < kSettingsKinds; ++k) {
            const KindDefault d = kindDefault(k);
            l.emplace_back(key("title", k), *d.title, WholeLine);
            l.emplace_back(key("font", k), 0);
            for (int j = 0; j < 4; ++j) l.emplace_back(key("size", k, j), int(d.sizes[j]));
        }
        return l;
    }();
    return layout;
}

// Overwrites every default of the layout with the value from kinds; list 4 is left out, as it
// belongs to font53.opt.
SettingsValues font52Values(const KindSettings& kinds) {
    SettingsValues v(font52Layout());
    for (int k = 0; k < kSettingsKinds; ++k) {
        v.set(key("title", k), kinds.titles[k]);
        v.set(key("font", k), int(kinds.font[k]));
        for (int j = 0; j < 4; ++j) v.set(key("size", k, j), int(kinds.size[k][j]));
    }
    return v;
}

// The defaults are the list 2 positions in kinds at the time of the call, so this layout cannot be
// kept and reused as font52Layout is.
SettingsLayout font53Layout(const KindSettings& kinds) {
    SettingsLayout l;
    for (int k = 0; k < kSettingsKinds; ++k) l.emplace_back(key("jb", k), int(kinds.size[k][2]));
    return l;
}

// Names the lines v0, v1 and so on; the length of the list given fixes how many lines the file
// has.
SettingsLayout itemLines(const QStringList& defaults) {
    SettingsLayout l;
    for (int i = 0; i < defaults.size(); ++i) l.emplace_back(QStringLiteral("v%1").arg(i), defaults[i], ItemLine);
    return l;
}

// Style 0 or below adds no number: Margine with 0 gives Margine.opt, with 2 Margine2.opt.
QString styled(const char* base, int style) {
    return QString::fromUtf8(base) + (style > 0 ? QString::number(style) : QString()) + QStringLiteral(".opt");
}

}  // namespace

QString optionFile(const QString& name) { return QDir(gAppPath).filePath(QStringLiteral("옵션/") + name); }

QString marginFile(int giroStyle) { return optionFile(styled("Margine", giroStyle)); }

QString giroPaperFile(int giroStyle) { return optionFile(styled("장표종류", giroStyle)); }

QStringList loadFontList() {
    const QString path = optionFile(QStringLiteral("프린터폰트.opt"));
    if (!SettingsFile::exists(path))
        SettingsFile::writeLines(path, {QStringLiteral("돋움체"), QStringLiteral("굴림체"), QStringLiteral("바탕체"),
                                        QStringLiteral("궁서체"), QStringLiteral("OCR-B-1")});
    QStringList names;
    for (const QString& line : SettingsFile::readLines(path)) {
        // Blank lines would otherwise put empty names in the font list.
        if (line.trimmed().isEmpty()) continue;
        // A comma also ends a value, outside double quotes.
        const QStringList parts = line.contains(u'"') ? QStringList{line} : line.split(u',');
        // An unquoted line a,b yields two names, while a line with a double quote anywhere in it
        // is passed on whole.
        for (const QString& part : parts) names << SettingsFile::item(part);
    }
    return names;
}

void loadKinds(KindSettings& kinds) {
    const SettingsLayout& layout = font52Layout();
    SettingsValues v = font52Values(kinds);
    // A file that is missing is written from the defaults, not from kinds.
    if (!SettingsFile::exists(optionFile(QStringLiteral("font52.opt")))) v = SettingsValues(layout);
    SettingsFile::load(optionFile(QStringLiteral("font52.opt")), layout, v);
    for (int k = 0; k < kSettingsKinds; ++k) {
        kinds.titles[k] = v.text(key("title", k));
        kinds.font[k] = text::whole<short>(v.number(key("font", k)));
        for (int j = 0; j < 4; ++j) kinds.size[k][j] = text::whole<short>(v.number(key("size", k, j)));
    }
    // Must follow the loop above: it takes the list 2 positions just read as the defaults for list
    // 4.
    const SettingsLayout jb = font53Layout(kinds);
    SettingsValues w(jb);
    const bool had53 = SettingsFile::exists(optionFile(QStringLiteral("font53.opt")));
    // With the file present w starts from the caller's list 4; without it w keeps the list 2
    // defaults.
    if (had53)
        for (int k = 0; k < kSettingsKinds; ++k) w.set(key("jb", k), int(kinds.size[k][4]));
    SettingsFile::load(optionFile(QStringLiteral("font53.opt")), jb, w);
    for (int k = 0; k < kSettingsKinds; ++k) kinds.size[k][4] = text::whole<short>(w.number(key("jb", k)));
}

void saveKinds(const KindSettings& kinds) {
    const SettingsLayout& layout = font52Layout();
    SettingsValues v = font52Values(kinds);
    SettingsFile::save(optionFile(QStringLiteral("font52.opt")), layout, v);
    const SettingsLayout jb = font53Layout(kinds);
    SettingsValues w(jb);
    // Puts list 4 over the list 2 defaults that the layout brought along; without this the file
    // would store list 2.
    for (int k = 0; k < kSettingsKinds; ++k) w.set(key("jb", k), int(kinds.size[k][4]));
    SettingsFile::save(optionFile(QStringLiteral("font53.opt")), jb, w);
}

QString loadOne(const QString& path, const QString& defaultValue) {
    return loadLines(path, {defaultValue}).value(0);
}

void saveOne(const QString& path, const QString& value) { saveLines(path, {value}); }

// Reads as many lines as there are defaults, in their order, so a caller can rely on the length of
// the result.
QStringList loadLines(const QString& path, const QStringList& defaults) {
    const SettingsLayout layout = itemLines(defaults);
    SettingsValues v(layout);
    SettingsFile::load(path, layout, v);
    QStringList out;
    for (const SettingsLine& l : layout) out << v.text(l.name);
    return out;
}

void saveLines(const QString& path, const QStringList& values) {
    // The values themselves serve as the layout's defaults, so a SettingsValues made from it
    // already holds what is to be written.
    const SettingsLayout layout = itemLines(values);
    SettingsFile::save(path, layout, SettingsValues(layout));
}

}  // namespace PreviewSettings
