// "sochi": the autodrom in the Olympic park by the sea, at midday. The garage's spot is on the seaside
// promenade: pale stone paving with palms and lamps, a white balustrade over the beach and the sea in front,
// white sanatorium blocks behind, and green mountains with snow on the far peaks. Inland, past a boulevard of
// palms, runs the circuit: a long straight past the pits and the main stand, a long left-hand arc round the
// park's great white stadium, and the quick corners of the north and west sides. The sea wall closes the map in
// the south, a fence the other three sides.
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
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/picture/canvas.h"
#include "content/room_games/room_games.h"
#include "content/water/shore_waves.h"
#include "content/water/water_surfaces.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "day_clear";
constexpr float kRail = 10;      // m, z of the balustrade over the beach
constexpr float kBeach = -1.8f;  // m, the beach's height under the promenade
constexpr float kSea = -2.1f;    // m, the sea's

enum Slot {
  kPaving,
  kStone,
  kSandTop,
  kTrunk,
  kLeaves,
  kWall,
  kWindow,
  kRoof,
  kLampGlow,
  kGreen,
  // The autodrom's.
  kAsphaltTop,
  kPaint,
  kKerbRed,
  kKerbWhite,
  kRunOff,
  kConcrete,
  kWallBand,
  kSeats,
  kSteel,
  kDoors,
  kShell,
  kDome,
  kFlame,
  kFenceWire,
  kLawn,
  kSlots
};

const std::array<Skyline, 3> kSkylines = {{
    {.from = 290, .to = 70, .low = 4, .high = 14, .colour = {0.93f, 0.92f, 0.88f, 1}, .seed = 11},
    {.from = 275, .to = 85, .low = 6, .high = 13, .colour = {0.25f, 0.42f, 0.3f, 1}, .seed = 12},
    {.from = 260, .to = 100, .low = 9, .high = 18, .colour = {0.52f, 0.6f, 0.72f, 1}, .seed = 13},
}};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kPaving] = {.colour = {1, 1, 1, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "paving"), .tiling = {1, 1}};
  f[kStone] = {.colour = {0.95f, 0.93f, 0.88f, 1}, .gloss = 0.15f};
  f[kSandTop] = {.colour = {1, 1, 1, 1}, .picture = BackgroundPicture(world, "sand")};
  f[kTrunk] = {.colour = {0.5f, 0.4f, 0.3f, 1}};
  f[kLeaves] = {.colour = {0.24f, 0.5f, 0.2f, 1}, .gloss = 0.15f};
  f[kWall] = {.colour = {0.95f, 0.93f, 0.86f, 1}};
  f[kWindow] = {.colour = {0.25f, 0.35f, 0.45f, 1}, .gloss = 0.8f, .shininess = 100};
  f[kRoof] = {.colour = {0.7f, 0.3f, 0.2f, 1}};
  f[kLampGlow] = {.colour = {1, 1, 0.95f, 1}, .glow = {0.5f, 0.5f, 0.45f, 1}};
  f[kGreen] = {.colour = {0.28f, 0.45f, 0.22f, 1}};
  f[kAsphaltTop] = {.colour = {0.78f, 0.78f, 0.8f, 1},
                    .gloss = 0.12f,
                    .picture = BackgroundPicture(world, "asphalt"),
                    .tiling = {3, 0.2f}};
  f[kPaint] = {.colour = {0.96f, 0.96f, 0.94f, 1}, .gloss = 0.2f};
  f[kKerbRed] = {.colour = {0.82f, 0.1f, 0.08f, 1}, .gloss = 0.2f};
  f[kKerbWhite] = {.colour = {0.95f, 0.95f, 0.95f, 1}, .gloss = 0.2f};
  f[kRunOff] = {.colour = {0.25f, 0.42f, 0.62f, 1}, .gloss = 0.1f};
  f[kConcrete] = {.colour = {0.86f, 0.86f, 0.84f, 1}};
  f[kWallBand] = {.colour = {0.75f, 0.14f, 0.12f, 1}, .gloss = 0.2f};
  f[kSeats] = {.colour = {0.1f, 0.55f, 0.62f, 1}, .gloss = 0.3f};
  f[kSteel] = {.colour = {0.55f, 0.57f, 0.6f, 1}, .gloss = 0.4f};
  f[kDoors] = {.colour = {0.32f, 0.33f, 0.36f, 1}, .gloss = 0.2f};
  f[kShell] = {.colour = {0.96f, 0.96f, 0.97f, 1}, .gloss = 0.5f, .shininess = 60};
  f[kDome] = {.colour = {0.7f, 0.8f, 0.9f, 1}, .gloss = 0.7f, .shininess = 80};
  f[kFlame] = {.colour = {1, 0.6f, 0.2f, 1}, .glow = {0.9f, 0.45f, 0.1f, 1}};
  f[kFenceWire] = {.colour = {0.3f, 0.33f, 0.32f, 1}};
  f[kLawn] = {.colour = {0.9f, 1, 0.85f, 1}, .picture = BackgroundPicture(world, "grass")};
  return f;
}

