/*
 * Measures text in twips using the font name, size and weight held in state_ at the call.
 */
#include "platform/printing/PageSurface.h"

#include "platform/printing/Fonts.h"

namespace printing {

double PageSurface::textWidth(const QString& text) const {
    return textWidthTwips(state_.fontName, state_.fontSize, state_.bold, text);
}

double PageSurface::textHeight() const {
    return textHeightTwips(state_.fontName, state_.fontSize, state_.bold);
}

}  // namespace printing
