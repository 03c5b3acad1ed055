// "kosa": a long spit of sand between the open sea and a calm lagoon, in the soft light of morning. From the
// mainland in the south a road runs up the lagoon side of the spit for more than a kilometre to a car park near
// its tip, where a lighthouse stands. Between the road and the sea lie dunes with beach grass, then a wide beach
// with a football pitch and a lifeguard's lookout; a fishermen's yard with huts and boats keeps its chickens
// behind a fence, and halfway up the road a checkpoint's barrier marks the reserve. The garage's spot is a level
// patch among the dunes near the south end.
#include <array>
#include <cmath>
#include <string>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_parts.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/tiling_noise.h"
#include "content/room_games/room_games.h"
#include "content/water/shore_waves.h"
#include "content/water/water_surfaces.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "morning_clear";
constexpr float kSea = -0.6f;           // m, the water's surface on both sides
constexpr float kSurfSpacing = 55;      // m between the waves rolling in along the beach
constexpr float kSeaSize = 8000;        // m across the sea, out to the horizon
constexpr float kSeaLine = -34;         // m, x of the sea's waterline along the spit's full width
constexpr float kLagoonLine = 44;       // m, x of the lagoon's
constexpr float kSouthEnd = -470;       // m, z where the sand ends at the mainland's fence
constexpr float kFence = -430;          // m, z of the mainland's fence
constexpr float kTip = 1170;            // m, z of the spit's point
constexpr float kTaper = 170;           // m over which the spit narrows to its point
constexpr float kRoadX = 26;            // m, the road's centre line
constexpr float kRoadHalf = 3.6f;       // m
constexpr float kRoadEnd = 972;         // m, z where the road runs into the car park
constexpr float kLand = 0.25f;          // m, the height of the road and the firm sand beside it
constexpr float kWallOut = 4;           // m into the water where the invisible shore wall stands
constexpr glm::vec2 kCarPark{14, 985};  // its centre, x and z
constexpr float kCarParkRadius = 18;
constexpr Enclosure kYard{.min = {-8, 418}, .max = {14, 452}, .gate_z = 435, .gate_width = 6, .gate_east = true};
constexpr glm::vec2 kHuts[] = {{-3, 446}, {7, 446}};  // the yard's two huts along its back fence
constexpr float kCheckpointZ = 640;    // m, far past the road's drag finish, so that a run has room to stop
constexpr glm::vec2 kPitch{-16, 150};  // the beach football pitch's centre
constexpr float kPitchHalfLength = 14, kPitchHalfWidth = 8;
constexpr glm::vec3 kLighthouse{0, 0, 1115};

enum Slot {
  kSandTop,
  kWood,
  kGrey,
  kWhite,
  kRed,
  kLampGlow,
  kAsphaltTop,
  kPaint,
  kFoam,
  kRoofBlue,
  kNet,
  kFar,
  kSlots
};

const std::array<Skyline, 2> kSkylines = {{
    {.from = 150, .to = 215, .low = 1, .high = 3, .colour = {0.36f, 0.36f, 0.44f, 1}, .seed = 21},
    {.from = 215, .to = 240, .low = 0.5f, .high = 2, .colour = {0.4f, 0.38f, 0.46f, 1}, .seed = 22},
}};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kSandTop] = {.colour = {1.12f, 1.03f, 0.88f, 1}, .picture = BackgroundPicture(world, "sand"), .tiling = {1, 1}};
  f[kWood] = {.colour = {0.55f, 0.48f, 0.4f, 1}};
  f[kGrey] = {.colour = {0.4f, 0.38f, 0.36f, 1}};
  f[kWhite] = {.colour = {0.95f, 0.94f, 0.9f, 1}, .gloss = 0.2f};
  f[kRed] = {.colour = {0.8f, 0.15f, 0.12f, 1}, .gloss = 0.2f};
  f[kLampGlow] = {.colour = {1, 0.95f, 0.8f, 1}, .glow = {1, 0.9f, 0.6f, 1}};
  f[kAsphaltTop] = {.colour = {0.85f, 0.83f, 0.8f, 1},
                    .gloss = 0.08f,
                    .picture = BackgroundPicture(world, "asphalt"),
                    .tiling = {1, 1}};
  f[kPaint] = {.colour = {0.95f, 0.93f, 0.86f, 1}, .gloss = 0.1f};
  f[kFoam] = {.colour = {0.82f, 0.9f, 0.93f, 1}, .gloss = 0.3f};
  f[kRoofBlue] = {.colour = {0.22f, 0.4f, 0.55f, 1}, .gloss = 0.2f};
  f[kNet] = {.colour = {0.9f, 0.9f, 0.88f, 1}};
  f[kFar] = RidgeFinish();
  return f;
}

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// How much of the spit's full width stands at z: all of it up to the taper, none at the point.
float Width(float z) { return std::sqrt(std::clamp((kTip - z) / kTaper, 0.0f, 1.0f)); }
float SeaLine(float z) { return kSeaLine * Width(z); }
float LagoonLine(float z) { return kLagoonLine * Width(z); }