void Promenade(Scenery& s) {
  s.Add(kPaving, Ground({70, 42}, 0, 3), Placed({0, 0, kRail - 21}));
  // The retaining wall down to the beach, the balustrade with its posts, and the beach below.
  s.Box(kStone, {70, -kBeach + 0.3f, 0.6f}, {0, (kBeach + 0.3f) / 2 - 0.15f, kRail + 0.3f});
  s.Box(kStone, {70, 0.12f, 0.32f}, {0, 1.0f, kRail});
  s.Box(kStone, {70, 0.15f, 0.4f}, {0, 0.08f, kRail});
  for (float x = -35; x <= 35; x += 0.45f) s.Add(kStone, kit::Cylinder(0.07f, 0.85f, 8), Placed({x, 0.55f, kRail}));
  s.Add(kSandTop, Ground({200, 30}, kBeach, 4), Placed({0, 0, kRail + 15}));
  // Lamps along the rail and a flower bed on each side of the car's spot.
  for (float x = -28; x <= 28; x += 8) {
    s.Post(kRoof, 0.07f, 3.6f, {x, 0, kRail - 0.8f}, 8);
    s.Add(kLampGlow, kit::Sphere(0.25f, 12, 8), Placed({x, 3.75f, kRail - 0.8f}));
  }
  for (float x : {-9.0f, 9.0f}) {
    s.Box(kStone, {5, 0.45f, 2.2f}, {x, 0.22f, -4});
    s.Box(kGreen, {4.7f, 0.2f, 1.9f}, {x, 0.5f, -4});
  }
}

void Sanatoriums(Scenery& s) {
  struct SolidBox {
    float x, z, width, floors;
  };
  constexpr SolidBox kBlocks[] = {{-30, -42, 22, 6}, {4, -50, 26, 7}, {34, -40, 18, 5}};
  for (const SolidBox& b : kBlocks) {
    const float height = 3.2f * b.floors;
    s.Box(kWall, {b.width, height, 12}, {b.x, height / 2, b.z});
    s.Box(kRoof, {b.width + 0.8f, 0.5f, 12.8f}, {b.x, height + 0.25f, b.z});
    for (int f = 0; f < b.floors; ++f) {
      const float y = 1.8f + 3.2f * f;
      for (float x = b.x - b.width / 2 + 1.5f; x < b.x + b.width / 2 - 1; x += 2.6f) {
        s.Box(kWindow, {1.5f, 1.6f, 0.1f}, {x, y, b.z + 6.02f});
      }
      s.Box(kWall, {b.width, 0.15f, 1.2f}, {b.x, y - 1.0f, b.z + 6.6f});
    }
  }
  // Parkland between the blocks and the promenade, and the town's land out to the mountains' feet.
  s.Add(kGreen, Ground({140, 24}, -0.02f, 4), Placed({0, 0, -30}));
  s.Add(kGreen, Ground({3000, 1500}, -0.05f, 20), Placed({0, 0, -20 - 750}));
}

