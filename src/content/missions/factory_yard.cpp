// The factory's grounds: the assembly hall, whose line turns out the new cars in primer, the warehouse with
// its racks and pallets, and between and below them the paved yard with the works' test track, an oval of
// kerbs and painted lines round a grass island with a long straight on its south side. A concrete fence runs
// round it all; the offices, a water tower, the boiler house's chimney, stacked containers under a gantry
// crane and a car park of finished cars dress it, and floodlight masts light it at night.
#include <glm/gtc/constants.hpp>

#include <cmath>

#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/myachkovo_flights.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_parts.h"
#include "content/backgrounds/scenery.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/missions/mission_places.h"
#include "content/missions/mission_scenes.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/effects/heli_flyout.h"

namespace talvyn::content {

namespace {

using backgrounds::Enclosure;
using backgrounds::Finish;
using backgrounds::Placed;
using backgrounds::Scenery;

// The yard, m: x from west to east, z from south to north.
constexpr glm::vec2 kYardMin{-180, -150}, kYardMax{180, 150};
constexpr float kFenceHeight = 2.6f;
constexpr float kFenceThickness = 0.3f;
// The two halls either side of the north half, their gateways facing each other across the yard.
constexpr Enclosure kAssemblyHall{
    .min = {-165, 30}, .max = {-50, 130}, .gate_z = 80, .gate_width = 14, .gate_east = true};
constexpr Enclosure kWarehouse{.min = {50, 30}, .max = {160, 130}, .gate_z = 80, .gate_width = 14, .gate_east = false};
constexpr float kHallHeight = 15;
constexpr float kHallWall = 0.5f;
constexpr float kGateHeight = 7;  // m: the lintel over a gateway
// The test track: two straights joined by half circles round a grass island.
constexpr glm::vec2 kTrackCentre{0, -75};
constexpr float kTrackHalfStraight = 105;  // m from the centre to where a bend begins
constexpr float kTrackRadius = 45;         // m to the track's middle line in the bends
constexpr float kTrackHalfWidth = 7;       // m

enum Slot {
  kPaving,
  kPaint,
  kKerbRed,
  kKerbWhite,
  kFence,
  kHallWallSlot,
  kHallTrim,
  kRoof,
  kSteel,
  kOrange,
  kPrimer,
  kRubber,
  kLampGlow,
  kWindowGlow,
  kGrassSlot,
  kContainerBlue,
  kContainerRed,
  kContainerGreen,
  kWood,
  kYellow,
  kBrick,
  kGlass,
  kSlots
};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kPaving] = {.colour = {1, 1, 1, 1}, .gloss = 0.1f, .picture = backgrounds::BackgroundPicture(world, "paddock")};
  f[kPaint] = {.colour = {0.95f, 0.95f, 0.92f, 1}, .gloss = 0.2f};
  f[kKerbRed] = {.colour = {0.8f, 0.12f, 0.1f, 1}};
  f[kKerbWhite] = {.colour = {0.95f, 0.95f, 0.95f, 1}};
  f[kFence] = {.colour = {0.7f, 0.7f, 0.66f, 1}};
  f[kHallWallSlot] = {.colour = {0.62f, 0.66f, 0.7f, 1}, .gloss = 0.2f};
  f[kHallTrim] = {.colour = {0.16f, 0.3f, 0.55f, 1}, .gloss = 0.3f};
  f[kRoof] = {.colour = {0.38f, 0.4f, 0.43f, 1}};
  f[kSteel] = {.colour = {0.55f, 0.57f, 0.6f, 1}, .gloss = 0.5f, .shininess = 40};
  f[kOrange] = {.colour = {0.95f, 0.45f, 0.1f, 1}, .gloss = 0.35f};
  f[kPrimer] = {.colour = {0.5f, 0.52f, 0.54f, 1}, .gloss = 0.15f};
  f[kRubber] = {.colour = {0.07f, 0.07f, 0.075f, 1}, .gloss = 0.08f, .shininess = 12};
  f[kLampGlow] = NightGlow({1, 1, 0.95f, 1}, {0.95f, 0.92f, 0.82f, 1});
  f[kWindowGlow] = NightGlow({0.6f, 0.7f, 0.8f, 1}, {0.55f, 0.65f, 0.78f, 1});
  f[kGrassSlot] = {.colour = {0.9f, 1, 0.85f, 1}, .picture = backgrounds::BackgroundPicture(world, "grass")};
  f[kContainerBlue] = {.colour = {0.16f, 0.3f, 0.55f, 1}, .gloss = 0.2f};
  f[kContainerRed] = {.colour = {0.6f, 0.16f, 0.12f, 1}, .gloss = 0.2f};
  f[kContainerGreen] = {.colour = {0.2f, 0.45f, 0.3f, 1}, .gloss = 0.2f};
  f[kWood] = {.colour = {0.66f, 0.5f, 0.32f, 1}, .gloss = 0.05f};
  f[kYellow] = {.colour = {0.95f, 0.75f, 0.1f, 1}, .gloss = 0.3f};
  f[kBrick] = {.colour = {1, 1, 1, 1}, .picture = backgrounds::BackgroundPicture(world, "brick"), .tiling = {1, 1}};
  f[kGlass] = {.colour = {0.25f, 0.35f, 0.45f, 1}, .gloss = 0.8f, .shininess = 100};
  return f;
}

