// "sochi": a seaside promenade in the south at midday. Pale stone paving with palms and lamps, a white
// balustrade over the beach and the sea in front, white sanatorium blocks behind, and green mountains with
// snow on the far peaks.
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

constexpr std::string_view kLook = "day_clear";
constexpr float kRail = 10;      // m, z of the balustrade over the beach
constexpr float kBeach = -1.8f;  // m, the beach's height under the promenade
constexpr float kSea = -2.1f;    // m, the sea's

enum Slot { kPaving, kStone, kSandTop, kSeaTop, kTrunk, kLeaves, kWall, kWindow, kRoof, kLampGlow, kGreen, kSlots };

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
  f[kSeaTop] = SeaFinish(kLook);
  f[kTrunk] = {.colour = {0.5f, 0.4f, 0.3f, 1}};
  f[kLeaves] = {.colour = {0.24f, 0.5f, 0.2f, 1}, .gloss = 0.15f};
  f[kWall] = {.colour = {0.95f, 0.93f, 0.86f, 1}};
  f[kWindow] = {.colour = {0.25f, 0.35f, 0.45f, 1}, .gloss = 0.8f, .shininess = 100};
  f[kRoof] = {.colour = {0.7f, 0.3f, 0.2f, 1}};
  f[kLampGlow] = {.colour = {1, 1, 0.95f, 1}, .glow = {0.5f, 0.5f, 0.45f, 1}};
  f[kGreen] = {.colour = {0.28f, 0.45f, 0.22f, 1}};
  return f;
}

void Promenade(Scenery& s) {
  s.Add(kPaving, Ground({70, 42}, 0, 3), Placed({0, 0, kRail - 21}));
  // The retaining wall down to the beach, the balustrade with its posts, and the beach and sea below.
  s.Box(kStone, {70, -kBeach + 0.3f, 0.6f}, {0, (kBeach + 0.3f) / 2 - 0.15f, kRail + 0.3f});
  s.Box(kStone, {70, 0.12f, 0.32f}, {0, 1.0f, kRail});
  s.Box(kStone, {70, 0.15f, 0.4f}, {0, 0.08f, kRail});
  for (float x = -35; x <= 35; x += 0.45f) s.Add(kStone, kit::Cylinder(0.07f, 0.85f, 8), Placed({x, 0.55f, kRail}));
  s.Add(kSandTop, Ground({200, 30}, kBeach, 4), Placed({0, 0, kRail + 15}));
  s.Add(kSeaTop, Ground({3000, 1500}, kSea, 50), Placed({0, 0, kRail + 28 + 750}));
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
  struct Block {
    float x, z, width, floors;
  };
  constexpr Block kBlocks[] = {{-30, -42, 22, 6}, {4, -50, 26, 7}, {34, -40, 18, 5}};
  for (const Block& b : kBlocks) {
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
    const float radius = k == 1 ? 450.0f : 1100.0f;
    const Color foot = k == 1 ? Color{0.2f, 0.35f, 0.24f, 1} : Color{0.45f, 0.55f, 0.62f, 1};
    s.Add(0, Ridge(kSkylines[k], radius, foot));
  }
  return std::move(s.mesh());
}

}  // namespace

void BuildSochi(platform::Object& root) {
  OpenAir(root, kLook, 3000);
  // Laid out with the sea at +z, then turned so that the garage's opening view, which looks along -z past the
  // car, looks out to sea; the mountains rise behind the town on the other side.
  AddScenery(root, "Promenade", "Backgrounds/sochi/Meshes/promenade", SochiMesh, Finishes(root.world()))
      .transform()
      .SetLocalEulerAngles({0, 180, 0});
  AddScenery(root, "Mountains", "Backgrounds/sochi/Meshes/mountains", MountainsMesh, {RidgeFinish()}, false);
  AddCarGround(root, 6, kAsphalt);
}

Color SochiReflection(glm::vec3 direction) {
  // Behind the car (over the rail) the sea fills what lies below the horizon; ahead, the paving.
  const glm::vec3 d = glm::normalize(direction);
  const Color ground = d.z < -0.3f ? Color{0.1f, 0.28f, 0.38f, 1} : Color{0.6f, 0.58f, 0.52f, 1};
  return OpenReflection(kLook, kSkylines, ground, direction);
}

}  // namespace talvyn::content::backgrounds
