// "myachkovo": a light-aviation airfield in the meadows south-east of Moscow on a clear day. A concrete
// runway of 1.2 km runs east and west with its threshold stripes, centre line and edge lights; a taxiway runs
// beside it. North of the taxiway a fenced apron, entered through two gates, holds rows of parked light planes
// in front of four round-roofed hangars; the tower, the flying club's house, its car park and the fuel tanks
// stand east of it. A birch and fir forest rings the field beyond its fence.
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/myachkovo_flights.h"
#include "content/backgrounds/myachkovo_planes.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_extras.h"
#include "content/backgrounds/scenery.h"
#include "content/backgrounds/trackside.h"
#include "content/game/layers.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/picture/canvas.h"
#include "content/roads/scene_parts.h"
#include "content/room_games/room_games.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "day_clear";
// Corners are (x, z), so the y of each vec2 means world z throughout. The field runs from z -300
// to 460 and its middle lies at z 80, not at the origin, which is why the grass sheet and the
// navigator square are shifted north. The x range is even about 0.
constexpr Bounds kBounds{{-760, -300}, {760, 460}};

// The paved areas, each a rectangle of (x, z) from min to max.
struct Pavement {
  glm::vec2 min, max;
};
constexpr float kRunwayHalfLength = 600, kRunwayHalfWidth = 15;
constexpr Pavement kRunway{{-kRunwayHalfLength, -kRunwayHalfWidth}, {kRunwayHalfLength, kRunwayHalfWidth}};
constexpr float kTaxiwayZ = 120, kTaxiwayHalf = 7.5f;
constexpr Pavement kTaxiway{{-560, kTaxiwayZ - kTaxiwayHalf}, {560, kTaxiwayZ + kTaxiwayHalf}};
// The outer two links are centred on the taxiway's ends, so half of each link's width reaches past
// them, to x = ±567.5. The third entry, x 200, is also where StartPoints puts the cars, so
// changing the order here moves the grid.
constexpr float kConnectors[] = {-560, -200, 200, 560};  // x of the links from the runway to the taxiway
constexpr float kConnectorHalf = 7.5f;
// The apron inside its fence, and the link from the taxiway up to its gates.
constexpr glm::vec2 kAirsideMin{-330, 135}, kAirsideMax{130, 300};
constexpr Pavement kApron{{-320, 140}, {120, 250}};
// Each gateway is 10 m wide: the west one is open from x -205 to -195, the east one from -5 to 5.
// AirsideFence, the asphalt links up to the apron and ApronGate all work from these numbers, so
// fence, road and gate move together.
constexpr float kWestGateX = -200, kEastGateX = 0, kGateHalf = 5;
constexpr Pavement kCarPark{{180, 320}, {330, 400}};
constexpr Pavement kServiceRoad{{150, 128}, {165, 400}};  // from the taxiway's side to the car park

// This list feeds the asphalt collider, the grey areas on the maps and the clearance test for
// trees. The links and the service road are handled separately where they are drawn.
constexpr std::array<Pavement, 4> kSolidPavements = {kRunway, kTaxiway, kApron, kCarPark};

// A slot's number is its index into the vector from Finishes, and the drawing code passes the same
// number with each shape. New slots go before kSlots, which serves as the count, and need their
// own entry in Finishes.
enum Slot {
  kGrass,
  kConcreteTop,
  kSlabs,
  kAsphaltTop,
  kPaint,
  kYellow,
  kWalls,
  kRoof,
  kSteel,
  kGlass,
  kDoors,
  kGlow,
  kPlaneWhite,
  kPlaneRed,
  kPlaneBlue,
  kDark,
  kFencePost,
  kFenceWire,
  kSock,
  kClubWall,
  kSlots
};
// Trackside helpers draw with this file's finishes through this table. There are no seats here, so
// that entry simply points at the steel finish.
constexpr TracksideSlots kTrackside{.concrete = kWalls,
                                    .seats = kSteel,
                                    .roof = kRoof,
                                    .steel = kSteel,
                                    .glass = kGlass,
                                    .doors = kDoors,
                                    .glow = kGlow};

// Both rings go full circle and are used twice, for the ridges in HillsMesh and for the reflection
// in MyachkovoReflection, so an edit here keeps the view and its reflection alike.
const std::array<Skyline, 2> kSkylines = {{
    {.from = 0, .to = 360, .low = 1.5f, .high = 3.5f, .colour = {0.22f, 0.34f, 0.22f, 1}, .seed = 61},
    {.from = 0, .to = 360, .low = 2.2f, .high = 5, .colour = {0.5f, 0.58f, 0.66f, 1}, .seed = 62},
}};

