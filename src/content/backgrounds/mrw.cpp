// "mrw": a motor-racing circuit in the fields and forests outside Moscow on a summer afternoon. A lap of
// nearly three kilometres runs clockwise: a long main straight past the pit building and the main grandstand,
// a quick right and a twisting run along the north, the long fast back straight down the east side, a tight
// right into the south section and a last left-right before the corner that leads back onto the straight.
// Concrete walls stand well back from the tarmac, with gravel outside the bends. Behind the pits lies the
// paddock with its team buildings and a long service road; two gates in the wall lead into it.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/circuit.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_extras.h"
#include "content/backgrounds/scenery.h"
#include "content/backgrounds/trackside.h"
#include "content/game/layers.h"
#include "content/game/surface_materials.h"
#include "content/kit/picture/canvas.h"
#include "content/roads/scene_parts.h"
#include "content/room_games/room_games.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "day_cumulus";
constexpr float kHalfWidth = 7;      // m, centre line to the tarmac's edge
constexpr float kWall = 16;          // m, centre line to each wall's face
constexpr float kWallHeight = 1.1f;  // m
constexpr float kWallThickness = 0.5f;
constexpr float kWorldHalf = 660;  // m, the fence round everything

// The paddock behind the pits, west of the main straight, and its service road.
constexpr glm::vec2 kPaddockMin{-150, -430}, kPaddockMax{-20, 440};
constexpr float kServiceRoadX = -110, kServiceRoadHalf = 7;
constexpr float kTyreStopZ = 432;
constexpr float kFloodlightX = -154;

// The gateways in the main straight's wall, m along the lap (the start line is at 0, at z = -250).
constexpr float kStartZ = -250;
constexpr WallGap kSouthGap{.right = false, .from = -135, .to = -125};
constexpr WallGap kNorthGap{.right = false, .from = 405, .to = 415};

CircuitPlan Plan() {
  return {.start = {0, kStartZ},
          .heading = 0,
          .lap = {{.length = 700},
                  {.radius = 60, .turn = 90},
                  {.length = 150},
                  {.radius = 40, .turn = -45},
                  {.radius = 50, .turn = 90},
                  {.length = 120},
                  {.radius = 80, .turn = 45},
                  {.length = 300},
                  {.radius = 60, .turn = -60},
                  {.radius = 60, .turn = 60},
                  {.length = 380},
                  {.radius = 35, .turn = 90},
                  {.length = 250},
                  {.radius = 60, .turn = -45},
                  {.radius = 60, .turn = 45},
                  {.length = 62.43f},
                  {.radius = 45, .turn = 90},
                  {.length = 178.78f}},
          .halfWidth = kHalfWidth,
          .wallLeft = kWall,
          .wallRight = kWall,
          .wallHeight = kWallHeight,
          .wallThickness = kWallThickness,
          .gaps = {kSouthGap, kNorthGap}};
}

const Circuit& Course() {
  static const Circuit course(Plan());
  return course;
}

enum Slot {
  kGrass,
  kAsphaltTop,
  kPaint,
  kKerbRed,
  kKerbWhite,
  kGravel,
  kConcrete,
  kWallBand,
  kPad,
  kSeats,
  kRoof,
  kSteel,
  kGlass,
  kDoors,
  kGlow,
  kTyre,
  kFenceWire,
  kTeamBlue,
  kTeamOrange,
  kSlots
};
constexpr TracksideSlots kTrackside{.concrete = kConcrete,
                                    .seats = kSeats,
                                    .roof = kRoof,
                                    .steel = kSteel,
                                    .glass = kGlass,
                                    .doors = kDoors,
                                    .glow = kGlow};