// The start grid: two rows of five, facing up the spit (+z).
constexpr int kGridColumns = 5;
constexpr float kGridLeft = -6, kGridColumnStep = 6.5f;  // m
constexpr float kGridBack = -352, kGridRowStep = 11;     // m

// Whether (x, z) lies in the grid's lanes, from its back row to this far ahead: no pine grows there, so that a
// car driving straight off its start point has the sand to itself.
bool InTheGridsLanes(float x, float z) {
  constexpr float kMargin = 3;   // m beside the outer lanes
  constexpr float kAhead = 150;  // m beyond the back row
  const float right = kGridLeft + kGridColumnStep * (kGridColumns - 1);
  return x > kGridLeft - kMargin && x < right + kMargin && z > kGridBack - kMargin && z < kGridBack + kAhead;
}

// Level patches cut into the dunes, each at its own height, blending out over `blend` m.
struct Level {
  glm::vec2 centre;
  float radius, blend, height;
};
constexpr Level kLevels[] = {
    {{0, 0}, 10, 14, 0},                           // the garage's spot
    {{10, -340}, 30, 14, kLand},                   // where cars start, by the road
    {{3, 435}, 22, 10, kLand + 0.05f},             // the fishermen's yard
    {kCarPark, kCarParkRadius + 4, 10, kLand},     // the car park by the road's end
    {{kLighthouse.x, kLighthouse.z}, 9, 8, 0.6f},  // the lighthouse's mound
    {kPitch, 16, 6, 0.1f},                         // the football pitch, so that the ball keeps still on it
};

// The spit's surface: a beach rising from the sea, dunes down the middle, the road's firm band and a short
// shore into the lagoon; under the water it shelves away on both sides.
float Sand(float x, float z) {
  static const kit::TilingNoise noise(31);
  const float w = std::max(Width(z), 0.05f);
  const float sea = SeaLine(z), lagoon = LagoonLine(z);
  const float shore = kSea - 0.05f;
  if (x < sea) return std::max(shore - (sea - x) * 0.07f, -3.0f);
  if (x > lagoon) return std::max(shore - (x - lagoon) * 0.09f, -2.0f);
  const float beach = Smooth((x - sea) / (20 * w));    // 0 at the sea, 1 at the dunes' foot
  const float bank = Smooth((lagoon - x) / (10 * w));  // 0 at the lagoon, 1 on the road's band
  const float road_clear = Smooth((std::abs(x - kRoadX) - kRoadHalf - 1) / 5);
  const float dunes = 2.6f * noise.Fractal(x / 45 + 8, z / 45 + 8, 64, 3) * beach * road_clear;
  float h = shore + (kLand - shore) * std::min(beach, bank) + dunes * bank;
  for (const Level& level : kLevels) {
    const float d = glm::distance(glm::vec2(x, z), level.centre);
    const float keep = Smooth((d - level.radius) / level.blend);
    h = level.height + (h - level.height) * keep;
  }
  return h;
}

glm::vec3 OnSand(float x, float z) { return {x, Sand(x, z), z}; }

// The sand sheet, made once: the scenery draws it and its collider is the ground.
const kit::MeshData& SpitSheet() {
  static const kit::MeshData sheet = [] {
    constexpr float kWest = -72, kEast = 84;
    const float length = kTip + 60 - kSouthEnd;
    // The sheet is made round the origin and then moved into place, so its heights are read where it will lie.
    const glm::vec2 middle{(kWest + kEast) / 2, kSouthEnd + length / 2};
    kit::MeshData mesh = kit::Sheet({.size = {kEast - kWest, length},
                                     .cells = {40, 400},  // 4 m cells: the dunes rise and fall over 45 m
                                     .height = [middle](float x, float z) { return Sand(x + middle.x, z + middle.y); },
                                     .metres_per_tile = 5});
    kit::Transform(mesh, Placed({middle.x, 0, middle.y}));
    return mesh;
  }();
  return sheet;
}

