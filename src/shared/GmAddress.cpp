// Address helpers: short province names and the split into address lines.
#include "shared/Gm.h"
#include "shared/GmDetail.h"

#include "platform/text/Cp949.h"
#include "shared/ErrLog.h"

#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

namespace Gm {

using namespace detail;

namespace {

struct ShortName {
    const char16_t* leading;
    const char16_t* shortForm;
};

// Tested in this order: the first leading text that matches is replaced.
constexpr ShortName kShortNames[] = {
    {u"서울특별시 ", u"서울 "}, {u"서울시 ", u"서울 "},
    {u"부산광역시 ", u"부산 "}, {u"부산시 ", u"부산 "},
    {u"대구광역시 ", u"대구 "}, {u"대구시 ", u"대구 "},
    {u"인천광역시 ", u"인천 "}, {u"인천시 ", u"인천 "},
    {u"광주광역시 ", u"광주 "}, {u"광주시 ", u"광주 "},
    {u"대전광역시 ", u"대전 "}, {u"대전시 ", u"대전 "},
    {u"울산광역시 ", u"울산 "}, {u"울산시 ", u"울산 "},
    {u"경기도 ", u"경기 "},     {u"강원도 ", u"강원 "},
    {u"충청북도 ", u"충북 "},   {u"충청남도 ", u"충남 "},
    {u"전라북도 ", u"전북 "},   {u"전라남도 ", u"전남 "},
    {u"경상북도 ", u"경북 "},   {u"경상남도 ", u"경남 "},
    {u"제주특별자치도 ", u"제주 "}, {u"제주시 ", u"제주 "}, {u"제주도 ", u"제주 "},
    {u"세종특별자치시 ", u"세종 "}, {u"세종특별시 ", u"세종 "}, {u"세종시 ", u"세종 "},
};

// Accounts whose labels print narrower address lines.
bool narrowLayout(const QString& userId) {
    return userId == u"tolbaram1" || userId == u"hoewon2";
}

// An address no wider than this stays whole on line 1.
constexpr int kOneLine = 40;

int widthOf(QStringView s) {
    // A view, not a copy: the width table is walked over the address itself.
    return Cp949::byteLength(QString::fromRawData(s.data(), s.size()));
}

}  // namespace

QString gfJusoConv2(const QString& address) {
    return logAndRethrow(kSource, "gfJusoConv2", [&] {
        for (const ShortName& rule : kShortNames) {
            const QStringView leading(rule.leading);
            if (address.startsWith(leading))
                return QString::fromUtf16(rule.shortForm) + address.mid(leading.size());
        }
        return QString(address);
    });
}

void SplitAddressLines(QString& line1, QString& line2, QString& line3) {
    const QString s = trimBlanks(line1);
    const int limit1 = narrowLayout(gUserId) ? 35 : 45;
    QStringView first(s);
    QStringView second;

    if (widthOf(s) > kOneLine) {
        // Line 1 takes words while they fit; a blank ends each word, and two
        // blanks in a row make an empty word, so line 1 is a prefix of s.
        qsizetype end = 0;   // s.left(end) is line 1 without its last blank
        qsizetype rest = 0;  // where the words left over begin
        int width = 0;       // of line 1 with a blank after each word taken
        while (rest <= s.size()) {
            qsizetype blank = s.indexOf(u' ', rest);
            if (blank < 0) blank = s.size();
            const int word = widthOf(QStringView(s).mid(rest, blank - rest));
            if (width + word > limit1) break;
            width += word + 1;
            end = blank;
            rest = blank + 1;
        }
        first = QStringView(s).left(end);
        second = rest < s.size() ? QStringView(s).mid(rest) : QStringView();
        // The part in parentheses starts line 2, with everything after it.
        const qsizetype paren = first.indexOf(u'(');
        if (paren >= 0) {
            second = QStringView(s).mid(paren);
            first = first.left(paren);
        }
        // Words that do not fit line 1 all go on line 2, however wide: the
        // address boxes hold 100 characters and no part may be dropped.
    }

    line1 = trimBlanks(first.toString());
    line2 = trimBlanks(second.toString());
    line3 = QString();
}

void psJusoSplit(const QString& text, QString& p1, QString& p2, QString& p3) {
    p1.clear();
    p2.clear();
    p3.clear();
    const QString s = trimBlanks(text);
    if (widthOf(s) <= 40) {
        p1 = s;
        return;
    }
    // At most fifteen words, each ended by a blank; the last may be the rest.
    // Views into s, each width counted once: a bulk change splits every row.
    const auto trimmed = [](QStringView v) {
        while (!v.isEmpty() && v.front() == u' ') v = v.mid(1);
        while (!v.isEmpty() && v.back() == u' ') v.chop(1);
        return v;
    };
    QVarLengthArray<QStringView, 16> words;
    QVarLengthArray<int, 16> widths;
    QStringView tail;
    qsizetype pos = 0;
    while (pos < s.size()) {
        const qsizetype blank = s.indexOf(u' ', pos);
        if (blank < 0 || blank == pos) {
            words << trimmed(QStringView(s).mid(pos));
            break;
        }
        words << QStringView(s).mid(pos, blank - pos);
        pos = blank + 1;
        if (words.size() == 15) {
            tail = trimmed(QStringView(s).mid(pos));
            break;
        }
    }
    for (QStringView word : words) widths << widthOf(word);
    qsizetype w = 0;
    const auto fill = [&](QString& part, int limit) {
        int width = 0;
        while (w < words.size() && width + widths[w] <= limit) {
            part += words[w];
            part += u' ';
            width += widths[w] + 1;
            ++w;
        }
    };
    fill(p1, 40);
    fill(p2, 50);
    fill(p3, 50);
    for (; w < words.size(); ++w)
        if (!words[w].isEmpty()) {
            p3 += words[w];
            p3 += u' ';
        }
    if (!tail.isEmpty()) {
        p3 += tail;
        p3 += u' ';
    }
}

}  // namespace Gm
