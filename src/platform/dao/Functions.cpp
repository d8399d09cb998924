// Functions of the caller's own in SQL text.
#include "platform/dao/DaoInternal.h"

namespace dao {

namespace {

// The index is not checked here: i must lie below the number of arguments the function was
// registered with.
sqlite3_value* valueAt(void* const* values, int i) { return static_cast<sqlite3_value*>(values[i]); }

// True goes out as -1, as Jet stores it. Bytes and text live in local arrays that end with this
// call, hence SQLITE_TRANSIENT, which makes the engine copy them. Kinds without a case of their
// own are sent as text.
void putResult(sqlite3_context* ctx, const QVariant& v) {
    switch (detail::kindOf(v)) {
    case detail::ValueKind::Null: return sqlite3_result_null(ctx);
    case detail::ValueKind::Flag: return sqlite3_result_int(ctx, v.toBool() ? -1 : 0);
    case detail::ValueKind::Whole: return sqlite3_result_int64(ctx, detail::wholeOf(v));
    case detail::ValueKind::Real: return sqlite3_result_double(ctx, v.toDouble());
    case detail::ValueKind::Bytes: {
        const QByteArray b = v.toByteArray();
        return sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case detail::ValueKind::Other: break;
    }
    const QByteArray t = v.toString().toUtf8();
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

// No exception may pass through the engine's C frames, so each one becomes an error of the running
// statement.
void callFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const auto* fn = static_cast<const SqlFunction*>(sqlite3_user_data(ctx));
    try {
        putResult(ctx, (*fn)(detail::FunctionCall::args(argc, argv)));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (...) {
        sqlite3_result_error(ctx, "function failed", -1);
    }
}

}  // namespace

bool FunctionArgs::isNull(int i) const { return sqlite3_value_type(valueAt(values_, i)) == SQLITE_NULL; }

// Looks at the stored type without converting: the text "12" is not whole, though number() reads
// it as 12.
bool FunctionArgs::isWhole(int i) const { return sqlite3_value_type(valueAt(values_, i)) == SQLITE_INTEGER; }

// The view points into the engine's own memory and must not outlive the call. The text is asked
// for before its length, since that request may convert the value. Null gives an empty view.
QByteArrayView FunctionArgs::utf8(int i) const {
    sqlite3_value* v = valueAt(values_, i);
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QByteArrayView(p, sqlite3_value_bytes(v)) : QByteArrayView("", 0);
}

QString FunctionArgs::text(int i) const {
    const QByteArrayView b = utf8(i);
    return QString::fromUtf8(b.data(), b.size());
}

// Follows the engine's conversion: Null gives 0 and "12abc" gives 12.
qint64 FunctionArgs::number(int i) const { return sqlite3_value_int64(valueAt(values_, i)); }

double FunctionArgs::real(int i) const { return sqlite3_value_double(valueAt(values_, i)); }

FunctionScope::~FunctionScope() {
    // Refused while a statement of the connection runs; the function then
    // stays known, which harms nothing: it holds its own state.
    if (c_ && c_->db)
        sqlite3_create_function_v2(c_->db, name_.constData(), args_, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
}

FunctionScope::FunctionScope(FunctionScope&& o) noexcept
    : c_(std::move(o.c_)), name_(std::move(o.name_)), args_(o.args_) {}

// The function stays defined as long as the returned scope lives, so the caller has to hold on to
// it.
FunctionScope Database::DefineFunction(const QString& name, int args, SqlFunction fn) {
    if (!c_) raise(err::ObjectClosed);
    c_->checkOpen();
    FunctionScope scope;
    scope.name_ = name.toUtf8();
    scope.args_ = args;
    auto* kept = new SqlFunction(std::move(fn));
    // Being marked deterministic, fn must give the same result for the same arguments within a
    // statement; the engine may reuse an earlier result. The engine owns kept and deletes it when
    // the function is replaced or removed, or the connection closes.
    const int rc = sqlite3_create_function_v2(c_->db, scope.name_.constData(), args, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                              kept, callFunction, nullptr, nullptr,
                                              [](void* p) { delete static_cast<SqlFunction*>(p); });
    // On failure the engine has already called the destructor on kept.
    if (rc != SQLITE_OK) c_->fail(rc);
    // Set only after success, so that a scope dropped by a failed registration does not remove a
    // function already known under that name.
    scope.c_ = c_;
    return scope;
}

}  // namespace dao
