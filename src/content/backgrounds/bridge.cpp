// "bridge": a long road bridge over the strait in the afternoon. Four lanes run a kilometre and a half from shore
// to shore on concrete piers high over the sea; over the shipping channel in the middle the deck hangs from a
// pair of steel arches, and a railway bridge with its own arch runs alongside. At each end the road comes ashore
// into a wide paved square to turn round in: the south one with the inspection post that cars start behind,
// the north one with a walled service yard.
#include <array>
#include <cmath>
#include <string>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_parts.h"
#include "content/backgrounds/scenery.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/tiling_noise.h"
#include "content/room_games/room_games.h"
#include "content/water/water_surfaces.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "day_cumulus";
constexpr float kDeckHalf = 10;       // m, from the centre line to a parapet's inner face
constexpr float kDeckEnd = 720;       // m, z where the deck meets each square
constexpr float kShore = 690;         // m, z of the waterline under each end
constexpr float kSea = -16;           // m below the road
constexpr float kSeaSize = 8000;      // m across the water, out to the horizon
constexpr float kArchHalf = 110;      // m, half the channel span that the arches carry
constexpr float kArchRise = 42;       // m above the road at the crown
constexpr float kPierStep = 55;       // m between piers
constexpr float kSquareHalfX = 70;    // m, half a square's width
constexpr float kSquareDepth = 140;   // m from the deck's end to a square's far edge
constexpr float kParapet = 1.2f;      // m, height of the parapets and the squares' rails
constexpr float kRailwayX = 40;       // m, the railway bridge's centre line
constexpr float kRailwayHalf = 5.5f;  // m
// The inspection post on the south approach and the service yard in the north square.
constexpr float kPostZ = -748;
constexpr Enclosure kYard{.min = {26, 778}, .max = {64, 836}, .gate_z = 807, .gate_width = 9};
// A stele by the north square's road and kiosks at the edges of both squares.
constexpr glm::vec2 kStele{-50, 770};
constexpr glm::vec2 kKiosks[] = {{-48, 845}, {-40, 845}, {50, -780}};
constexpr glm::vec3 kKiosk{6, 3, 4};  // m

enum Slot {
  kAsphaltTop,
  kPaint,
  kConcrete,
  kDarkConcrete,
  kSteel,
  kRail,
  kLampGlow,
  kRedGlow,
  kLand,
  kPaving,
  kGlass,
  kRoof,
  kContainerBlue,
  kContainerOrange,
  kGrass,
  kHouse,
  kHouseOchre,
  kRoofTile,
  kFar,
  kSlots
};

const std::array<Skyline, 2> kSkylines = {{
    {.from = 300, .to = 60, .low = 1, .high = 4, .colour = {0.42f, 0.5f, 0.42f, 1}, .seed = 41},
    {.from = 120, .to = 240, .low = 1, .high = 5, .colour = {0.5f, 0.55f, 0.5f, 1}, .seed = 42},
}};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kAsphaltTop] = {.colour = {0.9f, 0.9f, 0.92f, 1},
                    .gloss = 0.1f,
                    .picture = BackgroundPicture(world, "asphalt"),
                    .tiling = {1, 1}};
  f[kPaint] = {.colour = {0.95f, 0.95f, 0.92f, 1}, .gloss = 0.2f};
  f[kConcrete] = {.colour = {0.78f, 0.77f, 0.74f, 1}, .gloss = 0.05f};
  f[kDarkConcrete] = {.colour = {0.52f, 0.52f, 0.5f, 1}};
  f[kSteel] = {.colour = {0.86f, 0.87f, 0.88f, 1}, .gloss = 0.5f, .shininess = 60};
  f[kRail] = {.colour = {0.3f, 0.31f, 0.33f, 1}, .gloss = 0.4f};
  f[kLampGlow] = {.colour = {1, 1, 0.95f, 1}, .glow = {0.7f, 0.68f, 0.6f, 1}};
  f[kRedGlow] = {.colour = {1, 0.2f, 0.15f, 1}, .glow = {0.9f, 0.1f, 0.08f, 1}};
  f[kLand] = {.colour = {0.8f, 0.85f, 0.7f, 1}, .picture = BackgroundPicture(world, "grass"), .tiling = {1, 1}};
  f[kPaving] = {
      .colour = {1, 1, 1, 1}, .gloss = 0.08f, .picture = BackgroundPicture(world, "paving"), .tiling = {1, 1}};
  f[kGlass] = {.colour = {0.25f, 0.35f, 0.45f, 1}, .gloss = 0.8f, .shininess = 100};
  f[kRoof] = {.colour = {0.2f, 0.42f, 0.65f, 1}, .gloss = 0.3f};
  f[kContainerBlue] = {.colour = {0.16f, 0.3f, 0.55f, 1}, .gloss = 0.2f};
  f[kContainerOrange] = {.colour = {0.78f, 0.38f, 0.12f, 1}, .gloss = 0.2f};
  f[kGrass] = {.colour = {0.75f, 0.9f, 0.7f, 1}, .picture = BackgroundPicture(world, "grass"), .tiling = {1, 1}};
  f[kHouse] = {.colour = {0.93f, 0.92f, 0.88f, 1}};
  f[kHouseOchre] = {.colour = {0.88f, 0.74f, 0.5f, 1}};
  f[kRoofTile] = {.colour = {0.66f, 0.3f, 0.2f, 1}, .gloss = 0.1f};
  f[kFar] = RidgeFinish();
  return f;
}