std::vector<Finish> Finishes(platform::World& world) {
  // The vector gets its full size first, so the entries below can be set by slot in any order. A
  // slot with no line here would keep a default Finish.
  std::vector<Finish> f(kSlots);
  f[kGrass] = {.colour = {0.95f, 1, 0.88f, 1}, .picture = BackgroundPicture(world, "grass")};
  f[kConcreteTop] = {
      .colour = {0.95f, 0.95f, 0.93f, 1}, .gloss = 0.08f, .picture = BackgroundPicture(world, "concrete")};
  f[kSlabs] = {.colour = {0.9f, 0.9f, 0.88f, 1}, .gloss = 0.08f, .picture = BackgroundPicture(world, "workshop_floor")};
  f[kAsphaltTop] = {.colour = {0.85f, 0.85f, 0.87f, 1}, .gloss = 0.1f, .picture = BackgroundPicture(world, "asphalt")};
  f[kPaint] = {.colour = {0.97f, 0.97f, 0.95f, 1}, .gloss = 0.2f};
  f[kYellow] = {.colour = {0.95f, 0.78f, 0.12f, 1}, .gloss = 0.2f};
  f[kWalls] = {.colour = {0.72f, 0.74f, 0.76f, 1}, .gloss = 0.15f};
  f[kRoof] = {.colour = {0.62f, 0.66f, 0.7f, 1}, .gloss = 0.45f, .shininess = 50};
  f[kSteel] = {.colour = {0.5f, 0.52f, 0.56f, 1}, .gloss = 0.4f};
  f[kGlass] = {.colour = {0.2f, 0.3f, 0.4f, 1}, .gloss = 0.85f, .shininess = 110};
  f[kDoors] = {.colour = {0.36f, 0.42f, 0.5f, 1}, .gloss = 0.25f};
  f[kGlow] = {.colour = {1, 1, 0.95f, 1}, .glow = {0.6f, 0.6f, 0.55f, 1}};
  f[kPlaneWhite] = {.colour = {0.95f, 0.95f, 0.96f, 1}, .gloss = 0.6f, .shininess = 80};
  f[kPlaneRed] = {.colour = {0.8f, 0.12f, 0.1f, 1}, .gloss = 0.6f, .shininess = 80};
  f[kPlaneBlue] = {.colour = {0.15f, 0.3f, 0.65f, 1}, .gloss = 0.6f, .shininess = 80};
  f[kDark] = {.colour = {0.1f, 0.1f, 0.11f, 1}, .gloss = 0.2f};
  f[kFencePost] = {.colour = {0.75f, 0.75f, 0.73f, 1}};
  f[kFenceWire] = {.colour = {0.3f, 0.33f, 0.32f, 1}};
  f[kSock] = {.colour = {1, 0.45f, 0.1f, 1}};
  f[kClubWall] = {.colour = {0.9f, 0.86f, 0.76f, 1}};
  return f;
}

// --- Where things stand ---

constexpr std::array<Frontage, 4> kHangars = {{{.front = {-270, 0, 262}, .facing = 180, .length = 44},
                                               {.front = {-190, 0, 262}, .facing = 180, .length = 44},
                                               {.front = {-110, 0, 262}, .facing = 180, .length = 44},
                                               {.front = {-30, 0, 262}, .facing = 180, .length = 44}}};
// The fronts stand at z 262, so 30 m of depth behind them ends at z 292, 8 m short of the north
// fence at 300. Fronts are 44 m long at 80 m spacing, leaving 36 m between neighbours.
constexpr float kHangarDepth = 30, kHangarHeight = 13;

