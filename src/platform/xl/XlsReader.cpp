// .xls (Excel 5 to 2003: BIFF5 and BIFF8) read from the workbook stream of
// its compound file: the globals' shared strings, number formats and sheet
// list, then the first worksheet's cell records, formulas by the result the
// file keeps for each. The reading runs in a child process of its own with
// limits on memory and time, so that a crafted file ends only that process.
#include "platform/SanitizerBuild.h"
#include "platform/text/CodePage.h"
#include "platform/xl/CompoundFile.h"
#include "platform/xl/SheetReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cstring>
#include <optional>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace xl {

namespace {

[[noreturn]] void fail(const char* what) {
    throw AppError(kNotAWorkbook, QString::fromUtf8(what), QStringLiteral("xl"));
}

enum : quint16 {
    kFormula = 0x0006, kEof = 0x000A, kDateMode = 0x0022, kFilePass = 0x002F, kContinue = 0x003C,
    kCodePage = 0x0042, kBoundSheet = 0x0085, kMulRk = 0x00BD, kMulBlank = 0x00BE, kRString = 0x00D6,
    kXf = 0x00E0, kSst = 0x00FC, kLabelSst = 0x00FD, kBlank = 0x0201, kNumber = 0x0203, kLabel = 0x0204,
    kBoolErr = 0x0205, kString = 0x0207, kRk = 0x027E, kFormat = 0x041E, kBof = 0x0809,
};

// One record's body with the CONTINUE records after it, read as one run of
// bytes; text split between them goes on with a byte of its own that says
// how wide its characters are. Reading past the end marks the body bad.
class Body {
public:
    std::vector<QByteArrayView> parts;

    bool ok() const { return ok_; }
    quint8 u8() {
        while (part_ < parts.size() && at_ >= parts[part_].size()) ++part_, at_ = 0;
        if (part_ >= parts.size()) {
            ok_ = false;
            return 0;
        }
        return quint8(parts[part_][at_++]);
    }
    quint16 u16() { return quint16(u8() | u8() << 8); }
    quint32 u32() { return quint32(u16()) | quint32(u16()) << 16; }
    double f64() {
        quint64 bits = quint64(u32());
        bits |= quint64(u32()) << 32;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    void skip(qint64 n) {
        for (; n > 0 && ok_; --n) u8();
    }
    // Bytes left in this piece and the ones after it.
    qsizetype left() const {
        qsizetype n = part_ < parts.size() ? parts[part_].size() - at_ : 0;
        for (size_t i = part_ + 1; i < parts.size(); ++i) n += parts[i].size();
        return n;
    }

    // A BIFF8 string: its length (one or two bytes), its flags, then its
    // characters, formatting runs and phonetic text.
    QString unicode(bool shortLength = false) {
        const int count = shortLength ? u8() : u16();
        const quint8 flags = u8();
        const int runs = flags & 0x08 ? u16() : 0;
        const quint32 phonetic = flags & 0x04 ? u32() : 0;
        QString out;
        bool wide = flags & 0x01;
        for (int i = 0; i < count && ok_; ++i) {
            if (part_ < parts.size() && at_ >= parts[part_].size() && part_ + 1 < parts.size()) {
                ++part_, at_ = 0;
                wide = u8() & 0x01;
            }
            out += QChar(wide ? u16() : u8());
        }
        skip(qint64(runs) * 4);
        skip(phonetic);
        return out;
    }
    // A BIFF5 string: its bytes in the workbook's code page.
    QByteArray bytes(int count) {
        QByteArray out;
        for (int i = 0; i < count && ok_; ++i) out += char(u8());
        return ok_ ? out : QByteArray();
    }

private:
    size_t part_ = 0;
    qsizetype at_ = 0;
    bool ok_ = true;
};

// The records of a stream from one place on.
class Records {
public:
    Records(const QByteArray& stream, qsizetype from) : s_(stream), at_(from) {}

    // The next record; false at the end of the stream. A record that runs
    // past the stream's end is a damaged file.
    bool next(quint16& type, Body& body) {
        if (at_ + 4 > s_.size()) return false;
        type = take(body);
        body.parts.resize(1);
        while (at_ + 4 <= s_.size() && peek() == kContinue) {
            Body more;
            take(more);
            body.parts.push_back(more.parts[0]);
        }
        return true;
    }

private:
    quint16 peek() const { return quint16(quint8(s_[at_]) | quint8(s_[at_ + 1]) << 8); }
    quint16 take(Body& body) {
        const quint16 type = peek();
        const qsizetype size = quint8(s_[at_ + 2]) | quint8(s_[at_ + 3]) << 8;
        if (at_ + 4 + size > s_.size()) fail("record past the end of the stream");
        body = Body();
        body.parts.push_back(QByteArrayView(s_.constData() + at_ + 4, size));
        at_ += 4 + size;
        return type;
    }