const std::array<Skyline, 2> kSkylines = {{
    {.from = 0, .to = 360, .low = 1.5f, .high = 4, .colour = {0.2f, 0.32f, 0.2f, 1}, .seed = 51},
    {.from = 0, .to = 360, .low = 2.5f, .high = 6, .colour = {0.42f, 0.5f, 0.56f, 1}, .seed = 52},
}};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kGrass] = {.colour = {0.92f, 1, 0.9f, 1}, .picture = BackgroundPicture(world, "grass")};
  f[kAsphaltTop] = {.colour = {0.8f, 0.8f, 0.82f, 1},
                    .gloss = 0.12f,
                    .picture = BackgroundPicture(world, "asphalt"),
                    .tiling = {3, 0.2f}};
  f[kPaint] = {.colour = {0.96f, 0.96f, 0.94f, 1}, .gloss = 0.2f};
  f[kKerbRed] = {.colour = {0.82f, 0.1f, 0.08f, 1}, .gloss = 0.2f};
  f[kKerbWhite] = {.colour = {0.95f, 0.95f, 0.95f, 1}, .gloss = 0.2f};
  f[kGravel] = {.colour = {0.95f, 0.85f, 0.7f, 1}, .picture = BackgroundPicture(world, "sand"), .tiling = {0.3f, 0.2f}};
  f[kConcrete] = {.colour = {0.78f, 0.78f, 0.76f, 1}};
  f[kWallBand] = {.colour = {0.12f, 0.3f, 0.7f, 1}, .gloss = 0.2f};
  f[kPad] = {.colour = {1, 1, 1, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "paddock")};
  f[kSeats] = {.colour = {0.15f, 0.35f, 0.75f, 1}, .gloss = 0.3f};
  f[kRoof] = {.colour = {0.88f, 0.89f, 0.9f, 1}, .gloss = 0.3f};
  f[kSteel] = {.colour = {0.5f, 0.52f, 0.56f, 1}, .gloss = 0.4f};
  f[kGlass] = {.colour = {0.22f, 0.32f, 0.42f, 1}, .gloss = 0.85f, .shininess = 110};
  f[kDoors] = {.colour = {0.3f, 0.31f, 0.34f, 1}, .gloss = 0.2f};
  f[kGlow] = {.colour = {1, 1, 0.95f, 1}, .glow = {0.6f, 0.6f, 0.55f, 1}};
  f[kTyre] = {.colour = {0.08f, 0.08f, 0.09f, 1}, .gloss = 0.15f};
  f[kFenceWire] = {.colour = {0.3f, 0.33f, 0.32f, 1}};
  f[kTeamBlue] = {.colour = {0.14f, 0.26f, 0.5f, 1}, .gloss = 0.3f};
  f[kTeamOrange] = {.colour = {0.9f, 0.45f, 0.12f, 1}, .gloss = 0.3f};
  return f;
}

// --- Where things stand ---

const Frontage kPits{.front = {-27, 0, -20}, .facing = 90, .length = 266};
constexpr float kPitsDepth = 16;
const Frontage kMainStand{.front = {23, 0, -40}, .facing = -90, .length = 240};
const Frontage kNorthStand{.front = {135, 0, 534}, .facing = 180, .length = 130};
const Frontage kHairpinStand{.front = {520, 0, -440}, .facing = -90, .length = 70};

struct Team {
  float z;
  int colour;
};
constexpr Team kTeams[] = {
    {-330, kTeamBlue}, {-260, kTeamOrange}, {-190, kTeamBlue}, {-120, kTeamOrange}, {-50, kTeamBlue}};
constexpr float kTeamX = -137;
constexpr glm::vec3 kTeamSize{22, 7, 28};

// Over the track: the start gantry with its lamps above the line, and a footbridge across the back straight.
constexpr float kGantryHeight = 6.5f;                    // m
constexpr float kGantryAside = kHalfWidth + 2;           // m, its posts off the centre line
constexpr float kBridgeAlong = 1400, kBridgeHeight = 6;  // m along the lap, m up to the deck
constexpr float kBridgeAside = kWall + 3;                // m, its stair towers behind the walls
constexpr glm::vec3 kBridgeTower{3.5f, kBridgeHeight + 1.2f, 3.5f};

std::vector<SolidBox> Spans() {
  const Circuit& c = Course();
  std::vector<SolidBox> blocks;
  for (float side : {-1.0f, 1.0f}) {
    blocks.push_back({.size = {0.5f, kGantryHeight, 0.5f}, .centre = c.At(0, side * kGantryAside, kGantryHeight / 2)});
    blocks.push_back({.size = kBridgeTower,
                      .centre = c.At(kBridgeAlong, side * kBridgeAside, kBridgeTower.y / 2),
                      .yaw = c.HeadingAt(kBridgeAlong)});
  }
  return blocks;
}

