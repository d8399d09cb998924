// .xlsx: a zip of XML parts. The first sheet is found through the package's
// relationships, as a spreadsheet application finds it.
#include "platform/Handoff.h"
#include "platform/xl/SheetReader.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <minizip/unzip.h>
#include <pugixml.hpp>

namespace xl {

namespace {

AppError notAWorkbook(const char* what) {
    return AppError(kNotAWorkbook, QString::fromUtf8(what), QStringLiteral("xl"));
}
[[noreturn]] void fail(const char* what) { throw notAWorkbook(what); }

// No part of a sheet this program reads comes near this; a bomb does.
constexpr qsizetype kMaxPartBytes = qsizetype(512) << 20;

struct Zip {
    explicit Zip(const QString& path) : zf(unzOpen64(QFile::encodeName(path).constData())) {
        if (!zf) fail("not a zip file");
    }
    ~Zip() {
        if (zf) unzClose(zf);
    }
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;

    // The part's bytes in pieces of at most 64 KB, handed to take(data, n);
    // false when the package lacks it.
    template <class Take>
    bool stream(const QString& name, Take take) {
        QString n = name.startsWith(QLatin1Char('/')) ? name.mid(1) : name;
        if (unzLocateFile(zf, n.toUtf8().constData(), 2) != UNZ_OK) return false;
        if (unzOpenCurrentFile(zf) != UNZ_OK) fail("bad zip entry");
        char chunk[1 << 16];
        try {
            for (;;) {
                const int got = unzReadCurrentFile(zf, chunk, sizeof chunk);
                if (got < 0) fail("bad zip entry");
                if (got == 0) break;
                take(chunk, got);
            }
        } catch (...) {
            unzCloseCurrentFile(zf);
            throw;
        }
        // A damaged entry shows only here, as a wrong check sum.
        if (unzCloseCurrentFile(zf) != UNZ_OK) fail("bad zip entry");
        return true;
    }

    // The part's bytes; false when the package lacks it.
    bool read(const QString& name, QByteArray& out) {
        QString n = name.startsWith(QLatin1Char('/')) ? name.mid(1) : name;
        // Part names compare without regard to letter case (2).
        if (unzLocateFile(zf, n.toUtf8().constData(), 2) != UNZ_OK) return false;
        if (unzOpenCurrentFile(zf) != UNZ_OK) fail("bad zip entry");
        // The entry's stated size is the file's word only: read in chunks up to a limit.
        out.clear();
        char chunk[1 << 16];
        for (;;) {
            const int n2 = unzReadCurrentFile(zf, chunk, sizeof chunk);
            if (n2 < 0) {
                unzCloseCurrentFile(zf);
                fail("bad zip entry");
            }
            if (n2 == 0) break;
            if (out.size() + n2 > kMaxPartBytes) {
                unzCloseCurrentFile(zf);
                fail("zip entry too large");
            }
            out.append(chunk, n2);
        }
        unzCloseCurrentFile(zf);
        return true;
    }

    unzFile zf;
};

pugi::xml_document parse(const QByteArray& bytes) {
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                         pugi::parse_default | pugi::parse_ws_pcdata_single))
        fail("bad XML part");
    return doc;
}

// The tree then points into the bytes, which it changes.
void parseInPlace(pugi::xml_document& doc, QByteArray& bytes) {
    if (!doc.load_buffer_inplace(bytes.data(), static_cast<size_t>(bytes.size()),
                                 pugi::parse_default | pugi::parse_ws_pcdata_single))
        fail("bad XML part");
}

// The local name of a node, without its namespace prefix.
const char* local(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}
bool is(const pugi::xml_node& n, const char* name) { return std::strcmp(local(n.name()), name) == 0; }

pugi::xml_node child(const pugi::xml_node& n, const char* name) {
    for (auto c : n.children())
        if (is(c, name)) return c;
    return {};
}

// Attribute by local name ("r:id" and "id" under any prefix).
pugi::xml_attribute attr(const pugi::xml_node& n, const char* name) {
    for (auto a : n.attributes())
        if (std::strcmp(local(a.name()), name) == 0) return a;
    return {};
}

QString folderOf(const QString& part) {
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target resolved against the folder of its source part.
QString resolveTarget(const QString& sourceFolder, QString target) {
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    QStringList parts = (sourceFolder + target).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& p : parts) {
        if (p == QLatin1String("..")) {
            if (!out.isEmpty()) out.removeLast();
        } else if (p != QLatin1String(".")) {
            out << p;
        }
    }
    return out.join(QLatin1Char('/'));
}

