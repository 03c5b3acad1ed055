// "magadan_garage": the workshop hall. The car stands on a turntable in the middle of a tiled floor, with
// two lifts on its left, the workbench and tool boards behind, a roller door and the tyre rack on its right,
// lockers and high windows in front, and rows of lamps under the roof beams.
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/scenery.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "platform/math/rotation.h"
#include "platform/render/light.h"
#include "platform/render/render_scene.h"
#include "platform/scene/world.h"
#include "world/sky/background.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr float kHalfWidth = 11;     // m, x: the car's left and right
constexpr float kHalfDepth = 9;      // m, z: behind and ahead of the car
constexpr float kHeight = 6;         // m to the ceiling
constexpr float kFloor = -0.01f;     // m: the floor sits just under the turntable, whose top is the car's 0
constexpr float kDado = 1.3f;        // m: the dark lower band of the walls
constexpr float kWall = 0.2f;        // m thick
constexpr float kTurntable = 2.9f;   // m radius
constexpr float kLampHeight = 5.3f;  // m

enum Slot {
  kFloorTiles,
  kWallUpper,
  kWallLower,
  kSteel,
  kYellow,
  kRed,
  kRubber,
  kLampGlow,
  kWindowGlow,
  kWood,
  kTurntableTop,
  kBoard,
  kBlue,
  kCeiling,
  kTarp,
  kOrange,
  kRingGlow,
  kScreen,
  kSlots
};

const Color kAmbient{0.33f, 0.35f, 0.4f, 1};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kFloorTiles] = {.colour = {1, 1, 1, 1},
                    .gloss = 0.35f,
                    .shininess = 60,
                    .picture = BackgroundPicture(world, "workshop_floor"),
                    .tiling = {1, 1}};
  f[kWallUpper] = {.colour = {0.88f, 0.87f, 0.84f, 1}};
  f[kWallLower] = {.colour = {0.2f, 0.23f, 0.28f, 1}, .gloss = 0.1f};
  f[kSteel] = {.colour = {0.55f, 0.57f, 0.6f, 1}, .gloss = 0.5f, .shininess = 40};
  f[kYellow] = {.colour = {0.95f, 0.72f, 0.12f, 1}, .gloss = 0.3f};
  f[kRed] = {.colour = {0.78f, 0.1f, 0.08f, 1}, .gloss = 0.45f, .shininess = 50};
  f[kRubber] = {.colour = {0.07f, 0.07f, 0.075f, 1}, .gloss = 0.08f, .shininess = 12};
  f[kLampGlow] = {.colour = {1, 1, 1, 1}, .glow = {1.0f, 0.97f, 0.9f, 1}};
  f[kWindowGlow] = {.colour = {0.6f, 0.7f, 0.8f, 1}, .glow = {0.62f, 0.74f, 0.86f, 1}};
  f[kWood] = {.colour = {0.6f, 0.44f, 0.28f, 1}, .gloss = 0.1f};
  f[kTurntableTop] = {.colour = {0.3f, 0.31f, 0.34f, 1}, .gloss = 0.7f, .shininess = 90};
  f[kBoard] = {.colour = {0.62f, 0.6f, 0.55f, 1}};
  f[kBlue] = {.colour = {0.12f, 0.3f, 0.62f, 1}, .gloss = 0.4f};
  f[kCeiling] = {.colour = {0.34f, 0.35f, 0.37f, 1}};
  f[kTarp] = {.colour = {0.3f, 0.36f, 0.44f, 1}, .gloss = 0.05f, .shininess = 8};
  f[kOrange] = {.colour = {0.95f, 0.45f, 0.1f, 1}, .gloss = 0.2f};
  f[kRingGlow] = {.colour = {1, 1, 1, 1}, .glow = {0.75f, 0.85f, 1.0f, 1}};
  f[kScreen] = {.colour = {0.1f, 0.15f, 0.25f, 1}, .gloss = 0.6f, .glow = {0.12f, 0.22f, 0.38f, 1}};
  return f;
}

