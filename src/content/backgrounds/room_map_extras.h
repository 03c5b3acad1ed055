#pragma once
// More that the large room maps share: drawing the map from above for its pictures, scattering places for trees
// and the trunks that make reachable trees solid, and a fence round the world's edge.

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "content/backgrounds/room_map_parts.h"
#include "content/kit/picture/picture.h"
#include "platform/math/color.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content::backgrounds {

class Scenery;

// The map seen from above, +x to the right and +z up (or, `turned` a quarter, +z to the right and +x down), in
// a picture of `size` pixels whose width spans `half` m either side of `centre`.
struct MapView {
  glm::vec2 centre{0};       // (x, z), m
  float half = 400;          // m
  glm::vec2 size{512, 512};  // px
  bool turned = false;
  glm::vec2 operator()(float x, float z) const {
    const glm::vec2 p = turned ? glm::vec2(z, -x) : glm::vec2(x, z);
    const glm::vec2 c = turned ? glm::vec2(centre.y, -centre.x) : centre;
    return size / 2.0f + (p - c) * Scale();
  }
  float Scale() const { return size.x / (2 * half); }  // px per m
};
// The view that draws the navigator's picture of `square`, `pixels` a side.
inline MapView ViewOf(const NavigatorSquare& square, int pixels) {
  const float side = static_cast<float>(pixels);
  return {.centre = square.centre, .half = square.half, .size = {side, side}};
}
// The picture's rectangle over a box of the map (x, z from `min` to `max`).
void DrawBox(kit::Picture& picture, const MapView& view, glm::vec2 min, glm::vec2 max, const platform::Color& colour);

// A polyline of (x, z) points drawn as a band `width` px wide.
void DrawPath(kit::Picture& picture, const MapView& view, std::span<const glm::vec3> points, float width,
              const platform::Color& colour);

// `count` places on the ground spread over the rectangle [min, max] of (x, z), keeping only those that `keep`
// accepts (it may turn many down; each is tried a few times).
std::vector<glm::vec3> ScatterPlaces(int count, glm::vec2 min, glm::vec2 max, std::uint32_t seed,
                                     const std::function<bool(glm::vec3)>& keep);

// The ground inside the world's fence: x and z from `min` to `max`, m.
struct Bounds {
  glm::vec2 min{-500}, max{500};
};
// A tree's trunk at each place, as the plants carry no solids of their own.
std::vector<SolidBox> TrunkBlocks(std::span<const glm::vec3> places);

// A wire fence on concrete posts round the bounds, its look in the scenery's slots, its solid as "Perimeter"
// under `root`. `sides` leaves some of it out (back -z, front +z, left -x, right +x), where something else
// closes the map.
using FenceSides = std::array<bool, 4>;
inline constexpr FenceSides kEverySide{true, true, true, true};
void PerimeterFence(Scenery& scenery, int post_slot, int wire_slot, const Bounds& bounds,
                    const FenceSides& sides = kEverySide);
void AddPerimeter(platform::Object& root, const Bounds& bounds, const FenceSides& sides = kEverySide);

}  // namespace talvyn::content::backgrounds