// Relationships of a part: id -> (type, resolved target).
struct Rel {
    QString type;
    QString target;
};
QHash<QString, Rel> relsOf(Zip& zip, const QString& part) {
    QHash<QString, Rel> rels;
    const QString folder = folderOf(part);
    const QString relsPart = folder + QStringLiteral("_rels/") + part.mid(folder.size()) +
                             QStringLiteral(".rels");
    QByteArray bytes;
    if (!zip.read(relsPart, bytes)) return rels;
    const auto doc = parse(bytes);
    for (auto r : child(doc, "Relationships").children()) {
        if (!is(r, "Relationship")) continue;
        rels.insert(QString::fromUtf8(r.attribute("Id").value()),
                    {QString::fromUtf8(r.attribute("Type").value()),
                     resolveTarget(folder, QString::fromUtf8(r.attribute("Target").value()))});
    }
    return rels;
}

QString firstOfType(const QHash<QString, Rel>& rels, const char* typeEnd) {
    for (const Rel& r : rels)
        if (r.type.endsWith(QLatin1String(typeEnd))) return r.target;
    return {};
}

// Text escapes of the format: _xHHHH_ stands for one UTF-16 unit.
QString unescape(const char* raw) {
    QString s = QString::fromUtf8(raw);
    if (!s.contains(QLatin1String("_x"))) return s;
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('_') && i + 6 < s.size() && s[i + 1] == QLatin1Char('x') &&
            s[i + 6] == QLatin1Char('_')) {
            bool ok = false;
            const ushort u = s.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(u);
                i += 6;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The text of a string item: its t, or its runs' t (phonetic runs left out).
QString itemText(const pugi::xml_node& si) {
    QString out;
    for (auto c : si.children()) {
        if (is(c, "t")) out += unescape(c.child_value());
        else if (is(c, "r")) out += unescape(child(c, "t").child_value());
    }
    return out;
}

enum class Ref { Ok, Malformed, OutOfSheet };

// "BC12" -> column 55, row 12.
Ref cellRef(const char* ref, int& row, int& col) {
    col = 0;
    const char* p = ref;
    while (*p >= 'A' && *p <= 'Z') {
        col = col * 26 + (*p++ - 'A' + 1);
        if (col > kMaxColumns) return Ref::OutOfSheet;
    }
    row = 0;
    while (*p >= '0' && *p <= '9') {
        row = row * 10 + (*p++ - '0');
        if (row > kMaxRows) return Ref::OutOfSheet;
    }
    return col > 0 && row > 0 && *p == 0 ? Ref::Ok : Ref::Malformed;
}

// A shared text's number as QByteArray::toInt reads it; plain digits, the
// usual form, without making a byte array for every cell.
int sharedIndex(const char* v) {
    int i = 0, n = 0;
    for (; n < 9 && v[n] >= '0' && v[n] <= '9'; ++n) i = i * 10 + (v[n] - '0');
    return n > 0 && v[n] == 0 ? i : QByteArray(v).toInt();
}

// Up to 15 digits without a leading zero: a whole number held exactly,
// whose plain decimal text is the digits themselves.
bool plainWhole(const char* v) {
    int n = 0;
    while (n <= 15 && v[n] >= '0' && v[n] <= '9') ++n;
    return n > 0 && n <= 15 && v[n] == 0 && (v[0] != '0' || n == 1);
}

// One row's cells into the sheet. A cell's attributes and children are
// each looked at once: the first "r", "t" and "s" by exact name, the first
// "v" and "is" by local name.
void readRow(SheetReader& sheet, const pugi::xml_node& row, int rowNo, const QVector<QString>& strings,
             const QVector<Shown>& styles, bool date1904) {
    int colNo = 0;
    for (auto c : row.children()) {
        if (!is(c, "c")) continue;
        pugi::xml_attribute ra, ta, sa;
        for (auto a = c.first_attribute(); a; a = a.next_attribute()) {
            const char* n = a.name();
            if (n[0] == 0 || n[1] != 0) continue;
            if (n[0] == 'r' && !ra) ra = a;
            else if (n[0] == 't' && !ta) ta = a;
            else if (n[0] == 's' && !sa) sa = a;
        }
        pugi::xml_node vn, isn;
        for (auto k = c.first_child(); k; k = k.next_sibling()) {
            const char* n = local(k.name());
            if (!vn && std::strcmp(n, "v") == 0) vn = k;
            else if (!isn && std::strcmp(n, "is") == 0) isn = k;
        }
        int rr = 0, cc = 0;
        const Ref ref = cellRef(ra.value(), rr, cc);
        if (ref == Ref::OutOfSheet) fail("cell outside the sheet");
        if (ref == Ref::Ok) colNo = cc;
        else if (++colNo > kMaxColumns) fail("cell outside the sheet");
        const char* t = ta.value();
        const char* v = vn.child_value();
        QString text;
        if (std::strcmp(t, "s") == 0) {
            const int i = sharedIndex(v);
            if (*v && i >= 0 && i < strings.size()) text = strings[i];
        } else if (std::strcmp(t, "inlineStr") == 0) {
            text = itemText(isn);
        } else if (std::strcmp(t, "e") == 0) {
            sheet.setError(rowNo, colNo);
            continue;
        } else if (std::strcmp(t, "str") == 0 || std::strcmp(t, "d") == 0) {
            text = unescape(v);
        } else if (std::strcmp(t, "b") == 0) {
            if (*v) text = booleanText(std::strcmp(v, "0") != 0);
        } else if (*v) {
            const int s = sa.as_int(0);
            const Shown shown = s >= 0 && s < styles.size() ? styles[s] : Shown::Number;
            if (shown == Shown::Number && plainWhole(v)) {
                text = QString::fromLatin1(v);  // its own plain decimal text
            } else {
                bool ok = false;
                const double d = QByteArray(v).toDouble(&ok);
                text = ok ? shownText(d, shown, date1904) : QString::fromUtf8(v);
            }
        }
        sheet.set(rowNo, colNo, text);
    }
}

// The sheet's XML read a run of whole rows at a time, so that neither the
// part's text nor its tree is ever held whole: a long list stays small.
// Inside the sheet's data no text or attribute can hold "<", so the rows'
// end tags found as text are the real ones.
class RowPieces {
public:
    // Each run of rows is handed over as a document of its own, to be parsed.
    using Take = std::function<void(QByteArray text)>;
    explicit RowPieces(Take rows) : rows_(std::move(rows)) {}

    void add(const char* data, int n) {
        if (done_) return;
        buf_.append(data, n);
        if (rowEnd_.isEmpty() && !findStart()) {
            // Only what comes before the data: a little is kept to find it in.
            if (buf_.size() > kMaxPiece) fail("bad XML part");
            return;
        }
        const qsizetype stop = buf_.indexOf(dataEnd_);
        if (stop >= 0) {
            buf_.truncate(stop);
            cut(buf_.size());
            done_ = true;
            return;
        }
        const qsizetype last = buf_.lastIndexOf(rowEnd_);
        if (last >= 0) cut(last + rowEnd_.size());
        if (buf_.size() > kMaxPiece) fail("row too large");
    }

    // A sheet without data has no rows; data without its end is cut short.
    void finish() {
        if (!done_ && !rowEnd_.isEmpty()) fail("bad XML part");
    }

private:
    // The data's start tag, with the prefix its names carry; false when not yet read.
    bool findStart() {
        for (qsizetype at = buf_.indexOf("sheetData"); at >= 0; at = buf_.indexOf("sheetData", at + 1)) {
            qsizetype open = at;
            while (open > 0 && buf_[open - 1] != '<' && buf_[open - 1] != '/' && buf_[open - 1] != '>' &&
                   buf_[open - 1] != ' ')
                --open;
            if (open == 0 || buf_[open - 1] != '<') continue;
            const qsizetype close = buf_.indexOf('>', at);
            if (close < 0) return false;
            const QByteArray prefix = buf_.mid(open, at - open);
            if (buf_[close - 1] == '/') {  // no rows at all
                done_ = true;
                buf_.clear();
                return true;
            }
            rowEnd_ = "</" + prefix + "row>";
            dataEnd_ = "</" + prefix + "sheetData>";
            buf_.remove(0, close + 1);
            return true;
        }
        return false;
    }

    void cut(qsizetype end) {
        QByteArray piece;
        piece.reserve(end + 16);
        piece.append("<p>").append(buf_.constData(), end).append("</p>");
        buf_.remove(0, end);
        rows_(std::move(piece));
    }

    static constexpr qsizetype kMaxPiece = qsizetype(256) << 20;
    Take rows_;
    QByteArray buf_, rowEnd_, dataEnd_;
    bool done_ = false;
};

// A run of rows parsed in place in its text, or why it could not be.
struct Run {
    QByteArray text;
    std::unique_ptr<pugi::xml_document> doc;
    std::exception_ptr error;
};

// The runs go to the parsers in turn and are taken back in the same turn,
// so their cells are filed in sheet order.
constexpr int kParsers = 2;
struct Lane {
    Handoff<QByteArray> text{1};
    Handoff<Run> parsed{2};
};

}  // namespace