kit::MeshData SochiMesh() {
  Scenery s;
  Promenade(s);
  Sanatoriums(s);
  struct PalmAt {
    glm::vec3 base;
    float height, lean, yaw;
  };
  constexpr PalmAt kPalms[] = {{{-6, 0, 7.5f}, 6.5f, 8, 20},   {{6.5f, 0, 7.8f}, 7.2f, 10, -30},
                               {{-14, 0, 7}, 6.0f, 6, 60},     {{15, 0, 7.2f}, 6.8f, 9, -70},
                               {{-22, 0, 8}, 7.5f, 12, 10},    {{23, 0, 7.6f}, 6.2f, 7, 150},
                               {{-9, 0, -4.5f}, 5.0f, 5, 200}, {{9, 0, -4.2f}, 5.5f, 6, 120},
                               {{-18, 0, -14}, 7.0f, 8, 90},   {{17, 0, -16}, 7.5f, 6, 250}};
  for (const PalmAt& p : kPalms) Palm(s, kTrunk, kLeaves, p.base, p.height, p.lean, p.yaw);
  return std::move(s.mesh());
}

kit::MeshData MountainsMesh() {
  Scenery s;
  for (std::size_t k = 1; k < kSkylines.size(); ++k) {
    // Far enough out to stand beyond the whole park; their height is an angle, so the garage sees them alike.
    const float radius = k == 1 ? 1500.0f : 2600.0f;
    const Color foot = k == 1 ? Color{0.2f, 0.35f, 0.24f, 1} : Color{0.45f, 0.55f, 0.62f, 1};
    s.Add(0, Ridge(kSkylines[k], radius, foot));
  }
  return std::move(s.mesh());
}

// --- The autodrom, laid out in the map's own frame (the sea at -z, the mountains at +z) ---

constexpr float kHalfWidth = 7.5f;   // m
constexpr float kTrackWall = 16;     // m, centre line to each wall's face
constexpr float kWallHeight = 1.1f;  // m
constexpr float kWallThickness = 0.5f;
constexpr float kCoast = -10;  // m, z of the balustrade over the beach, in the map's frame
// The beach's seaward edge (z, m) and the shelf of sand beyond it, kShelf m across, that runs down under the sea
// to kShelfFoot m; the waterline lies on the shelf.
constexpr float kBeachEdge = kCoast - 30;
constexpr float kShelf = 12;
constexpr float kShelfFoot = kSea - 0.8f;
constexpr float kWaterline = kBeachEdge - kShelf * (kBeach - kSea) / (kBeach - kShelfFoot);
constexpr float kShoreOverhang = 30;       // m of shelf past the map's ends on each side
constexpr float kSurfSpacing = 55;         // m between the waves rolling in along the beach
constexpr glm::vec2 kSeaSize{6400, 3200};  // m: out to the horizon that the camera sees, from the beach's edge
constexpr Bounds kBounds{{-700, kCoast}, {420, 720}};
constexpr FenceSides kFence{false, true, true, true};  // the sea wall closes the south
constexpr float kBoulevardZ = 87, kBoulevardHalf = 7;
constexpr glm::vec2 kBoulevardFrom{-640, 0}, kBoulevardTo{380, 0};  // x from, x to
constexpr float kEastStraightEnd = 650;  // m along the lap, the end of the straight after the first corner
constexpr WallGap kWestGap{.right = true, .from = 95, .to = 105};  // m along the lap
constexpr WallGap kEastGap{.right = true, .from = 395, .to = 405};

CircuitPlan Plan() {
  return {.start = {-320, 140},
          .heading = 90,
          .lap = {{.length = 494},
                  {.radius = 52, .turn = -90},
                  {.length = 78},
                  {.radius = 182, .turn = -90},
                  {.length = 195},
                  {.radius = 45.5f, .turn = 90},
                  {.length = 104},
                  {.radius = 45.5f, .turn = -90},
                  {.length = 260},
                  {.radius = 52, .turn = -90},
                  {.length = 396.51f},
                  {.radius = 58.5f, .turn = -90},
                  {.length = 175.51f}},
          .halfWidth = kHalfWidth,
          .wallLeft = kTrackWall,
          .wallRight = kTrackWall,
          .wallHeight = kWallHeight,
          .wallThickness = kWallThickness,
          .gaps = {kWestGap, kEastGap}};
}

