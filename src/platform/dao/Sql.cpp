// Reading SQL text just far enough to rewrite Jet's calls and to see whether
// a query's rows can be kept as row ids of one table.
#include "platform/dao/DaoInternal.h"

namespace dao::detail {
namespace {

// A token is a range of the SQL text, not a copy, so the plans can cut and splice the original by
// offset. Spaces and comments yield no token.
struct Token {
    enum Kind { Word, Quoted, String, Param, Punct } kind;
    int start;
    int end;  // one past
    // A parenthesis carries the depth outside it: in "f(a)" the tokens f, ( and ) have depth 0 and
    // a has depth 1.
    int depth;  // parentheses around it
};

// Digits count, so the number 12 is a Word token. Code that wants a name has to rule out a leading
// digit itself.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() >= 0x80; }

// Stops once more than `most` tokens are read (-1: reads all).
QVector<Token> tokenize(const QString& s, int most = -1) {
    QVector<Token> out;
    int depth = 0;
    const int n = int(s.size());
    int i = 0;
    // With most = 1 the loop goes on while one token is held, so up to two come back: enough to
    // tell a lone name from longer text.
    while (i < n && (most < 0 || out.size() <= most)) {
        const QChar c = s[i];
        if (c.isSpace()) { ++i; continue; }
        if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const int e = int(s.indexOf(QLatin1String("*/"), i + 2));
            i = e < 0 ? n : e + 2;
            continue;
        }
        const int start = i;
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < n) {
                if (s[i] == close) {
                    // A doubled quote stands for one quote inside the text: 'it''s' is a single
                    // token. Brackets have no such doubling, so the first ] closes them. Without a
                    // closing mark the token reaches the end of the text.
                    if (close != u']' && i + 1 < n && s[i + 1] == close) { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back({c == u'\'' ? Token::String : Token::Quoted, start, i, depth});
            continue;
        }
        // A question mark is a parameter with or without a number behind it; a colon or @ needs a
        // name, otherwise it becomes plain punctuation.
        if (c == u'?' || ((c == u':' || c == u'@') && i + 1 < n && isWordChar(s[i + 1]))) {
            ++i;
            while (i < n && isWordChar(s[i])) ++i;
            out.push_back({Token::Param, start, i, depth});
            continue;
        }
        if (isWordChar(c)) {
            while (i < n && isWordChar(s[i])) ++i;
            out.push_back({Token::Word, start, i, depth});
            continue;
        }
        // Lowered before the token is stored, while an opening one raises the depth afterwards, so
        // both of a pair get the same depth.
        if (c == u')') --depth;
        out.push_back({Token::Punct, start, i + 1, c == u'(' ? depth : depth});
        if (c == u'(') ++depth;
        ++i;
    }
    return out;
}

// The view points into s and must not outlive it.
QStringView text(const QString& s, const Token& t) { return QStringView(s).mid(t.start, t.end - t.start); }

// Quoted tokens never match, so a column written [order] or "from" is not taken for a keyword.
bool isWord(const QString& s, const Token& t, const char* w) {
    return t.kind == Token::Word && text(s, t).compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

bool isPunct(const QString& s, const Token& t, QChar c) {
    return t.kind == Token::Punct && s[t.start] == c;
}

// Gives the bare name for comparing or for quoting anew: [Order Details] becomes Order Details.
// Text without such quotes comes back unchanged.
QString unquote(QStringView q) {
    if (q.size() >= 2 && (q.front() == u'[' || q.front() == u'"' || q.front() == u'`')) {
        QString inner = q.mid(1, q.size() - 2).toString();
        if (q.front() == u'"') inner.replace(QLatin1String("\"\""), QLatin1String("\""));
        return inner;
    }
    return q.toString();
}

}  // namespace

// SQLite reads LEFT and RIGHT as join keywords, so calls to Jet's functions get another name:
// "Left(a, 2)" becomes "jet_Left(a, 2)". The plain text search comes first and spares most queries
// the tokenizing; words inside strings or comments pass it but are left alone by the token test.
QString rewriteJetCalls(const QString& sql) {
    if (!sql.contains(QLatin1String("left"), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("right"), Qt::CaseInsensitive))
        return sql;
    const QVector<Token> toks = tokenize(sql);
    QString out = sql;
    // Runs from the end to the start, because each insertion shifts the text behind it while the
    // offsets of earlier tokens stay right. It begins at the last token but one, since the next
    // token is looked at.
    for (int k = int(toks.size()) - 2; k >= 0; --k) {
        const Token& t = toks[k];
        if (!(isWord(sql, t, "left") || isWord(sql, t, "right"))) continue;
        // Without a parenthesis the word is a keyword, as in "left join", or a plain column name.
        if (!isPunct(sql, toks[k + 1], u'(')) continue;
        // Behind a dot the word is a name within a table, not a call.
        if (k > 0 && isPunct(sql, toks[k - 1], u'.')) continue;
        out.insert(t.start, QLatin1String("jet_"));
    }
    return out;
}

// Turns a table or query name into a SELECT over it. The quotes are taken off before quoteName
// puts its own on, so [Order Details] is not quoted twice. Text of two or more tokens is returned
// as it stands, and so is a lone string in single quotes.
QString queryFor(const QString& source) {
    // Only a lone name is changed: two tokens are enough to know.
    const QVector<Token> toks = tokenize(source, 1);
    if (toks.size() == 1 && (toks[0].kind == Token::Word || toks[0].kind == Token::Quoted))
        return QStringLiteral("SELECT * FROM ") + quoteName(unquote(text(source, toks[0])));
    return source;
}

// The count is fixed, so the text of a block query is the same for every block of one plan.
QString blockMarks() {
    QStringList marks;
    for (int i = 0; i < kBlockRows; ++i) marks << QStringLiteral("?");
    return marks.join(u',');
}

// Decides whether each result row is one row of a single table, and if so builds the statements
// that read row ids first and columns later. The texts are cut from the original SQL, so names,
// expressions and quoting stay as written. Each return before ok is set hands back a plan with no
// SQL in it.
KeysetPlan planKeyset(const QString& sql) {
    KeysetPlan plan;
    QVector<Token> toks = tokenize(sql);
    while (!toks.isEmpty() && isPunct(sql, toks.back(), u';')) toks.pop_back();
    // The shortest query that qualifies has four tokens: select, a list, from and a table.
    if (toks.size() < 4 || !isWord(sql, toks[0], "select")) return plan;
    int k = 1;
    if (isWord(sql, toks[k], "distinct")) return plan;  // rows are not rows of the table
    if (isWord(sql, toks[k], "all")) ++k;
    const int listStart = k;
    int from = -1;
    for (int i = k; i < toks.size(); ++i) {
        const Token& t = toks[i];
        // The list is copied into rowSql and blockSql, whose own marks stand for row ids; a
        // parameter in the list would mix with them.
        if (t.kind == Token::Param) return plan;
        if (t.depth == 0 && isWord(sql, t, "from")) { from = i; break; }
        if (t.kind == Token::Word && i + 1 < toks.size() && isPunct(sql, toks[i + 1], u'(')) {
            // An aggregate folds many rows into one, which has no row id. The parenthesis is
            // required, so a column named count does not rule the query out. The two-argument
            // max(a, b) is refused too, though it folds nothing.
            for (const char* agg : {"count", "sum", "avg", "min", "max", "total", "group_concat"})
                if (isWord(sql, t, agg)) return plan;
        }
        if (isWord(sql, t, "select")) return plan;  // a sub-query in the list
    }
    if (from < 0 || from == listStart || from + 1 >= toks.size()) return plan;
    const Token& tab = toks[from + 1];
    // A sub-query in parentheses in place of the table has no row ids to keep.
    if (tab.kind != Token::Word && tab.kind != Token::Quoted) return plan;
    if (from + 2 < toks.size() && isPunct(sql, toks[from + 2], u'.')) return plan;  // schema.table
    int after = from + 2;
    QString alias;
    // Words that may follow the table directly. Without this list "from T where" would take where
    // as the alias of T.
    static const char* const clause[] = {"where", "order", "limit", "group", "having", "union",
                                         "except", "intersect", "join", "inner", "left", "right",
                                         "cross", "natural", "full", "outer", "window"};
    auto isClause = [&](const Token& t) {
        for (const char* w : clause)
            if (isWord(sql, t, w)) return true;
        return false;
    };
    if (after < toks.size() && isWord(sql, toks[after], "as")) ++after;
    if (after < toks.size() && (toks[after].kind == Token::Word || toks[after].kind == Token::Quoted) &&
        !isClause(toks[after])) {
        // Kept with its quotes, because it is put back into SQL text below.
        alias = text(sql, toks[after]).toString();
        ++after;
    }
    for (int i = after; i < toks.size(); ++i) {
        const Token& t = toks[i];
        // Words inside parentheses belong to a sub-query or a call: a GROUP BY within "where a in
        // (select ...)" does not change what the outer rows are.
        if (t.depth != 0) continue;
        if (isPunct(sql, t, u',') && i < toks.size()) {
            // a comma before ORDER BY joins another table
            bool inOrder = false;
            for (int j = after; j < i; ++j)
                if (toks[j].depth == 0 && isWord(sql, toks[j], "order")) inOrder = true;
            if (!inOrder) {
                // "T.* from T, (sub-query) b": each row is still a row of T.
                const QString list = sql.mid(toks[listStart].start, toks[from].start - toks[listStart].start).trimmed();
                // An alias replaces the table's name here: "from Orders o, (...) b" needs the list
                // "o.*", and "Orders.*" is refused. The text is compared as written, so a space
                // around the dot refuses it as well.
                const QString own = (alias.isEmpty() ? text(sql, tab).toString() : alias) + QStringLiteral(".*");
                if (list.compare(own, Qt::CaseInsensitive) != 0 || i + 1 >= toks.size() || !isPunct(sql, toks[i + 1], u'('))
                    return plan;
            }
        }
        // Groups and compound queries give rows that are no single row of the table, and a join
        // can bring in columns of others.
        if (isWord(sql, t, "group") || isWord(sql, t, "having") || isWord(sql, t, "union") ||
            isWord(sql, t, "except") || isWord(sql, t, "intersect") || isWord(sql, t, "join") ||
            isWord(sql, t, "window"))
            return plan;
    }
    const QString tableText = text(sql, tab).toString();
    // The name that goes before rowid. Once a table has an alias, SQLite no longer knows it by its
    // own name in that query.
    const QString q = alias.isEmpty() ? tableText : alias;
    // Rows that tie on the whole order keep the order of the table, whichever
    // way the engine finds them (an index read backwards for a descending order).
    qsizetype orderEnd = -1;
    int orderBy = -1;  // the token "order" of the ORDER BY
    for (int i = after; i + 1 < toks.size(); ++i) {
        if (toks[i].depth != 0 || !isWord(sql, toks[i], "order") || !isWord(sql, toks[i + 1], "by")) continue;
        orderBy = i;
        // The order reaches to the last token unless a LIMIT or OFFSET outside parentheses
        // follows; then it ends with the token before it.
        orderEnd = toks.back().end;
        for (int j = i + 2; j < toks.size(); ++j)
            if (toks[j].depth == 0 && (isWord(sql, toks[j], "limit") || isWord(sql, toks[j], "offset"))) {
                orderEnd = toks[j - 1].end;
                break;
            }
        break;
    }
    const QString list = sql.mid(toks[listStart].start, toks[from].start - toks[listStart].start).trimmed();
    // Terms that name a column of the list by its place ("order by 2"): the
    // keys are read beside the whole list, one place further on.
    QVector<int> byPlace;
    if (orderBy >= 0) {
        bool termStart = true;
        for (int j = orderBy + 2; j < toks.size() && toks[j].end <= orderEnd; ++j) {
            const Token& t = toks[j];
            if (t.depth == 0 && isPunct(sql, t, u',')) {
                termStart = true;
                continue;
            }
            const bool start = termStart;
            termStart = false;
            if (!start || t.kind != Token::Word) continue;
            bool digits = true;
            for (const QChar c : text(sql, t)) digits = digits && c >= u'0' && c <= u'9';
            // A number is a place only if it is the whole term, apart from direction, collation or
            // nulls. "order by 2 desc" records the 2; "order by 2 + a" is an expression and does
            // not.
            const bool alone = j + 1 >= toks.size() || toks[j + 1].end > orderEnd ||
                               (toks[j + 1].depth == 0 && isPunct(sql, toks[j + 1], u',')) ||
                               isWord(sql, toks[j + 1], "asc") || isWord(sql, toks[j + 1], "desc") ||
                               isWord(sql, toks[j + 1], "collate") || isWord(sql, toks[j + 1], "nulls");
            if (digits && alone) byPlace << j;
        }
    }
    // A filtered list sorts the rows it keeps: walking an index in the
    // order's sequence would read every row of the table out of its place.
    qsizetype unindexedOrder = -1;
    // The plans in this block need an ORDER BY that ends the statement. With a LIMIT behind it,
    // neither the whole table's order nor its reverse would give the query's own rows.
    if (orderBy >= 0 && orderEnd == toks.back().end && byPlace.isEmpty()) {
        // The terms of the order, each without its direction.
        QStringList terms;
        QVector<bool> falling;
        bool plain = true;
        int firstTokens = 0;
        int begin = orderBy + 2;
        // The loop goes one past the last token, so that the end of the text closes the last term
        // as a comma closes the others.
        for (int j = begin; j <= toks.size() && plain; ++j) {
            if (j < toks.size() && !(toks[j].depth == 0 && isPunct(sql, toks[j], u','))) continue;
            int last = j - 1;
            bool desc = false;
            if (last >= begin && (isWord(sql, toks[last], "desc") || isWord(sql, toks[last], "asc"))) {
                desc = isWord(sql, toks[last], "desc");
                --last;
            }
            if (last < begin) {
                plain = false;
                break;
            }
            // A collation or a NULLS rule cannot simply be reversed by adding or dropping DESC, so
            // such an order gets none of the plans below.
            for (int m = begin; m <= last; ++m)
                if (isWord(sql, toks[m], "collate") || isWord(sql, toks[m], "nulls")) plain = false;
            if (terms.isEmpty()) firstTokens = last - begin + 1;
            terms << sql.mid(toks[begin].start, toks[last].end - toks[begin].start);
            falling << desc;
            begin = j + 1;
        }
        const Token& f0 = toks[orderBy + 2];
        QString column;
        // Only a single name or one with its table in front counts as a column. For "from Orders
        // o", both "Day" and "o.Day" give Day; an expression leaves column empty.
        if (firstTokens == 1 && (f0.kind == Token::Word || f0.kind == Token::Quoted)) {
            column = unquote(text(sql, f0));
        } else if (firstTokens == 3 && isPunct(sql, toks[orderBy + 3], u'.') &&
                   (toks[orderBy + 4].kind == Token::Word || toks[orderBy + 4].kind == Token::Quoted)) {
            const QString owner = unquote(text(sql, f0));
            if (owner.compare(unquote(q), Qt::CaseInsensitive) == 0 || owner.compare(unquote(tableText), Qt::CaseInsensitive) == 0)
                column = unquote(text(sql, toks[orderBy + 4]));
        }
        bool filtered = false;
        for (int i = after; i < orderBy && !filtered; ++i) filtered = toks[i].depth == 0 && isWord(sql, toks[i], "where");
        // A number names a column of the list by its place; the plus would make it a constant.
        if (plain && !column.isEmpty() && !column[0].isDigit() && filtered) unindexedOrder = f0.start;
        // True for two or more terms where all after the first rise; together with a falling first
        // term it selects the falling plan further down.
        bool restRising = terms.size() > 1;
        for (int t = 1; t < falling.size(); ++t) restRising = restRising && !falling[t];
        // Each term a rising column of the table, named with the table when other tables take part.
        bool joined = false, subquery = false;
        for (int i = after; i < orderBy; ++i) {
            joined = joined || (toks[i].depth == 0 && isPunct(sql, toks[i], u','));
            subquery = subquery || (toks[i].depth > 0 && isWord(sql, toks[i], "select"));
        }
        bool ownColumns = plain && !terms.isEmpty();
        for (int j = orderBy + 2, t = 0; ownColumns && t < terms.size(); ++t) {
            // Three tokens for "T.Name", one for "Name".
            const int n = j < toks.size() && j + 1 < toks.size() && isPunct(sql, toks[j + 1], u'.') ? 3 : 1;
            const bool named = n == 3 && j + 2 < toks.size() &&
                               (unquote(text(sql, toks[j])).compare(unquote(q), Qt::CaseInsensitive) == 0 ||
                                unquote(text(sql, toks[j])).compare(unquote(tableText), Qt::CaseInsensitive) == 0) &&
                               (toks[j + 2].kind == Token::Word || toks[j + 2].kind == Token::Quoted);
            // When other tables take part, a bare name could be a column of one of them, so the
            // table has to be written out.
            const bool bare = n == 1 && !joined && (toks[j].kind == Token::Word || toks[j].kind == Token::Quoted) &&
                              !text(sql, toks[j]).front().isDigit();
            ownColumns = !falling[t] && (named || bare);
            j += n;
            while (j < toks.size() && !(toks[j].depth == 0 && isPunct(sql, toks[j], u','))) ++j;  // Asc
            ++j;
        }
        // Splits the work in two: one query finds the ids that match, the other lists all ids of
        // the table in order. "from T where a in (select b from U) order by Name" gives "FROM T
        // where a in (select b from U)" and "FROM T ORDER BY Name, T.rowid".
        if (ownColumns && filtered && (joined || subquery)) {
            const int fromEnd = after < toks.size() ? toks[after].start : toks.back().end;
            const QString ownFrom = sql.mid(tab.start, fromEnd - tab.start).trimmed();
            plan.unorderedKeysSql = QStringLiteral("SELECT %1.rowid FROM %2").arg(q, sql.mid(tab.start, toks[orderBy].start - tab.start));
            plan.rankSql = QStringLiteral("SELECT %1.rowid FROM %2 ORDER BY %3, %1.rowid").arg(q, ownFrom, terms.join(QStringLiteral(", ")));
        }
        if (plain && !filtered && !joined && !subquery) {
            // The order of the whole table, and the same reversed: its first and last keys without the rest.
            const QString head = sql.mid(tab.start, toks[orderBy].start - tab.start);
            QStringList order, back;
            for (int t = 0; t < terms.size(); ++t) {
                order << terms[t] + (falling[t] ? QStringLiteral(" DESC") : QString());
                // Every direction is turned round, the row id's too, so lastKeysSql starts with
                // the very last row. For "order by Name desc" the first keys use "Name DESC,
                // T.rowid" and the last keys "Name, T.rowid DESC".
                back << terms[t] + (falling[t] ? QString() : QStringLiteral(" DESC"));
            }
            order << QStringLiteral("%1.rowid").arg(q);
            back << QStringLiteral("%1.rowid DESC").arg(q);
            const QString keys = QStringLiteral("SELECT ") + q + QStringLiteral(".rowid FROM ") + head + QStringLiteral(" ORDER BY ");
            const QString limit = QStringLiteral(" LIMIT ") + QString::number(kEdgeKeys);
            plan.firstKeysSql = keys + order.join(QStringLiteral(", ")) + limit;
            plan.lastKeysSql = keys + back.join(QStringLiteral(", ")) + limit;
            plan.countSql = QStringLiteral("SELECT count(*) FROM ") + head;
        }
        if (plain && !column.isEmpty() && !column[0].isDigit() && !filtered && terms.size() == 1 && !falling[0]) {
            const QString head = sql.mid(tab.start, toks[orderBy].start - tab.start);
            // The term's value is read beside each id. firstColumn holds the bare column name,
            // while the SQL keeps the term as written.
            plan.risingKeysSql = QStringLiteral("SELECT %1.rowid, %2 FROM %3 ORDER BY %2").arg(q, terms[0], head);
            plan.firstColumn = column;
        }
        // For a first term that falls while the rest rise. "order by Day desc, Name" is read as
        // "Day DESC, Name DESC, T.rowid DESC", all in one direction, which a single index on both
        // columns can serve backwards. Rows with equal Day therefore arrive in reverse of the
        // order asked for; the value beside the id shows where such a run ends.
        if (plain && !column.isEmpty() && falling.value(0) && restRising) {
            QStringList down;
            for (const QString& t : std::as_const(terms)) down << t + QStringLiteral(" DESC");
            down << QStringLiteral("%1.rowid DESC").arg(q);
            const QString head = sql.mid(tab.start, toks[orderBy].start - tab.start);
            plan.fallingKeysSql = QStringLiteral("SELECT %1.rowid, %2 FROM %3 ORDER BY %4").arg(q, terms[0], head, down.join(QStringLiteral(", ")));
            plan.firstColumn = column;
        }
    }
    // The table with its alias but without what follows, so other tables and the WHERE stay out of
    // the statements that look rows up by id.
    const int fromItemEnd = after < toks.size() ? toks[after].start : toks.back().end;
    const QString fromItem = sql.mid(tab.start, fromItemEnd - tab.start).trimmed();

    QString rest = sql.mid(tab.start, toks.back().end - tab.start);
    // Offsets are taken from the table's start, since rest begins there. "T order by a limit 5"
    // becomes "T order by a, T.rowid limit 5".
    if (orderEnd >= 0) rest.insert(orderEnd - tab.start, QStringLiteral(", %1.rowid").arg(q));
    plan.ok = true;
    plan.table = unquote(tableText);
    // The query's own WHERE is left out, so a row found earlier can still be read after a change
    // makes it fail the filter. Passing all texts to one arg() call matters: chained calls would
    // also replace a "%1" that stands in the query itself.
    plan.rowSql = QStringLiteral("SELECT %1 FROM %2 WHERE %3.rowid = ?").arg(list, fromItem, q);
    // IN promises no order, so the row id comes first to tell which row each result is.
    plan.blockSql = QStringLiteral("SELECT %1.rowid, %2 FROM %3 WHERE %1.rowid IN (%4)").arg(q, list, fromItem, blockMarks());
    if (!byPlace.isEmpty()) {
        QString full = rest;
        // Goes backwards because a replacement can lengthen the text, as 9 becomes 10. The row id
        // added above stands behind all the terms and does not shift them. "select a, b from T
        // order by 2" ends as "SELECT T.rowid, a, b FROM T order by 3, T.rowid".
        for (qsizetype i = byPlace.size() - 1; i >= 0; --i) {
            const Token& t = toks[byPlace[i]];
            bool ok = false;
            const qlonglong place = text(sql, t).toLongLong(&ok);
            // A place the list does not have stays as written: the engine refuses it.
            if (ok && place > 0) full.replace(t.start - tab.start, t.end - t.start, QString::number(place + 1));
        }
        // A place has a meaning only with the list present, so the short form without the list
        // cannot be used here.
        plan.keysSqlFull = plan.keysSql = QStringLiteral("SELECT %1.rowid, %2 FROM %3").arg(q, list, full);
        return plan;
    }
    // Built before the plus goes in, so this statement keeps the order as written.
    plan.keysSqlFull = QStringLiteral("SELECT %1.rowid, %2 FROM %3").arg(q, list, rest);
    // A unary plus keeps the column's comparison and leaves the index out.
    if (unindexedOrder >= 0) rest.insert(unindexedOrder - tab.start, u'+');
    // For "select Name from T where a = 1 order by Name;" this gives "SELECT T.rowid FROM T where
    // a = 1 order by +Name, T.rowid".
    plan.keysSql = QStringLiteral("SELECT %1.rowid FROM %2").arg(q, rest);
    // Every row of the table in no order asked for: its first keys as the same reading gives them.
    if (after >= toks.size()) {
        // Nothing follows the table, so the count of the table is the count of the query.
        plan.countSql = QStringLiteral("SELECT count(*) FROM ") + fromItem;
        plan.firstKeysSql = plan.keysSql + QStringLiteral(" LIMIT ") + QString::number(kEdgeKeys);
    }
    return plan;
}

}  // namespace dao::detail