SheetReader readXlsx(const QString& path) {
    Zip zip(path);
    const QString book = firstOfType(relsOf(zip, QString()), "/officeDocument");
    if (book.isEmpty()) fail("no workbook part");
    QByteArray bytes;
    if (!zip.read(book, bytes)) fail("no workbook part");
    const auto bookDoc = parse(bytes);
    const auto workbook = child(bookDoc, "workbook");
    const bool date1904 = [&] {
        const auto v = child(workbook, "workbookPr").attribute("date1904").value();
        return std::strcmp(v, "1") == 0 || std::strcmp(v, "true") == 0;
    }();
    const auto rels = relsOf(zip, book);
    const auto firstSheet = child(child(workbook, "sheets"), "sheet");
    if (!firstSheet) fail("no worksheet");
    const QString sheetPart = rels.value(QString::fromUtf8(attr(firstSheet, "id").value())).target;
    if (sheetPart.isEmpty()) fail("no worksheet");

    // The sheet part is streamed at once through a handle of its own: one
    // thread inflates it and cuts it into runs of rows for the parsers,
    // while this one reads the shared strings and styles, then files the
    // runs' cells. A few runs are in flight at most.
    Lane lanes[kParsers];
    auto stopAll = [&] {
        for (Lane& l : lanes) {
            l.text.stop();
            l.parsed.stop();
        }
    };
    bool found = false;
    std::exception_ptr cutError;
    HandoffJob reading(KeptThreads::shared(), [&] {
        try {
            Zip own(path);
            int next = 0;
            RowPieces pieces([&](QByteArray text) {
                if (!lanes[next].text.push(std::move(text))) fail("stopped");  // this side failed
                next = (next + 1) % kParsers;
            });
            found = own.stream(sheetPart, [&](const char* data, int n) { pieces.add(data, n); });
            if (found) pieces.finish();
        } catch (...) {
            // Raised once the runs cut before it are filed, as when read in one go.
            cutError = std::current_exception();
        }
        for (Lane& l : lanes) l.text.close();
    }, stopAll);
    std::unique_ptr<HandoffJob> parsers[kParsers];
    for (int k = 0; k < kParsers; ++k)
        parsers[k] = std::make_unique<HandoffJob>(KeptThreads::shared(), [&lane = lanes[k]] {
            for (QByteArray text; lane.text.pop(text);) {
                Run run{std::move(text), std::make_unique<pugi::xml_document>(), nullptr};
                try {
                    parseInPlace(*run.doc, run.text);
                } catch (const AppError&) {
                    run.error = std::current_exception();
                }
                const bool bad = bool(run.error);
                if (!lane.parsed.push(std::move(run)) || bad) break;
            }
            lane.parsed.close();
        }, stopAll);

    QVector<QString> strings;
    const QString sstPart = firstOfType(rels, "/sharedStrings");
    if (!sstPart.isEmpty() && zip.read(sstPart, bytes)) {
        pugi::xml_document doc;
        parseInPlace(doc, bytes);  // a long list is not copied first
        for (auto si : child(doc, "sst").children())
            if (is(si, "si")) strings << itemText(si);
    }

    // Per cell style: does its number format show a date or a boolean?
    QVector<Shown> shown;
    const QString stylesPart = firstOfType(rels, "/styles");
    if (!stylesPart.isEmpty() && zip.read(stylesPart, bytes)) {
        const auto doc = parse(bytes);
        const auto styles = child(doc, "styleSheet");
        QHash<int, QString> codes;
        for (auto f : child(styles, "numFmts").children())
            if (is(f, "numFmt"))
                codes.insert(f.attribute("numFmtId").as_int(),
                             QString::fromUtf8(f.attribute("formatCode").value()));
        for (auto xf : child(styles, "cellXfs").children()) {
            if (!is(xf, "xf")) continue;
            const int id = xf.attribute("numFmtId").as_int();
            shown << shownAs(id, codes.value(id));
        }
    }

    SheetReader sheet;
    int rowNo = 0;
    auto rows = [&](const pugi::xml_node& parent) {
        for (auto row : parent.children()) {
            if (!is(row, "row")) continue;
            const long long r = row.attribute("r").as_llong(0);
            rowNo = r > 0 ? (r > kMaxRows ? kMaxRows + 1 : int(r)) : rowNo + 1;
            if (rowNo > kMaxRows) fail("row outside the sheet");
            readRow(sheet, row, rowNo, strings, shown, date1904);
        }
    };
    for (int k = 0;; k = (k + 1) % kParsers) {
        Run run;
        if (!lanes[k].parsed.pop(run)) break;
        if (run.error) std::rethrow_exception(run.error);
        rows(run.doc->first_child());
    }
    reading.finish();
    for (auto& p : parsers) p->finish();
    if (cutError) std::rethrow_exception(cutError);
    if (!found) fail("no worksheet");
    return sheet;
}

}  // namespace xl
