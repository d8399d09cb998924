/*
 * Moves the GiroSettings record to and from small per-style text files in which a value is known
 * only by its line number. ViriEnv describes its files as a table of FileSpec entries, and loadOne
 * runs each entry: current values in, file over them, result back to the record. The option
 * folder's files are read by two further functions, which check ranges themselves and pass errors
 * over instead of logging them. save writes both groups in one go, so the order of lines there has
 * to match the order in which the loaders index them.
 */
#include "print/giro/GiroSettings.h"

#include "platform/AppError.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "shared/DateSerial.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"

#include <algorithm>

#include <QDir>
#include <functional>

namespace GiroSettingsFiles {

namespace {

// Style 2 turns 간격등 into 간격등2.opt, style 0 leaves 간격등.opt.
QString programFile(const QString& base, int style) {
    return QDir(gAppPath).filePath(base + suffix(style) + QStringLiteral(".opt"));
}
// With withSuffix false the style is ignored, which gives one file shared by every style.
QString optionFile(const QString& base, int style, bool withSuffix = true) {
    return QDir(gAppPath).filePath(QStringLiteral("옵션/") + base + (withSuffix ? suffix(style) : QString()) +
                                   QStringLiteral(".opt"));
}

// A layout of whole text lines named 0..n-1 with their defaults.
SettingsLayout lines(const QStringList& defaults) {
    // The names are the positions themselves, so inserting a default in the middle shifts the
    // meaning of every later line in files already on disk.
    SettingsLayout layout;
    for (int i = 0; i < defaults.size(); ++i) layout.emplace_back(QString::number(i), defaults[i], WholeLine);
    return layout;
}
// Starts from the layout's defaults and overwrites them from the front, one text per line number.
SettingsValues valuesOf(const SettingsLayout& layout, const QStringList& texts) {
    SettingsValues v(layout);
    for (int i = 0; i < texts.size(); ++i) v.set(QString::number(i), texts[i]);
    return v;
}

// Reads one file into its controls; the lines it lacks keep the controls' values.
struct FileSpec {
    // The number of defaults is also the number of lines the file is expected to hold; fewer count
    // as a short file.
    QString path;
    QStringList defaults;
    std::function<QStringList()> current;                  // the controls' values, in line order
    std::function<void(const QStringList&, int)> apply;    // the lines read, how many the file held
};

// Gives false for a file that failed or was short, never an exception of the standard kind, so the
// caller's loop goes on to the next file.
bool loadOne(const FileSpec& f) {
    try {
        const SettingsLayout layout = lines(f.defaults);
        // A new file gets its defaults; an existing short one keeps the controls' values.
        SettingsValues v = SettingsFile::exists(f.path) ? valuesOf(layout, f.current()) : SettingsValues(layout);
        const int n = SettingsFile::load(f.path, layout, v);
        QStringList read;
        for (int i = 0; i < int(layout.size()); ++i) read << v.text(QString::number(i));
        // Applied before the length check below, so the lines a short file does hold reach the
        // record even though the file is then reported as failed.
        f.apply(read, n);
        if (n < int(layout.size()))
            throw AppError(62, QStringLiteral("Input past end of file"), QStringLiteral("Viri"), f.path);
        // A short file never gets here: its error 62 is caught just below and logged the same way
        // as a failed read.
        return true;
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Viri"), QStringLiteral("ViriEnv"), e);
        return false;
    }
}

template <std::size_t N>
QStringList listOf(const std::array<QString, N>& a) {
    return QStringList(a.begin(), a.end());
}

// The enum's numbers are what stands in the file, so renumbering GiroKind would change the meaning
// of saved settings.
QString kindText(GiroKind k) { return QString::number(int(k)); }

// Thirteen lines, one for each entry of xTxtHang; the empty ones hold their place so that the
// later texts keep their index.
QStringList hangDefaults() {
    return {QStringLiteral("고객코드"),  QStringLiteral("성    명"), QStringLiteral("월    분"),
            QStringLiteral("내    역"),  QStringLiteral("납입기한"), QStringLiteral("안  내  문"),
            QString(),                   QString(),                  QStringLiteral("(주)한빛상사"),
            QStringLiteral("전화 02-123-4567"), QStringLiteral("서울시 중구 세종대로 1"), QString(), QString()};
}

// In line order: kind, left, top, giro number, item, font, height. LoadGiroOcrSettings and save
// use the same order.
const QStringList kOcrDefaults = {QStringLiteral("0"),       QStringLiteral("210"), QStringLiteral("10"),
                                  QStringLiteral("1234567"), QStringLiteral("0"),   QStringLiteral("12"),
                                  QStringLiteral("88.92")};

}  // namespace

// A negative style is treated like style 0.
QString suffix(int style) { return style <= 0 ? QString() : QString::number(style); }

QString layoutDbPath(int style) {
    return QDir(gAppPath).filePath(QStringLiteral("지로/viri") + suffix(style) + QStringLiteral(".mdb"));
}

// The lambdas hold s by reference and run only inside loadOne, so current sees the record as it is
// when its file's turn comes. Each apply checks n, the number of lines the file held, before it
// touches a field.
bool ViriEnv(GiroSettings& s, int style, const QString& organisation) {
    const FileSpec files[] = {
        {programFile(QStringLiteral("간격등"), style),
         {QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("5")},
         [&] { return QStringList{s.txtCodeGap, s.txtAmtGap, s.chkComma ? QStringLiteral("1") : QStringLiteral("0"),
                                  s.xTxtOver}; },
         [&](const QStringList& l, int n) {
             if (n > 0) s.txtCodeGap = Gm::SuPoint(l[0]);
             if (n > 1) s.txtAmtGap = Gm::SuPoint(l[1]);
             // Only "1" switches the comma on; any other text, an empty line included, switches it
             // off.
             if (n > 2) s.chkComma = Gm::Trim(l[2]) == QLatin1String("1");
             if (n > 3) s.xTxtOver = l[3];
         }},
        {programFile(QStringLiteral("간격등two"), style), {QStringLiteral("5")},
         [&] { return QStringList{s.txtPersent}; },
         [&](const QStringList& l, int n) {
             if (n > 0) s.txtPersent = l[0];
         }},
        {programFile(QStringLiteral("전체알림마당"), style), QStringList(12, QString()),
         [&] { return listOf(s.xTxtJun); },
         [&](const QStringList& l, int n) {
             // Bounded by the array as well as by n, so the index stays within the twelve entries.
             for (int i = 0; i < n && i < 12; ++i) s.xTxtJun[i] = l[i];
         }},
        {programFile(QStringLiteral("온라인입금"), style), QStringList(7, QString()),
         [&] { return listOf(s.xTxtOn); },
         [&](const QStringList& l, int n) {
             for (int i = 0; i < n && i < 7; ++i) s.xTxtOn[i] = l[i];
         }},
        {programFile(QStringLiteral("ATM회사명"), style), {organisation},
         [&] { return QStringList{s.xTxtCompany}; },
         [&](const QStringList& l, int n) {
             // A line of blanks counts as no company name and takes organisation; a name that is
             // there is kept untrimmed.
             if (n > 0) s.xTxtCompany = Gm::Trim(l[0]).isEmpty() ? organisation : l[0];
         }},
        {programFile(QStringLiteral("항목정의"), style), hangDefaults(),
         [&] { return listOf(s.xTxtHang); },
         [&](const QStringList& l, int n) {
             for (int i = 0; i < n && i < 13; ++i) s.xTxtHang[i] = l[i];
         }},
    };
    bool all = true;
    // loadOne has to stand left of &&. The other way round, the first failure would short-circuit
    // the rest and leave their files unread.
    for (const FileSpec& f : files) all = loadOne(f) && all;
    return all;
}

// Each file has its own passOver, so an error in the first does not keep the paper kind from being
// read.
void LoadGiroOcrSettings(GiroSettings& s, int style) {
    passOver([&] {
        const SettingsLayout layout = lines(kOcrDefaults);
        SettingsValues v(layout);
        const int n = SettingsFile::load(optionFile(QStringLiteral("OCR위치"), style), layout, v);
        QStringList l;
        // Missing lines become empty text here, not the defaults: a file of three lines empties
        // the giro number and the height.
        for (int i = 0; i < 7; ++i) l << (i < n ? v.text(QString::number(i)) : QString());
        const QString kind = Gm::Trim(l[0]);
        // Anything but "0" or "1" means Fixed, and so does an empty first line.
        s.kind = kind == QLatin1String("0") ? GiroKind::Micr : kind == QLatin1String("1") ? GiroKind::Ocr : GiroKind::Fixed;
        s.txtLeftOcr = l[1];
        s.txtTopOcr = l[2];
        s.txtOcr0 = l[3];
        // Cut to a whole number and clamped before the conversion, so 1.9 and 7 both give 1 and -3
        // gives 0.
        s.cboItemOcr = text::whole<int>(std::clamp(std::trunc(text::Val(l[4])), 0.0, 1.0));
        // The same for the font, whose index runs from 0 to 19.
        s.cboFontOcr = text::whole<int>(std::clamp(std::trunc(text::Val(l[5])), 0.0, 19.0));
        s.txtHeight = l[6];
    });
    passOver([&] {
        const SettingsLayout layout = lines({QStringLiteral("1")});
        SettingsValues v(layout);
        const int n = SettingsFile::load(optionFile(QStringLiteral("장표종류"), style), layout, v);
        const double p = n > 0 ? text::Val(v.text(QStringLiteral("0"))) : 0;
        // Only whole numbers from 0 to 7 are taken; 2.5 or 9 gives 5, while a file without lines
        // gives 0. The range is tested first so that int(p) is never formed from a value an int
        // cannot hold.
        s.paper = (p >= 0 && p <= 7 && p == int(p)) ? int(p) : 5;
    });
}

// The month has to be read before the tax date, which is built from it. Three separate passOver
// calls keep an error in one step from stopping the next.
void loadMonthAndCarryOver(GiroSettings& s, int style, const QString& workYear) {
    passOver([&] {
        const SettingsLayout layout = lines({QStringLiteral("0")});
        SettingsValues v(layout);
        SettingsFile::load(optionFile(QStringLiteral("출력월분"), style, false), layout, v);
        // Stored from 0, so 0 is January. A number too large for an int and one outside 0..11 both
        // end as -1, no month.
        const int m = text::wholeIfFits<int>(std::trunc(text::Val(v.text(QStringLiteral("0"))))).value_or(-1);
        s.cboMonth = (m >= 0 && m <= 11) ? m : -1;
    });
    // The date's month counts from 1: work year 2024 with cboMonth 2 gives 25 March 2024. If this
    // fails, xDtTax keeps its former value.
    passOver([&] { s.xDtTax = DateSerial(text::whole<int>(std::trunc(text::Val(workYear))), s.cboMonth + 1, 25); });
    passOver([&] {
        const SettingsLayout layout = lines({QStringLiteral("0")});
        SettingsValues v(layout);
        SettingsFile::load(optionFile(QStringLiteral("PrnSu2"), style), layout, v);
        // A number that does not fit an int gives no value, which compares unequal to 1 and so
        // leaves the box off.
        s.xChkOld = text::wholeIfFits<int>(std::trunc(text::Val(v.text(QStringLiteral("0"))))) == 1;
    });
}

// xTxtCha, xDtBalH, xDtTax and the layout rows are not among the files written here.
QString save(const GiroSettings& s, int style) {
    const auto one = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const std::pair<QString, QStringList> files[] = {
        {programFile(QStringLiteral("간격등"), style), {s.txtCodeGap, s.txtAmtGap, one(s.chkComma), s.xTxtOver}},
        {programFile(QStringLiteral("간격등two"), style), {s.txtPersent}},
        {optionFile(QStringLiteral("OCR위치"), style),
         {kindText(s.kind), s.txtLeftOcr, s.txtTopOcr, s.txtOcr0, QString::number(s.cboItemOcr),
          QString::number(s.cboFontOcr), s.txtHeight}},
        {optionFile(QStringLiteral("장표종류"), style), {QString::number(s.paper)}},
        {programFile(QStringLiteral("전체알림마당"), style), listOf(s.xTxtJun)},
        {programFile(QStringLiteral("온라인입금"), style), listOf(s.xTxtOn)},
        {programFile(QStringLiteral("ATM회사명"), style), {s.xTxtCompany}},
        {optionFile(QStringLiteral("출력월분"), style, false), {QString::number(s.cboMonth)}},
        {optionFile(QStringLiteral("PrnSu2"), style), {one(s.xChkOld)}},
        {programFile(QStringLiteral("항목정의"), style), listOf(s.xTxtHang)},
    };
    QString first;
    for (const auto& [path, content] : files) {
        // The try stands inside the loop so that one file that cannot be written does not cost the
        // others their settings.
        try {
            SettingsFile::writeLines(path, content);
        } catch (const std::exception& e) {
            ErrLog(QStringLiteral("Viri"), QStringLiteral("Form_Unload"), e);
            // Later failures are found in the log only.
            if (first.isEmpty()) first = errInfoOf(e).description;
        }
    }
    return first;
}

}  // namespace GiroSettingsFiles
