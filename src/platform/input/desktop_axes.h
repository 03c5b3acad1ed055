#pragma once
// The named axes and buttons the game reads, with the desktop's keys and a game controller's inputs.

#include <vector>

#include "platform/input/input_axis.h"

namespace platform {

std::vector<InputAxis> DesktopAxes();

}  // namespace platform
