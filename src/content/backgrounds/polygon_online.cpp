// "polygon_online": the room test ground. A wide asphalt pad with a painted straight for drag starts down its
// middle and a cone slalom beside it, kerbs and concrete blocks round its edge, floodlights and trees beyond.
// Ten start points stand in two rows at the head of the straight, far enough apart for cars to spawn clear of
// one another.
#include <array>
#include <string>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_parts.h"
#include "content/backgrounds/scenery.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/picture/canvas.h"
#include "content/room_games/room_games.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "day_clear";
constexpr float kPadHalf = 160;         // m, half the asphalt pad's side
constexpr float kStraightHalf = 7.5f;   // m, half the painted straight's width
constexpr float kStraightStart = -120;  // m, z of the start line
constexpr float kStraightEnd = 140;     // m, z of the far line
constexpr float kStartSpacingX = 5;     // m between cars side by side
constexpr float kStartSpacingZ = 9;     // m between the two rows

enum Slot {
  kAsphaltTop,
  kPaint,
  kCone,
  kConcrete,
  kKerbRed,
  kKerbWhite,
  kMast,
  kLampGlow,
  kTyre,
  kContainerBlue,
  kContainerRed,
  kGlass,
  kGrass,
  kSlots
};

const std::array<Skyline, 2> kSkylines = {{
    {.from = 0, .to = 360, .low = 6, .high = 14, .colour = {0.3f, 0.45f, 0.28f, 1}, .seed = 31},
    {.from = 0, .to = 360, .low = 10, .high = 30, .colour = {0.5f, 0.58f, 0.68f, 1}, .seed = 32},
}};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kAsphaltTop] = {
      .colour = {1, 1, 1, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "paddock"), .tiling = {1, 1}};
  f[kPaint] = {.colour = {0.95f, 0.95f, 0.92f, 1}, .gloss = 0.2f};
  f[kCone] = {.colour = {1, 0.45f, 0.1f, 1}, .gloss = 0.3f};
  f[kConcrete] = {.colour = {0.72f, 0.72f, 0.7f, 1}};
  f[kKerbRed] = {.colour = {0.8f, 0.12f, 0.1f, 1}};
  f[kKerbWhite] = {.colour = {0.95f, 0.95f, 0.95f, 1}};
  f[kMast] = {.colour = {0.55f, 0.57f, 0.6f, 1}, .gloss = 0.4f};
  f[kLampGlow] = {.colour = {1, 1, 0.95f, 1}, .glow = {0.6f, 0.6f, 0.55f, 1}};
  f[kTyre] = {.colour = {0.08f, 0.08f, 0.09f, 1}, .gloss = 0.15f};
  f[kContainerBlue] = {.colour = {0.16f, 0.3f, 0.55f, 1}, .gloss = 0.2f};
  f[kContainerRed] = {.colour = {0.6f, 0.16f, 0.12f, 1}, .gloss = 0.2f};
  f[kGlass] = {.colour = {0.25f, 0.35f, 0.45f, 1}, .gloss = 0.8f, .shininess = 100};
  f[kGrass] = {.colour = {1, 1, 1, 1}, .picture = BackgroundPicture(world, "grass")};
  return f;
}

// The straight's edge lines, the start and far lines, and the dashes of its centre.
void Straight(Scenery& s) {
  constexpr float kLine = 0.25f;  // m
  const float length = kStraightEnd - kStraightStart;
  const float middle = (kStraightEnd + kStraightStart) / 2;
  for (float x : {-kStraightHalf, kStraightHalf}) s.Box(kPaint, {kLine, 0.01f, length}, {x, 0.005f, middle});
  for (float z : {kStraightStart, kStraightEnd}) s.Box(kPaint, {2 * kStraightHalf, 0.01f, 0.6f}, {0, 0.005f, z});
  for (float z = kStraightStart + 6; z < kStraightEnd - 3; z += 12)
    s.Box(kPaint, {kLine, 0.01f, 4}, {0, 0.005f, z + 2});
  // The start grid's boxes, one per start point.
  for (int i = 0; i < kRoomStartPoints; ++i) {
    const float x = (static_cast<float>(i % 5) - 2) * kStartSpacingX;
    const float z = kStraightStart + 6 + static_cast<float>(i / 5) * kStartSpacingZ;
    s.Box(kPaint, {2.6f, 0.01f, 0.15f}, {x, 0.006f, z + 2.6f});
  }
}

