#pragma once
// The Like comparison: "?" any one character, "*" any run of characters,
// "#" one digit 0-9, "[abc]", "[a-z]" one character of the list, "[!...]" one
// character not in it. One matcher for VB's operator and the database's LIKE;
// its work is bounded by text length × pattern length, whatever the stars.
#include <QString>

#include <memory>
#include <optional>

namespace text {

// VB's Like (Option Compare Binary): case-sensitive; a malformed list ("["
// without "]", a range running backwards) raises AppError 93.
bool vbLike(const QString& s, const QString& pattern);
// The database's LIKE: without regard to case; a malformed pattern matches nothing.
bool jetLike(const QString& s, const QString& pattern);

// The database's LIKE pattern read once, for a query that tries it on every row.
class JetLikePattern {
public:
    // Nothing for a malformed pattern (which matches nothing).
    static std::optional<JetLikePattern> compile(const QString& pattern);
    bool matches(const QString& s) const;
    // A pattern of plain characters with at most a star before and after
    // ("*word*", "word*", "*word", "word"): the word as folded.
    struct Plain {
        bool starBefore = false, starAfter = false;
        QString word;
    };
    std::optional<Plain> plain() const;

    struct Tokens;
    explicit JetLikePattern(std::shared_ptr<const Tokens> t);

private:
    std::shared_ptr<const Tokens> tokens_;
};

// Whether a character compares the same with and without regard to case:
// it folds to itself and no other character folds to it.
bool caseFree(QChar c);

}  // namespace text
