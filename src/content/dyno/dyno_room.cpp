/*
 * Builds the dyno room: one mesh of shell, test bay and furnishings, then the ground for the car
 * and the lights. RoomMesh passes a single Scenery through the part builders, each adding boxes
 * and cylinders under a Slot, and Finishes gives the material for each slot. BuildRoom hands both
 * to AddScenery under one root object. Positions are in metres with the floor's surface at y = 0,
 * the bay centred on the origin and the car's nose towards +z. Parts that lie against each other
 * differ by a centimetre or less in places, so sizes and offsets have to be changed together.
 */
#include "content/dyno/dyno_room.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/scenery.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "platform/math/rotation.h"
#include "platform/render/light.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::dyno_room {

namespace {

using backgrounds::Finish;
using backgrounds::Placed;
using backgrounds::Scenery;
using platform::Color;

// Each value is an index into the list from Finishes, so a new slot needs a finish there too.
// kSlots is the count and must stay last.
enum Slot {
  kFloor,
  kBayPlate,
  kWallPanel,
  kWallDark,
  kSteel,
  kYellow,
  kRubber,
  kLampGlow,
  kOrange,
  kCeiling,
  kDeskTop,
  kMonitorGlow,
  kRed,
  kBlueGlow,
  kSlots
};

constexpr float kWall = 0.2f;          // m thick
// Shared by the lamp boxes and the two spot lights, so the light keeps coming from the height of
// the lamps.
constexpr float kLampHeight = 5.4f;    // m
constexpr float kBayHalfWidth = 2.6f;  // m: the marked test bay round the car
constexpr float kBayHalfLength = 3.6f;
const Color kAmbient{0.3f, 0.32f, 0.38f, 1};

std::vector<Finish> Finishes(platform::World& world) {
  // Sized by kSlots and filled by index, so the order of the lines below does not matter; a slot
  // left out would keep a default Finish.
  std::vector<Finish> f(kSlots);
  f[kFloor] = {.colour = {0.62f, 0.64f, 0.68f, 1},
               .gloss = 0.45f,
               .shininess = 70,
               .picture = backgrounds::BackgroundPicture(world, "workshop_floor")};
  f[kBayPlate] = {.colour = {0.2f, 0.21f, 0.23f, 1}, .gloss = 0.6f, .shininess = 80};
  f[kWallPanel] = {.colour = {0.23f, 0.27f, 0.33f, 1}, .gloss = 0.1f};
  f[kWallDark] = {.colour = {0.1f, 0.11f, 0.13f, 1}, .gloss = 0.15f};
  f[kSteel] = {.colour = {0.58f, 0.6f, 0.63f, 1}, .gloss = 0.55f, .shininess = 45};
  f[kYellow] = {.colour = {0.95f, 0.74f, 0.1f, 1}, .gloss = 0.3f};
  f[kRubber] = {.colour = {0.06f, 0.06f, 0.065f, 1}, .gloss = 0.08f, .shininess = 10};
  f[kLampGlow] = {.colour = {1, 1, 1, 1}, .glow = {1, 0.97f, 0.92f, 1}};
  f[kOrange] = {.colour = {0.95f, 0.42f, 0.08f, 1}, .gloss = 0.35f};
  f[kCeiling] = {.colour = {0.16f, 0.17f, 0.19f, 1}};
  f[kDeskTop] = {.colour = {0.32f, 0.34f, 0.38f, 1}, .gloss = 0.3f};
  f[kMonitorGlow] = {.colour = {0.2f, 0.4f, 0.6f, 1}, .glow = {0.18f, 0.42f, 0.7f, 1}};
  f[kRed] = {.colour = {0.78f, 0.1f, 0.08f, 1}, .gloss = 0.45f, .shininess = 50};
  f[kBlueGlow] = {.colour = {0.3f, 0.55f, 1, 1}, .glow = {0.25f, 0.5f, 1, 1}};
  return f;
}

// Turns that lay an upright cylinder on its side, along x or along z. They go last in a product,
// so that the cylinder is turned before it is placed.
const glm::mat4 kAlongX = glm::mat4_cast(platform::Euler(0, 0, 90));
const glm::mat4 kAlongZ = glm::mat4_cast(platform::Euler(90, 0, 0));

void Shell(Scenery& s) {
  const float w = kHalfWidth, d = kHalfDepth;
  kit::MeshData floor = kit::Box({2 * w, 0.1f, 2 * d});
  for (glm::vec2& uv : floor.uvs) uv *= glm::vec2(w / 2, d / 2);  // a picture covers 4 m
  // Half the box's thickness below zero, which puts its upper face at y = 0.
  s.Add(kFloor, floor, Placed({0, -0.05f, 0}));
  s.Box(kCeiling, {2 * w, kWall, 2 * d}, {0, kHeight + kWall / 2, 0});
  for (const backgrounds::WallSide& side : backgrounds::WallSides(w, d)) {
    const glm::vec3 across = side.across, inward = side.inward;
    // The size is put together from the side's own axes, so the same code serves walls along x and
    // along z.
    s.Box(kWallDark, side.along * side.length + glm::vec3(0, kHeight, 0) + across * kWall,
          side.centre + glm::vec3(0, kHeight / 2, 0));
    // Acoustic panels in a row, with dark seams between them, over a kick strip.
    const int panels = static_cast<int>(side.length / 1.2f);
    // Rounding the count down keeps the spacing at 1.2 m or more, so the 1.1 m panels never
    // overlap: a 13 m wall gets 10 panels 1.3 m apart with 0.2 m seams. A wall under 1.2 m gets
    // none, and the division by `panels` is never reached.
    for (int k = 0; k < panels; ++k) {
      const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(panels) - 0.5f;
      // The wall reaches 0.1 m in from its centre and a panel is 0.05 m thick, so at 0.13 m its
      // back stands 5 mm clear of the wall.
      const glm::vec3 at = side.centre + side.along * (t * side.length) + inward * 0.13f;
      s.Box(kWallPanel, side.along * 1.1f + glm::vec3(0, 3.6f, 0) + across * 0.05f, at + glm::vec3(0, 2.5f, 0));
    }
    s.Box(kOrange, side.along * side.length + glm::vec3(0, 0.08f, 0) + across * 0.06f,
          side.centre + inward * 0.13f + glm::vec3(0, 4.45f, 0));
    s.Box(kSteel, side.along * side.length + glm::vec3(0, 0.25f, 0) + across * 0.04f,
          side.centre + inward * 0.12f + glm::vec3(0, 0.125f, 0));
  }
}

// The test bay: a dark steel plate under the car, edged in yellow and black, and the two pairs of rails the
// roller units slide along to meet any wheelbase.
void Bay(Scenery& s) {
  // The bay's layers end at different heights so that no two share a face: the plate at 0.01 m,
  // the edging at 0.0125 m and the rails at 0.025 m.
  s.Box(kBayPlate, {2 * kBayHalfWidth, 0.02f, 2 * kBayHalfLength}, {0, 0.0f, 0});
  const float edge = 0.14f;
  for (float x : {-kBayHalfWidth, kBayHalfWidth}) {
    // 18 blocks over 7.2 m and 13 over the 5.2 m ends both come to 0.4 m a block. A change to the
    // bay's size needs new counts to keep them equal.
    for (int k = 0; k < 18; ++k) {
      const float z = -kBayHalfLength + (static_cast<float>(k) + 0.5f) * (2 * kBayHalfLength / 18);
      s.Box(k % 2 ? kRubber : kYellow, {edge, 0.025f, 2 * kBayHalfLength / 18}, {x, 0.0f, z});
    }
  }
  for (float z : {-kBayHalfLength, kBayHalfLength}) {
    for (int k = 0; k < 13; ++k) {
      const float x = -kBayHalfWidth + (static_cast<float>(k) + 0.5f) * (2 * kBayHalfWidth / 13);
      s.Box(k % 2 ? kRubber : kYellow, {2 * kBayHalfWidth / 13, 0.025f, edge}, {x, 0.0f, z});
    }
  }
  for (float x : {-1.75f, -1.45f, 1.45f, 1.75f})
    s.Box(kSteel, {0.08f, 0.03f, 2 * kBayHalfLength - 0.4f}, {x, 0.01f, 0});
  // Tie-down eyes at the bay's corners.
  for (float x : {-2.2f, 2.2f}) {
    for (float z : {-3.2f, 3.2f}) s.Add(kSteel, kit::Cylinder(0.07f, 0.04f, 12), Placed({x, 0.02f, z}));
  }
}

// The cooling fan that blows into the car's grille, on a wheeled stand.
void Fan(Scenery& s, glm::vec3 at, float yaw) {
  const glm::mat4 place = Placed(at, yaw);
  // In this frame the drum's axis is the local y, so lengths along y run front to back and turns
  // about y spin the fan.
  const glm::mat4 facing = place * Placed({0, 0.85f, 0}) * kAlongZ;
  s.Add(kSteel, kit::Cylinder(0.62f, 0.42f, 40), facing);
  // Narrower than the steel drum but 2 cm longer, so it shows 1 cm out at each end inside a steel
  // rim.
  s.Add(kRubber, kit::Cylinder(0.56f, 0.44f, 40), facing);
  for (int k = 0; k < 5; ++k) {
    // The blade is moved out from the axis first and then turned, which spreads the five evenly at
    // 72 degrees.
    s.Add(kOrange, kit::Box({0.1f, 0.02f, 0.46f}),
          facing * glm::mat4_cast(platform::Euler(0, 72.0f * k, 0)) * Placed({0, 0, 0.27f}));
  }
  s.Add(kSteel, kit::Cylinder(0.1f, 0.46f, 16), facing);
  for (float x : {-0.5f, 0.5f}) s.Add(kSteel, kit::Box({0.06f, 0.6f, 0.06f}), place * Placed({x, 0.3f, 0}));
  s.Add(kSteel, kit::Box({1.2f, 0.06f, 0.5f}), place * Placed({0, 0.08f, 0}));
  for (float x : {-0.55f, 0.55f}) {
    for (float z : {-0.2f, 0.2f})
      s.Add(kRubber, kit::Cylinder(0.06f, 0.04f, 12), place * Placed({x, 0.06f, z}) * kAlongX);
  }
}

// The exhaust extractor: a hose from a reel on the ceiling down to a nozzle on the floor behind the car.
void Extractor(Scenery& s) {
  const float z = -4.2f;
  s.Add(kSteel, kit::Cylinder(0.35f, 0.3f, 24), Placed({0.0f, kHeight - 0.5f, z}) * kAlongX);
  // Runs from 0.8 m above the floor to 0.6 m below the ceiling, ending inside the reel, whose
  // underside is at 0.85 m below.
  s.Add(kRubber, kit::Cylinder(0.11f, kHeight - 1.4f, 16), Placed({0.0f, (kHeight - 0.5f + 0.7f) / 2, z}));
  // Rings 1 cm proud of the hose, stopping short of where it enters the reel.
  for (float y = 1.0f; y < kHeight - 0.8f; y += 0.25f)
    s.Add(kSteel, kit::Cylinder(0.12f, 0.03f, 16), Placed({0, y, z}));
  s.Add(kRubber, kit::Cylinder(0.11f, 0.9f, 16), Placed({0.0f, 0.6f, z + 0.35f}) * kAlongZ);
  // Overlaps the last 0.1 m of the level hose, so no gap shows, and opens towards the car at z =
  // -3.2.
  s.Add(kOrange, kit::Cylinder(0.16f, 0.3f, 16), Placed({0.0f, 0.6f, z + 0.85f}) * kAlongZ);
}

// The operator's desk by the right wall: a console with two monitors, a keyboard and a chair.
void Desk(Scenery& s) {
  // Everything below is set in the desk's own frame, so moving or turning the desk takes the
  // monitors and chair along.
  const glm::mat4 place = Placed({5.6f, 0, 4.2f}, -35);
  s.Add(kDeskTop, kit::Box({2.2f, 0.06f, 0.8f}), place * Placed({0, 0.9f, 0}));
  s.Add(kWallDark, kit::Box({2.1f, 0.85f, 0.7f}), place * Placed({0, 0.44f, 0.02f}));
  for (float x : {-0.5f, 0.5f}) {
    // The sign of x turns the two monitors 7 degrees in opposite ways. The glowing sheet lies on
    // the chair's side of each casing.
    s.Add(kRubber, kit::Box({0.95f, 0.58f, 0.05f}), place * Placed({x, 1.35f, 0.25f}, x * -14));
    s.Add(kMonitorGlow, kit::Box({0.88f, 0.5f, 0.01f}), place * Placed({x, 1.35f, 0.22f}, x * -14));
    s.Add(kSteel, kit::Box({0.05f, 0.3f, 0.05f}), place * Placed({x, 1.05f, 0.3f}));
  }
  s.Add(kRubber, kit::Box({0.7f, 0.02f, 0.22f}), place * Placed({0, 0.94f, -0.15f}));
  s.Add(kRubber, kit::Box({0.55f, 0.08f, 0.55f}), place * Placed({0, 0.5f, -0.85f}));
  s.Add(kRubber, kit::Box({0.5f, 0.6f, 0.08f}), place * Placed({0, 0.85f, -1.12f}));
  s.Add(kSteel, kit::Cylinder(0.04f, 0.45f, 10), place * Placed({0, 0.23f, -0.85f}));
}

void Cabinets(Scenery& s) {
  const float x = -kHalfWidth + 0.5f;
  for (int k = 0; k < 4; ++k) {
    const float z = 2.0f + 0.85f * k;
    s.Box(kRed, {0.6f, 1.1f, 0.8f}, {x, 0.55f, z});
    // Drawer pulls: a cabinet's front is 0.3 m from its centre, so at 0.31 m the 2 cm bars stand
    // just on its face.
    for (int r = 0; r < 5; ++r) s.Box(kSteel, {0.02f, 0.03f, 0.6f}, {x + 0.31f, 0.25f + 0.18f * r, z});
  }
  // A rack of spare wheels and a fire extinguisher by the back wall.
  for (int k = 0; k < 5; ++k) {
    s.Add(kRubber, kit::Cylinder(0.32f, 0.22f, 20), Placed({-5.5f + 0.3f * k, 0.33f, -kHalfDepth + 0.6f}) * kAlongZ);
  }
  s.Post(kRed, 0.09f, 0.55f, {-kHalfWidth + 0.4f, 0.4f, -2.4f});
  s.Box(kSteel, {0.05f, 0.04f, 0.4f}, {-kHalfWidth + 0.3f, 0.38f, -2.4f});
}

void Lamps(Scenery& s) {
  for (float x : {-4.0f, 0.0f, 4.0f}) {
    for (float z : {-6.0f, -1.5f, 3.0f}) {
      s.Box(kSteel, {0.34f, 0.08f, 2.8f}, {x, kLampHeight + 0.04f, z});
      // Reaches 3 cm below the housing and 1 cm up into it, so the glow shows from the sides as
      // well.
      s.Box(kLampGlow, {0.26f, 0.04f, 2.7f}, {x, kLampHeight - 0.01f, z});
      for (float dz : {-1.2f, 1.2f}) {
        // Hangers as long as the gap between lamp and ceiling and centred in it, so they follow if
        // either height changes.
        s.Box(kSteel, {0.02f, kHeight - kLampHeight, 0.02f}, {x, (kHeight + kLampHeight) / 2, z + dz});
      }
    }
  }
  // A lit blue line along the ceiling's edge over the screen wall.
  s.Box(kBlueGlow, {2 * kHalfWidth - 0.6f, 0.05f, 0.05f}, {0, kHeight - 0.3f, kHalfDepth - 0.2f});
}

kit::MeshData RoomMesh() {
  Scenery s;
  Shell(s);
  Bay(s);
  // Ahead of the car and turned by 180 degrees to face back at it.
  Fan(s, {0.5f, 0, 3.5f}, 180);
  Extractor(s);
  Desk(s);
  Cabinets(s);
  Lamps(s);
  // The mesh belongs to the local Scenery, so without the move it would be copied on return.
  return std::move(s.mesh());
}

}  // namespace