// The arch's height over the road at z: a parabola from the springings at the channel piers to the crown.
float ArchHeight(float z, float rise) {
  const float t = z / kArchHalf;
  return -3 + (rise + 3) * (1 - t * t);
}

// The land at either end: flat round the square, rising to low hills inland and dropping to the sea at the
// shore. `z` is measured from the shore outwards (positive inland).
float Land(float x, float inland) {
  static const kit::TilingNoise noise(43);
  const float off_square = std::max({std::abs(x) - (kSquareHalfX + 30), inland - (kSquareDepth + 60), 0.0f});
  const float hills =
      std::clamp(off_square / 120, 0.0f, 1.0f) * 28 * noise.Fractal(x / 160 + 4, inland / 160 + 4, 16, 3);
  const float shore = std::clamp((inland + 10) / 40, 0.0f, 1.0f);  // 0 at the sea floor, 1 from 30 m inland
  return (-0.15f + hills) * shore + (kSea - 3) * (1 - shore);
}

// One of the two road arches, at x, as segments of steel box with hangers down to the deck's edge.
void RoadArch(Scenery& s, float x, float rise, float deck_y, float hanger_x) {
  constexpr int kSegments = 24;
  for (int k = 0; k < kSegments; ++k) {
    const float z0 = -kArchHalf + 2 * kArchHalf * k / kSegments;
    const float z1 = -kArchHalf + 2 * kArchHalf * (k + 1) / kSegments;
    const glm::vec3 a{x, ArchHeight(z0, rise) + deck_y, z0}, b{x, ArchHeight(z1, rise) + deck_y, z1};
    s.Add(kSteel, kit::Box({1.6f, 2.6f, glm::distance(a, b) + 0.3f}), Spanning(a, b));
  }
  for (float z = -kArchHalf + 11; z < kArchHalf - 5; z += 11) {
    const float top = ArchHeight(z, rise) + deck_y;
    if (top < deck_y + 2) continue;
    s.Add(kRail, kit::Cylinder(0.09f, top - deck_y, 6), Placed({hanger_x, deck_y + (top - deck_y) / 2, z}));
  }
}