// The track's middle line at a share t (0..1) of the way round, and the level direction it runs there.
struct TrackPoint {
  glm::vec2 at, along;
};
TrackPoint OnTrack(float t) {
  const float straight = 2 * kTrackHalfStraight;
  const float bend = glm::pi<float>() * kTrackRadius;
  float d = std::fmod(t, 1.0f) * 2 * (straight + bend);
  const glm::vec2 c = kTrackCentre;
  // South straight eastwards, east bend, north straight westwards, west bend.
  if (d < straight) return {{c.x - kTrackHalfStraight + d, c.y - kTrackRadius}, {1, 0}};
  d -= straight;
  if (d < bend) {
    const float a = -glm::half_pi<float>() + d / kTrackRadius;
    return {{c.x + kTrackHalfStraight + kTrackRadius * std::cos(a), c.y + kTrackRadius * std::sin(a)},
            {-std::sin(a), std::cos(a)}};
  }
  d -= bend;
  if (d < straight) return {{c.x + kTrackHalfStraight - d, c.y + kTrackRadius}, {-1, 0}};
  d -= straight;
  const float a = glm::half_pi<float>() + d / kTrackRadius;
  return {{c.x - kTrackHalfStraight + kTrackRadius * std::cos(a), c.y + kTrackRadius * std::sin(a)},
          {-std::sin(a), std::cos(a)}};
}

float Yaw(glm::vec2 along) { return glm::degrees(std::atan2(along.x, along.y)); }

