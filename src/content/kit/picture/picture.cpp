#include "content/kit/picture/picture.h"

namespace talvyn::kit {

Picture::Picture(int w, int h, platform::Color32 fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

}  // namespace talvyn::kit
