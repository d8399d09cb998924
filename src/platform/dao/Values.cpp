// Column types and values between QVariant and SQLite.
#include "platform/dao/DaoInternal.h"
#include "platform/text/Chars.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringEncoder>
#include <cstring>
#include <cmath>

namespace dao {

// Embedded quotes are doubled first and the outer pair is added afterwards, so a"b becomes "a""b"
// and stays one identifier. In the other order the outer quotes would be doubled too.
QString quoteName(const QString& name) {
    QString q = name;
    q.replace(u'"', QLatin1String("\"\""));
    return u'"' + q + u'"';
}

// Linear search that ignores case, so "ID" finds "Id". The first match wins, and -1 means no field
// has the name, so check the result before using it as an index.
int TableDef::fieldIndex(const QString& n) const {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The names written here are read back by typeFromDeclared, so change the two together. Each type
// comes back as itself, except that Binary and LongBinary share BLOB and both return as
// LongBinary.
QString declaredType(const FieldDef& f) {
    switch (f.type) {
    case FieldType::Boolean: return QStringLiteral("BIT");
    case FieldType::Byte: return QStringLiteral("TINYINT");
    case FieldType::Integer: return QStringLiteral("SMALLINT");
    case FieldType::Long: return QStringLiteral("INTEGER");
    case FieldType::Currency: return QStringLiteral("CURRENCY");
    case FieldType::Single: return QStringLiteral("REAL");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Date: return QStringLiteral("DATETIME");
    case FieldType::Binary:
    case FieldType::LongBinary: return QStringLiteral("BLOB");
    // The size travels inside the declared text: size 40 gives TEXT(40), and a size of 0 or less
    // gives TEXT(255).
    case FieldType::Text: return QStringLiteral("TEXT(%1)").arg(f.size > 0 ? f.size : 255);
    // TEXT affinity: a MEMO-named column would turn "007" into 7.
    case FieldType::Memo: return QStringLiteral("LONGTEXT");
    }
    // Reached only when f.type holds a value outside the enumerators handled above.
    return QStringLiteral("TEXT");
}

namespace {

// Works in two steps: text types with a length go through the pattern, everything else by its
// first word. "varchar(40)" gives Text with size 40, while "decimal(10,2)" is cut to DECIMAL and
// gives Double.
FieldDef typeFromDeclared(const QString& declared) {
    // Anchored only at the front, so whatever follows the closing bracket is ignored. Being
    // static, the pattern is built once and then only matched.
    static const QRegularExpression sized(QStringLiteral("^\\s*(?:TEXT|VARCHAR|CHAR|NVARCHAR|NCHAR|CHARACTER)\\s*\\(\\s*(\\d+)\\s*\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    FieldDef f;
    const QString d = declared.trimmed().toUpper();
    if (const auto m = sized.match(d); m.hasMatch()) {
        f.type = FieldType::Text;
        // TEXT(0) yields size 0, which coerceForField takes as no length limit.
        f.size = m.captured(1).toInt();
        return f;
    }
    // Keeps what stands before the first space or bracket: "DOUBLE PRECISION" gives DOUBLE and
    // "NUMERIC(10,2)" gives NUMERIC. An empty declaration gives an empty word, matches no list and
    // ends as Memo.
    const QString head = d.section(u' ', 0, 0).section(u'(', 0, 0);
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (head == QLatin1String(n)) return true;
        return false;
    };
    // A text type declared without a length gets 255, the same default that declaredType writes.
    if (is({"TEXT", "VARCHAR", "CHAR", "STRING"})) { f.type = FieldType::Text; f.size = 255; }
    else if (is({"LONGTEXT", "MEMO", "NOTE", "LONGCHAR", "CLOB"})) f.type = FieldType::Memo;
    else if (is({"INTEGER", "INT", "LONG", "COUNTER", "AUTOINCREMENT", "BIGINT", "INT4"})) f.type = FieldType::Long;
    else if (is({"SMALLINT", "SHORT", "INT2"})) f.type = FieldType::Integer;
    else if (is({"TINYINT", "BYTE"})) f.type = FieldType::Byte;
    else if (is({"DOUBLE", "FLOAT", "NUMBER", "NUMERIC", "DECIMAL", "FLOAT8"})) f.type = FieldType::Double;
    else if (is({"REAL", "SINGLE", "FLOAT4"})) f.type = FieldType::Single;
    else if (is({"CURRENCY", "MONEY"})) f.type = FieldType::Currency;
    else if (is({"DATETIME", "DATE", "TIME", "TIMESTAMP"})) f.type = FieldType::Date;
    else if (is({"BIT", "BOOLEAN", "YESNO", "LOGICAL"})) f.type = FieldType::Boolean;
    else if (is({"BLOB", "BINARY", "LONGBINARY", "OLEOBJECT", "VARBINARY"})) f.type = FieldType::LongBinary;
    else f.type = FieldType::Memo;  // SQLite takes anything else as text-like
    return f;
}

}  // namespace

FieldDef fieldFromDeclared(const QString& name, const QString& declared) {
    // Every list opened reads its columns' types: the few declared texts are worked out once.
    thread_local QHash<QString, FieldDef> known;
    // The key is the declared text exactly as given, so "text" and "TEXT" take two entries. The
    // cache belongs to the thread and needs no lock.
    if (const auto it = known.constFind(declared); it != known.cend()) {
        FieldDef f = *it;
        // Cached entries are shared by all columns with the same declaration, so the column's name
        // is set on the copy and never on the entry.
        f.name = name;
        return f;
    }
    FieldDef f = typeFromDeclared(declared);
    // The entry goes in before the name is set. Once 256 texts are held, new ones are still worked
    // out correctly but no longer remembered, which bounds the memory.
    if (known.size() < 256) known.insert(declared, f);
    f.name = name;
    return f;
}

namespace detail {

// The null test comes first because a variant can have a type and still hold no value; by its type
// alone it would be bound as a number or a text. Strings and dates fall under Other, and bindValue
// tells them apart by type.
ValueKind kindOf(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return ValueKind::Null;
    switch (v.typeId()) {
    case QMetaType::Bool: return ValueKind::Flag;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::UChar: return ValueKind::Whole;
    case QMetaType::Double:
    case QMetaType::Float: return ValueKind::Real;
    case QMetaType::QByteArray: return ValueKind::Bytes;
    default: return ValueKind::Other;
    }
}

// An unsigned value above the signed range keeps its 64 bits and changes its sign:
// 18446744073709551615 is stored as -1.
qint64 wholeOf(const QVariant& v) {
    return v.typeId() == QMetaType::ULongLong ? qint64(v.toULongLong()) : v.toLongLong();
}

// Parameter i counts from 1, as SQLite does. Each path leaves its result code in rc, and a code
// other than SQLITE_OK goes to c.fail.
void bindValue(const Connection& c, sqlite3_stmt* s, int i, const QVariant& v) {
    int rc = SQLITE_OK;
    // The commonest values, whole numbers, bound straight from what they hold:
    // a conversion through the variant cost more than the binding.
    if (const int type = v.typeId(); (type == QMetaType::LongLong || type == QMetaType::Int) && !v.isNull()) {
        rc = sqlite3_bind_int64(s, i, type == QMetaType::LongLong ? *static_cast<const qlonglong*>(v.constData())
                                                                  : *static_cast<const int*>(v.constData()));
        if (rc != SQLITE_OK) c.fail(rc);
        return;
    }
    const ValueKind kind = kindOf(v);
    if (kind == ValueKind::Null) {
        rc = sqlite3_bind_null(s, i);
    } else if (kind == ValueKind::Flag) {
        // True is stored as -1, the same value coerceForField gives. readOther accepts any nonzero
        // integer as true for a Boolean column.
        rc = sqlite3_bind_int(s, i, v.toBool() ? -1 : 0);
    } else if (kind == ValueKind::Whole) {
        rc = sqlite3_bind_int64(s, i, wholeOf(v));
    } else if (kind == ValueKind::Real) {
        rc = sqlite3_bind_double(s, i, v.toDouble());
    } else {
        switch (v.typeId()) {
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes the engine take its own copy. It is needed here and for the
            // texts below, because the local byte array is gone before the statement runs.
            rc = sqlite3_bind_blob(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate: {
            const QByteArray t = v.toDate().toString(Qt::ISODate).toUtf8();
            rc = sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            // Fixed-width fields from year to second make stored texts with four-digit years sort
            // in time order. Fractions of a second are dropped.
            const QByteArray t = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            rc = sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = v.toString().toUtf8();
            // Handed over with its terminator (length -1), the engine keeps
            // it so; with a length it copies the text again at the first use
            // as text. Only a text holding a NUL needs its length.
            rc = sqlite3_bind_text(s, i, t.constData(), t.contains('\0') ? int(t.size()) : -1, SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK) c.fail(rc);
}

void bindAll(const Connection& c, sqlite3_stmt* s, const QVariantList& params, int first) {
    // Counts the parameters from first onwards: with 5 parameters and first = 3, three are left,
    // so a fourth value raises an error. Fewer values are accepted, and the remaining parameters
    // keep what was bound before, or NULL.
    const int want = sqlite3_bind_parameter_count(s) - (first - 1);
    if (params.size() > want)
        raise(err::Other, QStringLiteral("bound values: %1, parameters: %2").arg(params.size()).arg(want));
    for (int i = 0; i < params.size(); ++i) bindValue(c, s, first + i, params[i]);
}

namespace {

const QString* textOf(const QVariant& v) {
    // Returns a pointer into the variant instead of a copy, so it holds only while that variant
    // lives unchanged. Null tells the caller to bind the value another way.
    return v.typeId() == QMetaType::QString && !v.isNull() ? static_cast<const QString*>(v.constData()) : nullptr;
}

// Room for the converted texts, a null text counted too: asking each value
// whether it is null costs more than the room.
qsizetype textRoom(const QVariantList& params) {
    qsizetype need = 0;
    // One UTF-16 unit needs at most 3 bytes in UTF-8, and a surrogate pair needs 4 for its two
    // units, so 3 per unit is always enough; the 1 is for the terminator. A two-unit text "한a"
    // reserves 7 bytes and uses 5.
    for (const QVariant& v : params)
        if (v.typeId() == QMetaType::QString) need += 3 * static_cast<const QString*>(v.constData())->size() + 1;
    return need;
}

// t as UTF-8 at out, without a terminator: its end, or null for a lone
// surrogate (converted as everywhere else instead). nul: it holds a NUL.
char* putUtf8(char* out, const QString& t, bool& nul) {
    char* const start = out;
    const char16_t* u = reinterpret_cast<const char16_t*>(t.constData());
    const qsizetype n = t.size();
    qsizetype k = 0;
    nul = false;
    // On leaving the loop k is the first unit that is not ASCII, or n. The conversion below
    // continues from there, with out just behind the bytes already written.
    for (; k < n && u[k] < 0x80; ++k) {  // the plain ASCII front, most texts whole
        nul |= u[k] == 0;
        *out++ = char(u[k]);
    }
    if (k < n) {
        // Stateless makes a surrogate left alone at the end count as an error at once, instead of
        // being held back for a next call that never comes.
        QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        out = utf8.appendToBuffer(out, QStringView(u + k, n - k));
        if (utf8.hasError()) return nullptr;
        // The whole output is searched, because a NUL may also stand behind the first non-ASCII
        // character, where the loop above did not look.
        nul = nul || std::memchr(start, 0, size_t(out - start));
    }
    return out;
}

}  // namespace

// Unlike bindAll, this puts all texts into one buffer and binds them without a copy by the engine.
// The buffer must therefore stay alive and unchanged until the statement has finished with these
// bindings.
void bindAllOnce(const Connection& c, sqlite3_stmt* s, const QVariantList& params, TextBuffer& texts) {
    if (params.size() > sqlite3_bind_parameter_count(s))
        raise(err::Other, QStringLiteral("bound values: %1, parameters: %2").arg(params.size()).arg(sqlite3_bind_parameter_count(s)));
    texts.resize(textRoom(params));  // sized once: the bound pointers must not move
    char* out = texts.data();
    for (int i = 0; i < params.size(); ++i) {
        // Texts are packed one behind the other, each with its terminator: "ab" takes bytes 0 to 2
        // and "c" starts at byte 3.
        const QString* t = textOf(params[i]);
        bool nul = false;
        char* const end = t ? putUtf8(out, *t, nul) : nullptr;
        if (!end) {
            // Values that are not text, null texts and texts with a lone surrogate come here and
            // are copied where needed. out does not move, so bytes of a conversion that was given
            // up are overwritten by the next text.
            bindValue(c, s, i + 1, params[i]);
            continue;
        }
        *end = '\0';
        // With its terminator (length -1) the engine keeps the text as it is;
        // only a text holding a NUL needs its length.
        const int rc = sqlite3_bind_text(s, i + 1, out, nul ? int(end - out) : -1, SQLITE_STATIC);
        if (rc != SQLITE_OK) c.fail(rc);
        out = end + 1;
    }
}

// Values are read through sqlite3_column_value: one call per column instead of
// three. The value is "unprotected", which only matters to a connection shared
// between threads; ours never is.
bool readsAsText(sqlite3_value* v, const FieldDef& f, bool declared) {
    const int t = sqlite3_value_type(v);
    // In a declared text column every stored value except NULL reads as text, so an integer 7
    // comes back as "7". Elsewhere only values stored as text do.
    return declared && f.isText() ? t != SQLITE_NULL : t == SQLITE_TEXT;
}

QByteArrayView textBytes(const Connection& c, sqlite3_value* v) {
    // The stored bytes as they are: sqlite3_value_text would copy each text
    // only to end it with a zero byte. A UTF-16 file needs the conversion.
    const void* p = c.utf8 ? sqlite3_value_blob(v) : static_cast<const void*>(sqlite3_value_text(v));
    // The length is asked after the pointer, because fetching the pointer may convert the value
    // and the count must belong to the converted form.
    const int n = sqlite3_value_bytes(v);
    // An empty text gets a non-null pointer, so the string made from it is empty and not null. The
    // view points into SQLite's memory and holds only until the value is converted again or the
    // statement moves on.
    return n > 0 ? QByteArrayView(static_cast<const char*>(p), n) : QByteArrayView("", 0);
}

// The storage class of the value decides the result, not the column's type, since SQLite lets a
// column hold mixed classes. The declared type only refines integers.
QVariant readOther(sqlite3_value* v, const FieldDef& f, bool declared) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_value_int64(v);
        // SQLite keeps a whole amount such as 5.0 in a CURRENCY column as the integer 5. Turning
        // it back into a double gives such a column the same variant type for 5 as for 5.25.
        if (declared) {
            switch (f.type) {
            case FieldType::Boolean: return n != 0;
            case FieldType::Double:
            case FieldType::Single:
            case FieldType::Currency: return double(n);
            default: break;
            }
        }
        return qlonglong(n);
    }
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_BLOB: {
        const char* p = static_cast<const char*>(sqlite3_value_blob(v));
        // The bytes are copied, because SQLite's memory is only good until the next step.
        return QByteArray(p, sqlite3_value_bytes(v));
    }
    // readColumn does not get here with a text, since readsAsText claims it first; the branch
    // serves direct calls.
    default: {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return QString::fromUtf8(p, sqlite3_value_bytes(v));
    }
    }
}

QVariant readColumn(const Connection& c, sqlite3_stmt* s, int col, const FieldDef& f, bool declared) {
    sqlite3_value* v = sqlite3_column_value(s, col);
    if (readsAsText(v, f, declared)) return QString::fromUtf8(textBytes(c, v));
    return readOther(v, f, declared);
}

namespace {

QString numberText(const QVariant& v) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        // Whole values below 1e15 are written as plain digits, and -0.0 becomes "0". Larger ones
        // take the exponent form, so 1e15 gives "1E+15". Infinity passes the floor test but is
        // stopped by the size test, before a cast that could not hold it.
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
        // Fifteen digits hide the rounding noise of binary fractions: 0.1 + 0.2 gives "0.3".
        return QString::number(d, 'g', 15).toUpper();
    }
    return v.toString();
}

// Bool is left out on purpose of the callers' order: they handle it first, as "True" or -1, and it
// must not be taken for the number 1.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Char: case QMetaType::UChar:
        return true;
    default: return false;
    }
}

}  // namespace

// Turns a value into the form the field stores, ready for bindValue, or raises an error. Null
// stays null for every field type, so whether a field may be empty is not decided here.
QVariant coerceForField(const FieldDef& f, const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        QString t;
        if (v.typeId() == QMetaType::Bool) t = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else if (isNumber(v)) t = numberText(v);
        else if (v.typeId() == QMetaType::QDate) t = v.toDate().toString(Qt::ISODate);
        else t = v.toString();
        // A text that is too long raises an error and is not cut. The limit counts what
        // text::characterCount returns, not UTF-16 units, and neither a Memo field nor a size of 0
        // has one.
        if (f.type == FieldType::Text && f.size > 0 && text::characterCount(t) > f.size) raise(err::TooLong);
        return t;
    }
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::QString) {
            // Only the two words are settled here. Other texts fall through to the number path, so
            // "2" becomes -1 and "yes" raises a conversion error.
            const QString t = v.toString().trimmed();
            if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return -1;
            if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return 0;
        }
        [[fallthrough]];
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
        bool ok = false;
        double d = 0;
        if (isNumber(v)) {
            // Whole numbers skip the double, which is exact only up to 2^53; a larger key would
            // otherwise change its last digits.
            if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float) {
                const qlonglong n = v.toLongLong();
                return f.type == FieldType::Boolean ? QVariant(n != 0 ? -1 : 0) : QVariant(n);
            }
            d = v.toDouble();
            ok = true;
        } else {
            // The entire trimmed text must be a number with a decimal point, so "", "12abc" and
            // "1,5" all fail.
            d = v.toString().trimmed().toDouble(&ok);
        }
        // The parser accepts "inf" and "nan", which no integer can represent, so they are refused
        // before the cast.
        if (!ok || !std::isfinite(d)) raise(err::ConversionError, f.name);
        // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. A Boolean is tested after
        // rounding, so 0.5 counts as false.
        const qlonglong n = qlonglong(std::nearbyint(d));  // the engine rounds half to even
        return f.type == FieldType::Boolean ? QVariant(n != 0 ? -1 : 0) : QVariant(n);
    }
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double: {
        if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;
        bool ok = false;
        // The comma expression marks a numeric variant as good before reading it; only texts
        // depend on the parser's verdict.
        const double d = isNumber(v) ? (ok = true, v.toDouble()) : v.toString().trimmed().toDouble(&ok);
        if (!ok) raise(err::ConversionError, f.name);
        return d;
    }
    case FieldType::Date:
        // Both formats match those in bindValue, so a date is stored alike whether or not it
        // passed through here. A text is taken as it stands, without being parsed.
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return v.toString();
    case FieldType::Binary:
    case FieldType::LongBinary: return v.toByteArray();
    }
    return v;
}

