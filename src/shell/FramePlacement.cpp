#include "shell/FramePlacement.h"

#include "platform/text/Format.h"
#include "shared/GmSys.h"

#include <cmath>
#include <exception>
#include <limits>

const SettingsLayout& framePlacementLayout() {
    static const SettingsLayout layout = {
        {"state", "2", NumberLine},
        {"width", "11745", NumberLine},
        {"height", "8085", NumberLine},
        {"left", "-1", NumberLine},
        {"top", "-1", NumberLine},
    };
    return layout;
}

QString framePlacementPath() {
    return gAppPath + QStringLiteral("옵션/처음위치.opt");
}

namespace {
// The state line goes into a 16-bit integer; a value that does not fit
// cannot be read and counts as 0.
int stateOf(double v) { return text::wholeIfFits<qint16>(v).value_or(0); }
}  // namespace

FramePlacement readFramePlacement(const QString& path) {
    const SettingsLayout& layout = framePlacementLayout();
    try {
        if (!SettingsFile::exists(path)) SettingsFile::save(path, layout, SettingsValues(layout));
    } catch (const std::exception&) {
    }
    SettingsValues v(layout);
    for (const auto& line : layout) v.set(line.name, 0);
    try {
        SettingsFile::read(path, layout, v);
    } catch (const std::exception&) {
    }
    FramePlacement p;
    p.state = stateOf(v.number(QStringLiteral("state")));
    p.width = static_cast<float>(v.number(QStringLiteral("width")));
    p.height = static_cast<float>(v.number(QStringLiteral("height")));
    p.left = static_cast<float>(v.number(QStringLiteral("left")));
    p.top = static_cast<float>(v.number(QStringLiteral("top")));
    return p;
}

QPointF centredFrameOrigin(float W, float H, float w, float h) {
    float left = 0;
    if (w < W) left = (W - (w + 110)) / 2;
    float top = 0;
    if (h < H) {
        const float t = (H - h) / 2 - 1000;
        if (t > 0) top = t;
    }
    return {left, top};
}

float datePickerLeft(float frameWidth, float pickerWidth) { return frameWidth - pickerWidth - 200; }

float toolbarLabelLeft(float frameWidth, float labelWidth, int index) {
    return frameWidth + 150 - (labelWidth + 90) * static_cast<float>(6 - index);
}
