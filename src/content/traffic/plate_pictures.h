#pragma once
// Number plate pictures: the number field (a letter, three digits, two letters) and the region field (the
// region's digits over a small flag band), on white, framed in black. Special region fields are blue.

#include <string>

#include "content/kit/picture/picture.h"

namespace talvyn::content {

enum class RegionLook { kPlain, kSpecial };

kit::Picture NumberPlatePicture(const std::string& number);
kit::Picture RegionPlatePicture(const std::string& region, RegionLook look);

}  // namespace talvyn::content
