// The engine's functions that our SQL texts use, with the engine's meaning.
#include "platform/dao/DaoInternal.h"
#include "platform/text/Format.h"
#include "platform/text/Like.h"
#include "platform/text/Val.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace dao::detail {
namespace {

QString textArg(sqlite3_value* v) {
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

void badArgument(sqlite3_context* ctx) { sqlite3_result_error(ctx, "jet: invalid argument", -1); }

// ---- val: blanks, tabs and line feeds are ignored anywhere; the number ends
// at the first character that cannot continue it.
void jetVal(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int t = sqlite3_value_type(argv[0]);
    if (t == SQLITE_NULL) return sqlite3_result_null(ctx);
    if (t == SQLITE_INTEGER) return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    if (t == SQLITE_FLOAT) return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    // Plain digits, the usual customer code, read without the text round trip.
    const unsigned char* p = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    if (n > 0 && n <= 18 && std::all_of(p, p + n, [](unsigned char c) { return c >= '0' && c <= '9'; })) {
        qint64 digits = 0;
        for (int i = 0; i < n; ++i) digits = digits * 10 + (p[i] - '0');
        return sqlite3_result_int64(ctx, digits);
    }
    const QVariant v = text::valNumber(textArg(argv[0]));
    if (v.typeId() == QMetaType::LongLong) return sqlite3_result_int64(ctx, v.toLongLong());
    sqlite3_result_double(ctx, v.toDouble());
}

void jetLeft(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) return badArgument(ctx);
    resultText(ctx, textArg(argv[0]).left(qsizetype(n)));
}

void jetRight(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) return badArgument(ctx);
    resultText(ctx, textArg(argv[0]).right(qsizetype(n)));
}

void jetMid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const qint64 start = sqlite3_value_int64(argv[1]);
    if (start < 1) return badArgument(ctx);
    const QString s = textArg(argv[0]);
    if (argc < 3 || sqlite3_value_type(argv[2]) == SQLITE_NULL) return resultText(ctx, s.mid(qsizetype(start - 1)));
    const qint64 len = sqlite3_value_int64(argv[2]);
    if (len < 0) return badArgument(ctx);
    resultText(ctx, s.mid(qsizetype(start - 1), qsizetype(len)));
}

// The arguments of instr and instrb: [start,] text, word [, compare]. instrb
// gives instr's answer: its bytes were those of the two-byte characters, and
// a byte-wise match across two characters would change a search's result.
struct InstrArgs {
    qint64 start = 1;
    int text = 0;  // index of the text argument
};

// False when the call's result is already set (Null or a bad start).
bool instrArgs(sqlite3_context* ctx, int argc, sqlite3_value** argv, InstrArgs& a) {
    if (argc >= 3) {
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx), false;
        a.start = sqlite3_value_int64(argv[0]);
        a.text = 1;
        if (a.start < 1) return badArgument(ctx), false;
    }
    if (sqlite3_value_type(argv[a.text]) == SQLITE_NULL || sqlite3_value_type(argv[a.text + 1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx), false;
    return true;
}

// A search word kept with its statement: its UTF-8 bytes, and whether it is
// found in a text's bytes as it is (every character case-free, so that a
// match without regard to case is a match of the same characters; UTF-8
// matches only whole characters).
struct ByteWord {
    QByteArray bytes;
    bool plain = false;
};

ByteWord byteWordOf(const QString& w) {
    ByteWord b{w.toUtf8(), std::all_of(w.begin(), w.end(), [](QChar c) { return text::caseFree(c); })};
    return b;
}

// The word of argument i, read once per statement when the argument is a
// bound value or a literal.
template <class T, class Make>
const T& keptArg(sqlite3_context* ctx, sqlite3_value** argv, int i, Make make) {
    if (auto* kept = static_cast<const T*>(sqlite3_get_auxdata(ctx, i))) return *kept;
    auto* made = new T(make(textArg(argv[i])));
    sqlite3_set_auxdata(ctx, i, made, [](void* p) { delete static_cast<T*>(p); });
    // SQLite may have dropped it at once (an argument that changes per row).
    if (auto* kept = static_cast<const T*>(sqlite3_get_auxdata(ctx, i))) return *kept;
    thread_local T last;
    last = make(textArg(argv[i]));
    return last;
}

// UTF-16 units in UTF-8 bytes: one per character, two for those past U+FFFF.
qint64 utf16Length(const char* p, qsizetype n) {
    qint64 units = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        units += (c & 0xC0) != 0x80;
        units += c >= 0xF0;
    }
    return units;
}

// instr(text, word) on the stored bytes when the word allows it; false when
// the call needs the text made into characters.
bool instrInBytes(sqlite3_context* ctx, sqlite3_value** argv) {
    const ByteWord& w = keptArg<ByteWord>(ctx, argv, 1, byteWordOf);
    if (!w.plain) return false;
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int n = sqlite3_value_bytes(argv[0]);
    if (n == 0) return sqlite3_result_int(ctx, 0), true;
    if (w.bytes.isEmpty()) return sqlite3_result_int(ctx, 1), true;
    const void* at = memmem(t, size_t(n), w.bytes.constData(), size_t(w.bytes.size()));
    sqlite3_result_int64(ctx, at ? utf16Length(t, static_cast<const char*>(at) - t) + 1 : 0);
    return true;
}

