/*
 * Builds scenery from boxes and cylinders, added to a Scenery under slot numbers. The building
 * functions turn their Frontage into a Frame and place parts in local metres, with the front at z
 * = 0 and the body towards -z. The matching Block functions draw nothing: they work out one solid
 * box from the same measures, so a pair must be given the same arguments and be changed together.
 * Floodlight and TyreWall start from a point instead and return no box.
 */
#include "content/backgrounds/trackside.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/primitives.h"

namespace talvyn::content::backgrounds {
namespace {

constexpr float kRowDepth = 1.6f;   // m of one row of seats
constexpr float kRowRise = 0.75f;   // m
constexpr float kRoofClear = 3.4f;  // m from the top row to the roof
constexpr float kStorey = 4.2f;     // m
constexpr float kGarage = 7;        // m of frontage per garage

// Draws into a building's own frame: x along its front, y up, z out of the front.
struct Frame {
  Scenery& s;
  glm::mat4 place;
  void Box(int slot, glm::vec3 size, glm::vec3 centre) const {
    s.Add(slot, kit::Box(size), place * glm::translate(glm::mat4(1), centre));
  }
  void Post(int slot, float radius, float height, glm::vec3 base) const {
    s.Add(slot, kit::Cylinder(radius, height, 8),
          place * glm::translate(glm::mat4(1), base + glm::vec3(0, height / 2, 0)));
  }
};

Frame FrameOf(Scenery& s, const Frontage& at) { return {s, Placed(at.front, at.facing)}; }

SolidBox BlockBehind(const Frontage& at, float depth, float height) {
  // The unit vector out of the front, so it is subtracted to reach the building's middle: facing
  // 90 gives (1, 0, 0), and a block 10 m deep has its centre 5 m towards -x.
  const glm::vec3 back{std::sin(glm::radians(at.facing)), 0, std::cos(glm::radians(at.facing))};
  return {.size = {at.length, height, depth},
          .centre = at.front - back * (depth / 2) + glm::vec3(0, height / 2, 0),
          .yaw = at.facing};
}

}  // namespace

void Grandstand(Scenery& s, const TracksideSlots& slots, const Frontage& at, int rows) {
  const Frame f = FrameOf(s, at);
  const float depth = rows * kRowDepth;
  for (int r = 0; r < rows; ++r) {
    const float top = (r + 1) * kRowRise;
    // Each row is a solid step from the ground up, so no gap shows beneath it: r = 2 is 2.25 m
    // high with its middle 4 m behind the front.
    f.Box(slots.concrete, {at.length, top, kRowDepth}, {0, top / 2, -(r + 0.5f) * kRowDepth});
    f.Box(slots.seats, {at.length - 1, 0.42f, 0.45f}, {0, top + 0.21f, -(r + 0.62f) * kRowDepth});
  }
  const float roof = rows * kRowRise + kRoofClear;
  f.Box(slots.concrete, {at.length, roof, 0.4f}, {0, roof / 2, -depth - 0.2f});
  // The slab's middle sits forward of the stand's: with ten rows, 16 m deep, it runs from 16.65 m
  // behind the front to 1.85 m before it.
  f.Box(slots.roof, {at.length + 2, 0.35f, depth + 2.5f}, {0, roof + 0.2f, -depth / 2 + 0.6f});
  for (float x = -at.length / 2 + 1; x <= at.length / 2 - 1; x += 12)
    f.Post(slots.steel, 0.18f, roof, {x, 0, -depth + 0.5f});
  // A low wall along the foot of the front row.
  f.Box(slots.concrete, {at.length, 1.1f, 0.3f}, {0, 0.55f, 0.15f});
}

SolidBox GrandstandBlock(const Frontage& at, int rows) {
  return BlockBehind(at, rows * kRowDepth + 0.6f, rows * kRowRise + kRoofClear);
}

void PitBuilding(Scenery& s, const TracksideSlots& slots, const Frontage& at, float depth) {
  const Frame f = FrameOf(s, at);
  f.Box(slots.concrete, {at.length, kStorey, depth}, {0, kStorey / 2, -depth / 2});
  // Whole garages only, counted from the -x end: 60 m gives 8 doors and leaves the last 4 m as
  // plain wall.
  const int garages = static_cast<int>(at.length / kGarage);
  for (int g = 0; g < garages; ++g) {
    const float x = -at.length / 2 + kGarage * (g + 0.5f);
    f.Box(slots.doors, {kGarage - 1.2f, kStorey - 1.0f, 0.1f}, {x, (kStorey - 1.0f) / 2, 0.03f});
  }
  // The glazed upper floor stands back a little, under a roof that reaches over the garages' aprons.
  f.Box(slots.glass, {at.length, kStorey - 0.6f, depth - 2}, {0, kStorey + (kStorey - 0.6f) / 2, -depth / 2 - 1});
  f.Box(slots.roof, {at.length + 2, 0.4f, depth + 4}, {0, 2 * kStorey, -depth / 2 + 1.5f});
  for (float x = -at.length / 2 + 6; x < at.length / 2; x += 24) {
    f.Box(slots.glow, {2.4f, 0.1f, 0.5f}, {x, 2 * kStorey - 0.25f, 2.5f});
  }
}

// The box stops at the garage fronts, so the roof's 3.5 m overhang is not part of what stops a
// car.
SolidBox PitBuildingBlock(const Frontage& at, float depth) { return BlockBehind(at, depth, 2 * kStorey); }

void Hangar(Scenery& s, const TracksideSlots& slots, const Frontage& at, float depth, float height) {
  const Frame f = FrameOf(s, at);
  const float wall = height * 0.55f;
  f.Box(slots.concrete, {at.length, wall, depth}, {0, wall / 2, -depth / 2});
  // The vault: a half cylinder laid along the depth, flattened to the roof's rise.
  const float rise = height - wall;
  // Read from the right: the unit cylinder is stretched first, then tipped so its axis runs along
  // the depth, then lifted to the wall tops. Its lower half stays hidden inside the walls, since
  // it reaches down 0.45 of the height and they are 0.55 of it high.
  const glm::mat4 vault = glm::translate(glm::mat4(1), {0, wall, -depth / 2}) *
                          glm::rotate(glm::mat4(1), glm::radians(90.0f), {1, 0, 0}) *
                          glm::scale(glm::mat4(1), {at.length / 2, depth, rise});
  s.Add(slots.roof, kit::Cylinder(1, 1, 24), f.place * vault);
  f.Box(slots.doors, {at.length * 0.8f, wall * 0.92f, 0.15f}, {0, wall * 0.46f, 0.05f});
  f.Box(slots.steel, {at.length * 0.84f, 0.5f, 0.4f}, {0, wall * 0.94f, 0.2f});
  f.Box(slots.glow, {1.2f, 0.3f, 0.2f}, {-at.length * 0.3f, wall * 0.85f, 0.3f});
  f.Box(slots.glow, {1.2f, 0.3f, 0.2f}, {at.length * 0.3f, wall * 0.85f, 0.3f});
}

SolidBox HangarBlock(const Frontage& at, float depth, float height) { return BlockBehind(at, depth, height); }

void Floodlight(Scenery& s, const TracksideSlots& slots, glm::vec3 base, float height, float facing) {
  const Frame f{s, Placed(base, facing)};
  f.Post(slots.steel, 0.22f, height, {0, 0, 0});
  f.Box(slots.steel, {3, 1.4f, 0.3f}, {0, height + 0.5f, 0});
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    for (float y : {0.2f, 0.8f}) f.Box(slots.glow, {0.7f, 0.45f, 0.1f}, {x, height + y, 0.2f});
  }
}

void TyreWall(Scenery& s, int slot, glm::vec3 middle, float yaw, int stacks, int layers) {
  constexpr float kTyre = 0.66f;  // m across
  const kit::MeshData tyre = kit::Cylinder(kTyre / 2, 0.24f, 12);
  const glm::mat4 place = Placed(middle, yaw);
  for (int k = 0; k < stacks; ++k) {
    // Dividing by 2.0f keeps the half for an even count, so the row stays centred: 4 stacks stand
    // at -0.99, -0.33, 0.33 and 0.99 m.
    const float x = (k - (stacks - 1) / 2.0f) * kTyre;
    for (int layer = 0; layer < layers; ++layer) {
      s.Add(slot, tyre, place * glm::translate(glm::mat4(1), {x, 0.12f + 0.25f * layer, 0}));
    }
  }
}

}  // namespace talvyn::content::backgrounds