// A level disc whose picture lies flat in tiles of `tile` m, as the ground round it does.
kit::MeshData FlatDisc(glm::vec2 centre, float radius, float y, float tile) {
  constexpr int kSides = 48;
  kit::MeshData disc;
  disc.submeshes.resize(1);
  auto vertex = [&](glm::vec2 at) { return disc.AddVertex({at.x, y, at.y}, {0, 1, 0}, at / tile); };
  const std::uint32_t middle = vertex(centre);
  for (int k = 0; k < kSides; ++k) {
    const float a = glm::two_pi<float>() * static_cast<float>(k) / kSides;
    const float b = glm::two_pi<float>() * static_cast<float>(k + 1) / kSides;
    const std::uint32_t p = vertex(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    const std::uint32_t q = vertex(centre + radius * glm::vec2(std::cos(b), std::sin(b)));
    disc.AddTriangle(0, middle, q, p);
  }
  return disc;
}

void Track(Scenery& s) {
  constexpr int kPieces = 240;
  constexpr float kKerbLength = 3.2f;
  for (int k = 0; k < kPieces; ++k) {
    const TrackPoint p = OnTrack((static_cast<float>(k) + 0.5f) / kPieces);
    const glm::vec2 right{p.along.y, -p.along.x};
    const float yaw = Yaw(p.along);
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec2 edge = p.at + right * (side * kTrackHalfWidth);
      s.Box(kPaint, {0.25f, 0.01f, kKerbLength}, {edge.x, 0.006f, edge.y}, yaw);
      const glm::vec2 kerb = p.at + right * (side * (kTrackHalfWidth + 0.7f));
      s.Box(k % 2 ? kKerbRed : kKerbWhite, {1.0f, 0.08f, kKerbLength}, {kerb.x, 0.04f, kerb.y}, yaw);
    }
    if (k % 3 == 0) s.Box(kPaint, {0.2f, 0.01f, 1.6f}, {p.at.x, 0.006f, p.at.y}, yaw);
  }
  // The island inside the oval.
  const glm::vec2 c = kTrackCentre;
  const float inner = kTrackRadius - kTrackHalfWidth - 1.3f;
  s.Add(kGrassSlot, backgrounds::GroundBetween({c.x - kTrackHalfStraight, c.y - inner},
                                               {c.x + kTrackHalfStraight, c.y + inner}, 0.02f, 12));
  for (float side : {-1.0f, 1.0f}) {
    s.Add(kGrassSlot, FlatDisc({c.x + side * kTrackHalfStraight, c.y}, inner, 0.02f, 12));
  }
  // The start line across the south straight, a timing gantry over it and tyre stacks round the bends.
  s.Box(kPaint, {2 * kTrackHalfWidth, 0.012f, 0.8f}, {c.x, 0.007f, c.y - kTrackRadius}, 90);
  for (float side : {-1.0f, 1.0f}) {
    s.Post(kSteel, 0.25f, 6.5f, {c.x + 0.5f, 0, c.y - kTrackRadius + side * (kTrackHalfWidth + 2.2f)});
  }
  s.Box(kHallTrim, {0.8f, 1.0f, 2 * kTrackHalfWidth + 5}, {c.x + 0.5f, 6.2f, c.y - kTrackRadius});
  const kit::MeshData tyre = kit::Cylinder(0.33f, 0.22f, 14);
  for (float side : {-1.0f, 1.0f}) {
    for (int k = 0; k < 9; ++k) {
      const float a = glm::radians(-80.0f + 20.0f * static_cast<float>(k));
      const float r = kTrackRadius + kTrackHalfWidth + 6;
      const glm::vec3 at{c.x + side * (kTrackHalfStraight + r * std::cos(a)), 0, c.y + r * std::sin(a)};
      for (int layer = 0; layer < 3; ++layer) s.Add(kRubber, tyre, Placed(at + glm::vec3(0, 0.11f + 0.23f * layer, 0)));
    }
  }
}

