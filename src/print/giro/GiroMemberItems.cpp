/*
 * Prints the items that come straight from the member record: photo, instalment plan, marks,
 * building and unit, and newspaper copies. The draw function picks a helper by the row's exact
 * text, and the helpers only compute, so they can be used without a page. A helper that returns no
 * value makes the row print nothing, yet the row still counts as handled. Columns are mostly found
 * by name, the copy counts by position.
 */
#include "print/giro/GiroMemberItems.h"

#include "platform/printing/PageSurface.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "shared/AmountText.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"
#include "shared/PhotoFiles.h"
#include "shared/UserInfo.h"
#include "platform/ui/PictureFile.h"

#include <QStringList>

namespace GiroMemberItems {

namespace {

// At 1440 twips to the inch the photo box is about 59.5 mm wide and 44.6 mm high. The picture is
// given this size whatever its own proportions.
constexpr float kPhotoWidth = 3375;  // twips
constexpr float kPhotoHeight = 2531;

QString withSuffix(const QString& part, const char* suffix) {
    // Blank parts lose their suffix too, so no lone "동" or "호" is printed. A filled part keeps its
    // own blanks, since only the test trims.
    return Gm::Trim(part).isEmpty() ? QString() : part + QString::fromUtf8(suffix);
}

}  // namespace

std::optional<QImage> photo(const GiroMember& m) {
    // The marker is looked for first, so other organisations cause no search for a file.
    if (!gUserInfo[0].contains(QStringLiteral("///"))) return std::nullopt;
    const QString file = findPhotoFile(photoBaseName(m.codeman(), 0));
    if (file.isEmpty()) return std::nullopt;
    ui::PictureFault fault = ui::PictureFault::None;
    QImage picture = ui::readPicture(file, fault, true);
    if (picture.isNull()) return std::nullopt;
    return picture;
}

int instalment(const GiroMember& m, int year, int month) {
    const QString start = m.text(QStringLiteral("참고9"));
    const int y0 = int(text::Val(start.left(4)));
    const int m0 = int(text::Val(start.right(2)));
    // The starting month itself counts as 1, and month is 0-based while the stored one is 1-based.
    // With "202311", February 2024 (month 1) gives 12 + 2 - 11 + 1 = 4; a month before the start
    // gives 0 or less.
    return (year - y0) * 12 + (month + 1) - m0 + 1;
}

std::optional<qint64> planTotalValue(const GiroMember& m) {
    const QVariant v = m.named(QStringLiteral("참고10"));
    if (v.isNull()) return std::nullopt;
    // Null has to be sorted out first: its text is empty as well and would otherwise print as 0
    // instead of nothing.
    if (isBlankAmount(v.toString())) return 0;  // an empty total prints 0, as it always did
    return storedAmount(v);
}

std::optional<QString> planTotal(const GiroMember& m, bool comma) {
    const std::optional<qint64> total = planTotalValue(m);
    if (!total) return std::nullopt;
    return comma ? groupedAmount(*total) : QString::number(*total);
}

std::optional<QString> planCount(const GiroMember& m) {
    const QVariant v = m.named(QStringLiteral("참고11"));
    if (v.isNull()) return std::nullopt;
    return v.toString();
}

std::optional<QString> mark(const QVariant& column) {
    if (column.isNull()) return std::nullopt;
    // A stored value of 0 or below, or text without a leading number, gives an empty text; only
    // Null gives none.
    return text::Val(column.toString()) > 0 ? QStringLiteral("V") : QString();
}

QString buildingAndUnit(const GiroMember& m) {
    return withSuffix(m.text(QStringLiteral("홈페이지")), "동 ") + withSuffix(m.text(QStringLiteral("이메일")), "호 ");
}

QString copies(const GiroMember& m) {
    QString t;
    // Positions 12 and 13 follow the member table's column order, so moving columns there changes
    // what is printed.
    if (!Gm::Trim(m.text(12)).isEmpty()) t = QStringLiteral("신문 : ") + m.text(12) + QStringLiteral("부");
    if (!Gm::Trim(m.text(13)).isEmpty()) t += QStringLiteral(" 월간지 : ") + m.text(13) + QStringLiteral("부");
    // Takes off the blank that leads the second part when the first is missing: a lone "2" in
    // column 13 gives "월간지 : 2부".
    return Gm::Trim(t);
}

bool takes(const QString& c) {
    // Must list the same texts as the branches in draw: a name missing here never reaches draw
    // through the chain, and one missing there draws nothing.
    static const QStringList kItems = {QStringLiteral("그림"), QStringLiteral("회차"),   QStringLiteral("총금액"),
                                       QStringLiteral("총회차"), QStringLiteral("헬스"), QStringLiteral("골프"),
                                       QStringLiteral("동호수"), QStringLiteral("신문월간지")};
    return kItems.contains(c);
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString& c = row.content;
    const GiroMember& m = env.member;
    DrawPrimitives& d = env.draw;
    // Skips a missing value but passes an empty text on to psPrintAt.
    const auto print = [&](const std::optional<QString>& t) {
        if (t) d.psPrintAt(row.y, row.x, *t);
    };
    if (c == QStringLiteral("그림")) {
        // Drawn into the page on both targets, so that the preview shows what prints.
        passOver([&] {
            // The row's position is in mm and is converted here; the photo's size is in twips
            // already.
            if (const auto picture = photo(m))
                d.paintPicture(*picture, row.x * printing::kTwipsPerMm, row.y * printing::kTwipsPerMm, kPhotoWidth,
                               kPhotoHeight);
        });
    } else if (c == QStringLiteral("회차")) {
        passOver([&] { print(QString::number(instalment(m, env.workYear, env.month))); });
    } else if (c == QStringLiteral("총금액")) {
        passOver([&] { print(planTotal(m, env.comma)); });
    } else if (c == QStringLiteral("총회차")) {
        print(planCount(m));
    } else if (c == QStringLiteral("헬스")) {
        print(mark(m.named(QStringLiteral("전화5"))));
    } else if (c == QStringLiteral("골프")) {
        print(mark(m.named(QStringLiteral("전화3"))));
    } else if (c == QStringLiteral("동호수")) {
        print(buildingAndUnit(m));
    } else if (c == QStringLiteral("신문월간지")) {
        print(copies(m));
    } else {
        // Tells a direct caller that the row is not one of these items; nothing has been drawn by
        // then.
        return false;
    }
    return true;
}

}  // namespace GiroMemberItems