const Circuit& Course() {
  static const Circuit course(Plan());
  return course;
}

constexpr TracksideSlots kTrackside{.concrete = kConcrete,
                                    .seats = kSeats,
                                    .roof = kRoof,
                                    .steel = kSteel,
                                    .glass = kWindow,
                                    .doors = kDoors,
                                    .glow = kLampGlow};
const Frontage kPits{.front = {-70, 0, 121}, .facing = 0, .length = 240};
constexpr float kPitsDepth = 13;
const Frontage kMainStand{.front = {-150, 0, 163}, .facing = 180, .length = 300};
constexpr int kMainStandRows = 10;

// The garage's promenade, in the map's frame: what a car would run into there.
std::vector<SolidBox> PromenadeSolids() {
  std::vector<SolidBox> blocks;
  struct Sanatorium {
    float x, z, width, floors;
  };
  constexpr Sanatorium kBlocks[] = {{30, 42, 22, 6}, {-4, 50, 26, 7}, {-34, 40, 18, 5}};
  for (const Sanatorium& b : kBlocks) {
    const float height = 3.2f * b.floors;
    blocks.push_back({.size = {b.width, height, 13.4f}, .centre = {b.x, height / 2, b.z - 0.7f}});
  }
  for (float x : {-9.0f, 9.0f}) blocks.push_back({.size = {5, 0.45f, 2.2f}, .centre = {x, 0.22f, 4}});
  constexpr glm::vec2 kPalmFeet[] = {{6, -7.5f},   {-6.5f, -7.8f}, {14, -7},   {-15, -7.2f}, {22, -8},
                                     {-23, -7.6f}, {9, 4.5f},      {-9, 4.2f}, {18, 14},     {-17, 16}};
  for (glm::vec2 at : kPalmFeet) blocks.push_back({.size = {0.5f, 3, 0.5f}, .centre = {at.x, 1.5f, at.y}});
  for (float x = -28; x <= 28; x += 8)
    blocks.push_back({.size = {0.25f, 3.6f, 0.25f}, .centre = {x, 1.8f, kCoast + 0.8f}});
  return blocks;
}

// Along both sides of the boulevard, m of x: palms near the promenade, broad trees further out.
constexpr float kBoulevardTreeGap = 30;  // m
constexpr float kPalmsOut = 240;         // m either side of the promenade
std::vector<float> BoulevardPlaces(bool palms) {
  std::vector<float> xs;
  for (float x = kBoulevardFrom.x + 20; x < kBoulevardTo.x - 10; x += kBoulevardTreeGap) {
    const float out = std::abs(x);
    if (out > 60 && (out < kPalmsOut) == palms) xs.push_back(x);  // the promenade's own square stays open
  }
  return xs;
}

std::vector<glm::vec3> BoulevardTrees() {
  std::vector<glm::vec3> places;
  for (float x : BoulevardPlaces(false)) {
    for (float side : {-1.0f, 1.0f}) places.push_back({x, 0, kBoulevardZ + side * (kBoulevardHalf + 3)});
  }
  return places;
}

std::vector<SolidBox> ParkSolids() {
  std::vector<SolidBox> blocks = PromenadeSolids();
  blocks.push_back(PitBuildingBlock(kPits, kPitsDepth));
  blocks.push_back(GrandstandBlock(kMainStand, kMainStandRows));
  for (float x : BoulevardPlaces(true)) {
    for (float side : {-1.0f, 1.0f}) {
      blocks.push_back({.size = {0.5f, 3, 0.5f}, .centre = {x, 1.5f, kBoulevardZ + side * (kBoulevardHalf + 3)}});
    }
  }
  for (const SolidBox& trunk : TrunkBlocks(BoulevardTrees())) blocks.push_back(trunk);
  // The sea wall along the whole coast.
  blocks.push_back({.size = {kBounds.max.x - kBounds.min.x + 2, 1.2f, 0.5f},
                    .centre = {(kBounds.min.x + kBounds.max.x) / 2, 0.6f, kCoast - 0.25f}});
  return blocks;
}