void Lighthouse(Scenery& s, glm::vec3 base) {
  constexpr int kBands = 7;
  constexpr float kBand = 3.5f;
  for (int k = 0; k < kBands; ++k) {
    const float r = 2.6f - 0.17f * k;
    s.Add(k % 2 ? kRed : kWhite, kit::Cylinder(r, kBand, 20), Placed(base + glm::vec3(0, kBand * (k + 0.5f), 0)));
  }
  const float top = kBand * kBands;
  s.Add(kGrey, kit::Cylinder(2.0f, 0.4f, 20), Placed(base + glm::vec3(0, top + 0.2f, 0)));
  s.Add(kLampGlow, kit::Cylinder(1.1f, 1.6f, 16), Placed(base + glm::vec3(0, top + 1.2f, 0)));
  s.Add(kRed, kit::Cone(1.4f, 1.4f, 16), Placed(base + glm::vec3(0, top + 2.0f, 0)));
  // The keeper's cottage at its foot.
  s.Box(kWhite, {6, 3, 5}, base + glm::vec3(6, 1.4f, -3));
  s.Box(kRed, {6.6f, 0.3f, 5.6f}, base + glm::vec3(6, 3.05f, -3));
}

// A lifeguard's lookout on stilts with a ladder and a red roof.
void LifeguardTower(Scenery& s, glm::vec3 base) {
  constexpr float kDeck = 2.4f;
  for (float x : {-0.9f, 0.9f}) {
    for (float z : {-0.9f, 0.9f}) s.Box(kWood, {0.14f, kDeck, 0.14f}, base + glm::vec3(x, kDeck / 2, z));
  }
  s.Box(kWood, {2.2f, 0.1f, 2.2f}, base + glm::vec3(0, kDeck, 0));
  s.Box(kWhite, {1.9f, 1.5f, 1.9f}, base + glm::vec3(0, kDeck + 0.8f, 0));
  s.Box(kGrey, {1.4f, 0.6f, 0.05f}, base + glm::vec3(0, kDeck + 1.0f, 0.96f));
  s.Box(kRed, {2.4f, 0.12f, 2.4f}, base + glm::vec3(0, kDeck + 1.62f, 0));
  for (int k = 0; k < 8; ++k)
    s.Box(kWood, {0.7f, 0.05f, 0.1f}, base + glm::vec3(0, 0.3f * k + 0.15f, 1.3f + 0.12f * k));
}

// A fishing boat pulled up on the sand.
void Boat(Scenery& s, glm::vec3 at, float yaw) {
  const glm::mat4 place = Placed(at, yaw);
  s.Add(kWhite, kit::Sphere(1, 20, 10), place * Placed({0, 0.05f, 0}, 0, {0.95f, 0.5f, 2.7f}));
  s.Add(kRed, kit::Box({1.75f, 0.08f, 4.6f}), place * Placed({0, 0.42f, 0}));
  s.Add(kWood, kit::Box({1.5f, 0.06f, 0.35f}), place * Placed({0, 0.5f, 0.4f}));
}

// A plank hut on a low plinth with a pitched roof, facing +z before `yaw`.
void Hut(Scenery& s, glm::vec3 at, float yaw, int roof) {
  const glm::mat4 place = Placed(at, yaw);
  s.Add(kWood, kit::Box({4.2f, 2.6f, 3.4f}), place * Placed({0, 1.3f, 0}));
  s.Add(kGrey, kit::Box({0.9f, 1.9f, 0.06f}), place * Placed({-0.8f, 0.95f, 1.72f}));
  s.Add(kWhite, kit::Box({0.9f, 0.7f, 0.06f}), place * Placed({1.0f, 1.5f, 1.72f}));
  for (float side : {-1.0f, 1.0f}) {
    s.Add(roof, kit::Box({0.12f, 2.7f, 4.0f}),
          place * Placed({side * 1.05f, 3.15f, 0}) * glm::mat4_cast(platform::Euler(0, 0, side * 62)));
  }
}

