#pragma once
// The carry-over giro slips: each slip drawn from its row of the carry-over
// table alone, with the layout of the giro style and the OCR line from the
// row's code and amount; no query against the member database.
#include "print/giro/Print15.h"

#include <QString>
#include <functional>
#include <optional>

namespace dao {
class Recordset;
}

namespace GiroCarryDraw {

// How a row's stored text reaches the slip.
enum class Form { Whole, Boxes, Code, Nothing };
struct Shaped {
    QString text;
    Form form = Form::Whole;
};
// The stored column of a layout row reshaped for drawing: amounts redrawn
// from their digits, member fields by their marks; none for the items
// drawn as on the live slips ("지로번호", notices, memo lines, "그림").
std::optional<Shaped> shape(const QString& item, const QString& column, bool comma, int itemCount,
                            const std::function<bool(int)>& numberField, const std::function<QString(int)>& caption);

// The OCR line of a row's code and amount fields; AppError 5 when a part is
// too long for its field.
QString ocrLine(const QString& giroNumber, const QString& codeField, const QString& amountField);

}  // namespace GiroCarryDraw

void Print15Old(RenderContext& ctx, const GiroPage& page, const GiroPreviewControls& controls, dao::Recordset& table);
void registerGiroCarryOverRenderer();
