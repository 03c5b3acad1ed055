#pragma once
// "smotra": its navigator picture over `kNavigator`, and its picture in the room list.

#include "content/backgrounds/room_map.h"
#include "content/kit/picture/picture.h"

namespace talvyn::content::backgrounds::smotra {

inline constexpr NavigatorArea kNavigator{.centre = {0, -60}, .half = 440};

kit::Picture NavigatorPicture();
kit::Picture ListPicture();

}  // namespace talvyn::content::backgrounds::smotra