void DrawSpans(Scenery& s) {
  const Circuit& c = Course();
  const float line = c.HeadingAt(0);
  for (float side : {-1.0f, 1.0f}) s.Post(kSteel, 0.25f, kGantryHeight, c.At(0, side * kGantryAside), 12);
  s.Box(kSteel, {2 * kGantryAside + 0.6f, 0.9f, 0.5f}, c.At(0, 0, kGantryHeight - 0.2f), line);
  for (int k = 0; k < 5; ++k) {
    s.Box(kKerbRed, {0.6f, 0.6f, 0.1f}, c.At(-0.3f, (static_cast<float>(k) - 2) * 1.2f, kGantryHeight - 0.2f), line);
  }
  const float across = c.HeadingAt(kBridgeAlong);
  for (float side : {-1.0f, 1.0f}) {
    s.Box(kConcrete, kBridgeTower, c.At(kBridgeAlong, side * kBridgeAside, kBridgeTower.y / 2), across);
    s.Box(kSteel, {2 * kBridgeAside, 1, 0.08f}, c.At(kBridgeAlong + side * 1.4f, 0, kBridgeHeight + 0.75f), across);
  }
  s.Box(kRoof, {2 * kBridgeAside, 0.5f, 3}, c.At(kBridgeAlong, 0, kBridgeHeight), across);
  s.Box(kWallBand, {2 * kBridgeAside, 0.3f, 3.05f}, c.At(kBridgeAlong, 0, kBridgeHeight - 0.35f), across);
}

std::vector<SolidBox> Buildings() {
  std::vector<SolidBox> blocks = {PitBuildingBlock(kPits, kPitsDepth), GrandstandBlock(kMainStand, 12),
                                  GrandstandBlock(kNorthStand, 9), GrandstandBlock(kHairpinStand, 7)};
  for (const Team& team : kTeams) blocks.push_back({.size = kTeamSize, .centre = {kTeamX, kTeamSize.y / 2, team.z}});
  for (const SolidBox& span : Spans()) blocks.push_back(span);
  // The timing tower at the pits' north end, the tyres at the end of the service road, the floodlights' masts.
  blocks.push_back({.size = {9, 18, 9}, .centre = {-34, 9, 125}});
  blocks.push_back({.size = {16, 1, 0.7f}, .centre = {kServiceRoadX, 0.5f, kTyreStopZ}});
  for (float z = -400; z <= 420; z += 70) blocks.push_back({.size = {0.6f, 16, 0.6f}, .centre = {kFloodlightX, 8, z}});
  return blocks;
}

bool InPaddock(glm::vec3 at, float margin) {
  return at.x > kPaddockMin.x - margin && at.x < kPaddockMax.x + margin && at.z > kPaddockMin.y - margin &&
         at.z < kPaddockMax.y + margin;
}

// --- Meshes ---

kit::MeshData CircuitMesh() {
  Scenery s;
  DrawCircuit(s, Course(),
              {.tarmac = kAsphaltTop,
               .paint = kPaint,
               .kerbRed = kKerbRed,
               .kerbWhite = kKerbWhite,
               .runOff = kGravel,
               .wall = kConcrete},
              7);
  DrawSpans(s);
  return std::move(s.mesh());
}