void Deck(Scenery& s) {
  const float length = 2 * kDeckEnd;
  s.Add(kAsphaltTop, Ground({2 * kDeckHalf, length}, 0, 6));
  // The box girder under the road and its overhangs, and the parapets: a concrete plinth with a steel rail.
  s.Box(kConcrete, {2 * kDeckHalf + 3, 2.4f, length}, {0, -1.22f, 0});
  for (float side : {-1.0f, 1.0f}) {
    s.Box(kConcrete, {0.5f, 0.8f, length}, {side * (kDeckHalf + 0.25f), 0.4f, 0});
    s.Box(kSteel, {0.12f, 0.1f, length}, {side * (kDeckHalf + 0.3f), kParapet + 0.05f, 0});
    for (float z = -kDeckEnd + 1; z < kDeckEnd; z += 2.5f)
      s.Box(kSteel, {0.08f, kParapet - 0.8f, 0.08f}, {side * (kDeckHalf + 0.3f), 1.0f, z});
  }
  // Lines: the edges of the carriageway, the lanes' dashes and the double line down the middle.
  for (float x : {-kDeckHalf + 2.2f, kDeckHalf - 2.2f}) s.Box(kPaint, {0.2f, 0.01f, length}, {x, 0.005f, 0});
  for (float x : {-0.2f, 0.2f}) s.Box(kPaint, {0.12f, 0.01f, length}, {x, 0.005f, 0});
  for (float z = -kDeckEnd + 3; z < kDeckEnd - 3; z += 12) {
    for (float x : {-3.9f, 3.9f}) s.Box(kPaint, {0.15f, 0.01f, 4}, {x, 0.005f, z + 2});
  }
  // Lamps on the parapets, staggered from side to side.
  for (float z = -kDeckEnd + 20; z < kDeckEnd - 10; z += 40) {
    for (float side : {-1.0f, 1.0f}) {
      const float at = z + (side > 0 ? 20 : 0);
      const float px = side * (kDeckHalf + 0.6f);
      s.Post(kSteel, 0.12f, 10, {px, 0.8f, at}, 8);
      s.Box(kSteel, {1.8f, 0.18f, 0.35f}, {px - side * 0.8f, 10.8f, at});
      s.Box(kLampGlow, {0.9f, 0.1f, 0.3f}, {px - side * 1.3f, 10.7f, at});
    }
  }
  // Piers: paired columns on a footing in the sea, with a cap under the girder; a heavier pair at each end
  // of the channel span.
  for (float z = -kDeckEnd + 30; z <= kDeckEnd - 30; z += kPierStep) {
    if (std::abs(z) < kArchHalf - 1) continue;
    const bool channel = std::abs(std::abs(z) - kArchHalf) < kPierStep / 2;
    const float zz = channel ? (z < 0 ? -kArchHalf : kArchHalf) : z;
    const float r = channel ? 2.4f : 1.3f;
    for (float x : {-6.5f, 6.5f}) s.Post(kConcrete, r, -kSea - 2.4f, {x, kSea - 1, zz}, 16);
    s.Box(kConcrete, {2 * kDeckHalf + 2, 1.6f, 3.2f}, {0, -3.1f, zz});
    s.Box(kDarkConcrete, {20, 2.5f, 7}, {0, kSea + 0.4f, zz});
  }
  RoadArch(s, -kDeckHalf - 2.2f, kArchRise, 0, -kDeckHalf - 1.2f);
  RoadArch(s, kDeckHalf + 2.2f, kArchRise, 0, kDeckHalf + 1.2f);
  // Bracing between the arches over the crown, high enough for any lorry.
  for (float z = -40; z <= 40; z += 20) {
    const float y = ArchHeight(z, kArchRise) - 0.5f;
    s.Box(kSteel, {2 * kDeckHalf + 4.4f, 0.9f, 0.9f}, {0, y, z});
  }
  for (float z : {-4.0f, 4.0f})
    s.Add(kRedGlow, kit::Sphere(0.5f, 10, 6), Placed({-kDeckHalf - 2.2f, kArchRise + 2, z}));
  s.Add(kRedGlow, kit::Sphere(0.5f, 10, 6), Placed({kDeckHalf + 2.2f, kArchRise + 2, 0}));
}

// The railway bridge: a narrower, lower deck on its own piers, with ballast, two tracks, catenary masts and a
// lower arch of its own.
void Railway(Scenery& s) {
  constexpr float kY = -1.5f;
  const float length = 2 * kDeckEnd + 60;
  s.Box(kConcrete, {2 * kRailwayHalf, 2.2f, length}, {kRailwayX, kY - 1.1f, 0});
  s.Box(kDarkConcrete, {2 * kRailwayHalf - 1, 0.4f, length}, {kRailwayX, kY + 0.2f, 0});
  for (float track : {-2.0f, 2.0f}) {
    for (float rail : {-0.75f, 0.75f}) s.Box(kRail, {0.1f, 0.16f, length}, {kRailwayX + track + rail, kY + 0.48f, 0});
  }
  for (float side : {-1.0f, 1.0f}) s.Box(kSteel, {0.1f, 0.1f, length}, {kRailwayX + side * kRailwayHalf, kY + 1.1f, 0});
  for (float z = -kDeckEnd; z <= kDeckEnd; z += 50) {
    s.Post(kSteel, 0.15f, 7.5f, {kRailwayX + kRailwayHalf - 0.3f, kY, z}, 8);
    s.Box(kSteel, {2 * kRailwayHalf - 1, 0.15f, 0.15f}, {kRailwayX, kY + 7.2f, z});
  }
  for (float track : {-2.0f, 2.0f}) s.Box(kRail, {0.04f, 0.04f, length}, {kRailwayX + track, kY + 6.5f, 0});
  for (float z = -kDeckEnd - 10; z <= kDeckEnd + 10; z += kPierStep) {
    if (std::abs(z) < kArchHalf - 1) continue;
    s.Post(kConcrete, 1.6f, -kSea + kY - 2.2f, {kRailwayX, kSea - 1, z}, 16);
    s.Box(kDarkConcrete, {8, 2.5f, 6}, {kRailwayX, kSea + 0.4f, z});
  }
  RoadArch(s, kRailwayX - kRailwayHalf - 0.8f, kArchRise - 10, kY, kRailwayX - kRailwayHalf);
  RoadArch(s, kRailwayX + kRailwayHalf + 0.8f, kArchRise - 10, kY, kRailwayX + kRailwayHalf);
}

