/*
 * Decides what a key press or the leaving of an entry box does, returning the decision instead of
 * acting on the boxes. A key goes through keyAscii for its code and, with the roles from boxRoles,
 * through keyPress, which runs the matching rules over the text; keyDownMove turns navigation keys
 * into a move. The other functions complete or check a finished text, refill the duplicate table
 * from a query's result, and keep and compare the amount entry code. No state is held here between
 * calls.
 */
#include "members/EntryRules.h"

#include "platform/text/Val.h"
#include "members/FieldRoles.h"
#include "platform/dao/Dao.h"
#include "platform/secure/Secure.h"
#include "platform/sys/Sys.h"
#include "shared/ErrLog.h"
#include "shared/MemberRow.h"
#include "shared/Gm.h"
#include "shared/SettingsFile.h"
#include "shell/SignIn.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>

namespace EntryRules {

namespace {

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The 7th character of the trimmed text is ch and the text is wider than 6 bytes.
bool seventhIs(const QString& trimmed, QChar ch) {
    return trimmed.size() >= 7 && trimmed[6] == ch && Gm::LenH(trimmed) > 6;
}

QString notDigitsMessage(const char* secondLine) {
    return QStringLiteral("숫자만 입력가능합니다.\r\n") + QString::fromUtf8(secondLine);
}

// End also skips the rules after this one, including their character test. In a box with the tel
// and date roles, a "-" typed onto "02-1" passes kTel, telRule returns End, and kNal, which does
// not accept "-", is not asked.
enum class Step { Next, End };

// Each rule may change `text` (a separator added, caret to the end) and says
// whether the key ends with it.
Step telRule(QString& text, bool& changed) {
    const QString t = Gm::Trim(text);
    if (t.endsWith(u'-')) return Step::Next;
    if (HiPon(text)) return Step::End;
    QLineEdit box;
    box.setText(text);
    const QString after = Gm::TelNoInput(box);
    if (after != text) {
        text = after;
        changed = true;
    }
    return Step::Next;
}

// The separator goes in before the typed character does: "2024" becomes "2024." and "2024.01"
// becomes "2024.01.". A one-digit month closed by hand, "2024.1.", has its dot as the 7th
// character and ends the rules, so no dot is added.
Step dateRule(QString& text, bool& changed) {
    if (const QString t = Gm::Trim(text); Gm::LenH(t) == 4 && !t.endsWith(u'.')) {
        text += u'.';
        changed = true;
    }
    const QString t = Gm::Trim(text);
    if (seventhIs(t, u'.')) return Step::End;
    if (Gm::LenH(t) == 7 && !t.endsWith(u'.')) {
        text += u'.';
        changed = true;
    }
    return Step::Next;
}

Step juminRule(QString& text, bool& changed) {
    const QString t = Gm::Trim(text);
    if (seventhIs(t, u'-')) return Step::End;
    if (HiPon(text)) return Step::End;
    if (Gm::LenH(t) == 6) {
        text += u'-';
        changed = true;
    }
    return Step::Next;
}

struct Rule {
    bool (*accepts)(int c);
    const char* secondLine;
    Step (*apply)(QString& text, bool& changed);
};

const Rule kTel = {[](int c) { return isDigit(c) || c == '/' || c == '-' || c == '~' || c == 13; },
                   "해제하시려면 [옵션]-[전화번호필드로 지정]을 눌러 체크를 해제하세요", telRule};
const Rule kNal = {[](int c) { return isDigit(c) || c == '.' || c == 13; },
                   "해제하시려면 [옵션]-[날짜입력되는 필드로 지정]을 눌러 체크를 해제하세요", dateRule};
const Rule kJumin = {[](int c) { return isDigit(c) || c == '-' || c == 13; },
                     "해제하시려면 [옵션]-[주민번호 입력되는 필드로 지정]을 눌러 체크를 해제하세요",
                     juminRule};

QString amountCodePath() { return QDir(sys::programFolder()).filePath(QStringLiteral("amountcode.sec")); }

}  // namespace

BoxRoles boxRoles(const FieldRoleMenus& menus, int box) {
    BoxRoles r;
    if (box == kDateBox) {
        r.nal = true;
        return r;
    }
    if (box >= 0 && box <= 33) r.nal = menus.isOn(FieldRole::Nal, box);
    if (box >= 0 && box <= 19) {
        r.tel = menus.isOn(FieldRole::Tel, box);
        r.jumin = menus.isOn(FieldRole::JuMin, box);
        r.sametxt = menus.isOn(FieldRole::Sametxt, box);
    }
    return r;
}

bool HiPon(const QString& value) {
    return logAndRethrow("Top.frm", "HiPon", [&] { return Gm::Trim(value).contains(u'-'); });
}

// Ctrl is tested first, so Ctrl+Enter gives 0, not 13, and Ctrl+H gives 8, the same code as
// Backspace.
int keyAscii(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
        return 0;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    if (text.isEmpty()) return 0;
    const char16_t c = text.at(0).unicode();
    return c < 0x20 || c == 0x7F ? 0 : int(c);
}

KeyOutcome keyPress(int box, const BoxRoles& roles, const QString& text, int c) {
    KeyOutcome out;
    // Ctrl+C, Ctrl+V, Backspace and Ctrl+X (3, 22, 8, 24) pass under each role, so a box can still
    // be corrected and its text copied.
    if (c == 3 || c == 22 || c == 8 || c == 24) return out;
    std::vector<const Rule*> rules;
    if (box >= 20) {
        if (roles.nal || box == kDateBox) rules.push_back(&kNal);
    } else {
        if (roles.tel) rules.push_back(&kTel);
        if (roles.nal) rules.push_back(&kNal);
        if (roles.jumin) rules.push_back(&kJumin);
    }
    // The rules share one working text, so a later rule sees what an earlier one added. A refusal
    // stops the loop but keeps changes already made, so discard and text can both be set.
    QString now = text;
    bool changed = false;
    for (const Rule* rule : rules) {
        if (!rule->accepts(c)) {
            out.discard = true;
            out.message = notDigitsMessage(rule->secondLine);
            break;
        }
        if (rule->apply(now, changed) == Step::End) break;
    }
    if (changed) out.text = now;
    return out;
}

Move keyDownMove(int box, int key, const std::function<bool(int)>& tabStop,
                 const std::function<bool(int)>& visible) {
    const auto focus = [](int to) { return Move{Move::Focus, to}; };
    if (key == Qt::Key_Up) {
        if (box == 0) return {};
        // A BackTab would jump over a box that is no tab stop, so Up names the previous box
        // itself. From box 9 it goes to 8, or to 5 when 8 is hidden.
        if (box >= 1 && !tabStop(box - 1)) {
            if (box == 9) return focus(visible(8) ? 8 : 5);
            return focus(box - 1);
        }
        if (box == 1) return focus(33);
        if (box == 33) return focus(0);
        return {Move::BackTab};
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        if (box == 19 || box == 31) return {Move::Save};
        if (box == 0) return focus(33);
        if (box == 33) return focus(1);
        return {Move::Tab};
    }
    if (key == Qt::Key_Escape) return {Move::Cancel};
    return {};
}

std::optional<QString> lengthCut(const QString& text, int maxBytes) {
    if (Gm::LenH(text) <= maxBytes) return std::nullopt;
    return Gm::LeftH(text, maxBytes);
}

// The hyphen goes in four characters from the end of the number. In "02-1234567" the last seven
// become "123-4567", giving "02-123-4567". In "02-12345678" the last seven, "2345678", become
// "234-5678", and the "1" left before them completes "02-1234-5678".
QString completeTelephone(const QString& text) {
    const QString t = Gm::Trim(text);
    QString number = t, suffix;
    // A one-character ending after "/" or "~" is set aside and put back at the end, so "1234567/8"
    // becomes "123-4567/8".
    if (t.size() >= 2 && (t[t.size() - 2] == u'/' || t[t.size() - 2] == u'~')) {
        suffix = t.right(2);
        number = t.left(t.size() - 2);
    }
    const QString last = number.right(7);
    QString w = last.startsWith(u'-') ? last.mid(1) : last;
    // A hyphen still inside the last seven means the number is already split, so the text is
    // returned as it came; "02-" yields an empty text.
    if (w.contains(u'-')) return text.endsWith(u'-') ? QString() : text;
    switch (Gm::LenH(w)) {
    case 6: w = w.left(2) + u'-' + w.mid(2); break;
    case 7: w = w.left(3) + u'-' + w.mid(3); break;
    case 8: w = w.left(4) + u'-' + w.mid(4); break;
    default: break;
    }
    // A leading hyphen dropped from the last seven stays with what is before them.
    const qsizetype formed = last.startsWith(u'-') ? last.size() - 1 : last.size();
    return number.left(number.size() - formed) + w + suffix;
}

bool dateAccepted(const QString& text) {
    // Text past the tenth character is ignored. "2024.01.31" has ten bytes and eight digits and
    // passes; "2024.1.31" has nine bytes and fails.
    QString d = text.left(10);
    if (d.isEmpty()) return true;
    if (Gm::LenH(d) != 10) return false;
    return Gm::LenH(Gm::Su(d)) == 8;
}

QString dateMessage(const QDate& today) {
    return QStringLiteral("날짜표기가 잘못 되었습니다\r\n") + today.toString(QStringLiteral("yyyy.MM.dd")) +
           QStringLiteral("와 같은 형태로 입력해 주세요");
}

bool residentNumberRejected(const QString& text) {
    if (text.isEmpty()) return false;
    QString copy = text;
    return !Gm::JIdChk(copy);
}

bool zipLookupUnchanged(const QString& text, const QString& focusText) { return text == focusText; }

bool zipLookupDeclinesText(const QString& text) {
    return Gm::Trim(text).size() <= 1 || text.count(u' ') > 3;
}

// A column name cannot be bound to a mark, so it is quoted into the statement; the value stays a
// bound parameter.
SqlCond duplicateQuery(const QString& field, const QString& value) {
    return {QStringLiteral("Select * from 회원명부 where %1 = ?").arg(dao::quoteName(field)), {value}};
}

DuplicateInsert duplicateInsert(dao::Database& db, int n) {
    const auto def = db.GetTableDef(QStringLiteral("중복테이블"));
    if (!def) dao::raise(dao::err::NoSuchTable, QStringLiteral("중복테이블"));
    const int row = def->fieldIndex(kMemberRow);
    DuplicateInsert out;
    out.memberRow = row >= 0;
    // Only columns standing before the member row column are copied. With that column at index 34
    // and n = 36, columns is 34 and the statement has 35 marks.
    out.columns = std::min<int>(out.memberRow ? row : int(def->fields.size()), n);
    QStringList cols, marks;
    for (int k = 0; k < out.columns; ++k) {
        cols << dao::quoteName(def->fields[k].name);
        marks << QStringLiteral("?");
    }
    if (out.memberRow) {
        cols << kMemberRow;
        marks << QStringLiteral("?");
    }
    out.sql = QStringLiteral("INSERT INTO 중복테이블 (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u','));
    return out;
}

int fillDuplicateTable(dao::Database& db, dao::Recordset& found) {
    // Built before the transaction, so a missing table raises before the old rows are deleted.
    const DuplicateInsert insert = duplicateInsert(db, found.FieldCount());
    dao::Transaction tx(db);
    db.Execute(QStringLiteral("DELETE FROM 중복테이블"));
    int rows = 0;
    for (found.MoveFirst(); !found.isEOF(); found.MoveNext()) {
        QVariantList values;
        // The values must follow the order of the marks: the copied columns first, then the row
        // id, which is null when found is not updatable.
        for (int k = 0; k < insert.columns; ++k) values << found.Value(k);
        // The found rows are the members' own (an editable set): the bookmark is the row.
        if (insert.memberRow) values << (found.Updatable() ? QVariant(found.bookmark()) : QVariant());
        db.Execute(insert.sql, values);
        ++rows;
    }
    tx.commit();
    return rows;
}

SqlCond memberAlone(qint64 codeman) { return {QStringLiteral(" Where codeman = ? "), {codeman}}; }

QString amountEntryCode() {
    const QString path = SettingsFile::resolve(amountCodePath());
    // A missing file and an empty one differ: without a file the default code applies, while an
    // empty file gives an empty code, which amountCodeMatches refuses.
    if (!QFile::exists(path)) return QStringLiteral("5087");
    const QStringList lines = SettingsFile::readLines(path);
    return lines.isEmpty() ? QString() : QString::fromUtf8(secure::Unprotect(lines.first()));
}

void setAmountEntryCode(const QString& code) {
    SettingsFile::writeLines(amountCodePath(), {secure::Protect(code.toUtf8())});
}

bool amountCodeMatches(const QString& typed) {
    const QString code = amountEntryCode();
    // A code that cannot be read back opens nothing.
    if (code.trimmed().isEmpty()) return false;
    return text::Val(typed) == text::Val(code);
}

}  // namespace EntryRules