// One parked plane, described once: Buildings turns it into solid blocks and DrawBuildings draws
// it, so what a car hits stays where the plane is seen.
struct Parked {
  PlaneKind kind;
  glm::vec3 at;
  float heading;
  PlaneSlots slots;
};
constexpr PlaneSlots kRedPlane{.body = kPlaneWhite, .trim = kPlaneRed, .glass = kGlass, .dark = kDark};
constexpr PlaneSlots kBluePlane{.body = kPlaneWhite, .trim = kPlaneBlue, .glass = kGlass, .dark = kDark};
constexpr PlaneSlots kAllRed{.body = kPlaneRed, .trim = kPlaneWhite, .glass = kGlass, .dark = kDark};
std::vector<Parked> ParkedPlanes() {
  std::vector<Parked> planes;
  // A row along the apron's south side, noses to the taxiway; a second row before the hangars.
  for (int i = 0; i < 9; ++i) {
    // The same remainder picks kind and colours: planes 0, 3 and 6 are all-red trainers, 1, 4 and
    // 7 white trainers with red trim, and 2, 5 and 8 tourers with blue trim. They stand 16 m apart
    // from x -300 to -172.
    const PlaneKind kind = i % 3 == 2 ? PlaneKind::kTourer : PlaneKind::kTrainer;
    const PlaneSlots slots = i % 3 == 0 ? kAllRed : (i % 3 == 1 ? kRedPlane : kBluePlane);
    planes.push_back({kind, {-300 + 16.0f * i, 0, 160}, 180, slots});
  }
  // Each tourer stands 10 m west of its hangar's centre line, for example x -200 before the hangar
  // at -190, and is turned 20 degrees off due south.
  for (int i = 0; i < 4; ++i) planes.push_back({PlaneKind::kTourer, {-280 + 80.0f * i, 0, 228}, 200, kBluePlane});
  return planes;
}

constexpr glm::vec3 kTower{180, 0, 200};
constexpr glm::vec3 kClubHouse{255, 0, 420};
constexpr glm::vec3 kWindsock{-40, 0, 60};

// Solid boxes for whatever a car can hit among the buildings and planes; DrawMap also paints them.
// The sizes are written out again in DrawBuildings, so a building that is moved or resized by its
// numbers has to be changed in both places. Centres are given at half height, so that each box
// stands on y 0.
std::vector<SolidBox> Buildings() {
  std::vector<SolidBox> blocks;
  blocks.reserve(std::size(kHangars) + 1);
  for (const Frontage& h : kHangars) blocks.push_back(HangarBlock(h, kHangarDepth, kHangarHeight));
  // One box stands in for both the tower's 12 m shaft and the glazed cab above it. The office box
  // beside it spans x 156 to 176 and so meets the tower's west wall exactly.
  blocks.push_back({.size = {8, 14, 8}, .centre = kTower + glm::vec3(0, 7, 0)});
  blocks.push_back({.size = {20, 5, 12}, .centre = kTower + glm::vec3(-14, 2.5f, 0)});
  blocks.push_back({.size = {40, 7, 14}, .centre = kClubHouse + glm::vec3(0, 3.5f, 0)});
  for (int i = 0; i < 3; ++i) blocks.push_back({.size = {6, 6, 6}, .centre = {230 + 9.0f * i, 3, 250}});
  blocks.push_back({.size = {0.4f, 6, 0.4f}, .centre = kWindsock + glm::vec3(0, 3, 0)});
  for (const Parked& p : ParkedPlanes()) {
    for (const SolidBox& b : LightPlaneBlocks(p.kind, p.at, p.heading)) blocks.push_back(b);
  }
  return blocks;
}

// The apron's fence: the four sides of the airside rectangle, with the two gateways left open in the south.
struct FenceRun {
  glm::vec2 from, to;
};
// The south side is three runs at z 135, from x -330 to -205, -195 to -5 and 5 to 130; the other
// three sides follow round the rectangle. Fences draws these runs and BuildMyachkovoGround makes
// them solid, so the openings agree in both.
std::vector<FenceRun> AirsideFence() {
  const glm::vec2 lo = kAirsideMin, hi = kAirsideMax;
  return {{{lo.x, lo.y}, {kWestGateX - kGateHalf, lo.y}},
          {{kWestGateX + kGateHalf, lo.y}, {kEastGateX - kGateHalf, lo.y}},
          {{kEastGateX + kGateHalf, lo.y}, {hi.x, lo.y}},
          {{hi.x, lo.y}, {hi.x, hi.y}},
          {{hi.x, hi.y}, {lo.x, hi.y}},
          {{lo.x, hi.y}, {lo.x, lo.y}}};
}

// --- Meshes ---

Pavement Connector(float x) {
  // The link reaches 1 m under the runway and 1 m under the taxiway, from z 14 to 113.5, so no
  // strip of grass shows at the joins.
  return {{x - kConnectorHalf, kRunwayHalfWidth - 1}, {x + kConnectorHalf, kTaxiwayZ - kTaxiwayHalf + 1}};
}

