// "rs": a city square of dark setts under a red fortress wall with its towers, the long stone arcade of shops
// facing it, the red brick museum and its gates at the west end, and at the east end the cathedral of coloured
// onion domes; round it streets of pastel houses and, past a granite parapet, the river. The garage's car
// stands in the middle of the square.
#include <array>
#include <cmath>
#include <string>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_parts.h"
#include "content/backgrounds/rs_pictures.h"
#include "content/backgrounds/rs_plan.h"
#include "content/game/surface_materials.h"
#include "content/room_games/room_games.h"
#include "content/water/water_surfaces.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;
using namespace rs;

constexpr std::string_view kLook = "day_cumulus";
constexpr float kGroundHalf = 340;  // m: the collider under the whole map

// Seen from the car on the turned map: the wall behind it (-z), the arcade ahead, houses and domes between.
const std::array<Skyline, 3> kSkylines = {{
    {.from = 120, .to = 240, .low = 14, .high = 17, .colour = {0.6f, 0.22f, 0.16f, 1}, .seed = 61},
    {.from = 310, .to = 50, .low = 22, .high = 25, .colour = {0.86f, 0.83f, 0.76f, 1}, .seed = 62},
    {.from = 0, .to = 360, .low = 1.5f, .high = 4, .colour = {0.66f, 0.7f, 0.78f, 1}, .seed = 63},
}};

Finish Plaster(platform::World& world, const Color& colour) {
  return {.colour = colour, .gloss = 0.05f, .picture = BackgroundPicture(world, "plaster_windows")};
}

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kCobbles] = {
      .colour = {1, 1, 1, 1}, .gloss = 0.18f, .shininess = 20, .picture = BackgroundPicture(world, "cobbles")};
  f[kAsphaltTop] = {.colour = {0.9f, 0.9f, 0.92f, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "asphalt")};
  f[kPavement] = {.colour = {0.95f, 0.95f, 0.95f, 1}, .picture = BackgroundPicture(world, "paving")};
  f[kKerb] = {.colour = {0.62f, 0.62f, 0.64f, 1}};
  f[kBrick] = {.colour = {1, 1, 1, 1}, .picture = BackgroundPicture(world, "brick")};
  f[kBrickWindows] = {.colour = {1, 1, 1, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "brick_windows")};
  f[kWhiteStone] = {.colour = {0.93f, 0.92f, 0.88f, 1}, .gloss = 0.1f};
  f[kGreenRoof] = {.colour = {0.22f, 0.46f, 0.34f, 1}, .gloss = 0.35f};
  f[kGold] = {.colour = {0.95f, 0.74f, 0.26f, 1}, .gloss = 1, .shininess = 60, .glow = {0.12f, 0.08f, 0.02f, 1}};
  f[kArcade] = {.colour = {1, 1, 1, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "arcade")};
  f[kGlassRoof] = {.colour = {0.55f, 0.68f, 0.75f, 1}, .gloss = 0.9f, .shininess = 90};
  f[kGranite] = {.colour = {0.34f, 0.3f, 0.3f, 1}, .gloss = 0.3f};
  f[kBronze] = {.colour = {0.3f, 0.36f, 0.3f, 1}, .gloss = 0.6f, .shininess = 40};
  f[kPlasterYellow] = Plaster(world, {0.95f, 0.82f, 0.5f, 1});
  f[kPlasterPink] = Plaster(world, {0.93f, 0.7f, 0.66f, 1});
  f[kPlasterBlue] = Plaster(world, {0.68f, 0.8f, 0.9f, 1});
  f[kPlasterGreen] = Plaster(world, {0.72f, 0.86f, 0.72f, 1});
  f[kPlasterCream] = Plaster(world, {0.96f, 0.92f, 0.84f, 1});
  f[kRoofTin] = {.colour = {0.42f, 0.48f, 0.46f, 1}, .gloss = 0.3f};
  f[kDomeRed] = {.colour = {0.78f, 0.2f, 0.15f, 1}, .gloss = 0.5f};
  f[kDomeBlue] = {.colour = {0.2f, 0.4f, 0.75f, 1}, .gloss = 0.5f};
  f[kDomeGreen] = {.colour = {0.2f, 0.6f, 0.38f, 1}, .gloss = 0.5f};
  f[kLampPost] = {.colour = {0.14f, 0.15f, 0.16f, 1}, .gloss = 0.3f};
  f[kLampGlow] = {.colour = {1, 0.96f, 0.85f, 1}, .glow = {0.7f, 0.65f, 0.5f, 1}};
  f[kStarGlow] = {.colour = {1, 0.2f, 0.15f, 1}, .glow = {0.9f, 0.1f, 0.05f, 1}};
  f[kPaint] = {.colour = {0.95f, 0.95f, 0.92f, 1}, .gloss = 0.2f};
  f[kLawn] = {.colour = {0.85f, 0.95f, 0.8f, 1}, .picture = BackgroundPicture(world, "grass")};
  f[kFar] = RidgeFinish();
  return f;
}

