#pragma once
// The machine-read line of an OCR giro slip: giro number, customer reference
// with its check digit, amount with its check digit, between the fixed marks
// the bank's reader expects. Plain functions, so that the carry-over road can
// build the line from its own reference.
#include <QString>
#include <QStringList>
#include <optional>

namespace GiroOcrLine {

// What the line is built from besides the member's code and amount.
struct Context {
    QString giroNo;        // txtOcr(0), at most 7 characters
    int monthIndex = -1;   // cboMonth: 0..11, -1 none chosen
    QString workYear;      // tag of the work-year picker, "yyyy"
    QString organisation;  // gUserInfo(0)
    QString userId;        // gUserId
};

// Check digit of the reference: weights 2, 1 from the right, two-digit
// products counted by their digit sum (Luhn).
int checkA(const QString& reference);
// Check digit of the amount: weights 7, 3, 1 from the right, products added whole.
int checkB(const QString& amount);

// The customer reference: the cleaned code with the year and month, in the
// order the organisation or account wants.
QString reference(const QString& code, const Context& ctx);
// The amount written back plainly: an amount text by the money rule whole
// ("12,000" gives "12000", "0012000" "12000"), any other text by the number
// it begins with ("" gives "0").
QString amountText(const QString& amount);

// The OCR amount of a member's fee (비고1): the plain digits of a whole
// amount above 0 that fits the line's ten digits; an empty fee gives "0" as
// the line always had it. Otherwise none, and why says the reason.
std::optional<QString> feeAmount(const QString& fee, QString& why);

// head and the members named, ten at most, then "외 <n>명".
QString namedMembers(const QString& head, const QStringList& named);

// The 50 characters from the parts; AppError 5 when a part is too long for
// its field.
QString assemble(const QString& giroNo, const QString& reference, const QString& amount);

// The line for a member: code (참고14) and amount. A part too long is logged
// under source (the window or the preview that asked) and the error passed
// on; no line then.
QString pfOCR(const QString& code, const QString& amount, const Context& ctx,
              const QString& source = QStringLiteral("Viri"));

}  // namespace GiroOcrLine