// Ground makes a sheet at height y, which is then moved to the rectangle's middle; y is already in
// the sheet, so the move adds no height. The result suits both drawing and colliding.
kit::MeshData PavementSheet(const Pavement& p, float y, float tile) {
  const glm::vec2 size = p.max - p.min, middle = (p.max + p.min) / 2.0f;
  return kit::Transformed(Ground(size, y, tile), Placed({middle.x, 0, middle.y}));
}

// The runway's markings: threshold stripes at both ends, the centre line's dashes, edge lines, and the
// touchdown bars; the taxiway's yellow centre line and its holding bars.
void Markings(Scenery& s) {
  // The marks are 0.01 m thick and centred at 0.03, so their undersides are at 0.025, just above
  // the highest paving at 0.02. At the same height the two surfaces would flicker.
  constexpr float y = 0.03f;
  for (float end : {-1.0f, 1.0f}) {
    const float x = end * (kRunwayHalfLength - 12);
    for (int k = 0; k < 8; ++k) {
      // Stripes are 3.6 m apart, and from the fifth on a further 1.8 m opens a wider gap in the
      // middle: k = 3 lies at z -2 and k = 4 at z 3.4, 5.4 m apart.
      const float z = -kRunwayHalfWidth + 2.2f + 3.6f * static_cast<float>(k) + (k >= 4 ? 1.8f : 0);
      s.Box(kPaint, {30, 0.01f, 1.6f}, {x, y, z});
    }
    for (float bar : {150.0f, 300.0f}) {
      for (float side : {-1.0f, 1.0f}) {
        // The bars at 150 m from the runway's end are 45 m long and those at 300 m are 22 m long,
        // in pairs 6 m either side of the centre line. Comparing floats with == is exact here,
        // since bar comes straight from the list.
        s.Box(kPaint, {bar == 150 ? 45.0f : 22.0f, 0.01f, 3.5f}, {end * (kRunwayHalfLength - bar), y, side * 6});
      }
    }
  }
  // Here x is a dash's west end, hence the 15 added to get its middle. Dashes of 30 m with 20 m
  // gaps begin at x -530, and the last one covers 520 to 550, clear of the threshold stripes.
  for (float x = -kRunwayHalfLength + 70; x < kRunwayHalfLength - 70; x += 50)
    s.Box(kPaint, {30, 0.01f, 0.9f}, {x + 15, y, 0});
  for (float side : {-1.0f, 1.0f})
    s.Box(kPaint, {2 * kRunwayHalfLength - 4, 0.01f, 0.9f}, {0, y, side * (kRunwayHalfWidth - 1)});
  // The 1120 is the taxiway's whole length, from x -560 to 560, written as a number; it has to
  // follow any change to kTaxiway.
  s.Box(kYellow, {1120, 0.01f, 0.3f}, {0, y, kTaxiwayZ});
  for (float x : kConnectors) {
    // The line starts at the runway's edge, z 15, and ends on the taxiway's centre line at z 120,
    // so the yellow lines join. The holding bar below crosses the link at z 35.
    s.Box(kYellow, {0.3f, 0.01f, kTaxiwayZ - kRunwayHalfWidth}, {x, y, (kTaxiwayZ + kRunwayHalfWidth) / 2});
    s.Box(kYellow, {2 * kConnectorHalf, 0.01f, 0.5f}, {x, y, kRunwayHalfWidth + 20});
  }
  // The drag start line on the taxiway.
  s.Box(kPaint, {0.6f, 0.01f, 2 * kTaxiwayHalf}, {-500, y, kTaxiwayZ});
}

// Low lamps along both runway edges, and floodlights over the apron.
void Lights(Scenery& s) {
  // Steps of 60 m from -600 land exactly on 600, so both ends of the runway get lamps: 21 along
  // each edge, 3 m outside the paving.
  for (float x = -kRunwayHalfLength; x <= kRunwayHalfLength; x += 60) {
    for (float side : {-1.0f, 1.0f}) {
      s.Post(kSteel, 0.05f, 0.35f, {x, 0, side * (kRunwayHalfWidth + 3)}, 6);
      s.Add(kGlow, kit::Sphere(0.12f, 8, 5), Placed({x, 0.42f, side * (kRunwayHalfWidth + 3)}));
    }
  }
  // The masts stand 6 m outside the apron's west and east edges, at x -326 and 126, which is still
  // inside the fence at -330 and 130.
  for (float x : {-320.0f, 120.0f})
    Floodlight(s, kTrackside, {x + (x < 0 ? -6.0f : 6.0f), 0, 200}, 18, x < 0 ? 90.0f : -90.0f);
}

