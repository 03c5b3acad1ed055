#pragma once
// "smotra": its navigator picture over `kNavigator`, and its picture in the room list.

#include "content/backgrounds/room_map_parts.h"
#include "content/kit/picture/picture.h"

namespace talvyn::content::backgrounds::smotra {

inline constexpr NavigatorSquare kNavigator{.centre = {0, -60}, .half = 440};
inline constexpr int kNavigatorPixels = 512;  // a side

kit::Picture NavigatorPicture();
kit::Picture ListPicture();

}  // namespace talvyn::content::backgrounds::smotra
