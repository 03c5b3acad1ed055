// "smotra": the square where drivers meet on the hills over the river, in the low gold light of evening. South
// of it the wide avenue and, behind a railing with its gates, the fountains of the forecourt and the university
// rising in tiers to its gilded spire; north, the road along the viewpoint terrace, whose balustrade looks down
// the wooded slope to the river, the stadium and the city. The garage's car stands on the square.
#include <array>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_parts.h"
#include "content/backgrounds/smotra_pictures.h"
#include "content/backgrounds/smotra_plan.h"
#include "content/game/surface_materials.h"
#include "content/room_games/room_games.h"
#include "content/water/water_surfaces.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;
using namespace smotra;

constexpr std::string_view kLook = "evening_gold";
constexpr float kGroundHalf = 480;  // m: the collider under the whole map

// Seen from the car: the university to the south, the parks' trees to both sides, the far city to the north.
const std::array<Skyline, 3> kSkylines = {{
    {.from = 160, .to = 200, .low = 18, .high = 26, .colour = {0.8f, 0.7f, 0.56f, 1}, .seed = 81},
    {.from = 60, .to = 300, .low = 4, .high = 8, .colour = {0.2f, 0.26f, 0.16f, 1}, .seed = 82},
    {.from = 0, .to = 360, .low = 1, .high = 3, .colour = {0.5f, 0.48f, 0.55f, 1}, .seed = 83},
}};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kAsphaltTop] = {.colour = {0.92f, 0.9f, 0.9f, 1}, .gloss = 0.12f, .picture = BackgroundPicture(world, "asphalt")};
  f[kSquareTop] = {.colour = {1, 0.97f, 0.92f, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "paving")};
  f[kPavement] = {.colour = {0.85f, 0.82f, 0.8f, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "paving")};
  f[kKerb] = {.colour = {0.62f, 0.6f, 0.58f, 1}};
  f[kPaint] = {.colour = {0.95f, 0.95f, 0.92f, 1}, .gloss = 0.2f};
  f[kLawn] = {.colour = {0.8f, 0.88f, 0.66f, 1}, .picture = BackgroundPicture(world, "grass")};
  f[kStone] = {
      .colour = {0.93f, 0.86f, 0.72f, 1}, .gloss = 0.08f, .picture = BackgroundPicture(world, "plaster_windows")};
  f[kStoneTrim] = {.colour = {0.9f, 0.86f, 0.78f, 1}, .gloss = 0.1f};
  f[kRedBrick] = {.colour = {0.6f, 0.36f, 0.28f, 1}, .gloss = 0.05f};
  f[kGold] = {.colour = {0.98f, 0.78f, 0.3f, 1}, .gloss = 1, .shininess = 60, .glow = {0.15f, 0.1f, 0.02f, 1}};
  f[kSpire] = {.colour = {0.88f, 0.74f, 0.4f, 1}, .gloss = 0.8f, .shininess = 40};
  f[kWater] = {.colour = {0.5f, 0.68f, 0.78f, 1}, .gloss = 0.9f, .shininess = 120, .glow = {0.06f, 0.08f, 0.1f, 1}};
  f[kRailing] = {.colour = {0.16f, 0.17f, 0.18f, 1}, .gloss = 0.3f};
  f[kHedge] = {.colour = {0.26f, 0.42f, 0.2f, 1}, .picture = BackgroundPicture(world, "grass"), .tiling = {2, 1}};
  f[kLampPost] = {.colour = {0.14f, 0.15f, 0.16f, 1}, .gloss = 0.3f};
  f[kLampGlow] = {.colour = {1, 0.96f, 0.85f, 1}, .glow = {0.85f, 0.75f, 0.5f, 1}};
  f[kHouse] = {.colour = {0.9f, 0.84f, 0.74f, 1}, .picture = BackgroundPicture(world, "plaster_windows")};
  f[kHouseB] = {.colour = {0.82f, 0.76f, 0.78f, 1}, .picture = BackgroundPicture(world, "plaster_windows")};
  f[kSlope] = {.colour = {0.6f, 0.7f, 0.45f, 1}, .picture = BackgroundPicture(world, "grass")};
  f[kStadium] = {.colour = {0.78f, 0.76f, 0.74f, 1}, .gloss = 0.1f};
  f[kGlassTower] = {.colour = {0.42f, 0.52f, 0.66f, 1}, .gloss = 1, .shininess = 80, .glow = {0.08f, 0.07f, 0.06f, 1}};
  f[kFar] = RidgeFinish();
  return f;
}

kit::MeshData SquareMesh() {
  Scenery s;
  Streets(s);
  Parks(s);
  Building(s);
  Forecourt(s);
  return std::move(s.mesh());
}