// A square at one end (`side` 1 north, -1 south): paving, kerbs and rails round it, lamps, and grass beds.
void Square(Scenery& s, float side) {
  const float middle = side * (kDeckEnd + kSquareDepth / 2);
  s.Add(kPaving, Ground({2 * kSquareHalfX, kSquareDepth}, 0, 4), Placed({0, 0, middle}));
  // The road's lines carry on across the square to a turning circle painted at its far end.
  for (float x : {-0.2f, 0.2f}) s.Box(kPaint, {0.12f, 0.01f, 60}, {x, 0.006f, side * (kDeckEnd + 30)});
  const float far = side * (kDeckEnd + kSquareDepth);
  for (int k = 0; k < 48; ++k) {
    const float a = glm::two_pi<float>() * k / 48;
    s.Box(kPaint, {1.6f, 0.01f, 0.25f}, {24 * std::cos(a), 0.006f, far - side * 40 + 24 * std::sin(a)}, -a * 57.29578f);
  }
  // Rails round the edges, leaving the opening for the deck.
  auto rail = [&](glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    const float yaw = std::atan2(along.x, along.y) * 57.29578f;
    const glm::vec2 mid = (from + to) / 2.0f;
    s.Box(kConcrete, {0.5f, 0.8f, glm::length(along)}, {mid.x, 0.4f, mid.y}, yaw);
    s.Box(kSteel, {0.12f, 0.1f, glm::length(along)}, {mid.x, kParapet + 0.05f, mid.y}, yaw);
  };
  const float near = side * kDeckEnd;
  rail({-kSquareHalfX, near}, {-kDeckHalf - 0.5f, near});
  rail({kDeckHalf + 0.5f, near}, {kSquareHalfX, near});
  rail({-kSquareHalfX, near}, {-kSquareHalfX, far});
  rail({kSquareHalfX, near}, {kSquareHalfX, far});
  rail({-kSquareHalfX, far}, {kSquareHalfX, far});
  for (float z = near + side * 15; std::abs(z) < std::abs(far); z += side * 30) {
    for (float x : {-kSquareHalfX + 1.5f, kSquareHalfX - 1.5f}) {
      s.Post(kSteel, 0.12f, 9, {x, 0, z}, 8);
      s.Box(kLampGlow, {0.6f, 0.12f, 0.6f}, {x, 9.05f, z});
    }
  }
  // Grass beds in the corners by the deck, flush with the paving, and flag masts by the road.
  for (float x : {-45.0f, 45.0f}) s.Add(kGrass, Ground({36, 22}, 0.01f, 4), Placed({x, 0, near + side * 16}));
  for (float x : {-16.0f, -13.0f, 13.0f, 16.0f}) s.Post(kSteel, 0.08f, 12, {x, 0, near + side * 6}, 8);
}

void SquareSights(Scenery& s) {
  s.Box(kDarkConcrete, {4, 0.6f, 4}, {kStele.x, 0.3f, kStele.y});
  s.Box(kConcrete, {1.6f, 14, 1.6f}, {kStele.x, 7.6f, kStele.y}, 45);
  s.Box(kLampGlow, {1.7f, 0.3f, 1.7f}, {kStele.x, 14.7f, kStele.y}, 45);
  for (const glm::vec2& kiosk : kKiosks) {
    s.Box(kHouse, kKiosk, {kiosk.x, kKiosk.y / 2, kiosk.y});
    s.Box(kGlass, {kKiosk.x - 1, 1.2f, 0.1f}, {kiosk.x, 1.7f, kiosk.y - kKiosk.z / 2 - 0.03f});
    s.Box(kRoof, {kKiosk.x + 1, 0.2f, kKiosk.z + 1.6f}, {kiosk.x, kKiosk.y + 0.1f, kiosk.y - 0.5f});
  }
}