// Cones for a slalom on the left of the straight and a ring of them to turn round on the right.
void Cones(Scenery& s) {
  const kit::MeshData cone = kit::Cone(0.18f, 0.7f, 12);
  for (float z = -80; z <= 80; z += 16)
    s.Add(kCone, cone, Placed({-30 + (static_cast<int>(z) / 16 % 2 == 0 ? 0.f : 3.f), 0, z}));
  constexpr int kRing = 24;
  for (int i = 0; i < kRing; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / kRing;
    s.Add(kCone, cone, Placed({60 + 18 * std::cos(a), 0, 20 + 18 * std::sin(a)}));
  }
}

// Kerbs round the pad, concrete blocks at its corners and floodlight masts along two sides.
void Edges(Scenery& s) {
  constexpr float kKerb = 2;  // m of one kerb stone
  for (float t = -kPadHalf; t < kPadHalf; t += kKerb) {
    const int slot = static_cast<int>((t + kPadHalf) / kKerb) % 2 == 0 ? kKerbRed : kKerbWhite;
    const float c = t + kKerb / 2;
    s.Box(slot, {kKerb, 0.12f, 0.8f}, {c, 0.06f, -kPadHalf});
    s.Box(slot, {kKerb, 0.12f, 0.8f}, {c, 0.06f, kPadHalf});
    s.Box(slot, {0.8f, 0.12f, kKerb}, {-kPadHalf, 0.06f, c});
    s.Box(slot, {0.8f, 0.12f, kKerb}, {kPadHalf, 0.06f, c});
  }
  for (float x : {-kPadHalf + 6, kPadHalf - 6}) {
    for (float z : {-kPadHalf + 6, kPadHalf - 6}) {
      for (int k = 0; k < 3; ++k) s.Box(kConcrete, {3, 0.9f, 1}, {x, 0.45f, z + (static_cast<float>(k) - 1) * 1.2f});
    }
  }
  for (float z = -kPadHalf + 20; z <= kPadHalf - 20; z += 50) {
    for (float x : {-kPadHalf - 4, kPadHalf + 4}) {
      s.Post(kMast, 0.2f, 14, {x, 0, z}, 10);
      s.Box(kMast, {2.4f, 0.3f, 0.6f}, {x, 14.1f, z});
      s.Box(kLampGlow, {2.2f, 0.12f, 0.5f}, {x, 13.9f, z});
    }
  }
  s.Add(kGrass, Ground({3000, 3000}, -0.03f, 25));
  s.Add(kAsphaltTop, Ground({2 * kPadHalf, 2 * kPadHalf}, 0, 8));
}

// The start gantry over the straight's start line, the timing tower beside it, tyre stacks at the run-off and
// a row of containers behind the start grid.
void Paddock(Scenery& s) {
  constexpr float kGantry = 6.5f;  // m high
  for (float x : {-kStraightHalf - 1.5f, kStraightHalf + 1.5f})
    s.Post(kMast, 0.25f, kGantry, {x, 0, kStraightStart}, 12);
  s.Box(kMast, {2 * kStraightHalf + 3.5f, 0.9f, 0.5f}, {0, kGantry - 0.2f, kStraightStart});
  for (int i = 0; i < 5; ++i) {
    s.Box(kLampGlow, {0.6f, 0.6f, 0.1f}, {(static_cast<float>(i) - 2) * 1.2f, kGantry - 0.2f, kStraightStart + 0.3f});
  }
  // The tower: two storeys with a glazed top.
  s.Box(kConcrete, {6, 6, 6}, {-kStraightHalf - 14, 3, kStraightStart + 10});
  s.Box(kGlass, {6.4f, 2.4f, 6.4f}, {-kStraightHalf - 14, 7.2f, kStraightStart + 10});
  s.Box(kConcrete, {7, 0.4f, 7}, {-kStraightHalf - 14, 8.6f, kStraightStart + 10});
  const kit::MeshData tyre = kit::Cylinder(0.33f, 0.22f, 14);
  for (int stack = 0; stack < 8; ++stack) {
    const float x = (static_cast<float>(stack) - 3.5f) * 3.2f;
    for (int layer = 0; layer < 3; ++layer) {
      s.Add(kTyre, tyre, Placed({x, 0.11f + 0.23f * static_cast<float>(layer), kStraightEnd + 14}));
    }
  }
  for (int i = 0; i < 4; ++i) {
    s.Box(i % 2 == 0 ? kContainerBlue : kContainerRed, {12, 2.6f, 2.4f},
          {-24 + 13 * static_cast<float>(i), 1.3f, kStraightStart - 16}, i == 3 ? 8 : 0);
  }
}

