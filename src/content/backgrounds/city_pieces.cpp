/*
 * Builds each piece from simple solids, stacked by hand-worked heights, and adds them to the
 * caller's Scenery under the slots it passes; only the dome is returned as a mesh for the caller
 * to place.
 */
#include "content/backgrounds/city_pieces.h"

#include <cmath>

#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/lathe.h"
#include "content/kit/mesh/primitives.h"

namespace talvyn::content::backgrounds {

// The profile starts and ends on the axis, so the dome is closed underneath as well as at its
// point.
kit::MeshData OnionDome(float r) {
  return kit::Lathe({.profile = {{0, 0},
                                 {0.82f * r, 0},
                                 {0.98f * r, 0.3f * r},
                                 {1.0f * r, 0.62f * r},
                                 {0.86f * r, 1.0f * r},
                                 {0.5f * r, 1.36f * r},
                                 {0.2f * r, 1.68f * r},
                                 {0.07f * r, 1.9f * r},
                                 {0, 2.1f * r}},
                     .segments = 16,
                     .crease_degrees = 70});
}

void TentRoof(Scenery& s, int slot, glm::vec3 base, float half, float height, int sides) {
  // The cone is sized by its corners, not its faces: four sides with `half` 0.28 need a corner
  // radius of about 0.40.
  const float corner = half / std::cos(3.14159265f / static_cast<float>(sides));
  // The lathe puts its first corner on +x; a half-face turn brings a face square to each axis.
  s.Add(slot, kit::Cone(corner, height, sides), Placed(base, 180.0f / static_cast<float>(sides)));
}

void Merlon(Scenery& s, int slot, glm::vec3 base, float yaw) {
  constexpr float kWidth = 1.3f, kBody = 1.5f, kHorn = 0.8f, kThick = 0.7f;  // m
  // Multiplied in from the left, so the offsets of body and horns turn with `yaw`.
  const glm::mat4 at = Placed(base, yaw);
  s.Add(slot, kit::Box({kWidth, kBody, kThick}), at * Placed({0, kBody / 2, 0}));
  for (float side : {-1.0f, 1.0f}) {
    // Each horn's outer edge is flush with the body (0.416 + 0.234 = 0.65 m), leaving a notch of
    // about 0.36 m between them.
    s.Add(slot, kit::Box({kWidth * 0.36f, kHorn, kThick}), at * Placed({side * kWidth * 0.32f, kBody + kHorn / 2, 0}));
  }
}

void LampStandard(Scenery& s, int post, int glow, glm::vec3 base) {
  s.Post(post, 0.09f, 5.6f, base, 8);
  s.Post(post, 0.16f, 0.5f, base, 8);
  s.Box(post, {0.5f, 0.08f, 0.5f}, base + glm::vec3(0, 5.62f, 0));
  s.Box(glow, {0.36f, 0.55f, 0.36f}, base + glm::vec3(0, 5.95f, 0));
  // The glass ends at 6.225 m, so the roof starts just inside it and leaves no slit.
  TentRoof(s, post, base + glm::vec3(0, 6.22f, 0), 0.28f, 0.35f);
}

// Both sides of the block must exceed 1.5 m, or the inset roof's size drops to zero or below.
void House(Scenery& s, const HouseBlock& b) {
  const glm::vec2 size = b.max - b.min, middle = (b.max + b.min) / 2.0f;
  const float y = b.base;
  s.Facade(b.facade, {size.x, b.height, size.y}, {middle.x, y + b.height / 2, middle.y}, {b.bay, b.storey});
  s.Box(b.cornice, {size.x + 0.6f, 0.5f, size.y + 0.6f}, {middle.x, y + b.height + 0.25f, middle.y});
  s.Box(b.cornice, {size.x + 0.2f, 0.6f, size.y + 0.2f}, {middle.x, y + 0.3f, middle.y});
  // Its underside rests on the cornice's top, 0.5 m above the facade: 1.3 - 1.6 / 2.
  s.Box(b.roof, {size.x - 1.5f, 1.6f, size.y - 1.5f}, {middle.x, y + b.height + 1.3f, middle.y});
}

}  // namespace talvyn::content::backgrounds