// The slope, the river and the city beyond it: seen, but too far off for its shadows to be worth drawing.
kit::MeshData ViewMesh() {
  Scenery s;
  View(s);
  s.Add(kFar, Ridge(kSkylines[2], 1800, {0.45f, 0.42f, 0.45f, 1}));
  return std::move(s.mesh());
}

// Two rows across the square, facing north to the terrace and the river (a room puts every car facing +z).
std::array<StartPoint, kRoomStartPoints> StartPoints() {
  std::array<StartPoint, kRoomStartPoints> points;
  for (int i = 0; i < kRoomStartPoints; ++i) {
    const float x = 12.0f * static_cast<float>(i % 5 - 2) + (i < 5 ? 0.0f : 6.0f);
    points[static_cast<std::size_t>(i)] = {.at = {x, kStartDrop, i < 5 ? 30.0f : 44.0f}};
  }
  return points;
}

room_games::RoomGames RoomGames() {
  using room_games::Gate;
  return {
      .bonusPlaces = {{-60, 0, 0},
                      {60, 0, 80},
                      {0, 0, 140},
                      {-200, 0, 138},
                      {200, 0, 138},
                      {-350, 0, 110},
                      {350, 0, 110},
                      {-250, 0, -32},
                      {250, 0, -48},
                      {0, 0, -190},
                      {150, 0, -160},
                      {-100, 0, -262}},
      // Both carriageways of the avenue, one run each way.
      .dragStrips = {{.start = {-350, 0, -30}, .heading = 90, .length = 400, .width = 14},
                     {.start = {350, 0, -50}, .heading = 270, .length = 400, .width = 14}},
      .chickens = {{-150, 0, 138}, {160, 0, 138}, {-40, 0, -140}},
      .ball = glm::vec3(40, 0, 70),
      .gates = {{.at = {0, 0, kFence},
                 .heading = 0,
                 .width = 2 * kMainGateHalf,
                 .kind = Gate::Kind::kSliding,
                 .lock = {11, 0, kFence + 3.5f}},
                {.at = {kSideRoad, 0, kFence},
                 .heading = 0,
                 .width = 2 * kSideRoadHalf,
                 .kind = Gate::Kind::kBarrier,
                 .lock = {kSideRoad + kSideRoadHalf + 2, 0, kFence + 3.5f}}},
  };
}

// The river at the slope's foot, a little over it so that the water meets the slope along a line, and out to the
// far bank's stone edge; in its simple look it mirrors the sky of this map's hour.
void AddRiver(platform::Object& root) {
  constexpr float kLevel = -kDrop + 0.4f;  // m
  constexpr float kUnderSlope = 15;        // m of water reaching in under the slope, from its foot
  constexpr float kWidth = 3000;           // m along x
  constexpr float kNear = kRiverNear - kUnderSlope, kFar = kRiverFar + 1;  // z
  platform::Object& river =
      AddWaterSurface(root, "RiverSurface", {0, kLevel, (kNear + kFar) / 2}, {kWidth, kFar - kNear}, RiverWater());
  SeaFinish(kLook).more(*river.GetComponent<platform::MeshRenderer>()->sharedMaterial());
}

}  // namespace

void BuildSmotraGround(platform::Object& root) {
  AddCarGround(root, kGroundHalf, kAsphalt);
  const std::vector<SolidBox> solids = Solids();
  AddSolidBoxes(root, "Solids", solids);
  AddStartPoints(root, StartPoints());
}

void BuildSmotra(platform::Object& root) {
  BuildSmotraGround(root);
  OpenAir(root, kLook, 2500);
  const std::vector<Finish> finishes = Finishes(root.world());
  AddScenery(root, "Square", "Backgrounds/smotra/Meshes/square", SquareMesh, finishes);
  AddScenery(root, "View", "Backgrounds/smotra/Meshes/view", ViewMesh, finishes, false);
  AddRiver(root);
  constexpr std::string_view kParkTrees[] = {"tree2", "tree5", "fir3", "tree7", "tree1"};
  PlantTrees(root, kParkTrees, ParkTrees());
  constexpr std::string_view kSlopeTrees[] = {"tree5", "fir1", "tree2", "fir5", "tree8"};
  PlantTrees(root, kSlopeTrees, SlopeTrees());
  AddNavigatorReferences(root, kNavigator);
}

Color SmotraReflection(glm::vec3 direction) {
  return OpenReflection(kLook, kSkylines, {0.34f, 0.32f, 0.3f, 1}, direction);
}

void RegisterSmotra(platform::World& world) {
  room_games::RegisterRaceFree(world, "smotra", RoomGames());
  RegisterRoomMapPictures(world, "smotra", NavigatorPicture, ListPicture);
}

}  // namespace talvyn::content::backgrounds