// A hall's walls, a band of windows high up, the lintel over its gateway and its roof.
void Hall(Scenery& s, const Enclosure& hall) {
  backgrounds::DrawEnclosure(s, kHallWallSlot, hall, 0, kHallHeight, kHallWall);
  const glm::vec2 mid = (hall.min + hall.max) * 0.5f;
  const glm::vec2 size = hall.max - hall.min;
  s.Box(kRoof, {size.x + 1.5f, 0.6f, size.y + 1.5f}, {mid.x, kHallHeight + 0.3f, mid.y});
  DrawGateway(s, hall, {kHallWallSlot, kYellow, kHallHeight, kGateHeight, kHallWall});
  // A blue band and lit windows along the long sides, outside and in.
  for (float z : {hall.min.y, hall.max.y}) {
    s.Box(kHallTrim, {size.x + 0.2f, 1.2f, kHallWall + 0.1f}, {mid.x, 4.2f, z});
    for (float x = hall.min.x + 4; x < hall.max.x - 3; x += 6) {
      s.Box(kWindowGlow, {4, 2.4f, kHallWall + 0.08f}, {x + 1, 10, z});
    }
  }
  s.Box(kHallTrim, {kHallWall + 0.1f, 1.2f, size.y + 0.2f}, {hall.gate_east ? hall.min.x : hall.max.x, 4.2f, mid.y});
  // Strip lamps under the roof.
  for (float x = hall.min.x + 10; x < hall.max.x - 5; x += 16) {
    for (float z = hall.min.y + 12; z < hall.max.y - 5; z += 18) {
      s.Box(kSteel, {0.5f, 0.12f, 8}, {x, kHallHeight - 1.6f, z});
      s.Box(kLampGlow, {0.4f, 0.05f, 7.8f}, {x, kHallHeight - 1.68f, z});
    }
  }
  // Steel trusses across.
  for (float x = hall.min.x + 8; x < hall.max.x; x += 16)
    s.Box(kSteel, {0.4f, 0.9f, size.y}, {x, kHallHeight - 0.6f, mid.y});
}

// A plain car shape: body, cabin and wheels.
void CarShape(Scenery& s, int paint, glm::vec3 at, float yaw) {
  const glm::mat4 place = Placed(at, yaw);
  s.Add(paint, kit::Box({1.75f, 0.7f, 4.3f}), place * Placed({0, 0.65f, 0}));
  s.Add(paint, kit::Box({1.55f, 0.55f, 2.2f}), place * Placed({0, 1.27f, -0.2f}));
  s.Add(kGlass, kit::Box({1.58f, 0.42f, 2.0f}), place * Placed({0, 1.27f, -0.2f}));
  for (float x : {-0.78f, 0.78f}) {
    for (float z : {-1.35f, 1.35f}) {
      s.Add(kRubber, kit::Cylinder(0.31f, 0.2f, 14),
            place * Placed({x, 0.31f, z}, 0, {1, 1, 1}) * glm::mat4_cast(platform::Euler(0, 0, 90)));
    }
  }
}

// Inside the assembly hall: two lines of bodies in primer on their carriers either side of the drive-out lane,
// robot arms at the stations and the line's overhead rail.
void AssemblyLine(Scenery& s) {
  const Enclosure& h = kAssemblyHall;
  for (float z : {h.gate_z - 24, h.gate_z + 24}) {
    s.Box(kSteel, {h.max.x - h.min.x - 20, 0.6f, 3}, {(h.min.x + h.max.x) / 2 - 4, 0.3f, z});
    s.Box(kSteel, {h.max.x - h.min.x - 20, 0.3f, 0.3f}, {(h.min.x + h.max.x) / 2 - 4, 6.5f, z});
    for (float x = h.min.x + 14; x < h.max.x - 14; x += 9) {
      CarShape(s, kPrimer, {x, 0.6f, z}, 90);
      if (static_cast<int>(x) % 2 == 0) {
        s.Box(kOrange, {1, 1, 1}, {x + 4, 0.5f, z + 3});
        s.Box(kOrange, {0.4f, 2.6f, 0.4f}, {x + 4, 2.2f, z + 3}, 20);
        s.Box(kOrange, {0.3f, 0.3f, 2.4f}, {x + 4, 3.4f, z + 2}, 20);
      }
    }
  }
  // Yellow lines of the lane the finished cars drive out along.
  for (float side : {-1.0f, 1.0f}) {
    s.Box(kYellow, {h.max.x - h.min.x - 6, 0.01f, 0.2f}, {(h.min.x + h.max.x) / 2, 0.006f, h.gate_z + side * 8});
  }
}

// Inside the warehouse: racks of pallets along its north and south walls and a block of them in the middle to
// drive round.
constexpr backgrounds::SolidBox kRackBlocks[] = {
    {.size = {60, 7.4f, 2.8f}, .centre = {105, 3.7f, 36}},
    {.size = {60, 7.4f, 2.8f}, .centre = {105, 3.7f, 124}},
    {.size = {40, 7.4f, 6}, .centre = {115, 3.7f, 80}},
};