    const QByteArray& s_;
    qsizetype at_;
};

double rkValue(quint32 rk) {
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return rk & 0x01 ? v / 100 : v;
}

// "A1" names of cells counted from 0.
QString cellName(int row, int col) {
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

class Book {
public:
    explicit Book(const QByteArray& stream) : s_(stream) {}

    SheetReader read(const QString& path) {
        readGlobals();
        if (sheetAt_ < 0 || sheetAt_ >= s_.size()) fail("no worksheet");
        return readSheet(path);
    }

private:
    QString text(Body& b, bool longLength = true) {
        if (biff8_) return b.unicode(!longLength);
        return decode(b.bytes(longLength ? b.u16() : b.u8()));
    }

    QString decode(const QByteArray& bytes) const { return CodePage::decode(bytes, codePage_); }

    void readGlobals() {
        Records records(s_, 0);
        quint16 type = 0;
        Body b;
        if (!records.next(type, b) || type != kBof) fail("no workbook globals");
        const quint16 version = b.u16();
        if (version != 0x0600 && version != 0x0500) fail("not BIFF5 or BIFF8");
        biff8_ = version == 0x0600;
        QHash<int, QString> formats;
        std::vector<int> xfFormat;
        while (records.next(type, b) && type != kEof) {
            switch (type) {
            case kFilePass: fail("encrypted workbook");
            case kCodePage: codePage_ = b.u16(); break;
            case kDateMode: date1904_ = b.u16() == 1; break;
            case kFormat: {
                const int id = b.u16();
                formats.insert(id, text(b, biff8_));
                break;
            }
            case kXf:
                b.u16();
                xfFormat.push_back(b.u16());
                break;
            case kSst: readStrings(b); break;
            case kBoundSheet: {
                const quint32 at = b.u32();
                b.u8();
                if (b.u8() == 0 && b.ok() && sheetAt_ < 0) sheetAt_ = at;
                break;
            }
            default: break;
            }
            if (!b.ok()) fail("short record in the workbook globals");
        }
        for (int f : xfFormat) xfShown_.push_back(shownAs(f, formats.value(f)));
    }

    void readStrings(Body& b) {
        b.u32();
        const quint32 count = b.u32();
        // The count is the file's word only: the strings end with the bytes.
        for (quint32 i = 0; i < count && b.left() > 0; ++i) {
            strings_.push_back(b.unicode());
            if (!b.ok()) fail("bad shared string");
        }
    }

    QString numberAt(double v, int xf) const {
        return shownText(v, xf < int(xfShown_.size()) ? xfShown_[size_t(xf)] : Shown::Number, date1904_);
    }

    SheetReader readSheet(const QString& path) {
        Records records(s_, sheetAt_);
        quint16 type = 0;
        Body b;
        if (!records.next(type, b) || type != kBof) fail("no worksheet");
        SheetReader sheet;
        // A formula whose text result comes in the STRING record after it.
        std::optional<std::pair<int, int>> pending;
        const auto refuse = [&](int row, int col) { throw CellRefusal(path, cellName(row, col)); };
        int depth = 1;
        while (records.next(type, b)) {
            if (type == kBof) {  // a chart inside the sheet, with records of its own
                ++depth;
                continue;
            }
            if (type == kEof && --depth > 0) continue;
            if (depth > 1) continue;
            const bool cell = type == kLabelSst || type == kLabel || type == kRString || type == kNumber ||
                              type == kRk || type == kMulRk || type == kBoolErr || type == kFormula ||
                              type == kBlank || type == kMulBlank;
            if (pending && (cell || type == kEof)) refuse(pending->first, pending->second);
            if (type == kEof) return sheet;
            if (type == kString) {
                if (!pending) continue;  // no formula waits for it
                const QString value = text(b);
                if (!b.ok()) refuse(pending->first, pending->second);
                sheet.set(pending->first + 1, pending->second + 1, value);
                pending.reset();
                continue;
            }
            if (!cell || type == kBlank || type == kMulBlank) continue;
            const int row = b.u16(), col = b.u16();
            if (!b.ok()) fail("short cell record");
            if (type == kFormula) {
                readFormula(sheet, b, row, col, pending, refuse);
                continue;
            }
            if (type == kMulRk) {
                for (int c = col; b.left() >= 8 && b.ok(); ++c) {
                    const int xf = b.u16();
                    sheet.set(row + 1, c + 1, numberAt(rkValue(b.u32()), xf));
                }
                continue;
            }
            const int xf = b.u16();
            QString value;
            switch (type) {
            case kLabelSst: {
                const quint32 i = b.u32();
                if (b.ok() && i >= strings_.size()) fail("shared string out of range");
                if (b.ok()) value = strings_[i];
                break;
            }
            case kLabel:
            case kRString: value = text(b); break;
            case kNumber: value = numberAt(b.f64(), xf); break;
            case kRk: value = numberAt(rkValue(b.u32()), xf); break;
            case kBoolErr: {
                const quint8 v = b.u8();
                if (b.u8() != 0) {
                    if (b.ok()) sheet.setError(row + 1, col + 1);
                    continue;
                }
                value = booleanText(v != 0);
                break;
            }
            default: break;
            }
            if (!b.ok()) fail("short cell record");
            sheet.set(row + 1, col + 1, std::move(value));
        }
        fail("worksheet cut short");
    }

    // The result a formula had when the file was saved, as the cell showed it.
    template <class Refuse>
    void readFormula(SheetReader& sheet, Body& b, int row, int col, std::optional<std::pair<int, int>>& pending,
                     const Refuse& refuse) {
        const int xf = b.u16();
        quint8 result[8];
        for (quint8& r : result) r = b.u8();
        if (!b.ok()) refuse(row, col);
        if (result[6] != 0xFF || result[7] != 0xFF) {
            double v;
            std::memcpy(&v, result, sizeof v);
            sheet.set(row + 1, col + 1, numberAt(v, xf));
            return;
        }
        switch (result[0]) {
        case 0: pending.emplace(row, col); break;  // text, in the STRING record next
        case 1: sheet.set(row + 1, col + 1, booleanText(result[2] != 0)); break;
        case 2: sheet.setError(row + 1, col + 1); break;
        case 3: break;  // an empty text
        default: refuse(row, col);
        }
    }

    const QByteArray& s_;
    bool biff8_ = true;
    bool date1904_ = false;
    int codePage_ = 1252;
    qsizetype sheetAt_ = -1;
    std::vector<QString> strings_;
    std::vector<Shown> xfShown_;  // of each cell format
};

}  // namespace

CellRefusal::CellRefusal(const QString& path, QString cellName)
    : AppError(kNotAWorkbook,
               QStringLiteral("'%1' 파일의 %2 셀은 수식의 결과가 저장되어 있지 않아 읽을 수 없습니다. "
                              "엑셀에서 열어 다시 저장한 뒤 선택하십시오.")
                   .arg(QFileInfo(path).fileName(), cellName),
               QStringLiteral("xl")),
      cell(std::move(cellName)) {}

SheetReader readXlsHere(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail("cannot open");
    const CompoundFile compound(file.readAll());
    if (!compound.isValid()) fail("not a compound file");
    QByteArray stream = compound.stream(QStringLiteral("Workbook"));
    if (stream.isEmpty()) stream = compound.stream(QStringLiteral("Book"));
    if (stream.isEmpty()) fail("no workbook stream");
    return Book(stream).read(path);
}

QString xlsReaderProgram() {
    const QString set = qEnvironmentVariable("HOEWON_XLSREAD");
    if (!set.isEmpty()) return set;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hoewon-xlsread"));
        if (QFileInfo(beside).isExecutable()) return beside;
    }
    // A program of the build tree (a benchmark, a tool) finds the build's own reader.
    return QStringLiteral(HOEWON_XLS_READER);
}

namespace {
// Far above what a sheet of members or bank results needs.
constexpr int kReaderSeconds = 60;
#ifdef Q_OS_UNIX
constexpr rlim_t kReaderMemory = rlim_t(1) << 30;
#endif
}  // namespace

SheetReader readXls(const QString& path) {
    QProcess child;
    child.setProgram(xlsReaderProgram());
    child.setArguments({path});
    child.setProcessChannelMode(QProcess::SeparateChannels);
#ifdef Q_OS_UNIX
    child.setChildProcessModifier([] {
        // A sanitizer's shadow memory alone is larger than the limit.
        if (!kSanitizerBuild) {
            const rlimit mem{kReaderMemory, kReaderMemory};
            setrlimit(RLIMIT_AS, &mem);
        }
        const rlimit cpu{rlim_t(kReaderSeconds), rlim_t(kReaderSeconds)};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
#endif
    child.start();
    if (!child.waitForStarted(10000)) fail("the reader process did not start");
    QByteArray out, err;
    QElapsedTimer clock;
    clock.start();
    while (child.state() != QProcess::NotRunning) {
        if (clock.elapsed() > qint64(kReaderSeconds) * 1000) {
            child.kill();
            child.waitForFinished(5000);
            fail("the reader process took too long");
        }
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
        // Only a cell's name is expected there; a sanitizer's report is not kept.
        if (err.size() < 64) err += child.readAllStandardError();
        else child.readAllStandardError();
    }
    out += child.readAllStandardOutput();
    err += child.readAllStandardError();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kCellRefusalExit) {
        static const QRegularExpression name(QStringLiteral("^[A-Z]{1,3}[1-9][0-9]{0,6}$"));
        const QString cell = QString::fromLatin1(err.trimmed());
        if (name.match(cell).hasMatch()) throw CellRefusal(path, cell);
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) fail("the reader process failed");
    return SheetReader::fromBytes(out);
}

}  // namespace xl
