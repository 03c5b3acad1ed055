// The drift garage: a long workshop hall with a polished floor, two rows of pillars to swing the car round,
// painted drift lines and tyre walls, its lifts and tool boards along the back wall; a wide gateway opens onto
// the lot beside it, fenced with tyre barriers, where a painted circle round a stack of tyres waits for donuts.
// Floodlights on masts light the lot, strip lamps the hall.
#include <glm/gtc/constants.hpp>

#include <cmath>

#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_parts.h"
#include "content/backgrounds/scenery.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/missions/mission_places.h"
#include "content/missions/mission_scenes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using backgrounds::Enclosure;
using backgrounds::Finish;
using backgrounds::Placed;
using backgrounds::Scenery;

// The hall, m, with its gateway in the east wall onto the lot.
constexpr Enclosure kHall{.min = {-80, -30}, .max = {10, 30}, .gate_z = 0, .gate_width = 16, .gate_east = true};
constexpr float kHallHeight = 11;
constexpr float kHallWall = 0.5f;
constexpr float kGateHeight = 6.5f;
// The lot, fenced by tyre barriers.
constexpr glm::vec2 kLotMin{10, -60}, kLotMax{140, 60};
constexpr float kBarrierHeight = 1.1f;
constexpr glm::vec2 kCircle{85, 0};
constexpr float kCircleRadius = 22;
constexpr float kPillarX[] = {-62, -44, -26, -8};
constexpr float kPillarZ = 11;
constexpr float kPillarHalf = 0.5f;

enum Slot {
  kFloor,
  kLotPaving,
  kPaint,
  kWallLight,
  kWallDark,
  kRoof,
  kSteel,
  kYellow,
  kRed,
  kBlue,
  kRubber,
  kLampGlow,
  kWindowGlow,
  kBoard,
  kTarp,
  kSlots
};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kFloor] = {.colour = {0.85f, 0.86f, 0.9f, 1},
               .gloss = 0.45f,
               .shininess = 70,
               .picture = backgrounds::BackgroundPicture(world, "workshop_floor")};
  f[kLotPaving] = {.colour = {1, 1, 1, 1}, .gloss = 0.1f, .picture = backgrounds::BackgroundPicture(world, "asphalt")};
  f[kPaint] = {.colour = {0.95f, 0.95f, 0.92f, 1}, .gloss = 0.2f};
  f[kWallLight] = {.colour = {0.86f, 0.85f, 0.82f, 1}};
  f[kWallDark] = {.colour = {0.18f, 0.2f, 0.25f, 1}, .gloss = 0.1f};
  f[kRoof] = {.colour = {0.3f, 0.31f, 0.34f, 1}};
  f[kSteel] = {.colour = {0.55f, 0.57f, 0.6f, 1}, .gloss = 0.5f, .shininess = 40};
  f[kYellow] = {.colour = {0.95f, 0.75f, 0.1f, 1}, .gloss = 0.3f};
  f[kRed] = {.colour = {0.78f, 0.1f, 0.08f, 1}, .gloss = 0.45f, .shininess = 50};
  f[kBlue] = {.colour = {0.12f, 0.3f, 0.62f, 1}, .gloss = 0.4f};
  f[kRubber] = {.colour = {0.07f, 0.07f, 0.075f, 1}, .gloss = 0.08f, .shininess = 12};
  f[kLampGlow] = NightGlow({1, 1, 0.95f, 1}, {0.95f, 0.92f, 0.82f, 1});
  f[kWindowGlow] = NightGlow({0.6f, 0.7f, 0.8f, 1}, {0.55f, 0.65f, 0.78f, 1});
  f[kBoard] = {.colour = {0.62f, 0.6f, 0.55f, 1}};
  f[kTarp] = {.colour = {0.3f, 0.36f, 0.44f, 1}, .gloss = 0.05f, .shininess = 8};
  return f;
}

void Shell(Scenery& s) {
  const Enclosure& h = kHall;
  const glm::vec2 mid = (h.min + h.max) * 0.5f, size = h.max - h.min;
  s.Add(kFloor, backgrounds::GroundBetween(h.min, h.max, 0.01f, 4));
  backgrounds::DrawEnclosure(s, kWallLight, h, 0, kHallHeight, kHallWall);
  // A dark dado and a red line round the inside, the gateway's lintel and frame, and the roof.
  for (float z : {h.min.y + 0.3f, h.max.y - 0.3f}) {
    s.Box(kWallDark, {size.x, 1.4f, 0.1f}, {mid.x, 0.7f, z});
    s.Box(kRed, {size.x, 0.14f, 0.12f}, {mid.x, 1.47f, z});
  }
  s.Box(kWallDark, {0.1f, 1.4f, size.y}, {h.min.x + 0.3f, 0.7f, mid.y});
  DrawGateway(s, h, {kWallLight, kYellow, kHallHeight, kGateHeight, kHallWall});
  s.Box(kRoof, {size.x + 1, 0.5f, size.y + 1}, {mid.x, kHallHeight + 0.25f, mid.y});
  for (float z : {h.min.y, h.max.y}) {
    for (float x = h.min.x + 3; x < h.max.x - 3; x += 5)
      s.Box(kWindowGlow, {3.4f, 1.6f, kHallWall + 0.08f}, {x + 1, 8, z});
  }
  for (float x = h.min.x + 6; x < h.max.x - 2; x += 12) {
    s.Box(kSteel, {0.35f, 0.7f, size.y}, {x, kHallHeight - 0.4f, mid.y});
    for (float z = -20; z <= 20; z += 10) {
      s.Box(kSteel, {0.4f, 0.1f, 5}, {x + 6, kHallHeight - 1.5f, z});
      s.Box(kLampGlow, {0.3f, 0.04f, 4.8f}, {x + 6, kHallHeight - 1.56f, z});
    }
  }
}