kit::MeshData GroundMesh() {
  Scenery s;
  Edges(s);
  Straight(s);
  Cones(s);
  Paddock(s);
  return std::move(s.mesh());
}

kit::MeshData HillsMesh() {
  Scenery s;
  s.Add(0, Ridge(kSkylines[0], 500, {0.22f, 0.35f, 0.2f, 1}));
  s.Add(0, Ridge(kSkylines[1], 1200, {0.45f, 0.52f, 0.6f, 1}));
  return std::move(s.mesh());
}

// The navigator's picture of the map: the pad and the land round it.
constexpr NavigatorSquare kNavigator{.centre = {0, 0}, .half = 400};
constexpr int kNavigatorPixels = 512;  // a side

kit::Picture NavigatorPicture() {
  kit::Picture picture(kNavigatorPixels, kNavigatorPixels);
  auto px = [](float x, float z) { return kNavigator.Pixel(x, z, kNavigatorPixels); };
  kit::Fill(picture, kit::Solid({0.8f, 0.88f, 0.72f, 1}));
  kit::Draw(picture, kit::Ring(px(0, 0), px(300, 0).x - px(0, 0).x, 40), kit::Solid({0.62f, 0.78f, 0.56f, 1}));
  kit::Draw(picture, kit::RoundedRect(px(-kPadHalf, -kPadHalf), px(kPadHalf, kPadHalf), 4),
            kit::Solid({0.62f, 0.63f, 0.66f, 1}));
  kit::Draw(picture, kit::RoundedRect(px(-kStraightHalf, kStraightStart), px(kStraightHalf, kStraightEnd), 1),
            kit::Solid({0.99f, 0.78f, 0.32f, 1}));
  kit::Draw(picture, kit::RoundedRect(px(-kStraightHalf, kStraightStart - 1), px(kStraightHalf, kStraightStart + 1)),
            kit::Solid({1, 1, 1, 1}));
  kit::Draw(picture, kit::Ring(px(60, 20), px(18, 0).x - px(0, 0).x, 2), kit::Solid({1, 0.5f, 0.1f, 1}));
  for (float z = -80; z <= 80; z += 16)
    kit::Draw(picture, kit::Circle(px(-30, z), 1.5f), kit::Solid({1, 0.5f, 0.1f, 1}));
  return picture;
}

// Two rows at the head of the straight, facing down it.
std::array<StartPoint, kRoomStartPoints> StartPoints() {
  std::array<StartPoint, kRoomStartPoints> points;
  for (int i = 0; i < kRoomStartPoints; ++i) {
    const float x = (static_cast<float>(i % 5) - 2) * kStartSpacingX;
    const float z = kStraightStart + 4 + static_cast<float>(i / 5) * kStartSpacingZ;
    points[static_cast<std::size_t>(i)] = {.at = {x, kStartDrop, z}};
  }
  return points;
}

// The room list's picture of the map: the pad from above, its straight and the ring of cones.
kit::Picture MapPicture() {
  constexpr int kW = 256, kH = 144;
  kit::Picture picture(kW, kH);
  kit::Fill(picture, kit::Solid({0.32f, 0.5f, 0.28f, 1}));
  kit::Draw(picture, kit::RoundedRect({40, 6}, {216, 138}, 6), kit::Solid({0.36f, 0.37f, 0.4f, 1}));
  kit::Draw(picture, kit::RoundedRect({120, 16}, {136, 128}, 0), kit::Solid({0.3f, 0.31f, 0.34f, 1}));
  for (float x : {120.0f, 135.0f})
    kit::Draw(picture, kit::RoundedRect({x, 16}, {x + 1.5f, 128}), kit::Solid({1, 1, 1, 1}));
  kit::Draw(picture, kit::RoundedRect({118, 24}, {138, 26}), kit::Solid({1, 1, 1, 1}));
  kit::Draw(picture, kit::Ring({176, 82}, 18, 2.5f), kit::Solid({1, 0.5f, 0.1f, 1}));
  for (int i = 0; i < 6; ++i) {
    kit::Draw(picture, kit::Circle({90.0f + (i % 2) * 5, 30.0f + i * 16}, 2.2f), kit::Solid({1, 0.5f, 0.1f, 1}));
  }
  return picture;
}

