#pragma once
// The recipient block every addressed document draws: four address lines,
// the name line and the postal code of the member on which the working
// member rows stand, composed by the print environment (Env70.opt).
#include <QString>
#include <array>
#include <functional>

namespace dao {
class Recordset;
}

using RecipientBlock = std::array<QString, 6>;

// The six slots for the current row of rs. telField(i): entry box i (0..19)
// is marked as a telephone field. Never raises: what cannot be read is empty.
RecipientBlock composeAddressBlock(dao::Recordset& rs, const std::function<bool(int)>& telField);

// "가나다" → "가 나 다": a name of at most four characters spaced, a longer one as typed.
QString spacedName(const QString& name);
