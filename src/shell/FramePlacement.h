#pragma once
// The frame's remembered placement (옵션/처음위치.opt) and the arithmetic of
// its layout, in twips, apart from the window so that tests reach it directly.
#include "shared/SettingsFile.h"

#include <QPointF>
#include <QString>

// Window state as the file stores it.
enum FrameState { FrameNormal = 0, FrameMinimised = 1, FrameMaximised = 2 };

struct FramePlacement {
    int state = 0;
    float width = 0;
    float height = 0;
    float left = 0;  // -1: not set
    float top = 0;   // -1: not set
};

// The five lines: state, width, height, left, top; created as "2", "11745",
// "8085", "-1", "-1".
const SettingsLayout& framePlacementLayout();
QString framePlacementPath();  // under gAppPath

// Creates the file with its defaults when it is missing, then reads it. Any
// step that fails is skipped: a line that cannot be read counts as 0.
FramePlacement readFramePlacement(const QString& path);

// Where the content frame of w x h goes inside a frame of W x H.
QPointF centredFrameOrigin(float W, float H, float w, float h);
// Left edges of the toolbar's date picker and of its label i (0..4).
float datePickerLeft(float frameWidth, float pickerWidth);
float toolbarLabelLeft(float frameWidth, float labelWidth, int index);