kit::MeshData PaddockMesh() {
  Scenery s;
  const glm::vec2 size = kPaddockMax - kPaddockMin, middle = (kPaddockMax + kPaddockMin) / 2.0f;
  s.Add(kPad, Ground(size, 0.015f, 8), Placed({middle.x, 0, middle.y}));
  // The service road's edges and its start line, for runs up the paddock.
  for (float x : {kServiceRoadX - kServiceRoadHalf, kServiceRoadX + kServiceRoadHalf}) {
    s.Box(kPaint, {0.22f, 0.01f, size.y - 20}, {x, 0.025f, middle.y});
  }
  s.Box(kPaint, {2 * kServiceRoadHalf, 0.01f, 0.6f}, {kServiceRoadX, 0.025f, -380});
  PitBuilding(s, kTrackside, kPits, kPitsDepth);
  s.Box(kConcrete, {9, 18, 9}, {-34, 9, 125});
  s.Box(kGlass, {9.6f, 3, 9.6f}, {-34, 16, 125});
  s.Box(kRoof, {11, 0.5f, 11}, {-34, 18.2f, 125});
  for (const Team& team : kTeams) {
    s.Box(team.colour, kTeamSize, {kTeamX, kTeamSize.y / 2, team.z});
    // The workshop's door on the road, the office's windows above it and an awning over the apron.
    const float front = kTeamX + kTeamSize.x / 2;
    s.Box(kDoors, {0.1f, 4.5f, 12}, {front + 0.05f, 2.25f, team.z});
    s.Box(kGlass, {0.1f, 1.2f, kTeamSize.z - 4}, {front + 0.05f, 5.6f, team.z});
    s.Box(kRoof, {4, 0.2f, kTeamSize.z - 6}, {front + 2, 4.9f, team.z});
    s.Box(kRoof, {kTeamSize.x + 1, 0.4f, kTeamSize.z + 1}, {kTeamX, kTeamSize.y + 0.2f, team.z});
  }
  for (float z = -400; z <= 420; z += 70) Floodlight(s, kTrackside, {kFloodlightX, 0, z}, 16, 90);
  // Tyres across the service road's far end.
  TyreWall(s, kTyre, {kServiceRoadX, 0, kTyreStopZ}, 0, 24, 4);
  Grandstand(s, kTrackside, kMainStand, 12);
  Grandstand(s, kTrackside, kNorthStand, 9);
  Grandstand(s, kTrackside, kHairpinStand, 7);
  PerimeterFence(s, kConcrete, kFenceWire, {{-kWorldHalf, -kWorldHalf}, {kWorldHalf, kWorldHalf}});
  s.Add(kGrass, Ground({2 * kWorldHalf + 600, 2 * kWorldHalf + 600}, 0, 6));
  return std::move(s.mesh());
}

kit::MeshData HillsMesh() {
  Scenery s;
  s.Add(0, Ridge(kSkylines[0], 1000, {0.16f, 0.26f, 0.16f, 1}));
  s.Add(0, Ridge(kSkylines[1], 1800, {0.4f, 0.48f, 0.52f, 1}));
  return std::move(s.mesh());
}

// Birch copses in the infield and on the open ground off the track, clear of the walls and the buildings.
std::vector<glm::vec3> Copses() {
  const Circuit& c = Course();
  const std::vector<SolidBox> buildings = Buildings();
  return ScatterPlaces(150, {-kWorldHalf + 20, -kWorldHalf + 20}, {kWorldHalf - 20, kWorldHalf - 20}, 72,
                       [&](glm::vec3 at) {
                         if (InPaddock(at, 12) || c.DistanceTo(at) < kWall + 12) return false;
                         for (const SolidBox& b : buildings) {
                           if (glm::length(glm::vec2(at.x - b.centre.x, at.z - b.centre.z)) <
                               0.5f * glm::length(glm::vec2(b.size.x, b.size.z)) + 6)
                             return false;
                         }
                         return true;
                       });
}

// Forest all round beyond the fence, and the copses.
void Trees(platform::Object& root) {
  constexpr std::string_view kForest[] = {"fir1", "fir3", "tree2", "fir5", "tree4", "fir7", "tree1"};
  constexpr std::string_view kCopses[] = {"tree1", "tree2", "tree4", "tree6", "fir2"};
  const std::vector<glm::vec3> forest =
      ScatterPlaces(200, {-kWorldHalf - 120, -kWorldHalf - 120}, {kWorldHalf + 120, kWorldHalf + 120}, 71,
                    [](glm::vec3 at) { return std::max(std::abs(at.x), std::abs(at.z)) > kWorldHalf + 8; });
  PlantTrees(root, kForest, forest);
  PlantTrees(root, kCopses, Copses());
}

// --- The room's games ---

room_games::RoomGames RoomGames() {
  const Circuit& c = Course();
  room_games::RoomGames games;
  for (int k = 0; k < 10; ++k) games.bonusPlaces.push_back(c.At(60 + c.length() * static_cast<float>(k) / 10));
  games.bonusPlaces.push_back({-70, 0, -240});
  games.bonusPlaces.push_back({-60, 0, 330});
  // Down the main straight from just past the line, with the whole run to the first corner to stop in; and up
  // the paddock's service road.
  games.dragStrips.push_back({.start = c.At(40), .heading = c.HeadingAt(40), .length = 400, .width = 12});
  games.dragStrips.push_back({.start = {kServiceRoadX, 0, -370}, .heading = 0, .length = 400, .width = 12});
  games.chickens = {{-62, 0, 300}, {-75, 0, 380}, {-48, 0, 410}};
  games.ball = glm::vec3{-65, 0, 220};
  games.gates.push_back(GateIn(c, kSouthGap, room_games::Gate::Kind::kBarrier));
  games.gates.push_back(GateIn(c, kNorthGap, room_games::Gate::Kind::kSliding));
  return games;
}