void Racks(Scenery& s) {
  for (const backgrounds::SolidBox& block : kRackBlocks) {
    const float length = block.size.x;
    for (float y : {0.1f, 2.6f, 5.1f})
      s.Box(kOrange, {length, 0.15f, block.size.z}, {block.centre.x, y, block.centre.z});
    int k = 0;
    for (float t = -length / 2; t <= length / 2; t += 2, ++k) {
      const float x = block.centre.x + t;
      for (float dz : {-block.size.z / 2 + 0.1f, block.size.z / 2 - 0.1f}) {
        if (k % 2 == 0) s.Box(kHallTrim, {0.15f, 7.4f, 0.15f}, {x, 3.7f, block.centre.z + dz});
      }
      if (t + 1 > length / 2) continue;
      for (float y : {0.8f, 3.3f, 5.8f}) {
        const int slot = (k + static_cast<int>(y)) % 3 == 0 ? kContainerGreen : kWood;
        s.Box(slot, {1.6f, 1.2f, block.size.z - 0.4f}, {x + 1, y, block.centre.z});
      }
    }
  }
  // Pallets waiting on the floor by the gateway.
  for (int k = 0; k < 6; ++k) {
    s.Box(kWood, {1.2f, 0.15f, 1.2f}, {62.0f + 2.2f * static_cast<float>(k), 0.08f, 100});
    s.Box(k % 2 ? kContainerGreen : kWood, {1.1f, 0.9f, 1.1f}, {62.0f + 2.2f * static_cast<float>(k), 0.6f, 100});
  }
}

// Solid pieces outside the halls: the offices on the north fence, the containers along the east fence under
// the gantry crane, the water tower, the boiler house and its chimney, and the car park of finished cars.
constexpr backgrounds::SolidBox kOffices{.size = {60, 12, 12}, .centre = {0, 6, 138}};
constexpr backgrounds::SolidBox kBoilerHouse{.size = {16, 8, 14}, .centre = {-150, 4, -20}};
constexpr glm::vec2 kWaterTower{150, -20};
constexpr glm::vec2 kChimney{-150, -32};
constexpr float kContainerX = 170;
constexpr glm::vec2 kCarPark{-20, 110};  // the corner of its first bay; bays run east in rows southwards

