#pragma once
// Liveries for a car's body paint: pictures in the body's own uv layout, drawn in the car's side and plan
// views and laid over the paint by the decal part ("Textures/Decals/<design>_<car>").

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "content/kit/mesh/body_loft.h"
#include "content/kit/picture/picture.h"

namespace talvyn::content {

enum class Livery {
  kStripes,  // twin stripes over bonnet, roof and boot, a line along the sills
  kFlames,   // flames from the nose along the sides and over the bonnet
  kTribal,   // black blades sweeping along the sides
  kRace,     // a number roundel on the doors, a maker's panel and a tricolour line along the waist
};

// Round the body (u) the picture takes twice the texels it takes along it (v): a body is about twice as far
// round as it is long.
inline constexpr glm::ivec2 kLiveryPictureSize{1024, 512};  // px

std::string_view LiveryName(Livery livery);
// The livery a car's decal part lays on it, chosen by its kind and name so that neighbours differ.
Livery LiveryOf(std::string_view car_name, bool off_roader, bool working_car);

// The livery on the body of this shape; `number` is the race number (1..99).
kit::Picture PaintLivery(const kit::BodyShape& shape, Livery livery, int number, glm::ivec2 size = kLiveryPictureSize);

}  // namespace talvyn::content