void Shell(Scenery& s) {
  const float w = kHalfWidth, d = kHalfDepth;
  kit::MeshData floor = kit::Box({2 * w, 0.1f, 2 * d});
  // Tiles of 2 m: one picture covers two by two of them.
  for (glm::vec2& uv : floor.uvs) uv *= glm::vec2(w / 2, d / 2);
  s.Add(kFloorTiles, floor, Placed({0, kFloor - 0.05f, 0}));
  s.Box(kCeiling, {2 * w, kWall, 2 * d}, {0, kHeight + kWall / 2, 0});
  // Each wall: the dark band, a red line above it, then the light upper wall.
  const auto sides = WallSides(w, d);
  for (const WallSide& side : sides) {
    const glm::vec3 across = side.across;
    auto size = [&](float height, float thickness) {
      return side.along * side.length + glm::vec3(0, height, 0) + across * thickness;
    };
    s.Box(kWallLower, size(kDado, kWall), side.centre + glm::vec3(0, kDado / 2, 0));
    s.Box(kRed, size(0.12f, kWall + 0.02f), side.centre + glm::vec3(0, kDado + 0.06f, 0));
    s.Box(kWallUpper, size(kHeight - kDado - 0.12f, kWall),
          side.centre + glm::vec3(0, (kHeight + kDado + 0.12f) / 2, 0));
  }
  // Seams between the cladding panels of the upper walls, and a band of orange and blue along them.
  for (const WallSide& side : sides) {
    const glm::vec3 across = side.across;
    const glm::vec3 inward = side.inward * 0.11f;
    for (float y = kDado + 1.1f; y < kHeight - 0.3f; y += 1.1f) {
      s.Box(kWallLower, side.along * side.length + glm::vec3(0, 0.03f, 0) + across * 0.02f,
            side.centre + inward + glm::vec3(0, y, 0));
    }
    s.Box(kOrange, side.along * side.length + glm::vec3(0, 0.3f, 0) + across * 0.02f,
          side.centre + inward * 1.05f + glm::vec3(0, 3.05f, 0));
    s.Box(kBlue, side.along * side.length + glm::vec3(0, 0.14f, 0) + across * 0.02f,
          side.centre + inward * 1.05f + glm::vec3(0, 2.78f, 0));
  }
  // Steel columns along the long walls and roof beams across between them.
  for (float x = -w + 2.5f; x < w; x += 5.5f) {
    for (float z : {-d + 0.25f, d - 0.25f}) s.Box(kSteel, {0.35f, kHeight, 0.35f}, {x, kHeight / 2, z});
    s.Box(kSteel, {0.25f, 0.45f, 2 * d}, {x, kHeight - 0.22f, 0});
  }
}

void Turntable(Scenery& s) {
  s.Add(kTurntableTop, kit::Cylinder(kTurntable, 0.04f, 64), Placed({0, -0.02f, 0}));
  s.Add(kSteel, kit::Cylinder(kTurntable + 0.12f, 0.03f, 64), Placed({0, -0.02f, 0}));
  // A ring of lights round its edge and the seams of its plates.
  constexpr int kLights = 48;
  for (int k = 0; k < kLights; ++k) {
    const float a = 6.2832f * k / kLights;
    s.Box(kRingGlow, {0.05f, 0.012f, 0.05f},
          {(kTurntable - 0.1f) * std::sin(a), 0.002f, (kTurntable - 0.1f) * std::cos(a)}, a * 57.3f);
  }
  for (int k = 0; k < 4; ++k) s.Box(kSteel, {2 * kTurntable - 0.3f, 0.006f, 0.03f}, {0, 0.001f, 0}, 45.0f * k);
  s.Add(kSteel, kit::Cylinder(0.5f, 0.008f, 32), Placed({0, 0.0f, 0}));
  // Yellow bay lines framing the turntable.
  for (float x : {-3.6f, 3.6f}) s.Box(kYellow, {0.12f, 0.02f, 7.6f}, {x, kFloor + 0.005f, 0});
  for (float z : {-3.8f, 3.8f}) s.Box(kYellow, {7.32f, 0.02f, 0.12f}, {0, kFloor + 0.005f, z});
}

// A two-post lift across x at `z`, its arms folded in along the posts.
void Lift(Scenery& s, float x, float z) {
  constexpr float kSpan = 3.3f, kPost = 4.0f;
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 foot{x + side * kSpan / 2, kFloor, z};
    s.Box(kBlue, {0.36f, kPost, 0.42f}, foot + glm::vec3(0, kPost / 2, 0));
    s.Box(kSteel, {0.7f, 0.03f, 0.7f}, foot + glm::vec3(0, 0.015f, 0));
    s.Box(kSteel, {0.25f, 0.12f, 0.25f}, foot + glm::vec3(-side * 0.2f, 0.6f, 0));
    for (float arm : {-1.0f, 1.0f}) {
      s.Box(kYellow, {0.12f, 0.1f, 1.1f}, foot + glm::vec3(-side * 0.35f, 0.58f, arm * 0.6f), arm * side * 18);
    }
  }
  s.Box(kBlue, {kSpan + 0.36f, 0.22f, 0.3f}, {x, kPost + 0.11f, z});
  // Yellow and black stripes on the floor where the lift's arms swing.
  for (int k = 0; k < 6; ++k) {
    s.Box(k % 2 ? kRubber : kYellow, {0.45f, 0.02f, 0.12f}, {x - 1.2f + 0.45f * k, kFloor + 0.004f, z + 1.6f});
  }
}