// Posts along a line (x, z) standing on the sand, with two rails from each post to the next.
void FenceRun(Scenery& s, glm::vec2 from, glm::vec2 to, float post_step = 2.5f) {
  const int posts = std::max(1, static_cast<int>(glm::distance(from, to) / post_step));
  glm::vec3 last{0};
  for (int k = 0; k <= posts; ++k) {
    const glm::vec2 p = from + (to - from) * (static_cast<float>(k) / posts);
    const glm::vec3 foot = OnSand(p.x, p.y);
    s.Post(kWood, 0.07f, 1.6f, foot - glm::vec3(0, 0.2f, 0), 6);
    if (k > 0) {
      for (float h : {0.5f, 1.0f}) {
        const glm::vec3 a = last + glm::vec3(0, h, 0), b = foot + glm::vec3(0, h, 0);
        s.Add(kWood, kit::Box({0.05f, 0.1f, glm::distance(a, b)}), Spanning(a, b));
      }
    }
    last = foot;
  }
}

void Road(Scenery& s) {
  const float length = kRoadEnd - kSouthEnd;
  const float middle = (kRoadEnd + kSouthEnd) / 2;
  s.Add(kAsphaltTop, Ground({2 * kRoadHalf, length}, kLand + 0.02f, 6), Placed({kRoadX, 0, middle}));
  for (float x : {kRoadX - kRoadHalf + 0.25f, kRoadX + kRoadHalf - 0.25f})
    s.Box(kPaint, {0.15f, 0.01f, length}, {x, kLand + 0.025f, middle});
  for (float z = kSouthEnd + 4; z < kRoadEnd - 4; z += 10)
    s.Box(kPaint, {0.12f, 0.01f, 3}, {kRoadX, kLand + 0.025f, z});
  s.Add(kAsphaltTop, Ground({2 * kCarParkRadius, 2 * kCarParkRadius}, kLand + 0.015f, 6),
        Placed({kCarPark.x, 0, kCarPark.y}));
  // Wooden lamp poles on the lagoon side of the road.
  for (float z = kSouthEnd + 40; z < kRoadEnd; z += 50) {
    const float x = kRoadX + kRoadHalf + 1.6f;
    s.Post(kWood, 0.13f, 7, {x, kLand - 0.3f, z}, 8);
    s.Box(kGrey, {1.6f, 0.12f, 0.16f}, {x - 0.7f, kLand + 6.5f, z});
    s.Box(kLampGlow, {0.5f, 0.12f, 0.3f}, {x - 1.35f, kLand + 6.4f, z});
  }
}

void Checkpoint(Scenery& s) {
  // A booth on the lagoon side and short fences either side of the road's gateway.
  const float x = kRoadX + kRoadHalf + 3;
  s.Box(kWhite, {2.6f, 2.6f, 2.6f}, {x, kLand + 1.3f, kCheckpointZ - 3});
  s.Box(kRoofBlue, {3.2f, 0.2f, 3.2f}, {x, kLand + 2.7f, kCheckpointZ - 3});
  s.Box(kGrey, {2.0f, 0.9f, 0.05f}, {x, kLand + 1.7f, kCheckpointZ - 1.68f});
  FenceRun(s, {kRoadX - kRoadHalf - 1, kCheckpointZ}, {kRoadX - kRoadHalf - 16, kCheckpointZ});
  FenceRun(s, {kRoadX + kRoadHalf + 1, kCheckpointZ}, {kRoadX + kRoadHalf + 14, kCheckpointZ});
}

void FishermensYard(Scenery& s) {
  const float gap_low = kYard.gap_low(), gap_high = kYard.gap_high();
  FenceRun(s, kYard.min, {kYard.max.x, kYard.min.y});
  FenceRun(s, {kYard.min.x, kYard.max.y}, kYard.max);
  FenceRun(s, kYard.min, {kYard.min.x, kYard.max.y});
  FenceRun(s, {kYard.max.x, kYard.min.y}, {kYard.max.x, gap_low});
  FenceRun(s, {kYard.max.x, gap_high}, kYard.max);
  const float y = kLand + 0.05f;
  Hut(s, {kHuts[0].x, y, kHuts[0].y}, 180, kRed);
  Hut(s, {kHuts[1].x, y, kHuts[1].y}, 180, kRoofBlue);
  // A rack of nets drying, and a boat on its trestles.
  for (float x : {-5.0f, -1.0f}) s.Post(kWood, 0.06f, 1.9f, {x, y, 425}, 6);
  s.Box(kNet, {4, 1.3f, 0.04f}, {-3, y + 1.1f, 425});
  Boat(s, {7, y + 0.3f, 426}, 90);
}

