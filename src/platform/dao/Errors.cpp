/*
 * Turns failures into AppError exceptions carrying a Jet-style number and a Korean message.
 * Connection::fail is the path for engine errors: it reads the connection's error state, lets
 * jetNumberFor pick the number, cuts the name to show out of the engine's message, and throws.
 * Errors found without the engine go through raise. Both take their wording from errorText, which
 * puts the argument in place of the '|' mark. A failure that ended an open transaction is also
 * remembered in the connection's aborted.
 */
#include "platform/dao/DaoInternal.h"
#include "platform/text/Chars.h"

namespace dao {

// Texts without a '|' ignore arg, so a caller may pass one regardless. An argument that itself
// contains '|' stays intact, since replace does not scan inserted text again. With an empty arg
// the trim drops the blank left before a final mark: "매개 변수가 너무 적습니다. |" ends at its full stop.
QString errorText(int number, const QString& arg) {
    QString t;
    switch (number) {
    case err::InvalidArgument: t = QStringLiteral("프로시저 호출 또는 인수가 잘못되었습니다."); break;
    case err::BadFileName: t = QStringLiteral("파일 이름이나 번호가 잘못되었습니다."); break;
    case err::InUse:
        t = QStringLiteral("다른 사용자가 파일을 사용 중이거나 잠겨 있어서 작업을 할 수 없습니다.");
        break;
    case err::NoCurrentRecord: t = QStringLiteral("현재 레코드가 없습니다."); break;
    case err::DuplicateKey:
        t = QStringLiteral("인덱스, 기본 키 또는 관계에 중복된 값이 생기므로 테이블을 변경할 수 없습니다.");
        break;
    case err::FileNotFound: t = QStringLiteral("'|' 파일을 찾을 수 없습니다."); break;
    case err::UpdateWithoutEdit: t = QStringLiteral("AddNew나 Edit 없이 Update 또는 CancelUpdate를 했습니다."); break;
    case err::ReadOnly: t = QStringLiteral("업데이트할 수 없습니다. 데이터베이스나 개체가 읽기 전용입니다."); break;
    case err::TableExists: t = QStringLiteral("'|' 테이블이 이미 있습니다."); break;
    case err::BadArgument: t = QStringLiteral("인수가 잘못되었습니다."); break;
    case err::NotAnIndex: t = QStringLiteral("'|'은(는) 이 테이블의 인덱스가 아닙니다."); break;
    case err::NoCurrentIndex: t = QStringLiteral("현재 인덱스가 없으면 작업할 수 없습니다."); break;
    case err::InvalidPath: t = QStringLiteral("'|'은(는) 올바른 경로가 아닙니다."); break;
    case err::Corrupt: t = QStringLiteral("데이터베이스를 열 수 없습니다. 파일이 손상되었을 수 있습니다."); break;
    case err::NotWritable:
        t = QStringLiteral("'|' 파일을 열 수 없습니다. 다른 사용자가 단독으로 열었거나 파일에 쓸 수 있는 권한이 없습니다.");
        break;
    case err::TooFewParameters: t = QStringLiteral("매개 변수가 너무 적습니다. |"); break;
    case err::SyntaxError: t = QStringLiteral("쿼리 식에 구문 오류가 있습니다. |"); break;
    case err::NoSuchTable: t = QStringLiteral("입력 테이블 또는 쿼리 '|'을(를) 찾을 수 없습니다."); break;
    case err::UnknownFunction: t = QStringLiteral("식에 정의되지 않은 함수가 있습니다. |"); break;
    case err::TooLong:
        t = QStringLiteral("필드가 너무 작아서 추가하려는 데이터를 받아들일 수 없습니다. 더 적은 양의 데이터를 삽입하거나 붙여 넣으십시오.");
        break;
    case err::FieldNotUpdatable: t = QStringLiteral("'|' 필드는 업데이트할 수 없습니다."); break;
    case err::RecordDeleted: t = QStringLiteral("레코드가 삭제되었습니다."); break;
    case err::WriteConflict:
        t = QStringLiteral("다른 사용자가 이 레코드를 먼저 변경했습니다. 변경된 내용을 다시 표시합니다.");
        break;
    case err::DatabaseExists: t = QStringLiteral("'|' 데이터베이스가 이미 있습니다."); break;
    case err::NotSupported: t = QStringLiteral("이 개체 형식에서는 지원되지 않는 작업입니다."); break;
    case err::NoSuchItem: t = QStringLiteral("이 컬렉션에 '|' 항목이 없습니다."); break;
    case err::NullNotAllowed: t = QStringLiteral("'|' 필드에는 Null 값을 넣을 수 없습니다."); break;
    case err::ConversionError: t = QStringLiteral("데이터 형식 변환 오류입니다. |"); break;
    case err::NotADatabase: t = QStringLiteral("인식할 수 없는 데이터베이스 형식입니다. '|'"); break;
    case err::DiskFull: t = QStringLiteral("디스크 공간이 부족하여 저장하지 못했습니다."); break;
    case err::ObjectClosed: t = QStringLiteral("개체가 닫혔거나 더 이상 설정되어 있지 않습니다."); break;
    default: t = QStringLiteral("데이터베이스 오류입니다. |"); break;
    }
    // Names and statements may come from a file: none may break the log's lines.
    if (t.contains(u'|')) t.replace(u'|', text::escapeControls(arg));
    return t.trimmed();
}

void raise(int number, const QString& arg) {
    throw AppError(number, errorText(number, arg), QStringLiteral("DAO"));
}

namespace detail {

// Expects the primary code in rc and the full one in extended. Codes with a clear meaning decide
// first; the rest, chiefly the general SQLITE_ERROR, can only be told apart by the engine's
// English message, so these tests depend on its wording.
int jetNumberFor(int rc, int extended, const QString& message) {
    switch (rc) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return err::InUse;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return err::NotWritable;
    case SQLITE_NOTADB: return err::NotADatabase;
    case SQLITE_CORRUPT: return err::Corrupt;
    case SQLITE_MISMATCH: return err::ConversionError;
    case SQLITE_FULL: return err::DiskFull;
    case SQLITE_CONSTRAINT:
        switch (extended) {
        case SQLITE_CONSTRAINT_CHECK: return err::TooLong;  // the only checks we declare are sizes
        case SQLITE_CONSTRAINT_NOTNULL: return err::NullNotAllowed;
        // Unique and primary key failures land here, and so does a broken foreign key, which the
        // text covers by naming relations.
        default: return err::DuplicateKey;
        }
    default: break;
    }
    if (message.startsWith(QLatin1String("no such table"))) return err::NoSuchTable;
    if (message.startsWith(QLatin1String("no such column"))) return err::TooFewParameters;
    if (message.startsWith(QLatin1String("no such function"))) return err::UnknownFunction;
    if (message.contains(QLatin1String("already exists"))) return err::TableExists;
    if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("near ")))
        return err::SyntaxError;
    // This is the text badArgument sets in JetFunctions.cpp; the two strings must change together.
    if (message.startsWith(QLatin1String("jet: invalid argument"))) return err::InvalidArgument;
    return err::Other;
}