// --- Pictures ---

constexpr int kNavigatorPixels = 512;  // a side
constexpr NavigatorSquare kNavigator{.centre = {170, 40}, .half = 580};

void DrawPaddock(kit::Picture& picture, const MapView& view) {
  DrawBox(picture, view, kPaddockMin, kPaddockMax, {0.6f, 0.61f, 0.64f, 1});
  for (const SolidBox& b : Buildings()) {
    const bool turned = std::abs(std::abs(b.yaw) - 90) < 1;
    const glm::vec2 h = turned ? glm::vec2(b.size.z, b.size.x) / 2.0f : glm::vec2(b.size.x, b.size.z) / 2.0f;
    const glm::vec2 at{b.centre.x, b.centre.z};
    DrawBox(picture, view, at - h, at + h, {0.86f, 0.85f, 0.8f, 1});
  }
}

kit::Picture NavigatorPicture() {
  kit::Picture picture(kNavigatorPixels, kNavigatorPixels);
  kit::Fill(picture, kit::Solid({0.72f, 0.84f, 0.62f, 1}));
  DrawPaddock(picture, ViewOf(kNavigator, kNavigatorPixels));
  DrawCourse(picture, ViewOf(kNavigator, kNavigatorPixels), Course(), {0.95f, 0.95f, 0.95f, 1}, 1.5f);
  return picture;
}

kit::Picture ListPicture() {
  kit::Picture picture(256, 144);
  const MapView view{.centre = {190, 50}, .half = 620, .size = {256, 144}, .turned = true};
  kit::Fill(picture,
            kit::LinearGradient({0, 0}, {0, 144}, {{0, {0.2f, 0.42f, 0.2f, 1}}, {1, {0.36f, 0.58f, 0.3f, 1}}}));
  DrawPaddock(picture, view);
  DrawCourse(picture, view, Course(), {0.95f, 0.95f, 0.95f, 1}, 1);
  return picture;
}

}  // namespace

void BuildMrwGround(platform::Object& root) {
  AddCarGround(root, kWorldHalf + 20, content::kGrass);
  AddCircuitSolids(root, Course());
  platform::Object& paddock = root.world().CreateObject("PaddockPad", &root.transform());
  paddock.SetLayer(kRoadLayer);
  const glm::vec2 size = kPaddockMax - kPaddockMin, middle = (kPaddockMax + kPaddockMin) / 2.0f;
  AddMeshCollider(paddock, kit::Transformed(Ground(size, 0.015f, 8), Placed({middle.x, 0, middle.y})), kAsphalt);
  AddSolidBoxes(root, "Buildings", Buildings());
  AddSolidBoxes(root, "Trunks", TrunkBlocks(Copses()));
  AddPerimeter(root, {{-kWorldHalf, -kWorldHalf}, {kWorldHalf, kWorldHalf}});
  AddStartPoints(root, GridPoses(Course()));
}

void BuildMrw(platform::Object& root) {
  BuildMrwGround(root);
  OpenAir(root, kLook, 3000);
  const std::vector<Finish> finishes = Finishes(root.world());
  AddScenery(root, "Circuit", "Backgrounds/mrw/Meshes/circuit", CircuitMesh, finishes);
  AddScenery(root, "Paddock", "Backgrounds/mrw/Meshes/paddock", PaddockMesh, finishes);
  AddScenery(root, "Hills", "Backgrounds/mrw/Meshes/hills", HillsMesh, {RidgeFinish()}, false);
  Trees(root);
  AddNavigatorReferences(root, kNavigator);
}

Color MrwReflection(glm::vec3 direction) {
  return OpenReflection(kLook, kSkylines, {0.36f, 0.45f, 0.3f, 1}, direction);
}

void RegisterMrw(platform::World& world) {
  room_games::RegisterRaceFree(world, "mrw", RoomGames());
  RegisterRoomMapPictures(world, "mrw", NavigatorPicture, ListPicture);
}

}  // namespace talvyn::content::backgrounds