void Fences(Scenery& s) {
  constexpr float kHeight = 2.2f, kGap = 4;
  for (const FenceRun& run : AirsideFence()) {
    const glm::vec2 d = run.to - run.from;
    const float length = glm::length(d);
    // The wire and rail boxes have their length along z, so the yaw is measured from +z with
    // atan2(x, z). A run going east, d = (125, 0), gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(d.x, d.y));
    const glm::vec2 mid = (run.from + run.to) / 2.0f;
    // Posts stand every 4 m from the run's start. A 125 m run has its last at 124 m; on the closed
    // sides the next run's first post fills the corner. A run needs two different ends, because t
    // is divided by its length.
    for (float t = 0; t <= length; t += kGap) {
      const glm::vec2 at = run.from + d * (t / length);
      s.Box(kFencePost, {0.1f, kHeight, 0.1f}, {at.x, kHeight / 2, at.y});
    }
    s.Box(kFenceWire, {0.02f, kHeight - 0.2f, length}, {mid.x, kHeight / 2, mid.y}, yaw);
    s.Box(kFencePost, {0.06f, 0.06f, length}, {mid.x, kHeight, mid.y}, yaw);
  }
  PerimeterFence(s, kFencePost, kFenceWire, kBounds);
}

void DrawBuildings(Scenery& s) {
  for (const Frontage& h : kHangars) Hangar(s, kTrackside, h, kHangarDepth, kHangarHeight);
  // The tower: a block with a glazed cab and a gallery, and its low office.
  s.Box(kWalls, {8, 12, 8}, kTower + glm::vec3(0, 6, 0));
  // The cab fills heights 12 to 14.6, from the top of the shaft to the underside of the roof slab,
  // and overhangs the shaft by half a metre on each side.
  s.Box(kGlass, {9, 2.6f, 9}, kTower + glm::vec3(0, 13.3f, 0));
  s.Box(kRoof, {10.5f, 0.4f, 10.5f}, kTower + glm::vec3(0, 14.8f, 0));
  s.Box(kSteel, {10, 0.15f, 10}, kTower + glm::vec3(0, 12, 0));
  s.Post(kSteel, 0.06f, 4, kTower + glm::vec3(3, 15, 3), 6);
  s.Box(kClubWall, {20, 5, 12}, kTower + glm::vec3(-14, 2.5f, 0));
  // The pane is 0.1 m thick and centred 0.05 m outside the wall at z -6, so it lies against the
  // wall instead of sharing its plane. The club's windows are set out the same way with -7.05.
  s.Box(kGlass, {18, 1.5f, 0.1f}, kTower + glm::vec3(-14, 3, -6.05f));
  // The flying club's house, with its long windows looking over the field.
  s.Box(kClubWall, {40, 7, 14}, kClubHouse + glm::vec3(0, 3.5f, 0));
  s.Box(kRoof, {42, 0.5f, 16}, kClubHouse + glm::vec3(0, 7.2f, 0));
  for (float y : {1.8f, 5.0f}) s.Box(kGlass, {36, 1.6f, 0.1f}, kClubHouse + glm::vec3(0, y, -7.05f));
  // Fuel tanks.
  for (int i = 0; i < 3; ++i) s.Add(kPlaneWhite, kit::Cylinder(3, 6, 18), Placed({230 + 9.0f * i, 3, 250}));
  // The windsock: a striped mast and its sock blowing east.
  s.Post(kSock, 0.12f, 6, kWindsock, 8);
  // The cone is turned about its own origin first and moved to the mast afterwards; the other
  // order would swing it round the world's origin. Turning an upright axis by -95 degrees points
  // it east and 5 degrees below level, so the sock sags a little.
  s.Add(kSock, kit::Cone(0.6f, 3.2f, 12),
        Placed(kWindsock + glm::vec3(0.3f, 5.8f, 0)) * glm::rotate(glm::mat4(1), glm::radians(-95.0f), {0, 0, 1}));
  for (const Parked& p : ParkedPlanes()) LightPlane(s, p.slots, p.kind, p.at, p.heading);
}

