#pragma once
// The pictures of the part and wheel buttons: one for each part of the catalogue ("GUI/Upgrades/<code>") and
// each wheel set ("GUI/Wheels/<name>"), drawn in one style: a symbol of what the part works on, white on a
// tile in the colour of its system, with pips for its stage in a series.

#include <string_view>

#include "content/kit/picture/picture.h"

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kPartPictureFolder = "GUI/Upgrades/";
inline constexpr int kButtonPictureSize = 192;  // px a side

kit::Picture PartPicture(std::string_view code, int size = kButtonPictureSize);
// A wheel set's picture, face on; nothing drawn for a name that is no set.
kit::Picture WheelPicture(std::string_view set, int size = kButtonPictureSize);

// Every part's and every wheel set's picture, made on first use.
void RegisterPartPictures(platform::World& world);

}  // namespace talvyn::content
