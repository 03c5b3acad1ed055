/*
 * Clamps a new picture's size first, because the pixel count is computed from the clamped members.
 */
#include "content/kit/picture/picture.h"

#include <algorithm>

namespace talvyn::kit {

Picture::Picture(int w, int h, platform::Color32 fill)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

}  // namespace talvyn::kit
