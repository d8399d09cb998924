// The error cells of an .xls file's first worksheet. freexl gives a failed
// formula and an error constant as an empty cell, so the workbook's own
// records are read for them: the compound file's "Workbook" stream, its
// first worksheet's FORMULA records with an error result and BOOLERR records
// holding an error. Every read is bounds-checked; a file this cannot follow
// marks nothing (freexl has already read its values).
#include "platform/xl/SheetReader.h"

#include <QFile>
#include <cstring>
#include <vector>

namespace xl {

namespace {

quint16 u16(const QByteArray& b, qsizetype at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}
quint32 u32(const QByteArray& b, qsizetype at) { return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16; }

constexpr quint32 kEndOfChain = 0xFFFFFFFE;

// A minimal compound-file reader: streams by name from the root storage.
class Compound {
public:
    explicit Compound(QByteArray file) : f_(std::move(file)) {
        if (f_.size() < 512 || !f_.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) return;
        const int shift = u16(f_, 0x1E), miniShift = u16(f_, 0x20);
        if ((shift != 9 && shift != 12) || miniShift != 6) return;
        sector_ = qsizetype(1) << shift;
        miniCutoff_ = u32(f_, 0x38);
        // The FAT's own sectors: 109 in the header, then the DIFAT chain.
        std::vector<quint32> fatSectors;
        for (int i = 0; i < 109; ++i) fatSectors.push_back(u32(f_, 0x4C + 4 * i));
        // No chain or table is longer than the file has sectors.
        const qsizetype sectors = f_.size() / sector_;
        quint32 difat = u32(f_, 0x44);
        for (qsizetype guard = 0; difat < kEndOfChain && guard < sectors; ++guard) {
            const qsizetype at = offset(difat);
            if (at < 0) return;
            for (qsizetype i = 0; i + 4 < sector_; i += 4) fatSectors.push_back(u32(f_, at + i));
            difat = u32(f_, at + sector_ - 4);
        }
        if (qsizetype(fatSectors.size()) > sectors) fatSectors.resize(size_t(sectors));
        for (quint32 s : fatSectors) {
            if (s >= kEndOfChain - 1) continue;
            const qsizetype at = offset(s);
            if (at < 0) return;
            for (qsizetype i = 0; i < sector_; i += 4) fat_.push_back(u32(f_, at + i));
        }
        const QByteArray dir = chain(u32(f_, 0x30), -1);
        for (qsizetype at = 0; at + 128 <= dir.size(); at += 128) {
            const int nameBytes = u16(dir, at + 64);
            QString name;
            for (int i = 0; i + 2 < nameBytes && i < 64; i += 2) name += QChar(u16(dir, at + i));
            entries_.push_back({name, quint8(dir[at + 66]), u32(dir, at + 116), u32(dir, at + 120)});
        }
        if (!entries_.empty() && entries_[0].type == 5) {
            mini_ = chain(entries_[0].start, entries_[0].size);
            const QByteArray miniFat = chain(u32(f_, 0x3C), -1);
            for (qsizetype i = 0; i + 4 <= miniFat.size(); i += 4) miniFat_.push_back(u32(miniFat, i));
        }
    }

    QByteArray stream(const char* a, const char* b) const {
        for (const Entry& e : entries_) {
            if (e.type != 2) continue;
            if (e.name.compare(QLatin1String(a), Qt::CaseInsensitive) != 0 &&
                e.name.compare(QLatin1String(b), Qt::CaseInsensitive) != 0)
                continue;
            return e.size < miniCutoff_ ? miniChain(e.start, e.size) : chain(e.start, e.size);
        }
        return {};
    }

private:
    struct Entry {
        QString name;
        quint8 type;
        quint32 start, size;
    };

    qsizetype offset(quint32 s) const {
        const qsizetype at = (qsizetype(s) + 1) * sector_;
        return s < kEndOfChain - 1 && at + sector_ <= f_.size() ? at : -1;
    }

    // The sectors of a chain, cut to size (-1: the whole chain).
    QByteArray chain(quint32 s, qint64 size) const {
        QByteArray out;
        for (size_t guard = 0; s < kEndOfChain - 1 && guard <= fat_.size(); ++guard) {
            const qsizetype at = offset(s);
            if (at < 0 || s >= fat_.size()) break;
            out.append(f_.constData() + at, sector_);
            if (size >= 0 && out.size() >= size) break;
            s = fat_[s];
        }
        if (size >= 0 && out.size() > size) out.truncate(qsizetype(size));
        return out;
    }

    QByteArray miniChain(quint32 s, qint64 size) const {
        QByteArray out;
        for (size_t guard = 0; s < kEndOfChain - 1 && guard <= miniFat_.size(); ++guard) {
            const qsizetype at = qsizetype(s) * 64;
            if (s >= miniFat_.size() || at + 64 > mini_.size()) break;
            out.append(mini_.constData() + at, 64);
            if (out.size() >= size) break;
            s = miniFat_[s];
        }
        if (out.size() > size) out.truncate(qsizetype(size));
        return out;
    }

    QByteArray f_;
    qsizetype sector_ = 0;
    quint32 miniCutoff_ = 4096;
    std::vector<quint32> fat_, miniFat_;
    std::vector<Entry> entries_;
    QByteArray mini_;
};

}  // namespace

void markXlsErrors(const QString& path, SheetReader& sheet) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray book = Compound(file.readAll()).stream("Workbook", "Book");
    // The first worksheet's place, from the workbook globals' sheet list.
    qsizetype sheetAt = -1;
    for (qsizetype at = 0; at + 4 <= book.size();) {
        const quint16 type = u16(book, at), size = u16(book, at + 2);
        if (at + 4 + size > book.size()) return;
        if (type == 0x0085 && size >= 6 && quint8(book[at + 9]) == 0) {  // BOUNDSHEET of a worksheet
            sheetAt = u32(book, at + 4);
            break;
        }
        if (type == 0x000A) break;  // end of the globals
        at += 4 + size;
    }
    if (sheetAt < 0) return;
    int depth = 0;
    for (qsizetype at = sheetAt; at + 4 <= book.size();) {
        const quint16 type = u16(book, at), size = u16(book, at + 2);
        const qsizetype data = at + 4;
        if (data + size > book.size()) return;
        if (type == 0x0809) ++depth;  // BOF, also of a chart inside the sheet
        else if (type == 0x000A && --depth <= 0) return;
        else if (depth == 1) {
            const bool formulaError = type == 0x0006 && size >= 14 && quint8(book[data + 6]) == 0x02 &&
                                      quint8(book[data + 12]) == 0xFF && quint8(book[data + 13]) == 0xFF;
            const bool constantError = type == 0x0205 && size >= 8 && quint8(book[data + 7]) == 1;
            if (formulaError || constantError) {
                const int row = u16(book, data) + 1, col = u16(book, data + 2) + 1;
                if (sheet.text(row, col).isEmpty()) sheet.setError(row, col);
            }
        }
        at = data + size;
    }
}

}  // namespace xl
