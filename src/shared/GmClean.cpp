// Cleaners and checks of typed and imported numbers, dates and ids.
#include "shared/Gm.h"
#include "shared/GmDetail.h"

#include "shared/ErrLog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <array>

namespace Gm {

using namespace detail;

namespace {

// The characters of text for which keep() holds, in their order.
template <class Keep>
QString keepOnly(const QString& text, Keep keep) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (keep(c)) out += c;
    return out;
}

// Takes a copy, so the caller's string stays as it was. Breaks are removed without a blank in
// their place: "12", CR, LF, "34" becomes "1234".
QString withoutLineBreaks(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// Su and SuJuso leave the caller's text trimmed and without line breaks;
// false when it is blank, and then it is left alone.
bool cleanInPlace(QString& text) {
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty()) return false;
    // Blanks are trimmed before the breaks go, so a blank that stood next to a break can end up at
    // the edge: "12 " followed by CR LF becomes "12 ". Su and SuJuso therefore trim once more.
    text = withoutLineBreaks(trimmed);
    return true;
}

}  // namespace

QString Su(QString& text) {
    return logAndRethrow(kSource, "Su", [&]() -> QString {
        if (!cleanInPlace(text)) return QStringLiteral("");
        // The sign has to be read before keepOnly drops every hyphen: "-1,234" gives "-1234", but
        // "1-2" gives "12".
        const bool negative = text.startsWith(u'-');
        const QString digits = keepOnly(trimBlanks(text), isDigit);
        return negative ? u'-' + digits : digits;
    });
}

QString SuJuso(QString& text) {
    return logAndRethrow(kSource, "SuJuso", [&]() -> QString {
        if (!cleanInPlace(text)) return QStringLiteral("");
        return keepOnly(trimBlanks(text), [](QChar c) { return isDigit(c) || c == u'-'; });
    });
}

// Unlike Su, this leaves the caller's text alone; line breaks drop out because they are neither
// digit nor point.
QString SuPoint(const QString& text) {
    return logAndRethrow(kSource, "SuPoint", [&]() -> QString {
        const QString trimmed = trimBlanks(text);
        if (trimmed.isEmpty()) return QStringLiteral("");
        const QString kept = keepOnly(trimmed, [](QChar c) { return isDigit(c) || c == u'.'; });
        // Points are not counted, so "1.2.3" passes through whole, and "1-2.5" gives "-12.5".
        return text.contains(u'-') ? u'-' + kept : kept;
    });
}

QString PointDate(const QString& text) {
    return logAndRethrow(kSource, "PointDate", [&] {
        LenH(text);  // the 16-bit limit of the date's width
        // One character out per character in: a double-byte character is one
        // separator, not two.
        QString out = text;
        // "2024-01-05" becomes "2024.01.05"; neighbouring separators are not merged, so "2024년 1월"
        // becomes "2024..1.".
        for (QChar& c : out)
            if (!isDigit(c)) c = u'.';
        return out;
    });
}

QString RemoveEnter(QWidget& control) {
    return logAndRethrow(kSource, "RemoveEnter", [&] {
        QString text;
        if (auto* line = qobject_cast<QLineEdit*>(&control)) {
            // The text is read back from the control, so the result reflects what the box
            // accepted, for instance after its maximum length cut it.
            line->setText(trimBlanks(line->text()));
            text = line->text();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
            plain->setPlainText(trimBlanks(plain->toPlainText()));
            text = plain->toPlainText();
        } else if (auto* rich = qobject_cast<QTextEdit*>(&control)) {
            rich->setPlainText(trimBlanks(rich->toPlainText()));
            text = rich->toPlainText();
        } else {
            // Any other kind of widget ends here, before anything has been changed.
            throw AppError(438, QStringLiteral("Object doesn't support this property or method"));
        }
        return withoutLineBreaks(text);
    });
}

QString TelNoInput(QLineEdit& textBox) {
    return logAndRethrow(kSource, "TelNoInput", [&] {
        static const std::array<QString, 16> kAreaCodes = {
            QStringLiteral("031"), QStringLiteral("032"), QStringLiteral("033"), QStringLiteral("041"),
            QStringLiteral("042"), QStringLiteral("043"), QStringLiteral("051"), QStringLiteral("052"),
            QStringLiteral("053"), QStringLiteral("054"), QStringLiteral("055"), QStringLiteral("061"),
            QStringLiteral("062"), QStringLiteral("063"), QStringLiteral("064"), QStringLiteral("070"),
        };
        const QString p = trimBlanks(textBox.text());
        // Once "031" has become "031-" it matches no test, so a repeated call, even one set off by
        // setText itself, adds no second hyphen.
        const bool areaCode =
            p == u"02" ||
            (p.size() == 3 && (p.startsWith(u"01") ||
                               std::find(kAreaCodes.begin(), kAreaCodes.end(), p) != kAreaCodes.end()));
        // The hyphen goes after the text as typed, blanks and all.
        if (areaCode) textBox.setText(textBox.text() + u'-');
        return textBox.text();
    });
}

bool JIdChk(QString& text) {
    return logAndRethrow(kSource, "JIdChk", [&] {
        if (text.size() > kMaxInt16) overflow();
        // The caller's text is replaced by its digits even when the answer is false.
        text = keepOnly(text, isDigit);
        // This also keeps the fixed positions 0 to 12 read below within the text.
        if (text.size() != 13) return false;
        static constexpr int kWeights[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
        int sum = 0;
        for (int i = 0; i < 12; ++i) sum += (text.at(i).unicode() - u'0') * kWeights[i];
        // The result lies between 1 and 11, so just 10 and 11 need mapping to a single digit. For
        // 1234561234563 the sum is 206, the remainder 8 and the check digit 3, which matches the
        // last digit.
        int check = 11 - sum % 11;
        if (check == 10) check = 0;
        if (check == 11) check = 1;
        return text.at(12).unicode() - u'0' == check;
    });
}

}  // namespace Gm