namespace {

// The engine refuses a schema that calls a function not marked safe for one:
// with our instr, like and format in place of its own (they give Jet's
// answers, not the engine's), an index, check or computed column the engine
// wrote would disagree with ours. Such a file is sound: it is told as it is,
// naming the function and the part of the file, and left unchanged.
[[noreturn]] void untrustedSchema(const QString& msg, const QString& path) {
    // The caller has checked that both markers occur, so at is never -1. For "malformed database
    // schema (idx) - unsafe use of instr()", fn becomes "instr" and part becomes "idx".
    static const QLatin1String kUnsafe(" - unsafe use of "), kSchema("malformed database schema (");
    const qsizetype at = msg.lastIndexOf(kUnsafe);
    QString fn = msg.mid(at + kUnsafe.size());
    if (fn.endsWith(QLatin1String("()"))) fn.chop(2);
    QString part = msg.left(at);
    if (part.startsWith(kSchema) && part.endsWith(u')')) part = part.mid(kSchema.size()).chopped(1);
    // The three values go in through one arg call, so a "%2" inside a path is not taken for a
    // place mark.
    throw AppError(err::NotSupported,
                   QStringLiteral("'%1' 파일을 열지 않았습니다. 파일의 '%2'에 이 프로그램이 파일 구조 안에서는 "
                                  "쓰지 않는 %3 함수가 있습니다.")
                       .arg(text::escapeControls(path), text::escapeControls(part), text::escapeControls(fn)),
                   QStringLiteral("DAO"), text::escapeControls(msg));
}

}  // namespace

void Connection::fail(int rc, const QString& sql) const {
    // Code and message are copied before anything else runs on the connection, because a later
    // call such as the ROLLBACK below would overwrite them. Without a handle, rc is all there is
    // to go by.
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (msg.startsWith(QLatin1String("malformed database schema (")) && msg.contains(QLatin1String(" - unsafe use of ")))
        untrustedSchema(msg, path);
    // The low byte is the primary code: 2067, a unique violation, gives 19, SQLITE_CONSTRAINT.
    const int n = jetNumberFor(rc & 0xff, ext, msg);
    QString arg;
    switch (n) {
    // "no such table: Orders" gives "Orders".
    case err::NoSuchTable: arg = msg.section(u':', 1).trimmed(); break;
    case err::NotWritable:
    case err::NotADatabase: arg = path; break;
    // The second word is the name: "table Orders already exists" gives "Orders".
    case err::TableExists: arg = msg.section(u' ', 1, 1); break;
    case err::TooLong:
    case err::DiskFull:
    case err::NullNotAllowed:
    case err::DuplicateKey:
    case err::InUse: break;
    // Numbers without a name of their own show the engine's message, followed by the statement in
    // brackets when there is one.
    default: arg = sql.isEmpty() ? msg : msg + QStringLiteral(" (") + sql + u')'; break;
    }
    // The engine names the column as table.column: "NOT NULL constraint failed: Orders.Name" gives
    // "Name".
    if (n == err::NullNotAllowed) arg = msg.section(u'.', -1);
    AppError e(n, errorText(n, arg), QStringLiteral("DAO"), n == err::DiskFull ? msg : QString());
    if (n == err::DiskFull) arg.clear();
    if (db && transDepth > 0 && !aborted) {
        // A full disk ends the whole transaction: what is left of it could not
        // be kept anyway. The engine may already have rolled it back itself.
        if (n == err::DiskFull && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        // Autocommit being on while transDepth is above zero means the engine's transaction is
        // gone, whether through the ROLLBACK above or the engine's own. The first such error is
        // kept and later ones do not replace it. If the ROLLBACK fails, autocommit stays off and
        // nothing is recorded.
        if (sqlite3_get_autocommit(db)) aborted = std::make_shared<AppError>(e);
    }
    throw e;
}

}  // namespace detail
}  // namespace dao