kit::MeshData CityMesh() {
  Scenery s;
  Streets(s);
  Arcade(s);
  Fortress(s);
  Museum(s);
  Cathedral(s);
  Town(s);
  return std::move(s.mesh());
}

// What lies beyond the wall and the river, and the wall's teeth: seen, but their shadows are not worth their
// cost (too far off, or falling on the wall itself).
kit::MeshData DistanceMesh() {
  Scenery s;
  Battlements(s);
  BeyondTheWall(s);
  Riverside(s);
  s.Add(kFar, Ridge(kSkylines[2], 900, {0.62f, 0.66f, 0.72f, 1}));
  return std::move(s.mesh());
}

// The plan is laid out with the fortress wall to the north (+z); the map stands turned half round on its root, so
// that the garage's camera, which looks past the car at the origin towards -z, sees the wall and its towers
// behind it. The room games' places are world places, so they are turned the same way here.
constexpr float kTurn = 180;  // degrees
glm::vec3 OnMap(glm::vec3 plan) { return {-plan.x, plan.y, -plan.z}; }
float OnMap(float heading) { return std::fmod(heading + kTurn, 360.0f); }

// Two rows in the west street by the museum, each car facing south down it (a room puts every car facing +z on
// the map, which is the plan's -z).
std::array<StartPoint, kRoomStartPoints> StartPoints() {
  std::array<StartPoint, kRoomStartPoints> points;
  for (int i = 0; i < kRoomStartPoints; ++i) {
    const float x = -268.0f + 6.0f * static_cast<float>(i % 5) + (i < 5 ? 0.0f : 3.0f);
    points[static_cast<std::size_t>(i)] = {.at = {x, kStartDrop, i < 5 ? 40.0f : 30.0f}, .heading = kTurn};
  }
  return points;
}

room_games::RoomGames PlanGames() {
  using room_games::Gate;
  return {
      .bonusPlaces = {{-40, 0, -25},
                      {90, 0, 28},
                      {0, 0, 20},
                      {235, 0, -20},
                      {-142, 0, -75},
                      {142, 0, -75},
                      {-150, 0, -122},
                      {0, 0, -122},
                      {200, 0, -122},
                      {-238, 0, 8},
                      {260, 0, -80},
                      {-255, 0, -80}},
      // Down the south street, and along the square past the tribune.
      .dragStrips = {{.start = {-225, 0, -122}, .heading = 90, .length = 380, .width = 12},
                     {.start = {-130, 0, -20}, .heading = 90, .length = 260, .width = 12}},
      .chickens = {{-240, 0, 22}, {-250, 0, -15}, {235, 0, -5}},
      .ball = glm::vec3(-20, 0, 10),
      // The museum gates' two arches, each with its lock on the square's side.
      .gates = {{.at = {kGatesX, 0, kArchZ[0]},
                 .heading = 90,
                 .width = kArchWidth,
                 .kind = Gate::Kind::kSwing,
                 .lock = {-178, 0, -31}},
                {.at = {kGatesX, 0, kArchZ[1]},
                 .heading = 90,
                 .width = kArchWidth,
                 .kind = Gate::Kind::kSwing,
                 .lock = {-178, 0, -17.5f}}},
  };
}

