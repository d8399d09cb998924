/*
 * Takes a compound file apart in the constructor and gives out the streams under its root by name.
 * The steps build on one another: the header locates the FAT, the FAT lets chain follow the
 * directory, and the root entry leads to the mini stream and to the list of root children. valid_
 * is set only at the end; on an earlier return that list is still empty, so stream finds nothing.
 */
#include "platform/xl/CompoundFile.h"

#include <algorithm>

namespace xl {

namespace {

// Little-endian: the bytes 34 12 give 0x1234. The quint8 casts keep bytes from 0x80 up from being
// sign-extended. The range is not checked here, so the caller must know that the bytes exist.
quint16 u16(const QByteArray& b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
quint32 u32(const QByteArray& b, qsizetype at) { return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16; }

constexpr quint32 kNoStream = 0xFFFFFFFF;
// Sector numbers from here up mark the end of a chain or a free sector.
constexpr quint32 kLastSector = 0xFFFFFFFA;

}  // namespace

CompoundFile::CompoundFile(QByteArray file) : f_(std::move(file)) {
    // 512 bytes cover every header field read below; the last is the 109th FAT sector number, at
    // 0x4C + 4 * 108 = 508.
    if (f_.size() < 512 || !f_.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) return;
    const int shift = u16(f_, 0x1E), miniShift = u16(f_, 0x20);
    if ((shift != 9 && shift != 12) || miniShift != 6) return;
    sector_ = qsizetype(1) << shift;
    miniCutoff_ = u32(f_, 0x38);
    // No chain or table is longer than the file has sectors.
    const qsizetype sectors = f_.size() / sector_;
    // The FAT's own sectors: 109 in the header, then the DIFAT chain.
    std::vector<quint32> fatSectors;
    for (int i = 0; i < 109; ++i) fatSectors.push_back(u32(f_, 0x4C + 4 * i));
    quint32 difat = u32(f_, 0x44);
    for (qsizetype guard = 0; difat < kLastSector && guard < sectors; ++guard) {
        const qsizetype at = offset(difat);
        if (at < 0) return;
        // The last four bytes of a DIFAT sector link to the next one, so a 512-byte sector gives
        // 127 numbers.
        for (qsizetype i = 0; i + 4 < sector_; i += 4) fatSectors.push_back(u32(f_, at + i));
        difat = u32(f_, at + sector_ - 4);
    }
    if (qsizetype(fatSectors.size()) > sectors) fatSectors.resize(size_t(sectors));
    for (quint32 s : fatSectors) {
        if (s >= kLastSector) continue;
        const qsizetype at = offset(s);
        if (at < 0) return;
        for (qsizetype i = 0; i < sector_; i += 4) fat_.push_back(u32(f_, at + i));
    }
    const QByteArray dir = chain(u32(f_, 0x30), -1);
    for (qsizetype at = 0; at + 128 <= dir.size(); at += 128) {
        // The length counts the ending zero character, which the loop leaves out: "Book" is stored
        // with length 10 and gives four characters.
        const int nameBytes = std::min<int>(u16(dir, at + 64), 64);
        QString name;
        for (int i = 0; i + 2 < nameBytes; i += 2) name += QChar(u16(dir, at + i));
        // Version 3 files keep only the low half of the size.
        const quint64 size = shift == 9 ? u32(dir, at + 120) : quint64(u32(dir, at + 120)) | quint64(u32(dir, at + 124)) << 32;
        entries_.push_back({name, quint8(dir[at + 66]), u32(dir, at + 68), u32(dir, at + 72), u32(dir, at + 76),
                            u32(dir, at + 116), size});
    }
    if (entries_.empty() || entries_[0].type != 5) return;
    mini_ = chain(entries_[0].start, qint64(std::min<quint64>(entries_[0].size, quint64(f_.size()))));
    const QByteArray miniFat = chain(u32(f_, 0x3C), -1);
    for (qsizetype i = 0; i + 4 <= miniFat.size(); i += 4) miniFat_.push_back(u32(miniFat, i));
    // The root's children: a tree of siblings under its child entry.
    std::vector<bool> seen(entries_.size());
    std::vector<quint32> todo{entries_[0].child};
    while (!todo.empty()) {
        const quint32 i = todo.back();
        todo.pop_back();
        // seen stops a damaged tree whose links form a loop. An entry's own child is not followed,
        // so streams inside inner storages are not found.
        if (i == kNoStream || i >= entries_.size() || seen[i]) continue;
        seen[i] = true;
        rootChildren_.push_back(i);
        todo.push_back(entries_[i].left);
        todo.push_back(entries_[i].right);
    }
    valid_ = true;
}

QByteArray CompoundFile::stream(const QString& name) const {
    for (quint32 i : rootChildren_) {
        const Entry& e = entries_[i];
        if (e.type != 2 || e.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        const qint64 size = qint64(std::min<quint64>(e.size, quint64(f_.size())));
        return e.size < miniCutoff_ ? miniChain(e.start, size) : chain(e.start, size);
    }
    return {};
}

qsizetype CompoundFile::offset(quint32 s) const {
    // The header takes the place of one sector, so sector 0 starts at 512 when sectors have 512
    // bytes. Widening s before adding 1 avoids a 32-bit wrap.
    const qsizetype at = (qsizetype(s) + 1) * sector_;
    return s < kLastSector && at + sector_ <= f_.size() ? at : -1;
}

// The sectors of a chain, cut to size (-1: the whole chain).
QByteArray CompoundFile::chain(quint32 s, qint64 size) const {
    QByteArray out;
    // A sound chain has no more links than the FAT has entries, so guard ends one that loops. A
    // chain that breaks off gives what was read until then, which can be shorter than size.
    for (size_t guard = 0; s < kLastSector && guard <= fat_.size(); ++guard) {
        const qsizetype at = offset(s);
        if (at < 0 || s >= fat_.size()) break;
        out.append(f_.constData() + at, sector_);
        if (size >= 0 && out.size() >= size) break;
        s = fat_[s];
    }
    if (size >= 0 && out.size() > size) out.truncate(qsizetype(size));
    return out;
}

QByteArray CompoundFile::miniChain(quint32 s, qint64 size) const {
    QByteArray out;
    for (size_t guard = 0; s < kLastSector && guard <= miniFat_.size(); ++guard) {
        // Mini sectors are counted from the start of mini_, with no header before them, so sector
        // 3 starts at 192.
        const qsizetype at = qsizetype(s) * 64;
        if (s >= miniFat_.size() || at + 64 > mini_.size()) break;
        out.append(mini_.constData() + at, 64);
        if (out.size() >= size) break;
        s = miniFat_[s];
    }
    if (out.size() > size) out.truncate(qsizetype(size));
    return out;
}

}  // namespace xl