void BackWall(Scenery& s) {
  const float z = -kHalfDepth + kWall / 2;
  // The workbench with a wooden top, a drawer front and a shelf under it.
  s.Box(kWood, {6, 0.06f, 0.75f}, {0, 0.92f, z + 0.45f});
  s.Box(kWallLower, {6, 0.05f, 0.7f}, {0, 0.2f, z + 0.42f});
  for (float x : {-2.95f, 2.95f}) s.Box(kSteel, {0.06f, 0.9f, 0.7f}, {x, 0.45f, z + 0.42f});
  s.Box(kSteel, {1.4f, 0.7f, 0.66f}, {-2.1f, 0.5f, z + 0.42f});
  // Tool boards with tools hanging on them: spanners, hammers and screwdrivers as slim shapes.
  for (float x : {-2.0f, 0.0f, 2.0f}) {
    s.Box(kBoard, {1.9f, 1.3f, 0.04f}, {x, 1.95f, z + 0.04f});
    for (int k = 0; k < 7; ++k) {
      const float tx = x - 0.75f + 0.25f * k;
      const float length = 0.25f + 0.05f * ((k * 3) % 4);
      const Slot slot = k % 3 == 0 ? kRed : (k % 3 == 1 ? kSteel : kBlue);
      s.Box(slot, {0.05f, length, 0.03f}, {tx, 2.3f - length / 2, z + 0.08f});
      s.Box(kSteel, {0.06f, 0.25f, 0.03f}, {tx + 0.1f, 1.6f, z + 0.08f}, 0);
    }
  }
  // Red tool chests: a tall cabinet of drawers with a top box.
  for (float x : {4.6f, 5.6f}) {
    s.Box(kRed, {0.9f, 1.0f, 0.55f}, {x, 0.5f, z + 0.35f});
    for (int k = 0; k < 5; ++k) s.Box(kSteel, {0.7f, 0.025f, 0.02f}, {x, 0.2f + 0.17f * k, z + 0.63f});
    s.Box(kRubber, {0.92f, 0.06f, 0.57f}, {x, 0.04f, z + 0.35f});
  }
  s.Box(kRed, {0.9f, 0.45f, 0.5f}, {4.6f, 1.23f, z + 0.33f});
  // A compressor tank in the corner.
  s.Add(kBlue, kit::Cylinder(0.28f, 1.2f, 20),
        Placed({-6.5f, 0.4f, z + 0.5f}) * glm::mat4_cast(platform::Euler(0, 0, 90)));
  s.Box(kRubber, {1.3f, 0.2f, 0.4f}, {-6.5f, 0.1f, z + 0.5f});
}

void RightWall(Scenery& s) {
  const float x = kHalfWidth - kWall / 2;
  // The roller door: a steel frame round ribbed slats.
  constexpr float kDoorWidth = 5, kDoorHeight = 4.2f;
  s.Box(kWallLower, {0.05f, kDoorHeight, kDoorWidth}, {x - 0.1f, kDoorHeight / 2, 0});
  for (float y = 0.1f; y < kDoorHeight; y += 0.18f) s.Box(kSteel, {0.06f, 0.12f, kDoorWidth}, {x - 0.13f, y, 0});
  for (float side : {-1.0f, 1.0f})
    s.Box(kYellow, {0.2f, kDoorHeight + 0.2f, 0.2f},
          {x - 0.15f, (kDoorHeight + 0.2f) / 2, side * (kDoorWidth / 2 + 0.1f)});
  s.Box(kYellow, {0.2f, 0.2f, kDoorWidth + 0.4f}, {x - 0.15f, kDoorHeight + 0.1f, 0});
  // The tyre rack: two shelves of tyres standing on their treads.
  const float rz = -6.3f;
  for (float y : {0.05f, 1.1f}) {
    s.Box(kSteel, {0.7f, 0.05f, 3.2f}, {x - 0.5f, y, rz});
    for (int k = 0; k < 9; ++k) {
      s.Add(kRubber, kit::Cylinder(0.33f, 0.22f, 20),
            Placed({x - 0.5f, y + 0.36f, rz - 1.4f + 0.34f * k}) * glm::mat4_cast(platform::Euler(90, 0, 0)));
    }
  }
  for (float dz : {-1.6f, 1.6f}) s.Box(kSteel, {0.06f, 2.0f, 0.06f}, {x - 0.8f, 1.0f, rz + dz});
  // A wheel balancer by the door.
  s.Box(kWallLower, {0.6f, 0.9f, 0.6f}, {x - 0.9f, 0.45f, 4.0f});
  s.Add(kSteel, kit::Cylinder(0.2f, 0.3f, 20),
        Placed({x - 0.9f, 1.1f, 4.0f}) * glm::mat4_cast(platform::Euler(0, 0, 90)));
}