kit::MeshData CircuitMesh() {
  Scenery s;
  DrawCircuit(s, Course(),
              {.tarmac = kAsphaltTop,
               .paint = kPaint,
               .kerbRed = kKerbRed,
               .kerbWhite = kKerbWhite,
               .runOff = kRunOff,
               .wall = kConcrete},
              6);
  PitBuilding(s, kTrackside, kPits, kPitsDepth);
  Grandstand(s, kTrackside, kMainStand, kMainStandRows);
  return std::move(s.mesh());
}

// The great white stadium, the ice palace's glass dome and the tower of the Olympic flame, in the infield.
void Landmarks(Scenery& s) {
  s.Add(kShell, kit::Sphere(1, 40, 16), Placed({-190, -6, 330}, 20, {95, 34, 70}));
  s.Box(kConcrete, {150, 6, 100}, {-190, 3, 330}, 20);
  s.Add(kDome, kit::Sphere(1, 36, 14), Placed({-420, -4, 430}, 0, {48, 26, 48}));
  s.Add(kConcrete, kit::Cylinder(50, 6, 36), Placed({-420, 3, 430}));
  s.Add(kSteel, kit::Cone(5, 48, 12), Placed({40, 0, 320}));
  s.Add(kFlame, kit::Sphere(3.2f, 12, 8), Placed({40, 49, 320}, 0, {1, 1.6f, 1}));
  // The medals plaza's lawns round them.
  s.Add(kLawn, Ground({520, 300}, -0.015f, 6), Placed({-230, 0, 390}));
}

kit::MeshData ParkMesh() {
  Scenery s;
  const glm::vec2 size = kBounds.max - kBounds.min, middle = (kBounds.max + kBounds.min) / 2.0f;
  s.Add(kPaving, Ground(size, -0.03f, 3), Placed({middle.x, 0, middle.y}));
  // The coast on either side of the promenade: the sea wall with its rail, the beach below it.
  for (float sign : {-1.0f, 1.0f}) {
    const float from = 35, to = sign < 0 ? -kBounds.min.x : kBounds.max.x;
    const float length = to - from, x = sign * (from + length / 2);
    s.Box(kStone, {length, -kBeach + 0.3f, 0.6f}, {x, (kBeach + 0.3f) / 2 - 0.15f, kCoast - 0.3f});
    s.Box(kStone, {length, 0.8f, 0.3f}, {x, 0.4f, kCoast});
    s.Box(kStone, {length, 0.12f, 0.42f}, {x, 0.86f, kCoast});
    s.Add(kSandTop, Ground({length, 30}, kBeach - 0.01f, 4), Placed({x, 0, kCoast - 15}));
    for (float t = from + 10; t < to; t += 40) {
      s.Post(kRoof, 0.07f, 3.6f, {sign * t, 0, kCoast + 0.8f}, 8);
      s.Add(kLampGlow, kit::Sphere(0.25f, 12, 8), Placed({sign * t, 3.75f, kCoast + 0.8f}));
    }
  }
  // Past the beach the sand shelves away under the sea, so that the water meets it along a line.
  s.Add(kSandTop,
        kit::Sheet({.size = {size.x + 2 * kShoreOverhang, kShelf},
                    .cells = {static_cast<int>(size.x / 40), 4},
                    .height = [](float, float z) { return kShelfFoot + (z / kShelf + 0.5f) * (kBeach - kShelfFoot); },
                    .metres_per_tile = 4}),
        Placed({middle.x, -0.01f, kBeachEdge - kShelf / 2}));
  // The boulevard between the promenade and the autodrom, with palms on both sides.
  const float length = kBoulevardTo.x - kBoulevardFrom.x, x = (kBoulevardTo.x + kBoulevardFrom.x) / 2;
  s.Add(kAsphaltTop, Ground({length, 2 * kBoulevardHalf}, -0.02f, 4), Placed({x, 0, kBoulevardZ}));
  for (float side : {-1.0f, 1.0f}) {
    s.Box(kPaint, {length - 4, 0.01f, 0.2f}, {x, -0.005f, kBoulevardZ + side * (kBoulevardHalf - 0.4f)});
    s.Box(kStone, {length, 0.15f, 0.3f}, {x, 0.05f, kBoulevardZ + side * (kBoulevardHalf + 0.15f)});
  }
  s.Box(kPaint, {2 * kBoulevardHalf, 0.01f, 0.6f}, {kBoulevardFrom.x + 80, -0.005f, kBoulevardZ}, 90);
  int k = 0;
  for (float px : BoulevardPlaces(true)) {
    for (float side : {-1.0f, 1.0f}) {
      Palm(s, kTrunk, kLeaves, {px, 0, kBoulevardZ + side * (kBoulevardHalf + 3)}, 6.5f + (k % 3) * 0.6f,
           6 + (k % 4) * 2.0f, static_cast<float>(k * 67 % 360));
      ++k;
    }
  }
  Landmarks(s);
  PerimeterFence(s, kConcrete, kFenceWire, kBounds, kFence);
  return std::move(s.mesh());
}