room_games::RoomGames RoomGames() {
  room_games::RoomGames games = PlanGames();
  for (glm::vec3& place : games.bonusPlaces) place = OnMap(place);
  for (room_games::DragStrip& strip : games.dragStrips) {
    strip.start = OnMap(strip.start);
    strip.heading = OnMap(strip.heading);
  }
  for (glm::vec3& spot : games.chickens) spot = OnMap(spot);
  if (games.ball) games.ball = OnMap(*games.ball);
  for (room_games::Gate& gate : games.gates) {
    gate.at = OnMap(gate.at);
    gate.lock = OnMap(gate.lock);
    gate.heading = OnMap(gate.heading);
  }
  return games;
}

// Firs in the fortress's gardens, rising over the wall (world places, as the plants take them).
std::vector<glm::vec3> FortressTrees() {
  std::vector<glm::vec3> places;
  for (float x = -295; x < kEast - 10; x += 14)
    places.push_back(OnMap(glm::vec3(x, 0, kWallFace + 12 + 5 * (static_cast<int>(x) % 3))));
  return places;
}

// The river between the two embankments, its edges under their granite, mirroring the sky of this map's hour in
// its simple look.
void AddRiver(platform::Object& plan) {
  constexpr float kNearFace = kEast + 4;  // x where the near embankment's face stands in the water
  const glm::vec3 centre{(kNearFace + kFarBank) / 2, -kRiverDrop, 0};
  platform::Object& river =
      AddWaterSurface(plan, "RiverSurface", centre, {kFarBank - kNearFace, kRiverLength}, RiverWater());
  SeaFinish(kLook).more(*river.GetComponent<platform::MeshRenderer>()->sharedMaterial());
}

}  // namespace

void BuildRsGround(platform::Object& root) {
  platform::Object& plan = root.world().CreateObject("Plan", &root.transform());
  plan.transform().SetLocalEulerAngles({0, kTurn, 0});
  AddCarGround(plan, kGroundHalf, kAsphalt);
  const std::vector<SolidBox> solids = Solids();
  AddSolidBoxes(plan, "Solids", solids);
  // Laid out on the plan, the start points then stand at the root, where the room looks for them, in the places
  // the turn gave them.
  AddStartPoints(plan, StartPoints());
  for (int i = 0; i < kRoomStartPoints; ++i) {
    plan.transform().Find(StartPointName(i))->SetParent(&root.transform(), true);
  }
}

void BuildRs(platform::Object& root) {
  BuildRsGround(root);
  platform::Object& plan = root.transform().Find("Plan")->object();
  OpenAir(root, kLook, 2000);
  const std::vector<Finish> finishes = Finishes(root.world());
  AddScenery(plan, "City", "Backgrounds/rs/Meshes/city", CityMesh, finishes);
  AddScenery(plan, "Distance", "Backgrounds/rs/Meshes/distance", DistanceMesh, finishes, false);
  AddRiver(plan);
  constexpr std::string_view kFirs[] = {"fir3", "fir1", "fir5", "fir7"};
  PlantTrees(plan, kFirs, FortressTrees());
  // The navigator's picture is drawn as the map stands.
  AddNavigatorReferences(root, kNavigator);
}

Color RsReflection(glm::vec3 direction) { return OpenReflection(kLook, kSkylines, {0.36f, 0.36f, 0.4f, 1}, direction); }

void RegisterRs(platform::World& world) {
  room_games::RegisterRaceFree(world, "rs", RoomGames());
  RegisterRoomMapPictures(world, "rs", NavigatorPicture, ListPicture);
}

}  // namespace talvyn::content::backgrounds
