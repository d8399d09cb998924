/*
 * Matches text against Like patterns. compile turns a pattern into tokens, and run steps through
 * the text once while tracking which token prefixes match, so many stars cause no backtracking.
 * vbLike respects case and raises an error for a malformed pattern; jetLike ignores case and gives
 * no match for one. JetLikePattern keeps the compiled tokens for repeated use. Pattern and text
 * must be folded alike, so compile and run take the same caseless flag.
 */
#include "platform/text/Like.h"

#include "platform/AppError.h"

#include <optional>
#include <vector>

namespace text {
namespace {

// One pattern element. c is used by Char alone, negate and ranges by Set alone.
struct Token {
    enum Kind { Char, Any, Digit, Star, Set };
    explicit Token(Kind k, QChar ch = {}) : kind(k), c(ch) {}
    Kind kind;
    QChar c;
    bool negate = false;
    std::vector<std::pair<QChar, QChar>> ranges;
};

QChar fold(QChar c, bool caseless) { return caseless ? c.toCaseFolded() : c; }

// The tokens, or nothing for a malformed pattern.
std::optional<std::vector<Token>> compile(const QString& p, bool caseless) {
    std::vector<Token> out;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'*') {
            // Neighbouring stars merge into one. run depends on it: after a match it steps over a
            // single star only.
            if (out.empty() || out.back().kind != Token::Star) out.push_back(Token(Token::Star));
        } else if (c == u'?') {
            out.push_back(Token(Token::Any));
        } else if (c == u'#') {
            out.push_back(Token(Token::Digit));
        } else if (c == u'[') {
            const qsizetype close = p.indexOf(u']', i + 1);
            if (close < 0) return std::nullopt;
            Token t(Token::Set);
            qsizetype k = i + 1;
            if (k < close && p[k] == u'!') {
                t.negate = true;
                ++k;
            }
            for (; k < close; ++k) {
                // A dash makes a range only with a character on both sides inside the brackets; in
                // "[a-]" it stands for itself.
                if (k + 2 < close && p[k + 1] == u'-') {
                    // A range running backwards is malformed in either mode.
                    if (p[k] > p[k + 2]) return std::nullopt;
                    const QChar lo = fold(p[k], caseless), hi = fold(p[k + 2], caseless);
                    t.ranges.emplace_back(lo, hi);
                    k += 2;
                } else {
                    // A single character is stored as a range from itself to itself.
                    t.ranges.emplace_back(fold(p[k], caseless), fold(p[k], caseless));
                }
            }
            out.push_back(std::move(t));
            // The loop's own step then moves past the bracket.
            i = close;
        } else {
            out.push_back(Token(Token::Char, fold(c, caseless)));
        }
    }
    return out;
}

bool accepts(const Token& t, QChar ch) {
    switch (t.kind) {
    case Token::Char: return ch == t.c;
    case Token::Any: return true;
    case Token::Digit: return ch >= u'0' && ch <= u'9';
    case Token::Set: {
        bool in = false;
        for (const auto& [lo, hi] : t.ranges)
            if (ch >= lo && ch <= hi) in = true;
        // With negate set, the character is accepted when no range holds it.
        return in != t.negate;
    }
    case Token::Star: return true;
    }
    return false;
}

// at[j]: the first j tokens match the text read so far.
bool run(const QString& s, const std::vector<Token>& tokens, bool caseless) {
    const size_t m = tokens.size();
    std::vector<char> at(m + 1, 0), next(m + 1, 0);
    at[0] = 1;
    // Before any text is read, only a leading star can already be matched.
    for (size_t j = 0; j < m && tokens[j].kind == Token::Star; ++j) at[j + 1] = 1;
    for (QChar raw : s) {
        const QChar ch = fold(raw, caseless);
        // next still holds the state from two characters back after the swap. Entry 0 stays clear
        // from here on, so a match has to start at the first character.
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (size_t j = 0; j < m; ++j) {
            const Token& t = tokens[j];
            if (t.kind == Token::Star) {
                // A star takes this character and stays; or it took nothing.
                if (at[j + 1] || at[j]) next[j + 1] = 1;
            } else if (at[j] && accepts(t, ch)) {
                next[j + 1] = 1;
            }
            // A star after a match may take nothing.
            if (next[j + 1] && j + 1 < m && tokens[j + 1].kind == Token::Star) next[j + 2] = 1;
            any = any || next[j + 1];
        }
        // No prefix is alive, so no further text can bring a match.
        if (!any) return false;
        at.swap(next);
    }
    return at[m] != 0;
}

}  // namespace

bool vbLike(const QString& s, const QString& pattern) {
    const auto tokens = compile(pattern, false);
    if (!tokens) throw AppError(93, QStringLiteral("Invalid pattern string"));
    return run(s, *tokens, false);
}

bool jetLike(const QString& s, const QString& pattern) {
    const auto tokens = compile(pattern, true);
    return tokens && run(s, *tokens, true);
}

struct JetLikePattern::Tokens {
    std::vector<Token> list;
};

JetLikePattern::JetLikePattern(std::shared_ptr<const Tokens> t) : tokens_(std::move(t)) {}

std::optional<JetLikePattern> JetLikePattern::compile(const QString& pattern) {
    // Qualified, since the plain name would find this member function instead.
    auto tokens = text::compile(pattern, true);
    if (!tokens) return std::nullopt;
    return JetLikePattern(std::make_shared<const Tokens>(Tokens{std::move(*tokens)}));
}

// The tokens were folded when compiled; run folds only s.
bool JetLikePattern::matches(const QString& s) const { return run(s, tokens_->list, true); }

// Reduces a pattern to a word with an optional star at each end, so "*abc*" gives "abc" with both
// flags set. A wildcard, a set or an inner star gives nothing. The word is in folded form, so it
// has to be compared with folded text.
std::optional<JetLikePattern::Plain> JetLikePattern::plain() const {
    const std::vector<Token>& t = tokens_->list;
    Plain p;
    size_t from = 0, to = t.size();
    if (from < to && t[from].kind == Token::Star) p.starBefore = true, ++from;
    // from has already moved past a leading star, so a lone "*" sets starBefore only and leaves
    // the word empty.
    if (from < to && t[to - 1].kind == Token::Star) p.starAfter = true, --to;
    for (size_t i = from; i < to; ++i) {
        if (t[i].kind != Token::Char) return std::nullopt;
        p.word += t[i].c;
    }
    return p;
}

bool caseFree(QChar c) {
    // Marks every character that folds to another and every one folded to.
    static const std::vector<bool> cased = [] {
        std::vector<bool> m(0x10000, false);
        for (char32_t u = 0; u < 0x10000; ++u) {
            const char16_t f = QChar(char16_t(u)).toCaseFolded().unicode();
            // "A" folds to "a", so both are marked; a digit folds to itself and stays unmarked.
            if (f != u) m[u] = m[f] = true;
        }
        return m;
    }();
    // Half of a surrogate pair does not show which character it belongs to, so it is not reported
    // as case-free.
    return !c.isSurrogate() && !cased[c.unicode()];
}

}  // namespace text
