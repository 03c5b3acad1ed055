#pragma once
// The plants' pictures, painted by code: leaf clusters, needle tiers, bark, tufts of grass and flowers, and
// each tree's far picture. Alpha is 0 or 1 where the cut-out foliage decides what is solid.

#include "content/kit/picture/picture.h"
#include "content/plants/plant_looks.h"

namespace talvyn::content {

inline constexpr int kLeafPictureSize = 128;  // px a side

kit::Picture LeafClusterPicture(const PlantLook& look);
kit::Picture NeedlesPicture(const PlantLook& look);
kit::Picture BarkPicture(const PlantLook& look);
// A tuft, flower, sunflower, reed bed, fern or bush as seen from the side, its foot at the bottom edge.
kit::Picture TuftPicture(const PlantLook& look);
// The whole tree as seen from afar, its foot at the bottom centre.
kit::Picture FarTreePicture(const PlantLook& look);

}  // namespace talvyn::content