void InspectionPost(Scenery& s) {
  // A canopy over both carriageways on three rows of columns, with a booth on the middle island.
  for (float x : {-11.0f, 0.0f, 11.0f}) {
    for (float dz : {-5.0f, 5.0f}) s.Post(kSteel, 0.3f, 6.5f, {x, 0, kPostZ + dz}, 12);
  }
  s.Box(kRoof, {25, 0.9f, 14}, {0, 7, kPostZ});
  s.Box(kLampGlow, {24, 0.05f, 12}, {0, 6.53f, kPostZ});
  s.Box(kConcrete, {1.6f, 0.25f, 16}, {0, 0.12f, kPostZ});
  s.Box(kConcrete, {1.3f, 2.6f, 2.4f}, {0, 1.55f, kPostZ + 2});
  s.Box(kGlass, {1.36f, 1.1f, 2.2f}, {0, 2.0f, kPostZ + 2});
  s.Box(kRoof, {1.6f, 0.15f, 2.8f}, {0, 2.95f, kPostZ + 2});
}

void ServiceYard(Scenery& s) {
  constexpr float kWall = 2.6f;
  DrawEnclosure(s, kConcrete, kYard, 0, kWall, 0.4f);
  for (float z : {kYard.gap_low(), kYard.gap_high()}) s.Box(kDarkConcrete, {0.8f, 3.2f, 0.8f}, {kYard.min.x, 1.6f, z});
  // A low office with a blue roof, and containers stacked along the back wall.
  s.Box(kConcrete, {10, 3.4f, 7}, {kYard.max.x - 6, 1.7f, kYard.min.y + 5});
  s.Box(kGlass, {8, 1.2f, 0.1f}, {kYard.max.x - 6, 2, kYard.min.y + 8.55f});
  s.Box(kRoof, {10.6f, 0.3f, 7.6f}, {kYard.max.x - 6, 3.55f, kYard.min.y + 5});
  for (int k = 0; k < 3; ++k) {
    s.Box(k % 2 ? kContainerBlue : kContainerOrange, {2.4f, 2.6f, 12},
          {kYard.max.x - 2, 1.3f, kYard.max.y - 8 - 12.5f * k});
  }
  s.Box(kContainerBlue, {2.4f, 2.6f, 12}, {kYard.max.x - 2, 3.9f, kYard.max.y - 8});
}

kit::MeshData RoadMesh() {
  Scenery s;
  Deck(s);
  Railway(s);
  for (float side : {-1.0f, 1.0f}) Square(s, side);
  InspectionPost(s);
  SquareSights(s);
  ServiceYard(s);
  return std::move(s.mesh());
}

// Towns on both shores beyond the squares: rows of houses with pitched roofs up the slopes, and a few blocks of
// flats nearer the water.
void Towns(Scenery& s) {
  for (float side : {-1.0f, 1.0f}) {
    std::uint32_t state = side > 0 ? 11 : 23;
    auto next = [&state] {
      state = state * 1664525u + 1013904223u;
      return static_cast<float>(state >> 8) / 16777216.0f;
    };
    for (int k = 0; k < 90; ++k) {
      const float x = (k % 2 ? 1.0f : -1.0f) * (kSquareHalfX + 60 + 420 * next());
      const float inland = 30 + 320 * next();
      const float z = side * (kShore + inland);
      const float y = Land(side > 0 ? x : -x, inland) - 0.3f;
      const bool flats = inland < 120 && next() < 0.3f;
      const float width = flats ? 14 : 7 + 3 * next(), depth = flats ? 10 : 6 + 2 * next();
      const float height = flats ? 12 + 9 * next() : 3.2f + 2.5f * next();
      const float yaw = 90 * std::floor(4 * next()) + 12 * (next() - 0.5f);
      s.Box(k % 3 ? kHouse : kHouseOchre, {width, height, depth}, {x, y + height / 2, z}, yaw);
      if (flats) {
        s.Box(kDarkConcrete, {width + 0.4f, 0.5f, depth + 0.4f}, {x, y + height + 0.25f, z}, yaw);
      } else {
        const glm::mat4 place = Placed({x, y + height, z}, yaw);
        for (float pitch : {-1.0f, 1.0f}) {
          s.Add(kRoofTile, kit::Box({width + 0.6f, 0.2f, depth * 0.62f}),
                place * Placed({0, depth * 0.2f, pitch * depth * 0.25f}) *
                    glm::mat4_cast(platform::Euler(pitch * 35, 0, 0)));
        }
      }
    }
  }
}

