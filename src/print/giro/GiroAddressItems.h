#pragma once
// The recipient: "성명 & 존칭", "회사명(창봉투)", the address whole or in
// parts by delivery place, and the forms fitted to a width written at
// their end ("주소1 & 주소2(9)" for 9 cm).
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <optional>

namespace GiroAddressItems {

// The name, the title unless gNoTitle, and gHonor, blank-separated.
QString nameWithHonor(const GiroMember& m);
// 회사명 for company delivery; none when delivered home.
std::optional<QString> windowCompany(const GiroMember& m);
// The delivery address's two parts: "주소1 & 주소2" trims the first only,
// "주소1" is the first trimmed, "주소2" the second as stored.
QString address(const GiroMember& m);
QString addressFirst(const GiroMember& m);
QString addressSecond(const GiroMember& m);

// One of the five fitted forms: its text, and the width in cm read from
// the item text's last three characters.
struct Fitted {
    QString text;
    short widthCm = 0;
};
std::optional<Fitted> fitted(const QString& content, const GiroMember& m);

bool takes(const QString& content);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroAddressItems
