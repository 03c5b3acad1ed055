#pragma once
// "rs": its navigator picture over `kNavigator`, and its picture in the room list.

#include "content/backgrounds/room_map_parts.h"
#include "content/kit/picture/picture.h"

namespace talvyn::content::backgrounds::rs {

// In the map's own axes: the plan turned half round, as the map stands, so that north on the picture is +z.
inline constexpr NavigatorSquare kNavigator{.centre = {0, 60}, .half = 330};
inline constexpr int kNavigatorPixels = 512;  // a side

kit::Picture NavigatorPicture();
kit::Picture ListPicture();

}  // namespace talvyn::content::backgrounds::rs