void Outbuildings(Scenery& s) {
  const backgrounds::SolidBox& o = kOffices;
  s.Facade(kBrick, o.size, o.centre, {3.2f, 4});
  for (int storey = 0; storey < 3; ++storey) {
    for (float x = o.centre.x - o.size.x / 2 + 2.5f; x < o.centre.x + o.size.x / 2 - 1; x += 3.2f) {
      s.Box(kWindowGlow, {1.8f, 1.6f, 0.1f}, {x, 2 + 4.0f * storey, o.centre.z - o.size.z / 2 - 0.02f});
    }
  }
  s.Box(kRoof, {o.size.x + 0.6f, 0.4f, o.size.z + 0.6f}, o.centre + glm::vec3(0, o.size.y / 2 + 0.2f, 0));
  s.Box(kHallTrim, {8, 1.2f, 0.2f}, {0, 10.6f, o.centre.z - o.size.z / 2 - 0.15f});
  const backgrounds::SolidBox& b = kBoilerHouse;
  s.Facade(kBrick, b.size, b.centre, {3.2f, 4});
  s.Box(kRoof, {b.size.x + 0.5f, 0.4f, b.size.z + 0.5f}, b.centre + glm::vec3(0, b.size.y / 2 + 0.2f, 0));
  s.Add(kBrick, kit::Cylinder(1.6f, 38, 20), Placed({kChimney.x, 0, kChimney.y}));
  for (float y : {30.0f, 36.5f}) s.Add(kKerbRed, kit::Cylinder(1.65f, 1.2f, 20), Placed({kChimney.x, y, kChimney.y}));
  // The water tower: a tank on four legs.
  for (float dx : {-3.0f, 3.0f}) {
    for (float dz : {-3.0f, 3.0f}) s.Box(kSteel, {0.5f, 18, 0.5f}, {kWaterTower.x + dx, 9, kWaterTower.y + dz});
  }
  s.Add(kHallTrim, kit::Cylinder(5, 6, 24), Placed({kWaterTower.x, 18, kWaterTower.y}));
  s.Add(kRoof, kit::Cone(5.3f, 2, 24), Placed({kWaterTower.x, 24, kWaterTower.y}));
  // Containers two high along the east fence, and the gantry crane over them.
  const int colours[] = {kContainerBlue, kContainerRed, kContainerGreen};
  for (int k = 0; k < 8; ++k) {
    for (int layer = 0; layer < 2; ++layer) {
      s.Box(colours[(k + layer) % 3], {2.4f, 2.6f, 12}, {kContainerX, 1.3f + 2.6f * layer, -120.0f + 13.0f * k});
    }
  }
  for (float z : {-125.0f, -40.0f}) {
    for (float x : {kContainerX - 6, kContainerX + 5}) s.Box(kYellow, {0.8f, 12, 0.8f}, {x, 6, z});
  }
  for (float x : {kContainerX - 6, kContainerX + 5}) s.Box(kYellow, {0.9f, 1.2f, 86}, {x, 12.4f, -82.5f});
  s.Box(kYellow, {12, 1.2f, 1.2f}, {kContainerX - 0.5f, 12.4f, -70});
  s.Box(kSteel, {2, 1.6f, 2}, {kContainerX - 0.5f, 11.2f, -70});
  // Finished cars in their bays, the bays' lines between them.
  const int paints[] = {kKerbRed, kHallTrim, kKerbWhite, kContainerGreen, kPrimer, kYellow};
  for (int row = 0; row < 2; ++row) {
    for (int bay = 0; bay < 10; ++bay) {
      const glm::vec3 at{kCarPark.x + 3.2f * bay, 0, kCarPark.y - 9.0f * row};
      s.Box(kPaint, {0.12f, 0.01f, 5.5f}, {at.x - 1.6f, 0.006f, at.z});
      if ((bay + row) % 4 != 3) CarShape(s, paints[(bay * 7 + row) % 6], at, row ? 0 : 180);
    }
  }
}

// The concrete fence round the yard, in panels between posts, and floodlight masts along it.
void FenceAndLights(Scenery& s) {
  constexpr float kPanel = 4;  // m
  const glm::vec2 lo = kYardMin, hi = kYardMax;
  for (float x = lo.x; x < hi.x; x += kPanel) {
    for (float z : {lo.y, hi.y}) {
      s.Box(kFence, {kPanel - 0.1f, kFenceHeight, kFenceThickness}, {x + kPanel / 2, kFenceHeight / 2, z});
      s.Box(kRoof, {0.4f, kFenceHeight + 0.2f, 0.4f}, {x, (kFenceHeight + 0.2f) / 2, z});
    }
  }
  for (float z = lo.y; z < hi.y; z += kPanel) {
    for (float x : {lo.x, hi.x}) {
      s.Box(kFence, {kFenceThickness, kFenceHeight, kPanel - 0.1f}, {x, kFenceHeight / 2, z + kPanel / 2});
      s.Box(kRoof, {0.4f, kFenceHeight + 0.2f, 0.4f}, {x, (kFenceHeight + 0.2f) / 2, z});
    }
  }
  for (float x = -150; x <= 150; x += 60) {
    for (float z : {lo.y + 3, 15.0f}) {
      s.Post(kSteel, 0.22f, 16, {x, 0, z}, 10);
      s.Box(kSteel, {3, 0.3f, 0.7f}, {x, 16.1f, z});
      s.Box(kLampGlow, {2.8f, 0.12f, 0.6f}, {x, 15.9f, z});
    }
  }
}