kit::MeshData LandMesh() {
  Scenery s;
  Towns(s);
  for (float side : {-1.0f, 1.0f}) {
    constexpr float kDepth = 900;
    kit::MeshData land = kit::Sheet({.size = {1800, kDepth},
                                     .cells = {90, 45},
                                     .height = [](float x, float z) { return Land(x, z + kDepth / 2 - 40); },
                                     .metres_per_tile = 12});
    // The sheet's own z runs inland from 40 m out to sea; turned round for the south shore.
    s.Add(kLand, land, Placed({0, 0, side * (kShore - 40 + kDepth / 2)}, side > 0 ? 0 : 180));
  }
  s.Add(kFar, Ridge(kSkylines[0], 2600, {0.4f, 0.48f, 0.42f, 1}));
  s.Add(kFar, Ridge(kSkylines[1], 2600, {0.4f, 0.48f, 0.42f, 1}));
  return std::move(s.mesh());
}

// The navigator shows the whole crossing.
constexpr NavigatorSquare kNavigator{.centre = {0, 0}, .half = 900};
constexpr int kNavigatorPicture = 512;

kit::Picture NavigatorPicture() {
  kit::Picture picture(kNavigatorPicture, kNavigatorPicture);
  auto px = [](float x, float z) { return kNavigator.Pixel(x, z, kNavigatorPicture); };
  kit::Fill(picture, kit::Solid({0.55f, 0.72f, 0.86f, 1}));
  for (float side : {-1.0f, 1.0f}) {
    const float near = side * kShore, far = side * 1000;  // the shore and the picture's edge beyond it
    kit::Draw(picture, kit::RoundedRect(px(-900, std::min(near, far)), px(900, std::max(near, far))),
              kit::Solid({0.78f, 0.86f, 0.66f, 1}));
    kit::Draw(picture,
              kit::RoundedRect(px(-kSquareHalfX, side > 0 ? kDeckEnd : -kDeckEnd - kSquareDepth),
                               px(kSquareHalfX, side > 0 ? kDeckEnd + kSquareDepth : -kDeckEnd), 3),
              kit::Solid({0.85f, 0.84f, 0.8f, 1}));
  }
  kit::Draw(picture, kit::RoundedRect(px(-kDeckHalf, -kDeckEnd), px(kDeckHalf, kDeckEnd)),
            kit::Solid({0.99f, 0.78f, 0.32f, 1}));
  kit::Draw(picture, kit::RoundedRect(px(kRailwayX - 3, -kDeckEnd - 30), px(kRailwayX + 3, kDeckEnd + 30)),
            kit::Solid({0.45f, 0.45f, 0.5f, 1}));
  for (float x : {-kDeckHalf - 2.2f, kDeckHalf + 2.2f})
    kit::Draw(picture, kit::RoundedRect(px(x - 1.5f, -kArchHalf), px(x + 1.5f, kArchHalf)), kit::Solid({1, 1, 1, 1}));
  kit::Draw(picture, kit::RoundedRect(px(kYard.min.x, kYard.min.y), px(kYard.max.x, kYard.max.y), 2),
            kit::Solid({0.6f, 0.6f, 0.62f, 1}));
  return picture;
}