void Beach(Scenery& s) {
  // The surf: a pale band where the waves run up the sand, following the waterline.
  for (float z = kSouthEnd; z < kTip - 30; z += 20) {
    const float x0 = SeaLine(z), x1 = SeaLine(z + 20);
    s.Add(kFoam, kit::Box({1.8f, 0.02f, 20.5f}),
          Spanning({x0 - 0.4f, kSea + 0.01f, z}, {x1 - 0.4f, kSea + 0.01f, z + 20}));
  }
  // The football pitch: lines in the sand and two goals.
  const float y = Sand(kPitch.x, kPitch.y) + 0.01f;
  for (float dx : {-kPitchHalfWidth, kPitchHalfWidth})
    s.Box(kPaint, {0.1f, 0.01f, 2 * kPitchHalfLength}, {kPitch.x + dx, y, kPitch.y});
  for (float dz : {-kPitchHalfLength, 0.0f, kPitchHalfLength})
    s.Box(kPaint, {2 * kPitchHalfWidth, 0.01f, 0.1f}, {kPitch.x, y, kPitch.y + dz});
  for (float side : {-1.0f, 1.0f}) {
    const float z = kPitch.y + side * kPitchHalfLength;
    for (float dx : {-1.5f, 1.5f}) s.Post(kWhite, 0.05f, 1.2f, {kPitch.x + dx, y, z}, 8);
    s.Box(kWhite, {3.1f, 0.08f, 0.08f}, {kPitch.x, y + 1.2f, z});
    s.Box(kNet, {3, 1.1f, 0.02f}, {kPitch.x, y + 0.6f, z + side * 0.8f});
  }
  LifeguardTower(s, OnSand(-16, -13) - glm::vec3(0, 0.1f, 0));
  LifeguardTower(s, OnSand(-12, 620) - glm::vec3(0, 0.1f, 0));
  Boat(s, OnSand(13, 9), 70);
  Boat(s, OnSand(-27, 300), 10);
  // Driftwood and a wooden jetty into the lagoon.
  s.Add(kWood, kit::Cylinder(0.18f, 5, 10),
        Placed(OnSand(7, -5) + glm::vec3(0, 0.1f, 0)) * glm::mat4_cast(platform::Euler(0, 30, 88)));
  s.Add(kWood, kit::Cylinder(0.12f, 3, 10),
        Placed(OnSand(-8, 6) + glm::vec3(0, 0.08f, 0)) * glm::mat4_cast(platform::Euler(0, -50, 90)));
  const float jetty_z = 460;
  s.Box(kWood, {20, 0.1f, 2.2f}, {kLagoonLine + 7, kLand + 0.1f, jetty_z});
  for (int k = 0; k <= 10; ++k) {
    for (float side : {-1.0f, 1.0f})
      s.Post(kGrey, 0.1f, 2.2f, {kLagoonLine - 3 + 2 * k, kSea - 1.6f, jetty_z + side}, 8);
  }
  // A beach café with a striped awning by the pitch.
  const glm::vec3 cafe = OnSand(-5, 168);
  s.Box(kWhite, {6, 2.8f, 4}, cafe + glm::vec3(0, 1.3f, 0));
  for (int k = 0; k < 6; ++k)
    s.Box(k % 2 ? kWhite : kRed, {1.05f, 0.08f, 2.6f}, cafe + glm::vec3(-2.6f + 1.04f * k, 2.6f, -3.1f));
}

kit::MeshData KosaMesh() {
  Scenery s;
  s.Add(kSandTop, SpitSheet());
  Road(s);
  Checkpoint(s);
  FishermensYard(s);
  Beach(s);
  Lighthouse(s, OnSand(kLighthouse.x, kLighthouse.z) - glm::vec3(0, 0.2f, 0));
  FenceRun(s, {SeaLine(kFence) - 2, kFence}, {kRoadX - kRoadHalf - 1, kFence}, 3);
  FenceRun(s, {kRoadX + kRoadHalf + 1, kFence}, {LagoonLine(kFence) + 2, kFence}, 3);
  s.Add(kFar, Ridge(kSkylines[0], 1800, {0.3f, 0.28f, 0.4f, 1}));
  s.Add(kFar, Ridge(kSkylines[1], 2400, {0.3f, 0.28f, 0.4f, 1}));
  return std::move(s.mesh());
}

// The navigator shows the spit from the mainland's fence to its point.
constexpr NavigatorSquare kNavigator{.centre = {5, 360}, .half = 830};
constexpr int kNavigatorPicture = 512;

