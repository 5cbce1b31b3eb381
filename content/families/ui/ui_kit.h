#pragma once
// Pieces of the UI kit (family "ui_kit", ui_kit.cpp) that other pictures and preview sheets reuse.
#include "engine/render/image.h"

namespace content::ui {

/// UI/SettingsBar: 160 x 256, nine-sliced with borders 64 at the top and bottom.
eng::Image SettingsBarPicture();
/// UI/CellSelected or UI/CellUnselected: 200 x 200.
eng::Image CellPicture(bool selected);
/// UI/TabActive or UI/TabInactive: 200 x 120.
eng::Image TabPicture(bool active);
/// UI/HandPointer: 200 x 200, the fingertip at the top-left corner.
eng::Image HandPointerPicture();
/// UI/BadgeChosen: 96 x 96.
eng::Image BadgePicture();

} // namespace content::ui