// A position found from 0, or the engine's answers for an empty text or word.
template <class T, class Find>
void instrResult(sqlite3_context* ctx, const T& text, const T& word, qint64 start, Find find) {
    if (text.isEmpty() || start > text.size()) return sqlite3_result_int(ctx, 0);
    if (word.isEmpty()) return sqlite3_result_int64(ctx, start);
    const qsizetype at = find(qsizetype(start - 1));
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

// instr: 0 for an empty text, start for an empty word; letter case ignored
// unless compare is 0 (binary).
void jetInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    InstrArgs a;
    if (!instrArgs(ctx, argc, argv, a)) return;
    if (argc == 2 && instrInBytes(ctx, argv)) return;
    const bool binary = argc >= 4 && sqlite3_value_int(argv[3]) == 0;
    const QString text = textArg(argv[a.text]);
    const QString word = textArg(argv[a.text + 1]);
    instrResult(ctx, text, word, a.start, [&](qsizetype from) {
        return text.indexOf(word, from, binary ? Qt::CaseSensitive : Qt::CaseInsensitive);
    });
}

QString cstrOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return QString::number(d, 'g', 15).toUpper();
    }
    default: return textArg(v);
    }
}

void jetCstr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, cstrOf(argv[0]));
}

// format(x, pattern) for numeric patterns, as VB's Format; a value that is
// no number or a pattern without digit places gives the value's text.
void jetFormat(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::optional<double> value;
    const int t = sqlite3_value_type(argv[0]);
    if (t == SQLITE_INTEGER || t == SQLITE_FLOAT) {
        value = sqlite3_value_double(argv[0]);
    } else {
        bool ok = false;
        const double d = textArg(argv[0]).trimmed().toDouble(&ok);
        if (ok) value = d;
    }
    const std::optional<QString> out = value ? text::formatNumber(*value, textArg(argv[1])) : std::nullopt;
    resultText(ctx, out ? *out : cstrOf(argv[0]));
}

// A pattern kept with its statement; a plain one ("*word*" of case-free
// characters) is tried on the stored bytes.
struct KeptPattern {
    std::optional<text::JetLikePattern> pattern;
    std::optional<text::JetLikePattern::Plain> plain;
    QByteArray word;
};

KeptPattern keptPatternOf(const QString& p) {
    KeptPattern k;
    k.pattern = text::JetLikePattern::compile(p);
    if (!k.pattern) return k;
    k.plain = k.pattern->plain();
    if (k.plain && !std::all_of(k.plain->word.begin(), k.plain->word.end(), [](QChar c) { return text::caseFree(c); }))
        k.plain.reset();
    if (k.plain) k.word = k.plain->word.toUtf8();
    return k;
}

bool likeInBytes(const KeptPattern& k, const char* t, qsizetype n) {
    const QByteArray& w = k.word;
    const auto& p = *k.plain;
    if (p.starBefore && p.starAfter) return w.isEmpty() || memmem(t, size_t(n), w.constData(), size_t(w.size()));
    if (n < w.size()) return false;
    if (p.starAfter) return memcmp(t, w.constData(), size_t(w.size())) == 0;
    if (p.starBefore) return memcmp(t + n - w.size(), w.constData(), size_t(w.size())) == 0;
    return n == w.size() && memcmp(t, w.constData(), size_t(n)) == 0;
}

// text Like the pattern of argument pat.
void likeOf(sqlite3_context* ctx, sqlite3_value* textValue, sqlite3_value** argv, int pat) {
    const KeptPattern& k = keptArg<KeptPattern>(ctx, argv, pat, keptPatternOf);
    if (!k.pattern) return sqlite3_result_int(ctx, 0);
    if (k.plain && sqlite3_value_type(textValue) == SQLITE_TEXT) {
        const char* t = reinterpret_cast<const char*>(sqlite3_value_text(textValue));
        return sqlite3_result_int(ctx, likeInBytes(k, t, sqlite3_value_bytes(textValue)) ? 1 : 0);
    }
    sqlite3_result_int(ctx, k.pattern->matches(cstrOf(textValue)) ? 1 : 0);
}

void jetLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    likeOf(ctx, argv[0], argv, 1);
}

// "x LIKE p" reaches a function like(p, x): the same matcher, arguments swapped.
void sqlLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    likeOf(ctx, argv[1], argv, 0);
}

// A call the program never makes and no file may make.
void refusedCall(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_error(ctx, "not authorized", -1);
}

}  // namespace

void closePointerFunctions(sqlite3* db) {
    // fts3_tokenizer hands out a tokenizer's address as a blob and, given one,
    // calls through it; fts5 writes its interface's address through a bound
    // pointer; load_extension runs code from a file. A CHECK may call any of
    // them even with the schema untrusted (the engine looks at deterministic
    // functions only), so each one fails on every connection of ours.
    struct Closed {
        const char* name;
        int args;
    };
    static const Closed closed[] = {
        {"fts3_tokenizer", 1}, {"fts3_tokenizer", 2}, {"fts5", 1}, {"load_extension", 1}, {"load_extension", 2},
    };
    for (const Closed& f : closed)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, refusedCall, nullptr,
                                   nullptr, nullptr);
}

void registerJetFunctions(sqlite3* db) {
    struct Fn {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    static const Fn fns[] = {
        {"val", 1, jetVal},        {"jet_left", 2, jetLeft},  {"jet_right", 2, jetRight},
        {"mid", 2, jetMid},        {"mid", 3, jetMid},        {"instr", 2, jetInstr},
        {"instr", 3, jetInstr},    {"instr", 4, jetInstr},    {"instrb", 2, jetInstr},
        {"instrb", 3, jetInstr},  {"cstr", 1, jetCstr},      {"format", 2, jetFormat},
        {"jet_like", 2, jetLike},  {"like", 2, sqlLike},
    };
    for (const Fn& f : fns)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.fn,
                                   nullptr, nullptr, nullptr);
}

}  // namespace dao::detail