void BuildRoom(platform::World& world) {
  platform::RenderScene::Of(world).settings().ambientLight = kAmbient;
  platform::Object& root = world.CreateObject("Room");
  // RoomMesh is passed as a function, not called here, together with the name the mesh goes by.
  backgrounds::AddScenery(root, "Cell", "Dyno/Meshes/room", RoomMesh, Finishes(world));
  // The floor carries the wheels that the drive does not reach; the driven ones hang from the roller units.
  backgrounds::AddCarGround(root, kHalfWidth, kAsphalt);
  backgrounds::AddSun(root, {0.3f, -1, 0.35f}, {1, 0.97f, 0.92f, 1}, 0.8f, true);
  constexpr float kSpotRange = 10;  // m
  constexpr float kSpotAngle = 70;  // degrees
  // The two spots stand on opposite sides of the bay and aim at one point 0.3 m above its centre.
  // That is about 6.2 m away, well within their range; raising the lamps uses up that margin.
  backgrounds::AddSpot(root, "RoomSpot", {-2.8f, kLampHeight, 2.0f}, {0, 0.3f, 0}, 1.0f, kSpotRange, kSpotAngle);
  backgrounds::AddSpot(root, "RoomSpot", {2.8f, kLampHeight, -2.0f}, {0, 0.3f, 0}, 0.9f, kSpotRange, kSpotAngle);
}

}  // namespace talvyn::content::dyno_room