kit::MeshData AirfieldMesh() {
  Scenery s;
  // The grass reaches 400 m past the fence on each side, enough to lie under the forest, which
  // Trees spreads up to 150 m out.
  s.Add(kGrass, Ground({kBounds.max.x - kBounds.min.x + 800, kBounds.max.y - kBounds.min.y + 800}, 0, 6),
        Placed({0, 0, (kBounds.max.y + kBounds.min.y) / 2}));
  s.Add(kConcreteTop, PavementSheet(kRunway, 0.02f, 15));
  // Paving that overlaps gets its own height: links and service road at 0.018, gate links at
  // 0.019, runway, taxiway and apron at 0.02. The higher sheet covers the 1 m overlaps cleanly,
  // where equal heights would flicker.
  for (float x : kConnectors) s.Add(kAsphaltTop, PavementSheet(Connector(x), 0.018f, 8));
  s.Add(kAsphaltTop, PavementSheet(kTaxiway, 0.02f, 8));
  s.Add(kSlabs, PavementSheet(kApron, 0.02f, 6));
  for (float x : {kWestGateX, kEastGateX}) {
    s.Add(kAsphaltTop,
          PavementSheet({{x - kGateHalf, kTaxiwayZ + kTaxiwayHalf - 1}, {x + kGateHalf, kApron.min.y + 1}}, 0.019f, 8));
  }
  s.Add(kAsphaltTop, PavementSheet(kServiceRoad, 0.018f, 8));
  s.Add(kAsphaltTop, PavementSheet(kCarPark, 0.02f, 8));
  for (float x = kCarPark.min.x + 5; x < kCarPark.max.x; x += 5) s.Box(kPaint, {0.15f, 0.01f, 5}, {x, 0.03f, 345});
  Markings(s);
  Lights(s);
  Fences(s);
  DrawBuildings(s);
  return std::move(s.mesh());
}

kit::MeshData HillsMesh() {
  Scenery s;
  // Slot 0 here is not the grass: BuildMyachkovo gives this mesh its own list with a single
  // finish, so 0 is the one valid slot.
  s.Add(0, Ridge(kSkylines[0], 1100, {0.18f, 0.28f, 0.18f, 1}));
  s.Add(0, Ridge(kSkylines[1], 2000, {0.45f, 0.52f, 0.58f, 1}));
  return std::move(s.mesh());
}

// True when the point lies within margin metres of a paved area or of the built-up ground. The
// last rectangle takes in the tower, the fuel tanks and the club's house, which stand off the
// paving.
bool OnPavement(glm::vec3 at, float margin) {
  auto inside = [&](const Pavement& p) {
    return at.x > p.min.x - margin && at.x < p.max.x + margin && at.z > p.min.y - margin && at.z < p.max.y + margin;
  };
  for (const Pavement& p : kSolidPavements) {
    if (inside(p)) return true;
  }
  return inside({kAirsideMin, kAirsideMax}) || inside(kServiceRoad) || inside({{120, 180}, {300, 440}});
}

// Birches about the field's edges, off the pavements.
std::vector<glm::vec3> Birches() {
  // Both tests are needed. The point (0, 60) is more than 40 m from the runway and the taxiway,
  // yet the second test rejects it, which keeps the grass between them and the links across it
  // bare. BuildMyachkovoGround makes the solid trunks from these places, and Trees makes the same
  // call again, so the arguments and the condition must match in both.
  return ScatterPlaces(60, kBounds.min + glm::vec2(20), kBounds.max - glm::vec2(20), 92, [](glm::vec3 at) {
    return !OnPavement(at, 40) && (at.z < -120 || at.z > 300 || std::abs(at.x) > 640);
  });
}

// The forest ring beyond the fence, and the birches.
void Trees(platform::Object& root) {
  constexpr std::string_view kForest[] = {"tree1", "fir3", "tree2", "fir1", "tree4", "fir5"};
  constexpr std::string_view kBirches[] = {"tree1", "tree2", "tree4"};
  PlantTrees(root, kForest,
             ScatterPlaces(280, kBounds.min - glm::vec2(150), kBounds.max + glm::vec2(150), 91, [](glm::vec3 at) {
               // Trees start 8 m beyond the fence. Cars stay inside the perimeter, so the forest
               // gets no solid trunks, unlike the birches.
               return at.x < kBounds.min.x - 8 || at.x > kBounds.max.x + 8 || at.z < kBounds.min.y - 8 ||
                      at.z > kBounds.max.y + 8;
             }));
  // This repeats the call in Birches. If one changes without the other, the drawn trees and the
  // solid trunks no longer stand in the same places.
  PlantTrees(root, kBirches,
             ScatterPlaces(60, kBounds.min + glm::vec2(20), kBounds.max - glm::vec2(20), 92, [](glm::vec3 at) {
               return !OnPavement(at, 40) && (at.z < -120 || at.z > 300 || std::abs(at.x) > 640);
             }));
}

