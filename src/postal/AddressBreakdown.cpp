/*
 * Finds the road or neighbourhood and the number in a postal address by where they stand among its
 * words. joinLines makes one text, splitWords cuts it into six places, and searchText tries the
 * table's tests in order and builds the result from the first that holds. The tests and texts look
 * at the third to sixth words only, so a stray empty word shifts what they see. The rule table is
 * built once and not changed afterwards.
 */
#include "postal/AddressBreakdown.h"

#include "shared/Gm.h"

#include <functional>
#include <vector>

namespace AddressBreakdown {
namespace {

// False for an empty word, so a negated test such as !endsIn(w[5], ...) holds when that word is
// missing.
bool endsIn(const QString& w, const QString& t) { return !w.isEmpty() && w.endsWith(t); }
bool endsInRoad(const QString& w) { return endsIn(w, QStringLiteral("로")) || endsIn(w, QStringLiteral("길")); }
bool holdsRoad(const QString& w) { return w.contains(u'로') || w.contains(u'길'); }
// ASCII digits only, narrower than QChar::isDigit, which also takes the digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool beginsDigit(const QString& w) { return !w.isEmpty() && isDigit(w.front()); }
bool endsDigit(const QString& w) { return !w.isEmpty() && isDigit(w.back()); }
// Two characters, a digit and then "로" ("1로").
bool shortNumberedRoad(const QString& w) { return w.size() == 2 && isDigit(w[0]) && w[1] == u'로'; }

// text may count on what holds has tested, so it is called only after holds returned true for the
// same words.
struct Rule {
    std::function<bool(const Words&)> holds;
    std::function<QString(const Words&)> text;
};

const std::vector<Rule>& rules() {
    // Order matters, since several rules can hold for one address. A new entry placed before index
    // 1 would also change which rule searchText leaves out.
    static const std::vector<Rule> table = {
        {[](const Words& w) { return endsInRoad(w[2]) && beginsDigit(w[3]) && !endsIn(w[3], QStringLiteral("길")); },
         [](const Words& w) { return w[2] + u' ' + numberOf(w[3]); }},
        {[](const Words& w) {
             // With "가나로", "12번길", "5" as the fourth to sixth words the result is "가나로 12번길 5". An
             // empty sixth word passes the last test.
             return (endsIn(w[3], QStringLiteral("로")) || endsIn(w[4], QStringLiteral("번길"))) && beginsDigit(w[4]) &&
                    !endsIn(w[5], QStringLiteral("길"));
         },
         [](const Words& w) {
             QString tail = w[4] + u' ' + QString(w[5]).remove(u'.');
             // The cut is made on the joined tail, so a "(" in either word ends the text there.
             const int paren = int(tail.indexOf(u'('));
             if (paren >= 0) tail = tail.left(paren);
             return w[3] + u' ' + tail;
         }},
        {[](const Words& w) { return endsInRoad(w[4]) && beginsDigit(w[5]) && !endsIn(w[5], QStringLiteral("길")); },
         [](const Words& w) { return w[4] + u' ' + numberOf(w[5]); }},
        {[](const Words& w) {
             // A third word ending in "로" is refused here, so that "가나로", "12길", "5" reaches the
             // next rule, which joins both road parts before the number.
             return !endsIn(w[2], QStringLiteral("로")) && endsInRoad(w[3]) && beginsDigit(w[4]) &&
                    !endsIn(w[4], QStringLiteral("길"));
         },
         [](const Words& w) { return w[3] + u' ' + numberOf(w[4]); }},
        {[](const Words& w) {
             return endsIn(w[2], QStringLiteral("로")) && endsIn(w[3], QStringLiteral("길")) && beginsDigit(w[4]);
         },
         [](const Words& w) { return roadJoin(w[2], w[3]) + u' ' + numberOf(w[4]); }},
        {[](const Words& w) { return endsIn(w[3], QStringLiteral("길")) && beginsDigit(w[4]); },
         [](const Words& w) { return w[2] + u' ' + numberOf(w[4]); }},
        {[](const Words& w) {
             return endsIn(w[3], QStringLiteral("로")) && endsIn(w[4], QStringLiteral("길")) && beginsDigit(w[5]);
         },
         [](const Words& w) { return roadJoin(w[3], w[4]) + u' ' + numberOf(w[5]); }},
        {[](const Words& w) { return shortNumberedRoad(w[3]) && beginsDigit(w[4]); },
         [](const Words& w) { return roadJoin(w[2], w[3]) + u' ' + numberOf(w[4]); }},
        {[](const Words& w) { return shortNumberedRoad(w[4]) && beginsDigit(w[5]); },
         [](const Words& w) { return roadJoin(w[3], w[4]) + u' ' + numberOf(w[5]); }},
        {[](const Words& w) { return holdsRoad(w[2]) && !endsInRoad(w[2]) && endsDigit(w[2]); },
         [](const Words& w) { return splitAtDigit(w[2]); }},
        {[](const Words& w) { return holdsRoad(w[3]) && !endsInRoad(w[3]) && endsDigit(w[3]); },
         [](const Words& w) { return splitAtDigit(w[3]); }},
        {[](const Words& w) { return endsIn(w[3], QStringLiteral("동")) && endsDigit(w[4]); },
         [](const Words& w) { return splitAtDigit(w[3]) + u' ' + w[4]; }},
    };
    return table;
}

}  // namespace

QString joinLines(const QString& first, const QString& second) {
    QString text = first + u' ' + second;
    // One pass halves a run of blanks, rounding up: four become two, then one, but five become
    // three, then two.
    for (int pass = 0; pass < 2; ++pass) text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

Words splitWords(const QString& text, bool parenStartsWord) {
    Words w;
    int word = 0;
    for (const QChar c : text) {
        if (c == u' ' || (parenStartsWord && c == u'(')) {
            // Separators are counted even when nothing stands between them: "나 (다)" gives "나", an
            // empty word and "(다)".
            if (++word > 5) break;
        }
        // The separator itself is added too; a blank is trimmed off below, while a "(" stays.
        w[size_t(word)] += c;
    }
    for (QString& s : w) s = Gm::Trim(s);
    return w;
}

QString numberOf(const QString& word) {
    // Matters for words cut on blanks only: "12(가나1동)" must lose the 1 in the parentheses before
    // the digits are taken.
    const int paren = int(word.indexOf(u'('));
    QString part = paren >= 0 ? word.left(paren) : word;
    return Gm::SuJuso(part);
}

QString roadJoin(const QString& a, const QString& b) { return Gm::xTrim(a + b); }

QString splitAtDigit(const QString& word) {
    // Splits at the first digit only: "가나1동" becomes "가나 1동". A word without digits comes back
    // unchanged.
    for (int i = 0; i < word.size(); ++i)
        if (isDigit(word[i])) return word.left(i) + u' ' + word.mid(i);
    return word;
}

QString searchText(const Words& w, bool withRule2) {
    for (size_t i = 0; i < rules().size(); ++i) {
        // Index 1 is the table's second entry, the one that keeps the word after the number.
        if (i == 1 && !withRule2) continue;
        if (rules()[i].holds(w)) return rules()[i].text(w);
    }
    return {};
}

}  // namespace AddressBreakdown