room_games::RoomGames RoomGames() {
  const Circuit& c = Course();
  room_games::RoomGames games;
  for (int k = 0; k < 10; ++k) games.bonusPlaces.push_back(c.At(40 + c.length() * static_cast<float>(k) / 10));
  games.bonusPlaces.push_back({150, 0, 40});
  games.bonusPlaces.push_back({-300, 0, 55});
  games.bonusPlaces.push_back({250, 0, kBoulevardZ});
  // Down the main straight from the last corner's exit, and along the boulevard from its west end.
  games.dragStrips.push_back({.start = c.At(-150), .heading = c.HeadingAt(-150), .length = 400, .width = 12});
  games.dragStrips.push_back(
      {.start = {kBoulevardFrom.x + 80, 0, kBoulevardZ}, .heading = 90, .length = 400, .width = 12});
  games.chickens = {{140, 0, 30}, {175, 0, 52}, {205, 0, 22}};
  games.ball = glm::vec3{-250, 0, 40};
  games.gates.push_back(GateIn(c, kWestGap, room_games::Gate::Kind::kBarrier));
  games.gates.push_back(GateIn(c, kEastGap, room_games::Gate::Kind::kSwing));
  return games;
}

constexpr int kNavigatorPixels = 512;  // a side
constexpr NavigatorSquare kNavigator{.centre = {-140, 355}, .half = 420};

void DrawMap(kit::Picture& picture, const MapView& view, float edge) {
  // Sea, land, the boulevard, the park's landmarks, then the circuit.
  kit::Fill(picture, kit::Solid({0.16f, 0.42f, 0.6f, 1}));
  DrawBox(picture, view, kBounds.min, kBounds.max, {0.86f, 0.84f, 0.76f, 1});
  DrawBox(picture, view, {-490, 240}, {30, 540}, {0.62f, 0.76f, 0.5f, 1});
  DrawBox(picture, view, {kBoulevardFrom.x, kBoulevardZ - kBoulevardHalf},
          {kBoulevardTo.x, kBoulevardZ + kBoulevardHalf}, {0.45f, 0.46f, 0.5f, 1});
  kit::Draw(picture, kit::Circle(view(-190, 330), 80 * view.Scale()), kit::Solid({0.97f, 0.97f, 0.97f, 1}));
  kit::Draw(picture, kit::Circle(view(-420, 430), 48 * view.Scale()), kit::Solid({0.72f, 0.82f, 0.92f, 1}));
  DrawCourse(picture, view, Course(), {0.9f, 0.2f, 0.15f, 1}, edge);
}

kit::Picture NavigatorPicture() {
  kit::Picture picture(kNavigatorPixels, kNavigatorPixels);
  DrawMap(picture, ViewOf(kNavigator, kNavigatorPixels), 1.5f);
  return picture;
}