// Two by two up the link from the runway to the taxiway east of the middle, facing north along it: a room
// spawns a car facing north whatever the start point's own heading.
std::array<StartPoint, kRoomStartPoints> StartPoints() {
  std::array<StartPoint, kRoomStartPoints> poses;
  for (int i = 0; i < kRoomStartPoints; ++i) {
    // Integer division puts points 0 and 1 in the row at z 30, 2 and 3 at z 42, and so on; even
    // points take x 196.5 and odd ones 203.5, both within the link's 15 m width.
    const float z = 30 + 12.0f * static_cast<float>(i / 2);
    poses[static_cast<std::size_t>(i)] = {{kConnectors[2] + (i % 2 == 0 ? -3.5f : 3.5f), 0.02f + kStartDrop, z}, 0};
  }
  return poses;
}

// --- The room's games ---

room_games::Gate ApronGate(float x, room_games::Gate::Kind kind) {
  // The gate is 8 m wide in a 10 m opening, which leaves a metre at each side. Its lock is outside
  // the fence, 2.5 m toward the taxiway and 2.5 m east of the opening, so it can be reached while
  // the gate is shut.
  return {.at = {x, 0, kAirsideMin.y},
          .heading = 0,  // from the taxiway into the apron
          .width = 2 * kGateHalf - 2,
          .kind = kind,
          .lock = {x + kGateHalf + 2.5f, 0, kAirsideMin.y - 2.5f}};
}

room_games::RoomGames RoomGames() {
  room_games::RoomGames games;
  games.bonusPlaces = {{-560, 0, 0},  {-300, 0, 0},         {0, 0, -6},          {300, 0, 0},
                       {560, 0, 0},   {-400, 0, kTaxiwayZ}, {100, 0, kTaxiwayZ}, {-200, 0, 60},
                       {200, 0, 100}, {-60, 0, 200},        {255, 0, 360},       {400, 0, -150}};
  // Down the runway from its west end, and along the taxiway beside it.
  games.dragStrips.push_back({.start = {-500, 0, 0}, .heading = 90, .length = 400, .width = 12});
  // The start at x -500 matches the white line that Markings paints across the taxiway, so move
  // them together. The strip ends at x -100, with 660 m of taxiway left to stop in.
  games.dragStrips.push_back({.start = {-500, 0, kTaxiwayZ}, .heading = 90, .length = 400, .width = 12});
  games.chickens = {{320, 0, 62}, {345, 0, 80}, {300, 0, 88}};
  games.ball = glm::vec3{60, 0, 190};
  games.gates.push_back(ApronGate(kWestGateX, room_games::Gate::Kind::kBarrier));
  games.gates.push_back(ApronGate(kEastGateX, room_games::Gate::Kind::kSliding));
  return games;
}

// --- Pictures ---

constexpr int kNavigatorPixels = 512;  // a side
// The square covers x -780 to 780 and z -700 to 860, so the whole fenced field fits with 20 m to
// spare at its east and west ends. AddNavigatorReferences gets the same square as the picture,
// which keeps positions on the map true.
constexpr NavigatorSquare kNavigator{.centre = {0, 80}, .half = 780};

// Later boxes cover earlier ones, so the order matters: forest, field, airside, paving, links. The
// runway is painted again after the links, in a lighter grey, to cover their ends, and the
// buildings come last.
void DrawMap(kit::Picture& picture, const MapView& view) {
  kit::Fill(picture, kit::Solid({0.3f, 0.48f, 0.26f, 1}));
  DrawBox(picture, view, kBounds.min, kBounds.max, {0.56f, 0.72f, 0.44f, 1});
  DrawBox(picture, view, kAirsideMin, kAirsideMax, {0.5f, 0.64f, 0.4f, 1});
  for (const Pavement& p : kSolidPavements) DrawBox(picture, view, p.min, p.max, {0.66f, 0.66f, 0.66f, 1});
  for (float x : kConnectors) DrawBox(picture, view, Connector(x).min, Connector(x).max, {0.5f, 0.5f, 0.52f, 1});
  DrawBox(picture, view, kServiceRoad.min, kServiceRoad.max, {0.5f, 0.5f, 0.52f, 1});
  DrawBox(picture, view, kRunway.min, kRunway.max, {0.78f, 0.78f, 0.76f, 1});
  DrawBox(picture, view, {kRunway.min.x + 40, -1}, {kRunway.max.x - 40, 1}, {1, 1, 1, 1});
  for (const SolidBox& b : Buildings()) {
    // DrawBox paints upright rectangles, so a box turned by a quarter has its width and depth
    // swapped. The remainder by 180 makes 90, -90 and 270 count alike; a yaw of 200 leaves 20, and
    // the box is drawn unturned.
    const bool turned = std::abs(std::abs(std::fmod(b.yaw, 180.0f)) - 90) < 1;
    const glm::vec2 h = turned ? glm::vec2(b.size.z, b.size.x) / 2.0f : glm::vec2(b.size.x, b.size.z) / 2.0f;
    DrawBox(picture, view, glm::vec2(b.centre.x, b.centre.z) - h, glm::vec2(b.centre.x, b.centre.z) + h,
            {0.92f, 0.92f, 0.94f, 1});
  }
}

