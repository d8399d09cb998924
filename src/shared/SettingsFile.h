#pragma once
// The one reader and writer of the program's small settings files
// (옵션/<name>.opt and the few others of the same kind): code page 949 text,
// one value a line, CR LF line ends.
//
// A window lists its lines as data and keeps its values by name:
//
//     static const SettingsLayout kEnv70 = {
//         {"gHonor", " 귀 하", WholeLine},   // text with its blanks
//         {"gStartNo", "1", ItemLine},       // one item: ends at a comma
//         {"gNoTitle", 0},                   // a number, written " 0 "
//         ...
//     };
//     SettingsValues v(kEnv70);              // the defaults
//     v.set("gZipLookup", gZipLookup);       // a value that keeps its current one
//     SettingsFile::load(path, kEnv70, v);   // creates a missing file, then reads
//     gHonor = v.text("gHonor");
//
//     SettingsFile::save(path, kEnv70, v);   // rewrites the whole file
//
// Reading: a missing file is first written from the values given, then read
// back. A short file sets the lines it has and leaves the other values as
// they were; lines beyond the layout are ignored. Line ends CR LF, LF or CR.
//
// How a line reads, by its kind:
//   WholeLine  the whole line as text, blanks and commas included.
//   ItemLine   one text item: leading and trailing blanks dropped, the item
//              ends at the first comma; an item in double quotes loses its
//              quotes and may hold commas.
//   NumberLine a number: blanks around it ignored, it ends at a blank or a
//              comma; a line that holds no number reads as 0.
//   ExactLine  on/off: on only when the line is exactly "1" ("1 " is off).
//
// Writing: each line from its value. A number value (int or double) is
// written in print form, one blank before a value that is not negative and
// one after it (" 6 ", "-1 ", " .5 "); a text value unchanged, whatever the
// line's kind (so a number line can be created with the text "2"); an on/off
// value as "1" or "0".
//
// File names compare without regard to letter case: an existing
// "옵션/MAIN65.OPT" is the file read and rewritten for "옵션/Main65.opt".
//
// Errors are AppError with VB's numbers, described in Korean with the file:
// 76 when the folder is missing, 75 when the file cannot be opened or
// written. Callers that skip a failing step catch them.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QHash>
#include <initializer_list>
#include <vector>

enum SettingsKind { WholeLine, ItemLine, NumberLine, ExactLine };

// One line of a settings file: the name its value is kept under, the value
// written when the file is created, and how the line is read.
struct SettingsLine {
    QString name;
    QVariant defaultValue;  // QString, int, double or bool
    SettingsKind kind;

    SettingsLine(const char* n, const char* text, SettingsKind k = ItemLine)
        : name(QString::fromUtf8(n)), defaultValue(QString::fromUtf8(text)), kind(k) {}
    SettingsLine(const QString& n, const QString& text, SettingsKind k = ItemLine)
        : name(n), defaultValue(text), kind(k) {}
    SettingsLine(const char* n, int number) : SettingsLine(QString::fromUtf8(n), number) {}
    SettingsLine(const QString& n, int number) : name(n), defaultValue(number), kind(NumberLine) {}
    SettingsLine(const char* n, double number)
        : name(QString::fromUtf8(n)), defaultValue(number), kind(NumberLine) {}
    SettingsLine(const char* n, bool on) : SettingsLine(QString::fromUtf8(n), on) {}
    SettingsLine(const QString& n, bool on) : name(n), defaultValue(on), kind(ExactLine) {}
};

// The lines of one file, in file order. A vector, so that files of many
// like lines (one per entry box) can be built in a loop.
using SettingsLayout = std::vector<SettingsLine>;

// The values of one file by line name, starting from the layout's defaults.
// Asking for a name the layout does not have throws std::out_of_range.
class SettingsValues {
public:
    explicit SettingsValues(const SettingsLayout& layout);

    void set(const QString& name, const QVariant& value);
    void set(const char* name, const QVariant& value) { set(QString::fromUtf8(name), value); }
    QVariant value(const QString& name) const;

    // The value as text (a number in plain form, "6", not " 6 "), number or flag.
    QString text(const QString& name) const;
    double number(const QString& name) const;
    int integer(const QString& name) const;  // the number rounded as VB's CInt
    bool isOn(const QString& name) const;

private:
    QHash<QString, QVariant> values_;
};

namespace SettingsFile {

// Creates the file from values when it is missing, then reads it into
// values. Returns how many lines of the layout the file held (less than
// layout.size() for a short file).
int load(const QString& path, const SettingsLayout& layout, SettingsValues& values);

// Reads an existing file only; false (values untouched) when it is missing.
bool read(const QString& path, const SettingsLayout& layout, SettingsValues& values,
          int* linesRead = nullptr);

// Rewrites the whole file: one line per layout line, from values.
void save(const QString& path, const SettingsLayout& layout, const SettingsValues& values);

// The same, for files whose lines are not a fixed layout.
QStringList readLines(const QString& path);  // throws when missing or unreadable
void writeLines(const QString& path, const QStringList& lines);

// The existing file whose name matches path's without regard to case, else path.
QString resolve(const QString& path);
bool exists(const QString& path);

// The reading and writing rules one line at a time.
QString item(const QString& line);
double number(const QString& line);
bool isOn(const QString& line);
QString formatNumber(double value);  // print form: " 6 ", "-1 ", " .5 "


}  // namespace SettingsFile