// Three fenced paddocks on the pad's sides, each behind a gate of its own kind with the lock post outside it.
std::vector<room_games::Gate> Paddocks() {
  using Kind = room_games::Gate::Kind;
  constexpr float kNear = 70, kFar = 140;  // m from the pad's middle line to a paddock's gate side and far side
  constexpr float kInner = 95, kOuter = 150;
  constexpr float kMiddle = (kInner + kOuter) / 2;
  return {
      {.at = {kMiddle, 0, kNear},
       .heading = 0,
       .kind = Kind::kBarrier,
       .lock = {kMiddle - 8.5f, 0, kNear - 3},
       .fence = {{kOuter, 0, kNear}, {kOuter, 0, kFar}, {kInner, 0, kFar}, {kInner, 0, kNear}}},
      {.at = {kMiddle, 0, -kNear},
       .heading = 180,
       .kind = Kind::kSliding,
       .lock = {kMiddle + 8.5f, 0, -kNear + 3},
       .fence = {{kInner, 0, -kNear}, {kInner, 0, -kFar}, {kOuter, 0, -kFar}, {kOuter, 0, -kNear}}},
      {.at = {-kMiddle, 0, kNear},
       .heading = 0,
       .kind = Kind::kSwing,
       .lock = {-kMiddle - 8.5f, 0, kNear - 3},
       .fence = {{-kInner, 0, kNear}, {-kInner, 0, kFar}, {-kOuter, 0, kFar}, {-kOuter, 0, kNear}}},
  };
}

// Where the room games stand on the pad. The straight is the drag strip: its start area takes in the start
// grid, its finish a tenth of a mile on, with the rest of the straight and the pad to stop in. Its cycle is a
// minute, shorter than a room's usual two, so that trying the strip out means little waiting. The stars stand
// about the pad off the strip, so that a run is a run: the slalom's end, the cone ring, the corners, two of them
// inside paddocks, for whoever opens the gate.
room_games::RoomGames RoomGames() {
  room_games::RoomGames games;
  games.bonusPlaces = {{60, 0, 20},   {-30, 0, 100}, {-60, 0, -40}, {100, 0, -90},  {110, 0, 110},
                       {-110, 0, 60}, {25, 0, -60},  {40, 0, 130},  {-100, 0, -120}};
  games.dragStrips = {{.start = {0, 0, kStraightStart + 11},
                       .heading = 0,
                       .length = 160,
                       .width = 5 * kStartSpacingX - 1,
                       .cycle = 60,
                       .warning_time = 50,
                       .start_time = 53}};
  games.gates = Paddocks();
  // The hens' yard stands in the open quarter behind the slalom, clear of the cones and the straight.
  games.chickens = {{-95, 0, 45}, {-90, 0, 50}, {-99, 0, 52}};
  // The ball waits beside the straight, a short drive from the start grid.
  games.ball = glm::vec3{28, 0, -70};
  return games;
}

}  // namespace

void BuildPolygonOnlineGround(platform::Object& root) {
  AddCarGround(root, kPadHalf + 40, kAsphalt);
  AddStartPoints(root, StartPoints());
}

void BuildPolygonOnline(platform::Object& root) {
  BuildPolygonOnlineGround(root);
  OpenAir(root, kLook, 3000);
  AddScenery(root, "Ground", "Backgrounds/polygon_online/Meshes/ground", GroundMesh, Finishes(root.world()));
  AddScenery(root, "Hills", "Backgrounds/polygon_online/Meshes/hills", HillsMesh, {RidgeFinish()}, false);
  // Firs round the pad, beyond its floodlights.
  constexpr std::string_view kFirs[] = {"fir1", "fir3", "fir5", "fir7", "fir2"};
  PlantTrees(root, kFirs, RingPlaces(90, 240, 280, 0, 360, 41));
  PlantTrees(root, kFirs, RingPlaces(60, 300, 360, 0, 360, 43));
  AddNavigatorReferences(root, kNavigator);
}

Color PolygonOnlineReflection(glm::vec3 direction) {
  return OpenReflection(kLook, kSkylines, {0.4f, 0.41f, 0.43f, 1}, direction);
}

void RegisterPolygonOnline(platform::World& world) {
  room_games::RegisterRaceFree(world, "polygon_online", RoomGames());
  RegisterRoomMapPictures(world, "polygon_online", NavigatorPicture, MapPicture);
}

}  // namespace talvyn::content::backgrounds