// Pillars with yellow and black sleeves, the drift lines painted round them and tyre walls at the hall's end.
void Course(Scenery& s) {
  for (float x : kPillarX) {
    for (float z : {-kPillarZ, kPillarZ}) {
      s.Box(kWallLight, {2 * kPillarHalf, kHallHeight, 2 * kPillarHalf}, {x, kHallHeight / 2, z});
      for (int band = 0; band < 4; ++band) {
        s.Box(band % 2 ? kRubber : kYellow, {2 * kPillarHalf + 0.04f, 0.3f, 2 * kPillarHalf + 0.04f},
              {x, 0.15f + 0.3f * band, z});
      }
      // A painted ring to swing round.
      constexpr int kDashes = 20;
      for (int k = 0; k < kDashes; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / kDashes;
        s.Box(kPaint, {0.2f, 0.01f, 0.9f}, {x + 5 * std::cos(a), 0.02f, z + 5 * std::sin(a)}, glm::degrees(-a));
      }
    }
  }
  s.Box(kPaint, {70, 0.01f, 0.25f}, {-35, 0.02f, 0});
  const kit::MeshData tyre = kit::Cylinder(0.33f, 0.22f, 14);
  for (int k = 0; k < 30; ++k) {
    for (int layer = 0; layer < 3; ++layer) {
      s.Add(k % 2 ? kRubber : kRed, tyre, Placed({kHall.min.x + 3, 0.11f + 0.23f * layer, -24.0f + 1.65f * k}));
    }
  }
}

// The back wall's workshop corner: two lifts, tool boards, a bench and a car under a cover.
void Workshop(Scenery& s) {
  const float z = kHall.max.y - 1.2f;
  for (float x : {-70.0f, -60.0f}) {
    for (float side : {-1.0f, 1.0f}) s.Box(kBlue, {0.4f, 4, 0.45f}, {x + side * 1.7f, 2, z - 2});
    s.Box(kBlue, {3.8f, 0.25f, 0.3f}, {x, 4.1f, z - 2});
  }
  for (float x : {-50.0f, -46.0f, -42.0f}) {
    s.Box(kBoard, {3.6f, 1.4f, 0.05f}, {x, 2.3f, z + 0.85f});
    for (int k = 0; k < 9; ++k)
      s.Box(k % 2 ? kRed : kSteel, {0.06f, 0.35f, 0.04f}, {x - 1.5f + 0.37f * k, 2.4f, z + 0.8f});
  }
  s.Box(kSteel, {12, 0.9f, 0.8f}, {-46, 0.45f, z + 0.3f});
  s.Add(kTarp, kit::Sphere(1, 24, 12), Placed({-30, 0.6f, z - 2}, 90, {0.95f, 0.55f, 2.3f}));
}