kit::Picture NavigatorPicture() {
  kit::Picture picture(kNavigatorPicture, kNavigatorPicture);
  auto px = [](float x, float z) { return kNavigator.Pixel(x, z, kNavigatorPicture); };
  kit::Fill(picture, kit::Solid({0.5f, 0.7f, 0.86f, 1}));
  std::vector<glm::vec2> spit;
  for (float z = kSouthEnd - 400; z <= kTip; z += 20) spit.push_back(px(SeaLine(z), z));
  for (float z = kTip; z >= kSouthEnd - 400; z -= 20) spit.push_back(px(LagoonLine(z), z));
  kit::Draw(picture, kit::Polygon(spit), kit::Solid({0.93f, 0.86f, 0.68f, 1}));
  kit::Draw(picture, kit::RoundedRect(px(kRoadX - kRoadHalf, kSouthEnd - 400), px(kRoadX + kRoadHalf, kRoadEnd)),
            kit::Solid({0.99f, 0.78f, 0.32f, 1}));
  kit::Draw(picture, kit::Circle(px(kCarPark.x, kCarPark.y), px(kCarParkRadius, 0).x - px(0, 0).x),
            kit::Solid({0.99f, 0.78f, 0.32f, 1}));
  kit::Draw(picture, kit::RoundedRect(px(kYard.min.x, kYard.min.y), px(kYard.max.x, kYard.max.y), 1),
            kit::Solid({0.6f, 0.48f, 0.36f, 1}));
  kit::Draw(picture,
            kit::RoundedRect(px(kPitch.x - kPitchHalfWidth, kPitch.y - kPitchHalfLength),
                             px(kPitch.x + kPitchHalfWidth, kPitch.y + kPitchHalfLength)),
            kit::Solid({1, 1, 1, 1}));
  kit::Draw(picture, kit::Circle(px(kLighthouse.x, kLighthouse.z), 4), kit::Solid({0.85f, 0.15f, 0.12f, 1}));
  return picture;
}

// The room list's picture: the spit from above, sea on one side and lagoon on the other, the lighthouse at its
// point.
kit::Picture MapPicture() {
  constexpr float kW = kRoomListPictureWidth, kH = kRoomListPictureHeight;
  kit::Picture picture(kRoomListPictureWidth, kRoomListPictureHeight);
  kit::Fill(picture,
            kit::LinearGradient({0, 0}, {kW, kH}, {{0, {0.1f, 0.32f, 0.5f, 1}}, {1, {0.3f, 0.62f, 0.68f, 1}}}));
  const std::vector<glm::vec2> spit = {{-10, 40}, {-10, 84}, {150, 92}, {226, 106}, {238, 104}, {160, 78}};
  kit::Draw(picture, kit::Grown(kit::Polygon(spit), 2.5f), kit::Solid({0.85f, 0.92f, 0.95f, 1}));
  kit::Draw(picture, kit::Polygon(spit), kit::Solid({0.94f, 0.85f, 0.64f, 1}));
  kit::Draw(picture, kit::Line({-10, 72}, {196, 92}, 2.2f), kit::Solid({0.45f, 0.44f, 0.42f, 1}));
  for (float x : {70.0f, 80.0f, 90.0f})
    kit::Draw(picture, kit::RoundedRect({x, 60}, {x + 5, 64}), kit::Solid({0.8f, 0.25f, 0.18f, 1}));
  kit::Draw(picture, kit::Circle({226, 102}, 4), kit::Solid({1, 1, 1, 1}));
  kit::Draw(picture, kit::Circle({226, 102}, 2.2f), kit::Solid({0.85f, 0.15f, 0.12f, 1}));
  return picture;
}

// Cars start on the level sand by the road near the mainland, facing up the spit.
std::array<StartPoint, kRoomStartPoints> StartPlaces() {
  std::array<StartPoint, kRoomStartPoints> points;
  for (int i = 0; i < kRoomStartPoints; ++i) {
    const float x = kGridLeft + kGridColumnStep * static_cast<float>(i % kGridColumns);
    const float z = kGridBack + kGridRowStep * static_cast<float>(i / kGridColumns);
    points[i] = {OnSand(x, z) + glm::vec3(0, 0.6f, 0), 0};
  }
  return points;
}

