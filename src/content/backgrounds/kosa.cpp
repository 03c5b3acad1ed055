// "kosa": a spit of sand running out into the sea in the soft light of morning. Water on both sides, low dunes with
// tufts of grass, driftwood, a wooden jetty and, far off at the spit's end, a lighthouse.
#include <array>
#include <cmath>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/picture/tiling_noise.h"
#include "platform/math/rotation.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "morning_clear";
constexpr float kSpitHalfWidth = 26;  // m, where the sand meets the water on either side
constexpr float kSea = -0.6f;         // m

enum Slot { kSandTop, kSeaTop, kWood, kGrey, kWhite, kRed, kLampGlow, kDune, kFar, kSlots };

const std::array<Skyline, 1> kSkylines = {{
    {.from = 200, .to = 320, .low = 1, .high = 4, .colour = {0.32f, 0.3f, 0.42f, 1}, .seed = 21},
}};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kSandTop] = {.colour = {1.12f, 1.03f, 0.88f, 1}, .picture = BackgroundPicture(world, "sand"), .tiling = {1, 1}};
  f[kSeaTop] = SeaFinish(kLook);
  f[kWood] = {.colour = {0.55f, 0.48f, 0.4f, 1}};
  f[kGrey] = {.colour = {0.4f, 0.38f, 0.36f, 1}};
  f[kWhite] = {.colour = {0.95f, 0.94f, 0.9f, 1}, .gloss = 0.2f};
  f[kRed] = {.colour = {0.8f, 0.15f, 0.12f, 1}, .gloss = 0.2f};
  f[kLampGlow] = {.colour = {1, 0.95f, 0.8f, 1}, .glow = {1, 0.9f, 0.6f, 1}};
  f[kDune] = {.colour = {0.55f, 0.6f, 0.35f, 1}};
  f[kFar] = RidgeFinish();
  return f;
}

// The spit's surface: level round the car, rising into soft dunes further off and sloping into the water at
// its edges.
float Sand(float x, float z) {
  static const kit::TilingNoise noise(31);
  const float from_car = std::sqrt(x * x + z * z);
  const float dunes =
      std::clamp((from_car - 10) / 20, 0.0f, 1.0f) * 1.6f * noise.Fractal(x / 40 + 8, z / 40 + 8, 16, 3);
  const float inland = std::clamp((kSpitHalfWidth - std::abs(x)) / 8, 0.0f, 1.0f);  // 0 at the waterline
  return dunes * inland + (kSea - 0.4f) * (1 - inland);
}

void Lighthouse(Scenery& s, glm::vec3 base) {
  constexpr int kBands = 6;
  constexpr float kBand = 3.5f;
  for (int k = 0; k < kBands; ++k) {
    const float r = 2.4f - 0.18f * k;
    s.Add(k % 2 ? kRed : kWhite, kit::Cylinder(r, kBand, 20), Placed(base + glm::vec3(0, kBand * (k + 0.5f), 0)));
  }
  const float top = kBand * kBands;
  s.Add(kGrey, kit::Cylinder(1.9f, 0.4f, 20), Placed(base + glm::vec3(0, top + 0.2f, 0)));
  s.Add(kLampGlow, kit::Cylinder(1.1f, 1.6f, 16), Placed(base + glm::vec3(0, top + 1.2f, 0)));
  s.Add(kRed, kit::Cone(1.4f, 1.4f, 16), Placed(base + glm::vec3(0, top + 2.0f, 0)));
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

kit::MeshData KosaMesh() {
  Scenery s;
  constexpr float kSpitMiddle = 200;  // m along z: the spit runs on far ahead of the car
  kit::MeshData spit = kit::Sheet({.size = {2 * kSpitHalfWidth + 24, 700},
                                   .cells = {48, 160},
                                   .height = [](float x, float z) { return Sand(x, z + kSpitMiddle); },
                                   .metres_per_tile = 5});
  s.Add(kSandTop, spit, Placed({0, 0, kSpitMiddle}));
  s.Add(kSeaTop, Ground({4000, 4000}, kSea, 50));
  // Driftwood and a jetty of weathered planks on the left shore.
  s.Add(kWood, kit::Cylinder(0.18f, 5, 10), Placed({7, 0.1f, -5}) * glm::mat4_cast(platform::Euler(0, 30, 88)));
  s.Add(kWood, kit::Cylinder(0.12f, 3, 10), Placed({-8, 0.08f, 6}) * glm::mat4_cast(platform::Euler(0, -50, 90)));
  const float jetty_x = -kSpitHalfWidth + 2;
  s.Box(kWood, {16, 0.1f, 2.2f}, {jetty_x - 8, 0.3f, 10});
  for (int k = 0; k <= 8; ++k) {
    for (float side : {-1.0f, 1.0f}) s.Post(kGrey, 0.1f, 1.8f, {jetty_x - 2 * k, kSea - 1, 10 + side * 1.0f}, 8);
  }
  Lighthouse(s, {6, Sand(6, 520), 520});
  LifeguardTower(s, {-12, Sand(-12, -13) - 0.1f, -13});
  Boat(s, {13, Sand(13, 9), 9}, 70);
  s.Add(kFar, Ridge(kSkylines[0], 1400, {0.3f, 0.28f, 0.4f, 1}));
  return std::move(s.mesh());
}

}  // namespace

void BuildKosa(platform::Object& root) {
  OpenAir(root, kLook, 3000);
  AddScenery(root, "Spit", "Backgrounds/kosa/Meshes/spit", KosaMesh, Finishes(root.world()));
  // Beach grass on the dunes and a few wind-bent pines behind.
  constexpr std::string_view kGrass[] = {"grass3", "grass5", "grass8", "grass2"};
  auto tufts = RingPlaces(60, 9, 24, 0, 360, 13);
  for (glm::vec3& place : tufts) place.y = Sand(place.x, place.z);
  PlantTrees(root, kGrass, tufts);
  constexpr std::string_view kPines[] = {"fir4", "fir8"};
  auto pines = RingPlaces(8, 35, 60, 150, 210, 17);
  for (glm::vec3& place : pines) {
    place.x = std::clamp(place.x, -kSpitHalfWidth + 6, kSpitHalfWidth - 6);
    place.y = Sand(place.x, place.z);
  }
  PlantTrees(root, kPines, pines);
  AddCarGround(root, 7, kSand);
}

Color KosaReflection(glm::vec3 direction) {
  // The spit runs along z: water to both sides below the horizon, sand along it.
  const glm::vec3 d = glm::normalize(direction);
  const Color ground = std::abs(d.x) > 0.5f ? Color{0.2f, 0.22f, 0.32f, 1} : Color{0.62f, 0.52f, 0.44f, 1};
  return OpenReflection(kLook, kSkylines, ground, direction);
}

}  // namespace talvyn::content::backgrounds