kit::MeshData YardMesh() {
  Scenery s;
  s.Add(kPaving, backgrounds::GroundBetween(kYardMin, kYardMax, 0, 10));
  Track(s);
  Hall(s, kAssemblyHall);
  Hall(s, kWarehouse);
  AssemblyLine(s);
  Racks(s);
  Outbuildings(s);
  FenceAndLights(s);
  return std::move(s.mesh());
}

void AddSolids(platform::Object& root) {
  using backgrounds::SolidBox;
  const glm::vec2 lo = kYardMin, hi = kYardMax;
  backgrounds::AddSolidWall(root, "FenceSouth", {lo.x, lo.y}, {hi.x, lo.y}, 0, kFenceHeight, kFenceThickness);
  backgrounds::AddSolidWall(root, "FenceNorth", {lo.x, hi.y}, {hi.x, hi.y}, 0, kFenceHeight, kFenceThickness);
  backgrounds::AddSolidWall(root, "FenceWest", {lo.x, lo.y}, {lo.x, hi.y}, 0, kFenceHeight, kFenceThickness);
  backgrounds::AddSolidWall(root, "FenceEast", {hi.x, lo.y}, {hi.x, hi.y}, 0, kFenceHeight, kFenceThickness);
  backgrounds::AddSolidEnclosure(root, "AssemblyHall", kAssemblyHall, 0, kHallHeight, kHallWall);
  backgrounds::AddSolidEnclosure(root, "Warehouse", kWarehouse, 0, kHallHeight, kHallWall);
  std::vector<SolidBox> boxes(std::begin(kRackBlocks), std::end(kRackBlocks));
  boxes.push_back(kOffices);
  boxes.push_back(kBoilerHouse);
  // The carriers of the assembly lines, the containers' row and the water tower's legs.
  const Enclosure& h = kAssemblyHall;
  for (float z : {h.gate_z - 24, h.gate_z + 24}) {
    boxes.push_back(backgrounds::SolidBetween({h.min.x + 6, z - 2}, {h.max.x - 14, z + 2}, 2));
  }
  boxes.push_back(backgrounds::SolidBetween({kContainerX - 1.2f, -126}, {kContainerX + 1.2f, -20}, 5.2f));
  boxes.push_back(backgrounds::SolidBetween({kWaterTower.x - 3.3f, kWaterTower.y - 3.3f},
                                            {kWaterTower.x + 3.3f, kWaterTower.y + 3.3f}, 18));
  boxes.push_back(
      backgrounds::SolidBetween({kChimney.x - 1.6f, kChimney.y - 1.6f}, {kChimney.x + 1.6f, kChimney.y + 1.6f}, 38));
  backgrounds::AddSolidBoxes(root, "Blocks", boxes);
  backgrounds::AddSolidSurface(root, "YardGround", backgrounds::GroundBetween(kYardMin, kYardMax, 0, 10), kAsphalt);
}

}  // namespace

platform::Object& BuildFactoryYard(platform::World& world) {
  platform::Object& root = world.CreateObject("FactoryYard");
  backgrounds::AddScenery(root, "Yard", "Meshes/FactoryYard/yard", YardMesh, Finishes(world));
  AddSolids(root);
  // The works' helicopter waits on the offices' roof and lifts off once a mission has been going ten seconds.
  constexpr float kRoofTop = kOffices.centre.y + kOffices.size.y / 2 + 0.4f;  // m
  backgrounds::AddHelicopter(root, {kOffices.centre.x + 18, kRoofTop, kOffices.centre.z}, 90)
      .AddComponent<Heli_flyout>();
  AddLandAround(root, "FactoryYard");
  AddTreesAround(root, kYardMin, kYardMax);
  return root;
}

void LightFactoryYardAtNight(platform::Object& root) { LightAtNight(root, "Yard", {kLampGlow, kWindowGlow}); }

}  // namespace talvyn::content
