// "rs": the paddock of a circuit on a bright day. The car stands on the paddock's asphalt before the pit
// building and its tower; behind it the pit wall and fence, the track with its kerbs and a grandstand.
#include <array>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "day_cumulus";
constexpr float kPits = -15;       // m, z of the pit building's front
constexpr float kPitWall = 13;     // m, z of the pit wall
constexpr float kTrack = 15;       // m, z of the track's near edge
constexpr float kTrackWidth = 13;  // m

enum Slot {
  kPaddockTop,
  kGrass,
  kWhite,
  kDark,
  kGlass,
  kRed,
  kConcrete,
  kBlue,
  kRubber,
  kTrackTop,
  kFar,
  kLampGlow,
  kSlots
};

const std::array<Skyline, 2> kSkylines = {{
    {.from = 120, .to = 240, .low = 2, .high = 9, .colour = {0.86f, 0.87f, 0.88f, 1}, .seed = 1},
    {.from = 0, .to = 360, .low = 0.5f, .high = 2.5f, .colour = {0.3f, 0.42f, 0.3f, 1}, .seed = 2},
}};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kPaddockTop] = {.colour = {1, 1, 1, 1}, .gloss = 0.15f, .picture = BackgroundPicture(world, "paddock")};
  f[kGrass] = {.colour = {0.85f, 0.95f, 0.8f, 1}, .picture = BackgroundPicture(world, "grass")};
  f[kWhite] = {.colour = {0.9f, 0.9f, 0.88f, 1}, .gloss = 0.15f};
  f[kDark] = {.colour = {0.16f, 0.17f, 0.19f, 1}, .gloss = 0.2f};
  f[kGlass] = {.colour = {0.2f, 0.3f, 0.42f, 1}, .gloss = 0.9f, .shininess = 120};
  f[kRed] = {.colour = {0.82f, 0.12f, 0.1f, 1}, .gloss = 0.2f};
  f[kConcrete] = {.colour = {0.7f, 0.7f, 0.68f, 1}};
  f[kBlue] = {.colour = {0.15f, 0.35f, 0.7f, 1}, .gloss = 0.2f};
  f[kRubber] = {.colour = {0.08f, 0.08f, 0.09f, 1}};
  f[kTrackTop] = {.colour = {0.55f, 0.55f, 0.58f, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "asphalt")};
  f[kFar] = RidgeFinish();
  f[kLampGlow] = {.colour = {1, 1, 1, 1}, .glow = {0.9f, 0.92f, 1.0f, 1}};
  return f;
}

void PitBuilding(Scenery& s) {
  constexpr float kLength = 48, kDepth = 10, kHeight = 7;
  const float back = kPits - kDepth / 2;
  s.Box(kWhite, {kLength, kHeight, kDepth}, {0, kHeight / 2, back});
  // Eight garages with their doors half up, a glazed hospitality floor over them and the roof's overhang.
  for (int k = 0; k < 8; ++k) {
    const float x = -21 + 6 * k;
    s.Box(kDark, {4.6f, 2.4f, 0.1f}, {x, 1.2f, kPits + 0.02f});
    s.Box(kLampGlow, {4.2f, 0.08f, 0.05f}, {x, 2.25f, kPits + 0.08f});
    s.Box(kWhite, {4.6f, 1.0f, 0.14f}, {x, 2.9f, kPits + 0.03f});
    s.Box(k % 2 ? kRed : kBlue, {5.4f, 0.35f, 0.1f}, {x, 3.6f, kPits + 0.05f});
  }
  s.Box(kGlass, {kLength - 1, 2.0f, 0.1f}, {0, 5.2f, kPits + 0.04f});
  s.Box(kWhite, {kLength + 1, 0.3f, 3.5f}, {0, kHeight + 0.15f, kPits + 1.5f});
  for (float x = -24; x <= 24; x += 8) s.Box(kWhite, {0.25f, kHeight, 0.25f}, {x, kHeight / 2, kPits + 3});
  // The race control tower at the end.
  s.Box(kWhite, {5, 13, 5}, {28, 6.5f, back + 1});
  s.Box(kGlass, {5.4f, 2.5f, 5.4f}, {28, 11.5f, back + 1});
  s.Box(kRed, {5.8f, 0.4f, 5.8f}, {28, 13.2f, back + 1});
}