kit::Picture ListPicture() {
  kit::Picture picture(256, 144);
  DrawMap(picture, {.centre = {-150, 330}, .half = 620, .size = {256, 144}}, 1);
  return picture;
}

// The sea beyond the beach, mirroring the sky of this map's hour in its simple look, and the surf along the beach.
void AddSea(platform::Object& root) {
  const glm::vec3 centre{(kBounds.min.x + kBounds.max.x) / 2, kSea, kBeachEdge + 2 - kSeaSize.y / 2};
  platform::Object& sea = AddWaterSurface(root, "SeaSurface", centre, kSeaSize, SeaWater());
  SeaFinish(kLook).more(*sea.GetComponent<platform::MeshRenderer>()->sharedMaterial());
  std::vector<ShoreSpot> surf;
  for (float x = kBounds.min.x + 20; x < kBounds.max.x - 10; x += kSurfSpacing) {
    surf.push_back({{x, kSea, kWaterline}, {0, -1}});
  }
  AddShoreWaves(root, surf);
}

}  // namespace

void BuildSochiGround(platform::Object& root) {
  AddCarGround(root, 720, kAsphalt);
  AddCircuitSolids(root, Course());
  AddSolidBoxes(root, "Buildings", ParkSolids());
  AddPerimeter(root, kBounds, kFence);
  AddStartPoints(root, GridPoses(Course(), kEastStraightEnd));
}

void BuildSochi(platform::Object& root) {
  BuildSochiGround(root);
  OpenAir(root, kLook, 3000);
  const std::vector<Finish> finishes = Finishes(root.world());
  // Laid out with the sea at +z, then turned so that the garage's opening view, which looks along -z past the
  // car, looks out to sea; the mountains rise behind the town on the other side.
  AddScenery(root, "Promenade", "Backgrounds/sochi/Meshes/promenade", SochiMesh, finishes)
      .transform()
      .SetLocalEulerAngles({0, 180, 0});
  AddScenery(root, "Mountains", "Backgrounds/sochi/Meshes/mountains", MountainsMesh, {RidgeFinish()}, false);
  AddScenery(root, "Park", "Backgrounds/sochi/Meshes/park", ParkMesh, finishes);
  AddScenery(root, "Autodrom", "Backgrounds/sochi/Meshes/autodrom", CircuitMesh, finishes);
  AddSea(root);
  // Cypresses and broad trees on the slopes beyond the fence.
  constexpr std::string_view kTrees[] = {"tree3", "fir9", "tree5", "tree7", "fir10", "tree8"};
  PlantTrees(
      root, kTrees,
      ScatterPlaces(160, {kBounds.min.x - 140, 0}, {kBounds.max.x + 140, kBounds.max.y + 160}, 81, [](glm::vec3 at) {
        return at.x < kBounds.min.x - 8 || at.x > kBounds.max.x + 8 || at.z > kBounds.max.y + 8;
      }));
  constexpr std::string_view kBroad[] = {"tree5", "tree7", "tree3"};
  PlantTrees(root, kBroad, BoulevardTrees());
  // A room spawns a car facing north whatever the start point's own heading: the start points stand on the
  // short straight of the east side, which runs north.
  AddNavigatorReferences(root, kNavigator);
}

Color SochiReflection(glm::vec3 direction) {
  // Behind the car (over the rail) the sea fills what lies below the horizon; ahead, the paving.
  const glm::vec3 d = glm::normalize(direction);
  const Color ground = d.z < -0.3f ? Color{0.1f, 0.28f, 0.38f, 1} : Color{0.6f, 0.58f, 0.52f, 1};
  return OpenReflection(kLook, kSkylines, ground, direction);
}

void RegisterSochi(platform::World& world) {
  room_games::RegisterRaceFree(world, "sochi", RoomGames());
  RegisterRoomMapPictures(world, "sochi", NavigatorPicture, ListPicture);
}

}  // namespace talvyn::content::backgrounds
