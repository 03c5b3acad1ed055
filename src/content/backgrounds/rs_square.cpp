// "rs": the ground (the square's setts, the streets' asphalt and their pavements) and the arcade along the
// square's south side.
#include <glm/gtc/matrix_transform.hpp>

#include "content/backgrounds/city_pieces.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/rs_plan.h"
#include "content/kit/mesh/primitives.h"

namespace talvyn::content::backgrounds::rs {
namespace {

constexpr float kPavementWide = 3.5f;  // m
constexpr float kArcadeHigh = 18;      // m

// A pavement with its kerb round a block of the plan.
void PavementRound(Scenery& s, glm::vec2 min, glm::vec2 max) {
  const glm::vec2 lo = min - glm::vec2(kPavementWide), hi = max + glm::vec2(kPavementWide);
  s.Add(kPavement, GroundBetween({lo.x, lo.y}, {hi.x, min.y}, 0.02f, 3));
  s.Add(kPavement, GroundBetween({lo.x, max.y}, {hi.x, hi.y}, 0.02f, 3));
  s.Add(kPavement, GroundBetween({lo.x, min.y}, {min.x, max.y}, 0.02f, 3));
  s.Add(kPavement, GroundBetween({max.x, min.y}, {hi.x, max.y}, 0.02f, 3));
  const glm::vec2 size = hi - lo, middle = (hi + lo) / 2.0f;
  for (float z : {lo.y, hi.y}) s.Box(kKerb, {size.x + 0.3f, 0.08f, 0.3f}, {middle.x, 0.04f, z});
  for (float x : {lo.x, hi.x}) s.Box(kKerb, {0.3f, 0.08f, size.y}, {x, 0.04f, middle.y});
}

}  // namespace

void Streets(Scenery& s) {
  s.Add(kCobbles, GroundBetween({kWest, kSquareSouth}, {kEast, kWallFace}, 0, 3));
  s.Add(kAsphaltTop, GroundBetween({-310, kSouth}, {300, kSquareSouth}, 0, 8));
  s.Add(kLawn, GroundBetween({-320, kWallFace}, {kEast + 4, 320}, 0, 6));  // the fortress's lawns behind the wall
  for (const Block& block : Blocks()) PavementRound(s, block.min, block.max);
  PavementRound(s, {-125, -110}, {125, kSquareSouth});
  // The south street's centre line and the give-way lines where the side streets meet it.
  const float centre = (kStreetNorth + kStreetSouth) / 2;
  for (float x = -262; x < 262; x += 9) s.Flat(kPaint, {4.5f, 0.18f}, {x, 0.025f, centre});
  for (float x : {-142.5f, 142.5f}) s.Flat(kPaint, {30, 0.35f}, {x, 0.025f, kStreetNorth - 3});
}

void Arcade(Scenery& s) {
  const glm::vec2 min{-125, -110}, max{125, kSquareSouth};
  const glm::vec2 size = max - min, middle = (min + max) / 2.0f;
  s.Facade(kArcade, {size.x, kArcadeHigh, size.y}, {middle.x, kArcadeHigh / 2, middle.y}, {5, 6});
  s.Box(kWhiteStone, {size.x + 1, 0.9f, size.y + 1}, {middle.x, kArcadeHigh + 0.45f, middle.y});
  s.Box(kWhiteStone, {size.x + 0.4f, 0.7f, size.y + 0.4f}, {middle.x, 0.35f, middle.y});
  s.Box(kWhiteStone, {size.x + 0.3f, 0.4f, size.y + 0.3f}, {middle.x, 6.1f, middle.y});
  // The three glazed vaults of its passages, running its whole length.
  for (float z : {-52.0f, -74.0f, -96.0f}) {
    const glm::mat4 along_x = glm::rotate(Placed({middle.x, kArcadeHigh + 0.9f, z}), glm::radians(90.0f), {0, 0, 1});
    s.Add(kGlassRoof, kit::Cylinder(6, size.x - 6, 18), along_x);
  }
  // The entrance in the middle and the two at its ends, each crowned by a pair of turrets.
  for (float x : {-112.0f, 0.0f, 112.0f}) {
    const float wide = x == 0 ? 22 : 14, high = x == 0 ? 25 : 22;
    // It stands a little forward of the front, which the solids allow for.
    s.Facade(kArcade, {wide, high, 7}, {x, high / 2, kSquareSouth - 3.5f + kEntranceForward}, {5, 6});
    s.Box(kWhiteStone, {wide + 1, 1, 8}, {x, high + 0.5f, kSquareSouth - 3.5f + kEntranceForward});
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec3 turret{x + side * (wide / 2 - 2), high + 1, kSquareSouth - 2};
      s.Box(kWhiteStone, {2.6f, 4, 2.6f}, turret + glm::vec3(0, 2, 0));
      TentRoof(s, kGreenRoof, turret + glm::vec3(0, 4, 0), 1.5f, 5);
    }
    if (x == 0) {
      s.Add(kGreenRoof, kit::Sphere(5, 16, 8), Placed({0, high + 1, kSquareSouth - 5}));
    }
  }
}

}  // namespace talvyn::content::backgrounds::rs
