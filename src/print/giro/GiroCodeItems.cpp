/*
 * Prints the customer code box by box, the code with year and month, and the two memo columns line
 * by line. draw picks the form from the row's content and returns false for a content it does not
 * know; takes answers the same question without drawing, so both must list the same contents.
 */
#include "print/giro/GiroCodeItems.h"

#include "platform/text/Format.h"
#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroAmountDrawing.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"

namespace GiroCodeItems {

namespace {

constexpr int kCodeColumn = 33;
constexpr float kMemoPitch = 5;  // mm

void drawMemo(const GiroItemRow& row, DrawPrimitives& d, const QString& memo) {
    float offset = 0;
    // An empty line still moves the offset, so blank lines in the memo keep their 5 mm.
    for (const QString& line : memoLines(memo)) {
        d.psPrintAt(row.y + offset, row.x, line);
        offset += kMemoPitch;
    }
}

}  // namespace

QString customerCode(const GiroMember& m) { return m.text(kCodeColumn); }

QString codeWithMonth(const GiroMember& m, int year, int month) {
    // The month counts from 0: 2024 and 0 append 2401 to the code.
    return customerCode(m) + QString::number(year).right(2) + text::Format(month + 1, QStringLiteral("00"));
}

QStringList memoLines(const QString& memo) {
    QStringList lines;
    // Only the end mark "<--->" stops this loop; lines are counted from 1.
    for (int n = 1;; ++n) {
        const QString line = pfMemoLine(float(n), memo);
        if (line == QStringLiteral("<--->")) break;
        lines << line;
    }
    return lines;
}

bool takes(const QString& c) {
    const QString tail = Gm::RightH(c, 8);
    return tail == QStringLiteral("고객코드") || tail == QStringLiteral("인물메모") || tail == QStringLiteral("기타메모") ||
           c == QStringLiteral("고객코드(년월포함)");
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString tail = Gm::RightH(row.content, 8);
    const GiroMember& m = env.member;
    DrawPrimitives& d = env.draw;
    if (tail == QStringLiteral("고객코드")) {
        // Leading blanks take up boxes too: with ten boxes a code of seven digits starts in the
        // fourth.
        const QString code = text::alignRight(customerCode(m), GiroAmountDrawing::kBoxes);
        const int places = Gm::LenH(code);
        for (int i = 1; i <= places; ++i)
            d.psPrintAt(row.y, row.x + float(i - 1) * float(env.codeGap), code.mid(i - 1, 1));
    } else if (tail == QStringLiteral("인물메모")) {
        passOver([&] { drawMemo(row, d, m.text(QStringLiteral("메모1"))); });
    } else if (tail == QStringLiteral("기타메모")) {
        passOver([&] { drawMemo(row, d, m.text(QStringLiteral("메모2"))); });
    } else if (row.content == QStringLiteral("고객코드(년월포함)")) {
        d.psPrintAt(row.y, row.x, codeWithMonth(m, env.workYear, env.month));
    } else {
        return false;
    }
    return true;
}

}  // namespace GiroCodeItems