// The room list's picture: the crossing seen from the sea, the arches over the channel.
kit::Picture MapPicture() {
  constexpr float kW = kRoomListPictureWidth, kH = kRoomListPictureHeight;
  kit::Picture picture(kRoomListPictureWidth, kRoomListPictureHeight);
  kit::Fill(picture, kit::LinearGradient({0, kH}, {0, 50}, {{0, {0.4f, 0.6f, 0.9f, 1}}, {1, {0.85f, 0.9f, 0.95f, 1}}}));
  kit::Draw(picture, kit::RoundedRect({0, 0}, {kW, 50}),
            kit::LinearGradient({0, 50}, {0, 0}, {{0, {0.2f, 0.45f, 0.6f, 1}}, {1, {0.05f, 0.22f, 0.35f, 1}}}));
  kit::Draw(picture, kit::Polygon({{0, 50}, {0, 62}, {30, 58}, {46, 50}}), kit::Solid({0.35f, 0.45f, 0.35f, 1}));
  kit::Draw(picture, kit::Polygon({{kW, 50}, {kW, 66}, {220, 60}, {200, 50}}), kit::Solid({0.35f, 0.45f, 0.35f, 1}));
  constexpr float kDeckY = 70;
  kit::Draw(picture, kit::RoundedRect({0, kDeckY - 3}, {kW, kDeckY}), kit::Solid({0.82f, 0.8f, 0.76f, 1}));
  for (float x = 8; x < kW; x += 14) {
    if (std::abs(x - kW / 2) < 34) continue;
    kit::Draw(picture, kit::RoundedRect({x - 1.5f, 50}, {x + 1.5f, kDeckY - 3}), kit::Solid({0.75f, 0.74f, 0.7f, 1}));
  }
  std::vector<glm::vec2> arch;
  for (int k = 0; k <= 20; ++k) {
    const float t = k / 10.0f - 1;
    arch.push_back({kW / 2 + 36 * t, kDeckY + 40 * (1 - t * t)});
  }
  for (std::size_t k = 0; k + 1 < arch.size(); ++k)
    kit::Draw(picture, kit::Line(arch[k], arch[k + 1], 3), kit::Solid({0.95f, 0.95f, 0.97f, 1}));
  for (int k = -3; k <= 3; ++k) {
    const float t = k / 4.0f;
    kit::Draw(picture, kit::Line({kW / 2 + 36 * t, kDeckY}, {kW / 2 + 36 * t, kDeckY + 40 * (1 - t * t)}, 0.8f),
              kit::Solid({0.6f, 0.62f, 0.66f, 1}));
  }
  return picture;
}

// Cars start in two rows on the south square behind the inspection post, facing the bridge.
std::array<StartPoint, kRoomStartPoints> StartPlaces() {
  std::array<StartPoint, kRoomStartPoints> points;
  for (int i = 0; i < kRoomStartPoints; ++i) {
    // Lined up with the gaps of the inspection post ahead: clear of its island and its columns.
    constexpr float kColumns[] = {-13.5f, -8, -2.8f, 2.8f, 8};
    points[i] = {{kColumns[i % 5], 0.6f, -790 - 12.0f * static_cast<float>(i / 5)}, 0};
  }
  return points;
}

room_games::RoomGames RoomGames() {
  room_games::RoomGames games;
  games.bonusPlaces = {{5, 0, -560}, {-5, 0, -330},  {4, 0, -90},   {-4, 0, 120},  {5, 0, 360},
                       {-5, 0, 600}, {-40, 0, -770}, {45, 0, -840}, {-35, 0, 800}, {10, 0, 845}};
  // One run each way, on the lanes of its own carriageway, the finish well short of the far square.
  games.dragStrips = {{.start = {4.8f, 0, -640}, .heading = 0, .length = 400, .width = 8},
                      {.start = {-4.8f, 0, 640}, .heading = 180, .length = 400, .width = 8}};
  games.chickens = {{38, 0, 792}, {46, 0, 812}, {36, 0, 826}};  // in the service yard
  games.ball = glm::vec3(-40, 0, -830);
  games.gates = {
      {.at = {5.5f, 0, kPostZ},
       .heading = 0,
       .width = 9.5f,
       .kind = room_games::Gate::Kind::kBarrier,
       .lock = {13.5f, 0, kPostZ}},
      {.at = {kYard.min.x, 0, kYard.gate_z},
       .heading = 90,
       .width = kYard.gate_width,
       .kind = room_games::Gate::Kind::kSliding,
       .lock = {kYard.min.x - 2.5f, 0, kYard.gate_z - 7}},
  };
  return games;
}

}  // namespace