void FrontWall(Scenery& s) {
  const float z = kHalfDepth - kWall / 2;
  // High windows in a band, parted by mullions.
  s.Box(kWindowGlow, {2 * kHalfWidth - 1, 1.4f, 0.05f}, {0, 4.3f, z - 0.11f});
  for (float x = -kHalfWidth + 0.5f; x <= kHalfWidth - 0.5f; x += 1.5f) {
    s.Box(kSteel, {0.1f, 1.5f, 0.1f}, {x, 4.3f, z - 0.14f});
  }
  // Lockers and a bench on the left, a wall screen and a fire extinguisher on the right.
  for (int k = 0; k < 6; ++k) {
    const float x = -8.5f + 0.62f * k;
    s.Box(kBlue, {0.6f, 1.9f, 0.5f}, {x, 0.95f, z - 0.35f});
    s.Box(kSteel, {0.04f, 0.25f, 0.02f}, {x + 0.2f, 1.1f, z - 0.61f});
  }
  s.Box(kWood, {2.0f, 0.06f, 0.4f}, {-6.2f, 0.45f, z - 1.2f});
  s.Box(kSteel, {1.9f, 0.4f, 0.05f}, {-6.2f, 0.22f, z - 1.2f});
  s.Box(kRubber, {2.2f, 1.25f, 0.06f}, {5.5f, 2.3f, z - 0.14f});
  s.Box(kScreen, {2.05f, 1.1f, 0.02f}, {5.5f, 2.3f, z - 0.18f});
  s.Post(kRed, 0.09f, 0.55f, {8.5f, 0.9f, z - 0.2f});
  s.Box(kRed, {0.6f, 0.6f, 0.02f}, {8.5f, 1.9f, z - 0.12f});
}

// A round air duct under the roof beams, and a wall clock over the workbench.
void Fittings(Scenery& s) {
  constexpr float kDuct = 0.3f;  // m radius
  const glm::mat4 along_x = glm::mat4_cast(platform::Euler(0, 0, 90));
  s.Add(kSteel, kit::Cylinder(kDuct, 2 * kHalfWidth - 0.4f, 20), Placed({0, kHeight - 0.75f, -6.2f}) * along_x);
  for (float x = -8; x <= 8; x += 4) s.Box(kSteel, {0.04f, 0.4f, 0.04f}, {x, kHeight - 0.25f, -6.2f});
  const float wall = -kHalfDepth + kWall / 2;
  const glm::mat4 facing = glm::mat4_cast(platform::Euler(90, 0, 0));
  s.Add(kRubber, kit::Cylinder(0.36f, 0.06f, 32), Placed({0, 3.9f, wall + 0.03f}) * facing);
  s.Add(kWallUpper, kit::Cylinder(0.32f, 0.08f, 32), Placed({0, 3.9f, wall + 0.04f}) * facing);
  s.Box(kRubber, {0.03f, 0.22f, 0.02f}, {0, 3.99f, wall + 0.09f});
  s.Box(kRubber, {0.03f, 0.17f, 0.02f}, {0.06f, 3.86f, wall + 0.09f}, 0);
}

void Lamps(Scenery& s) {
  for (float x : {-5.5f, 0.0f, 5.5f}) {
    for (float z : {-5.5f, 0.0f, 5.5f}) {
      s.Box(kSteel, {0.34f, 0.08f, 2.6f}, {x, kLampHeight + 0.04f, z});
      s.Box(kLampGlow, {0.26f, 0.04f, 2.5f}, {x, kLampHeight - 0.01f, z});
      for (float dz : {-1.1f, 1.1f})
        s.Box(kSteel, {0.02f, kHeight - kLampHeight, 0.02f}, {x, (kHeight + kLampHeight) / 2, z + dz});
    }
  }
}

// A car under a fitted cover, waiting its turn in the corner.
void CoveredCar(Scenery& s, glm::vec3 at, float yaw) {
  const glm::mat4 place = Placed(at, yaw);
  s.Add(kTarp, kit::Sphere(1, 24, 12), place * Placed({0, 0.55f, 0}, 0, {0.95f, 0.5f, 2.25f}));
  s.Add(kTarp, kit::Sphere(1, 24, 12), place * Placed({0, 0.95f, -0.2f}, 0, {0.75f, 0.42f, 1.2f}));
  for (float x : {-0.78f, 0.78f}) {
    for (float z : {-1.35f, 1.3f}) {
      s.Add(kRubber, kit::Cylinder(0.31f, 0.2f, 16),
            place * Placed({x, 0.31f, z}) * glm::mat4_cast(platform::Euler(0, 0, 90)));
    }
  }
}