kit::Picture NavigatorPicture() {
  kit::Picture picture(kNavigatorPixels, kNavigatorPixels);
  DrawMap(picture, ViewOf(kNavigator, kNavigatorPixels));
  return picture;
}

kit::Picture ListPicture() {
  kit::Picture picture(256, 144);
  DrawMap(picture, {.centre = {0, 90}, .half = 560, .size = {256, 144}});
  return picture;
}

}  // namespace

void BuildMyachkovoGround(platform::Object& root) {
  // The qualified name picks the surface material; plain kGrass would find the Slot value declared
  // above.
  AddCarGround(root, 800, content::kGrass);
  platform::Object& paved = root.world().CreateObject("Pavements", &root.transform());
  paved.SetLayer(kRoadLayer);
  kit::MeshData sheets;
  // The sheets are joined into one mesh for a single collider, at the 0.02 m height at which these
  // four areas are drawn, so wheels meet the surface that is seen.
  for (const Pavement& p : kSolidPavements) kit::Append(sheets, PavementSheet(p, 0.02f, 8));
  AddMeshCollider(paved, sheets, kAsphalt);
  AddSolidBoxes(root, "Buildings", Buildings());
  std::vector<SolidBox> fence;
  for (const FenceRun& run : AirsideFence()) {
    const glm::vec2 d = run.to - run.from, mid = (run.from + run.to) / 2.0f;
    // The solid fence is 3 m high, taller than the 2.2 m one drawn. The extra 0.3 m of length
    // carries each box 0.15 m past its ends, half its thickness, which closes the corners and
    // leaves 9.7 m at each gateway.
    fence.push_back({.size = {0.3f, 3, glm::length(d) + 0.3f},
                     .centre = {mid.x, 1.5f, mid.y},
                     .yaw = glm::degrees(std::atan2(d.x, d.y))});
  }
  AddSolidBoxes(root, "ApronFence", fence);
  AddSolidBoxes(root, "Trunks", TrunkBlocks(Birches()));
  AddAirfieldSolids(root);
  AddPerimeter(root, kBounds);
  AddStartPoints(root, StartPoints());
}

void BuildMyachkovo(platform::Object& root) {
  // The solid ground, with its start points, can be built without any of the scenery; everything
  // added after this call is for the full room.
  BuildMyachkovoGround(root);
  OpenAir(root, kLook, 3000);
  AddScenery(root, "Airfield", "Backgrounds/myachkovo/Meshes/airfield", AirfieldMesh, Finishes(root.world()));
  AddScenery(root, "Hills", "Backgrounds/myachkovo/Meshes/hills", HillsMesh, {RidgeFinish()}, false);
  Trees(root);
  AddAirfieldFlights(root);
  AddNavigatorReferences(root, kNavigator);
}

Color MyachkovoReflection(glm::vec3 direction) {
  // Takes the same look and skylines as the room itself, with a plain green for the ground, so
  // reflections agree with the surroundings.
  return OpenReflection(kLook, kSkylines, {0.4f, 0.5f, 0.32f, 1}, direction);
}

void RegisterMyachkovo(platform::World& world) {
  // The games' data is built here at registration, while the two pictures are passed as functions.
  // Both calls must use the same room name.
  room_games::RegisterRaceFree(world, "myachkovo", RoomGames());
  RegisterRoomMapPictures(world, "myachkovo", NavigatorPicture, ListPicture);
}

}  // namespace talvyn::content::backgrounds