int stepToEnd(const Connection& c, sqlite3_stmt* s) {
    int rc;
    // Rows are thrown away; stepping on to the end is what completes the statement. It is not
    // reset here, so the caller does that before running it again.
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) c.fail(rc, QString::fromUtf8(sqlite3_sql(s)));
    return rc;
}

}  // namespace detail

// Does the conversion of bindAllOnce ahead of time and keeps the result beside the values. Texts
// are recorded as offsets into texts_, not as pointers, so the records do not depend on where the
// buffer lies.
PackedValues::PackedValues(QVariantList values) : values_(std::move(values)) {
    texts_.resize(detail::textRoom(values_));
    at_.resize(values_.size());
    bytes_.resize(values_.size());
    char* const base = texts_.data();
    char* out = base;
    for (qsizetype i = 0; i < values_.size(); ++i) {
        const QString* t = detail::textOf(values_[i]);
        bool nul = false;
        char* const end = t ? detail::putUtf8(out, *t, nul) : nullptr;
        if (!end) {
            // -1 marks a value without a packed text: not a string, null, or holding a lone
            // surrogate. It has to be bound from values_ instead.
            at_[i] = -1;
            continue;
        }
        *end = '\0';
        at_[i] = out - base;
        // Follows the rule of bindAllOnce: -1 means the text ends at its terminator, and a real
        // length is kept only when a NUL stands inside it.
        bytes_[i] = nul ? int(end - out) : -1;
        out = end + 1;
    }
}

}  // namespace dao