kit::MeshData HallMesh() {
  Scenery s;
  Shell(s);
  Turntable(s);
  Lift(s, -7.6f, -3.6f);
  Lift(s, -7.6f, 3.6f);
  BackWall(s);
  RightWall(s);
  FrontWall(s);
  Lamps(s);
  Fittings(s);
  CoveredCar(s, {6.2f, 0, -4.6f}, 18);
  return std::move(s.mesh());
}

void AddSpot(platform::Object& root, glm::vec3 at, glm::vec3 aim, float intensity) {
  constexpr float kRange = 9;   // m
  constexpr float kAngle = 75;  // degrees
  backgrounds::AddSpot(root, "HallSpot", at, aim, intensity, kRange, kAngle);
}

}  // namespace

void BuildMagadanGarage(platform::Object& root) {
  platform::World& world = root.world();
  auto& background = *root.GetComponent<Background>();
  background.far_view_distance = 80;
  background.max_fog_density = 0;  // indoors: no fog
  background.hide_sky = true;
  background.AmbientColor = kAmbient;
  platform::RenderScene::Of(world).settings().ambientLight = kAmbient;
  AddScenery(root, "Hall", "Backgrounds/magadan_garage/Meshes/hall", HallMesh, Finishes(world));
  // The roof lamps: one soft light from above, a little from the front, and two spots on the car.
  AddSun(root, {0.25f, -1, 0.4f}, {1, 0.96f, 0.9f, 1}, 0.85f, true);
  AddSpot(root, {-2.5f, kLampHeight, 1.5f}, {0, 0, 0}, 0.9f);
  AddSpot(root, {2.5f, kLampHeight, -1.5f}, {0, 0, 0}, 0.9f);
  // And two that wash the workbench wall and the tyre rack's corner.
  AddSpot(root, {0, kLampHeight, -5}, {0, 1.2f, -kHalfDepth}, 0.6f);
  AddSpot(root, {7, kLampHeight, -4}, {kHalfWidth, 1, -6}, 0.5f);
  AddCarGround(root, kHalfDepth - 1, kAsphalt);
}

Color MagadanGarageReflection(glm::vec3 direction) {
  // Where a ray from the car's middle meets the hall.
  const glm::vec3 from{0, 1, 0};
  const glm::vec3 d = glm::normalize(direction);
  float t = 1e9f;
  auto reach = [&](float plane, float along, float origin) {
    if (std::abs(along) > 1e-5f) {
      const float s = (plane - origin) / along;
      if (s > 0) t = std::min(t, s);
    }
  };
  reach(d.x > 0 ? kHalfWidth : -kHalfWidth, d.x, from.x);
  reach(d.z > 0 ? kHalfDepth : -kHalfDepth, d.z, from.z);
  reach(d.y > 0 ? kHeight : 0, d.y, from.y);
  const glm::vec3 hit = from + d * t;
  if (hit.y >= kHeight - 0.01f) {
    // The roof with its lamp strips.
    const float lx = std::fmod(std::abs(hit.x) + 2.75f, 5.5f) - 2.75f;
    const float lz = std::fmod(std::abs(hit.z) + 2.75f, 5.5f) - 2.75f;
    // Drawn wider than they are: a 48 px picture would lose them, and the highlights they give sell the paint.
    if (std::abs(lx) < 0.45f && std::abs(lz) < 1.4f && std::abs(hit.z) < 7) return {1, 0.98f, 0.94f, 1};
    return {0.3f, 0.31f, 0.33f, 1};
  }
  if (hit.y <= 0.01f) {
    if (glm::length(glm::vec2(hit.x, hit.z)) < kTurntable) return {0.12f, 0.13f, 0.15f, 1};
    return {0.36f, 0.37f, 0.39f, 1};
  }
  if (hit.z > kHalfDepth - 0.01f && hit.y > 3.6f && hit.y < 5.0f) return {0.62f, 0.74f, 0.86f, 1};
  if (hit.y < kDado) return {0.2f, 0.23f, 0.28f, 1};
  if (hit.y < kDado + 0.12f) return {0.78f, 0.1f, 0.08f, 1};
  return {0.72f, 0.71f, 0.68f, 1};
}

}  // namespace talvyn::content::backgrounds