room_games::RoomGames RoomGames() {
  room_games::RoomGames games;
  for (glm::vec2 p : {glm::vec2(4, -250), glm::vec2(-22, -100), glm::vec2(kRoadX, 40), glm::vec2(-25, 260),
                      glm::vec2(0, 380), glm::vec2(kRoadX, 560), glm::vec2(-15, 700), glm::vec2(6, 850),
                      glm::vec2(kCarPark.x, kCarPark.y), glm::vec2(-4, 1070)}) {
    games.bonusPlaces.push_back(OnSand(p.x, p.y));
  }
  // One run up the road and one down the firm sand of the beach.
  games.dragStrips = {{.start = OnSand(kRoadX, -200), .heading = 0, .length = 400, .width = 2 * kRoadHalf + 2},
                      {.start = OnSand(-24, 860), .heading = 180, .length = 350, .width = 10}};
  games.chickens = {OnSand(-2, 430), OnSand(4, 438), OnSand(9, 432)};
  games.ball = OnSand(kPitch.x, kPitch.y);
  games.gates = {
      {.at = OnSand(kRoadX, kCheckpointZ),
       .heading = 0,
       .width = 2 * kRoadHalf + 1,
       .kind = room_games::Gate::Kind::kBarrier,
       .lock = OnSand(kRoadX + kRoadHalf + 2.5f, kCheckpointZ - 6)},
      {.at = OnSand(kYard.max.x, kYard.gate_z),
       .heading = 270,
       .width = kYard.gate_width,
       .kind = room_games::Gate::Kind::kSwing,
       .lock = OnSand(kYard.max.x + 1.5f, kYard.gate_z - 5)},
  };
  return games;
}

// Walls that follow a line of points on the ground, each from one point to the next.
void WallAlong(platform::Object& root, const std::string& name, std::span<const glm::vec2> line, float height) {
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    const float foot = std::min(Sand(line[k].x, line[k].y), Sand(line[k + 1].x, line[k + 1].y)) - 1;
    AddSolidWall(root, name + std::to_string(k), line[k], line[k + 1], foot, height + 1, 0.3f);
  }
}

// Beach grass over the dunes, reeds along the lagoon, and wind-bent pines in clumps between the dunes and the
// road; nothing grows on the level patches or the pitch, nor in the checkpoint's fences.
void PlantSpit(platform::Object& root) {
  constexpr std::string_view kGrass[] = {"grass4", "grass3", "grass5", "grass4", "grass6", "grass14"};
  constexpr std::string_view kReeds[] = {"grass13", "grass13", "grass5"};
  constexpr std::string_view kPines[] = {"fir4", "fir8"};
  std::vector<glm::vec3> tufts, reeds, pines;
  std::uint32_t state = 977;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  auto clear = [](float x, float z) {
    for (const Level& level : kLevels) {
      if (glm::distance(glm::vec2(x, z), level.centre) < level.radius + 2) return false;
    }
    if (std::abs(z - kCheckpointZ) < 6) return false;
    return std::abs(x - kPitch.x) > kPitchHalfWidth + 8 || std::abs(z - kPitch.y) > kPitchHalfLength + 20;
  };
  for (int k = 0; k < 700; ++k) {
    const float z = kFence + (kTip - 80 - kFence) * next();
    const float x = SeaLine(z) + 22 + (kRoadX - kRoadHalf - 3 - SeaLine(z) - 22) * next();
    if (clear(x, z)) tufts.push_back(OnSand(x, z));
  }
  for (int k = 0; k < 260; ++k) {
    const float z = kFence + (kRoadEnd - kFence) * next();
    const float x = LagoonLine(z) - 1 - 5 * next();
    reeds.push_back(OnSand(x, z));
  }
  for (int k = 0; k < 40; ++k) {
    const float z = -380 + 1300 * next();
    const float x = 4 + 12 * next();
    if (clear(x, z) && glm::length(glm::vec2(x, z)) > 30 && !InTheGridsLanes(x, z)) pines.push_back(OnSand(x, z));
  }
  PlantTrees(root, kGrass, tufts);
  PlantTrees(root, kReeds, reeds);
  PlantTrees(root, kPines, pines);
}

}  // namespace