void BuildBridgeGround(platform::Object& root) {
  AddSeaWater(root, "River", kSea, kSeaSize, SeaWater());
  // The road from square to square, level all the way: the deck between its parapets and the two squares.
  kit::MeshData road = Ground({2 * kDeckHalf + 1, 2 * kDeckEnd + 2}, 0, 10);
  for (float side : {-1.0f, 1.0f}) {
    kit::Append(road, kit::Transformed(Ground({2 * kSquareHalfX + 1, kSquareDepth + 1}, 0, 10),
                                       Placed({0, 0, side * (kDeckEnd + kSquareDepth / 2)})));
  }
  AddSolidSurface(root, "RoadSurface", road, kAsphalt);
  // Parapets along both sides of the deck, and the squares' rails, leaving the deck's opening.
  for (float side : {-1.0f, 1.0f}) {
    const std::string s = side > 0 ? "North" : "South";
    const float x = side * (kDeckHalf + 0.25f);
    AddSolidWall(root, "Parapet" + s, {x, -kDeckEnd}, {x, kDeckEnd}, 0, kParapet, 0.5f);
    const float near = side * kDeckEnd, far = side * (kDeckEnd + kSquareDepth);
    AddSolidWall(root, s + "RailWest", {-kSquareHalfX, near}, {-kSquareHalfX, far}, 0, kParapet, 0.5f);
    AddSolidWall(root, s + "RailEast", {kSquareHalfX, near}, {kSquareHalfX, far}, 0, kParapet, 0.5f);
    AddSolidWall(root, s + "RailFar", {-kSquareHalfX, far}, {kSquareHalfX, far}, 0, kParapet, 0.5f);
    AddSolidWall(root, s + "RailNearWest", {-kSquareHalfX, near}, {-kDeckHalf, near}, 0, kParapet, 0.5f);
    AddSolidWall(root, s + "RailNearEast", {kDeckHalf, near}, {kSquareHalfX, near}, 0, kParapet, 0.5f);
  }
  // The inspection post's columns and island.
  for (float x : {-11.0f, 0.0f, 11.0f}) {
    for (float dz : {-5.0f, 5.0f}) AddSolidBox(root, "PostColumn", {x, 3.25f, kPostZ + dz}, {0.6f, 6.5f, 0.6f});
  }
  AddSolidBox(root, "PostIsland", {0, 0.5f, kPostZ}, {1.6f, 1, 16});
  AddSolidBox(root, "Stele", {kStele.x, 3.5f, kStele.y}, {4, 7, 4});
  for (const glm::vec2& kiosk : kKiosks) AddSolidBox(root, "Kiosk", {kiosk.x, kKiosk.y / 2, kiosk.y}, kKiosk);
  // The service yard's walls round its gateway, and what stands inside.
  const glm::vec2 c = (kYard.min + kYard.max) / 2.0f;
  AddSolidEnclosure(root, "Yard", kYard, 0, 2.6f, 0.4f);
  AddSolidBox(root, "YardOffice", {kYard.max.x - 6, 1.7f, kYard.min.y + 5}, {10, 3.4f, 7});
  AddSolidBox(root, "YardContainers", {kYard.max.x - 2, 1.3f, c.y - 4.5f}, {2.4f, 2.6f, 37.5f});
  AddStartPoints(root, StartPlaces());
}

void BuildBridge(platform::Object& root) {
  BuildBridgeGround(root);
  OpenAir(root, kLook, 4000);
  WidenSkyDome(root, 12000);
  AddScenery(root, "Road", "Backgrounds/bridge/Meshes/road", RoadMesh, Finishes(root.world()));
  AddScenery(root, "Land", "Backgrounds/bridge/Meshes/land", LandMesh, Finishes(root.world()), false);
  // Trees on the land beyond each square's rails.
  constexpr std::string_view kTrees[] = {"tree2", "tree5", "tree7", "fir3", "tree1"};
  for (float side : {-1.0f, 1.0f}) {
    std::vector<glm::vec3> places;
    for (int k = 0; k < 40; ++k) {
      const float x = (k % 2 ? 1.0f : -1.0f) * (kSquareHalfX + 12 + static_cast<float>((k * 37) % 60));
      const float z = side * (kDeckEnd + 10 + static_cast<float>((k * 53) % 170));
      // The south shore is the north one turned round, so its heights are read mirrored.
      places.push_back({x, Land(side > 0 ? x : -x, std::abs(z) - kShore), z});
    }
    PlantTrees(root, kTrees, places);
  }
  platform::Object& sea = AddSeaSurface(root, "River", kSea, kSeaSize, SeaWater());
  // Its simple look mirrors the sky of this map's hour.
  SeaFinish(kLook).more(*sea.GetComponent<platform::MeshRenderer>()->sharedMaterial());
  AddNavigatorReferences(root, kNavigator);
}

Color BridgeReflection(glm::vec3 direction) {
  return OpenReflection(kLook, kSkylines, {0.12f, 0.3f, 0.4f, 1}, direction);
}

void RegisterBridge(platform::World& world) {
  room_games::RegisterRaceFree(world, "bridge", RoomGames());
  RegisterRoomMapPictures(world, "bridge", NavigatorPicture, MapPicture);
}

}  // namespace talvyn::content::backgrounds