void Lot(Scenery& s) {
  s.Add(kLotPaving, backgrounds::GroundBetween(kLotMin, kLotMax, 0, 8));
  constexpr int kDashes = 48;
  for (int k = 0; k < kDashes; ++k) {
    const float a = glm::two_pi<float>() * static_cast<float>(k) / kDashes;
    s.Box(k % 2 ? kPaint : kRed, {0.3f, 0.01f, 2.6f},
          {kCircle.x + kCircleRadius * std::cos(a), 0.006f, kCircle.y + kCircleRadius * std::sin(a)}, glm::degrees(-a));
  }
  const kit::MeshData tyre = kit::Cylinder(0.33f, 0.22f, 14);
  for (int ring = 0; ring < 3; ++ring) {
    for (int k = 0; k < 10; ++k) {
      const float a = glm::two_pi<float>() * static_cast<float>(k) / 10;
      s.Add(ring % 2 ? kRed : kRubber, tyre,
            Placed({kCircle.x + 1.2f * std::cos(a), 0.11f + 0.23f * ring, kCircle.y + 1.2f * std::sin(a)}));
    }
  }
  // Tyre barriers round the lot in bands of red and black, and floodlight masts outside them. A barrier is drawn
  // as the bundled wall it is from the lot, not tyre by tyre: three rows of tyres would cost more triangles than
  // the rest of the place.
  auto barrier = [&](glm::vec2 from, glm::vec2 to) {
    constexpr float kBand = 2.1f;  // m of one colour
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    const float yaw = glm::degrees(std::atan2(d.x, d.y));
    const int count = static_cast<int>(length / kBand);
    for (int k = 0; k < count; ++k) {
      const glm::vec2 at = from + d * ((static_cast<float>(k) + 0.5f) / static_cast<float>(count));
      s.Box(k % 2 ? kRed : kRubber, {0.7f, kBarrierHeight, length / static_cast<float>(count)},
            {at.x, kBarrierHeight / 2, at.y}, yaw);
    }
  };
  barrier({kLotMin.x, kLotMin.y}, {kLotMax.x, kLotMin.y});
  barrier({kLotMin.x, kLotMax.y}, {kLotMax.x, kLotMax.y});
  barrier({kLotMax.x, kLotMin.y}, {kLotMax.x, kLotMax.y});
  for (float z : {kLotMin.y, kLotMax.y}) {
    for (float x = 30; x <= 130; x += 50) {
      const float out = z < 0 ? -3.0f : 3.0f;
      s.Post(kSteel, 0.2f, 14, {x, 0, z + out}, 10);
      s.Box(kSteel, {2.6f, 0.3f, 0.6f}, {x, 14.1f, z + out});
      s.Box(kLampGlow, {2.4f, 0.12f, 0.5f}, {x, 13.9f, z + out});
    }
  }
}

kit::MeshData ArenaMesh() {
  Scenery s;
  Shell(s);
  Course(s);
  Workshop(s);
  Lot(s);
  return std::move(s.mesh());
}

void AddSolids(platform::Object& root) {
  using backgrounds::SolidBetween;
  backgrounds::AddSolidEnclosure(root, "Hall", kHall, 0, kHallHeight, kHallWall);
  backgrounds::AddSolidWall(root, "BarrierSouth", {kLotMin.x, kLotMin.y}, {kLotMax.x, kLotMin.y}, 0, kBarrierHeight,
                            0.7f);
  backgrounds::AddSolidWall(root, "BarrierNorth", {kLotMin.x, kLotMax.y}, {kLotMax.x, kLotMax.y}, 0, kBarrierHeight,
                            0.7f);
  backgrounds::AddSolidWall(root, "BarrierEast", {kLotMax.x, kLotMin.y}, {kLotMax.x, kLotMax.y}, 0, kBarrierHeight,
                            0.7f);
  // The hall's east wall runs on past the hall to the lot's corners.
  backgrounds::AddSolidWall(root, "LotWestSouth", {kLotMin.x, kLotMin.y}, {kLotMin.x, kHall.min.y}, 0, kBarrierHeight,
                            0.7f);
  backgrounds::AddSolidWall(root, "LotWestNorth", {kLotMin.x, kHall.max.y}, {kLotMin.x, kLotMax.y}, 0, kBarrierHeight,
                            0.7f);
  std::vector<backgrounds::SolidBox> boxes;
  for (float x : kPillarX) {
    for (float z : {-kPillarZ, kPillarZ}) {
      boxes.push_back(
          SolidBetween({x - kPillarHalf, z - kPillarHalf}, {x + kPillarHalf, z + kPillarHalf}, kHallHeight));
    }
  }
  boxes.push_back(SolidBetween({kCircle.x - 1.6f, kCircle.y - 1.6f}, {kCircle.x + 1.6f, kCircle.y + 1.6f}, 0.8f));
  boxes.push_back(SolidBetween({kHall.min.x + 2.5f, -24.5f}, {kHall.min.x + 3.5f, 24.5f}, 0.8f));
  boxes.push_back(SolidBetween({-72, kHall.max.y - 4}, {-24, kHall.max.y}, 2));
  backgrounds::AddSolidBoxes(root, "Blocks", boxes);
  backgrounds::AddSolidSurface(root, "HallFloor", backgrounds::GroundBetween(kHall.min, kHall.max, 0, 4), kAsphalt);
  backgrounds::AddSolidSurface(root, "LotGround", backgrounds::GroundBetween(kLotMin, kLotMax, 0, 8), kAsphalt);
}

}  // namespace

platform::Object& BuildDriftArena(platform::World& world) {
  platform::Object& root = world.CreateObject("DriftArena");
  backgrounds::AddScenery(root, "Arena", "Meshes/DriftArena/arena", ArenaMesh, Finishes(world));
  AddSolids(root);
  AddLandAround(root, "DriftArena");
  AddTreesAround(root, {kHall.min.x, kLotMin.y}, kLotMax);
  return root;
}

void LightDriftArenaAtNight(platform::Object& root) { LightAtNight(root, "Arena", {kLampGlow, kWindowGlow}); }

}  // namespace talvyn::content