void TrackSide(Scenery& s) {
  // The pit wall with its fence, the track with red and white kerbs, the tyre barrier and the stand.
  s.Box(kConcrete, {90, 1.0f, 0.6f}, {0, 0.5f, kPitWall});
  for (float x = -44; x <= 44; x += 3) s.Box(kDark, {0.08f, 3.5f, 0.08f}, {x, 1.75f, kPitWall + 0.2f});
  for (float y : {1.6f, 2.6f, 3.5f}) s.Box(kDark, {90, 0.04f, 0.04f}, {0, y, kPitWall + 0.2f});
  s.Add(kTrackTop, Ground({160, kTrackWidth}, 0.01f, 8), Placed({0, 0, kTrack + kTrackWidth / 2}));
  for (int k = 0; k < 80; ++k) {
    s.Box(k % 2 ? kWhite : kRed, {1.0f, 0.06f, 0.6f}, {-80 + 2.0f * k + 1, 0.02f, kTrack + 0.3f});
    s.Box(k % 2 ? kRed : kWhite, {1.0f, 0.06f, 0.6f}, {-80 + 2.0f * k + 1, 0.02f, kTrack + kTrackWidth - 0.3f});
  }
  const float barrier = kTrack + kTrackWidth + 4;
  for (int k = 0; k < 60; ++k) {
    for (int row = 0; row < 3; ++row) {
      s.Add(row == 1 ? kWhite : kRubber, kit::Cylinder(0.32f, 0.26f, 10),
            Placed({-60 + 2.0f * k, 0.13f + 0.26f * row, barrier}));
    }
  }
  const float stand = barrier + 6;
  for (int row = 0; row < 8; ++row) {
    s.Box(kConcrete, {50, 0.5f, 1.0f}, {0, 0.5f + 0.5f * row, stand + row});
    s.Box(row % 2 ? kBlue : kRed, {49, 0.35f, 0.4f}, {0, 0.95f + 0.5f * row, stand + row - 0.2f});
  }
  s.Box(kWhite, {52, 0.3f, 10}, {0, 7.5f, stand + 4});
  for (float x = -24; x <= 24; x += 8) s.Box(kWhite, {0.3f, 7.5f, 0.3f}, {x, 3.75f, stand + 8.5f});
}

void Paddock(Scenery& s) {
  s.Add(kPaddockTop, Ground({100, 40}, 0, 8), Placed({0, 0, -1}));
  // The painted line of the pit lane's edge and the bays in front of the garages.
  s.Box(kWhite, {90, 0.01f, 0.15f}, {0, 0.005f, kPits + 6});
  for (int k = 0; k <= 8; ++k) s.Box(kWhite, {0.12f, 0.01f, 5.5f}, {-24 + 6.0f * k, 0.005f, kPits + 3});
  s.Add(kGrass, Ground({900, 900}, -0.03f, 6));
  // A team's awning and kit beside the car's spot, and tyre stacks and cones round it.
  s.Box(kBlue, {6, 0.12f, 5}, {-10, 3.1f, -9});
  for (float x : {-12.8f, -7.2f}) {
    for (float z : {-11.3f, -6.7f}) s.Post(kDark, 0.05f, 3.1f, {x, 0, z});
  }
  for (int k = 0; k < 4; ++k) {
    for (int h = 0; h < 3; ++h) {
      s.Add(kRubber, kit::Cylinder(0.32f, 0.24f, 16), Placed({-11.5f + 0.8f * k, 0.12f + 0.25f * h, -10.5f}));
    }
  }
  s.Box(kRed, {1.2f, 1.0f, 0.7f}, {-8, 0.5f, -10.6f});
  for (float x : {-6.0f, 6.0f}) {
    s.Add(kRed, kit::Cone(0.2f, 0.55f, 12), Placed({x, 0, 6}));
    s.Box(kWhite, {0.4f, 0.03f, 0.4f}, {x, 0.015f, 6});
  }
}

kit::MeshData RsMesh() {
  Scenery s;
  Paddock(s);
  PitBuilding(s);
  TrackSide(s);
  s.Add(kFar, Ridge(kSkylines[1], 700, {0.35f, 0.45f, 0.35f, 1}));
  return std::move(s.mesh());
}

}  // namespace

void BuildRs(platform::Object& root) {
  OpenAir(root, kLook, 1500);
  AddScenery(root, "Paddock", "Backgrounds/rs/Meshes/paddock", RsMesh, Finishes(root.world()));
  constexpr std::string_view kTrees[] = {"tree2", "tree5", "tree7"};
  const auto places = RingPlaces(18, 70, 110, 200, 340, 3);
  PlantTrees(root, kTrees, places);
  AddCarGround(root, 6, kAsphalt);
}

Color RsReflection(glm::vec3 direction) { return OpenReflection(kLook, kSkylines, {0.3f, 0.31f, 0.33f, 1}, direction); }

}  // namespace talvyn::content::backgrounds