void BuildKosaGround(platform::Object& root) {
  AddSeaWater(root, "Sea", kSea, kSeaSize, SeaWater());
  AddSolidSurface(root, "SandGround", SpitSheet(), kSand);
  kit::MeshData road = Ground({2 * kRoadHalf, kRoadEnd - kSouthEnd}, kLand + 0.02f, 6);
  kit::Transform(road, Placed({kRoadX, 0, (kRoadEnd + kSouthEnd) / 2}));
  AddSolidSurface(root, "RoadSurface", road, kAsphalt);
  // The water is not ground yet: the shore holds cars a few metres out, round the spit and across the fence.
  std::vector<glm::vec2> shore;
  for (float z = kFence; z < kTip; z += 40) shore.push_back({SeaLine(z) - kWallOut, z});
  shore.push_back({0, kTip + kWallOut + 6});
  for (float z = kTip - 1; z >= kFence; z -= 40) shore.push_back({LagoonLine(z) + kWallOut, z});
  shore.push_back({LagoonLine(kFence) + kWallOut, kFence});
  WallAlong(root, "Shore", shore, 1.5f);
  std::vector<glm::vec2> fence;
  for (float x = SeaLine(kFence) - kWallOut; x < LagoonLine(kFence) + kWallOut; x += 8) fence.push_back({x, kFence});
  fence.push_back({LagoonLine(kFence) + kWallOut, kFence});
  WallAlong(root, "Fence", fence, 1.4f);
  // The yard's fence round its gateway, the checkpoint's fences and booth, the goals' posts.
  const float y = kLand;
  AddSolidEnclosure(root, "Yard", kYard, y, 1.3f, 0.15f);
  for (const glm::vec2& hut : kHuts) AddSolidBox(root, "Hut", {hut.x, y + 1.4f, hut.y}, {4.2f, 2.8f, 3.4f});
  AddSolidWall(root, "CheckpointWest", {kRoadX - kRoadHalf - 1, kCheckpointZ}, {kRoadX - kRoadHalf - 16, kCheckpointZ},
               Sand(kRoadX - 12, kCheckpointZ) - 0.5f, 1.7f, 0.15f);
  AddSolidWall(root, "CheckpointEast", {kRoadX + kRoadHalf + 1, kCheckpointZ}, {kRoadX + kRoadHalf + 14, kCheckpointZ},
               Sand(kRoadX + 10, kCheckpointZ) - 0.5f, 1.7f, 0.15f);
  AddSolidBox(root, "CheckpointBooth", {kRoadX + kRoadHalf + 3, kLand + 1.3f, kCheckpointZ - 3}, {2.6f, 2.6f, 2.6f});
  for (float side : {-1.0f, 1.0f}) {
    for (float dx : {-1.5f, 1.5f}) {
      const glm::vec3 post = OnSand(kPitch.x + dx, kPitch.y + side * kPitchHalfLength);
      AddSolidBox(root, "GoalPost", post + glm::vec3(0, 0.6f, 0), {0.1f, 1.2f, 0.1f});
    }
  }
  AddSolidBox(root, "Lighthouse", OnSand(kLighthouse.x, kLighthouse.z) + glm::vec3(0, 12, 0), {5, 24, 5});
  AddStartPoints(root, StartPlaces());
}

void BuildKosa(platform::Object& root) {
  BuildKosaGround(root);
  OpenAir(root, kLook, 3000);
  WidenSkyDome(root, 12000);
  AddScenery(root, "Spit", "Backgrounds/kosa/Meshes/spit", KosaMesh, Finishes(root.world()));
  PlantSpit(root);
  platform::Object& sea = AddSeaSurface(root, "Sea", kSea, kSeaSize, SeaWater());
  // Its simple look mirrors the sky of this map's hour.
  SeaFinish(kLook).more(*sea.GetComponent<platform::MeshRenderer>()->sharedMaterial());
  std::vector<ShoreSpot> surf;
  for (float z = kFence + 40; z < kTip - kTaper; z += kSurfSpacing) surf.push_back({{SeaLine(z), kSea, z}, {-1, 0}});
  AddShoreWaves(root, surf);
  AddNavigatorReferences(root, kNavigator);
}

Color KosaReflection(glm::vec3 direction) {
  // The spit runs along z: the sea and the lagoon to either side below the horizon, sand along it.
  const glm::vec3 d = glm::normalize(direction);
  const Color ground = std::abs(d.x) > 0.5f ? Color{0.2f, 0.22f, 0.32f, 1} : Color{0.62f, 0.52f, 0.44f, 1};
  return OpenReflection(kLook, kSkylines, ground, direction);
}

void RegisterKosa(platform::World& world) {
  room_games::RegisterRaceFree(world, "kosa", RoomGames());
  RegisterRoomMapPictures(world, "kosa", NavigatorPicture, MapPicture);
}

}  // namespace talvyn::content::backgrounds
