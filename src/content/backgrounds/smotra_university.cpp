// "smotra": the university, its tower of stepped tiers under a gilded spire between long wings with towers of
// their own, and its forecourt with fountains behind the gates.
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "content/backgrounds/city_pieces.h"
#include "content/backgrounds/scenery.h"
#include "content/backgrounds/smotra_plan.h"
#include "content/kit/mesh/primitives.h"

namespace talvyn::content::backgrounds::smotra {
namespace {

constexpr glm::vec2 kBay{3.6f, 3.6f};  // m: a window bay and a storey of the facades

// Small obelisks with golden points on the corners of a tier's roof.
void Pinnacles(Scenery& s, const Tier& t, float size) {
  for (float x : {t.min.x + size, t.max.x - size}) {
    for (float z : {t.min.y + size, t.max.y - size}) {
      s.Box(kStone, {size, size * 1.6f, size}, {x, t.top + size * 0.8f, z});
      TentRoof(s, kGold, {x, t.top + size * 1.6f, z}, size * 0.45f, size * 2.6f);
    }
  }
}

void TierOf(Scenery& s, const Tier& t) {
  const glm::vec2 size = t.max - t.min, middle = (t.min + t.max) / 2.0f;
  const float high = t.top - t.base;
  s.Facade(kStone, {size.x, high, size.y}, {middle.x, t.base + high / 2, middle.y}, kBay);
  s.Box(kStoneTrim, {size.x + 1, 1.2f, size.y + 1}, {middle.x, t.top - 0.4f, middle.y});
  if (t.base == 0) s.Box(kRedBrick, {size.x + 0.6f, 4, size.y + 0.6f}, {middle.x, 2, middle.y});
  // Pilasters up the front, facing the avenue.
  for (float x = t.min.x + 4; x < t.max.x - 2; x += 2 * kBay.x) {
    s.Box(kStoneTrim, {0.8f, high - 2, 0.3f}, {x, t.base + high / 2, t.max.y + 0.1f});
  }
}

void Spire(Scenery& s, glm::vec3 base, float half, float high, float star) {
  s.Post(kStone, half * 0.8f, high * 0.16f, base, 8);
  TentRoof(s, kSpire, base + glm::vec3(0, high * 0.16f, 0), half * 0.7f, high * 0.84f, 8);
  s.Post(kGold, 0.25f, star * 2.5f, base + glm::vec3(0, high, 0), 6);
  s.Add(kGold, kit::Sphere(star, 10, 6), Placed(base + glm::vec3(0, high + star * 1.4f, 0)));
}

}  // namespace

void Building(Scenery& s) {
  for (const Tier& tier : University()) TierOf(s, tier);
  const std::vector<Tier>& tiers = University();
  Pinnacles(s, tiers[4], 3);
  Pinnacles(s, tiers[5], 2.5f);
  Pinnacles(s, tiers[6], 2);
  for (int k = 2; k <= 3; ++k) {
    const Tier& tower = tiers[static_cast<std::size_t>(k)];
    const glm::vec2 middle = (tower.min + tower.max) / 2.0f;
    Spire(s, {middle.x, tower.top, middle.y}, 9, 34, 1.4f);
  }
  const Tier& top = tiers.back();
  Spire(s, {0, top.top, (top.min.y + top.max.y) / 2}, 11, 56, 3);
  // The clock on the tower's face and the wide steps before its door.
  const float face = tiers[5].max.y + 0.2f;
  s.Add(kGold, kit::Cylinder(5.5f, 0.3f, 24),
        glm::rotate(Placed({0, 80, face}), glm::radians(90.0f), glm::vec3(1, 0, 0)));
  s.Add(kStoneTrim, kit::Cylinder(4.6f, 0.4f, 24),
        glm::rotate(Placed({0, 80, face}), glm::radians(90.0f), glm::vec3(1, 0, 0)));
  for (int step = 0; step < 4; ++step) {
    s.Box(kStoneTrim, {40.0f - 4 * step, 0.2f + 0.2f * step, 1.2f}, {0, 0.1f + 0.1f * step, -272.6f - 0.2f * step});
  }
}

void Forecourt(Scenery& s) {
  for (const Pool& pool : Pools()) {
    s.Box(kStoneTrim, {2 * pool.half.x, 0.6f, 2 * pool.half.y}, {pool.at.x, 0.3f, pool.at.y});
    s.Box(kWater, {2 * pool.half.x - 1, 0.05f, 2 * pool.half.y - 1}, {pool.at.x, 0.62f, pool.at.y});
    s.Post(kStoneTrim, 0.9f, 1.6f, {pool.at.x, 0.6f, pool.at.y}, 12);
    s.Add(kWater, kit::Cone(0.7f, 4.5f, 10), Placed({pool.at.x, 2.2f, pool.at.y}));
  }
  // The gates' stone pillars, each with a lamp.
  for (float x : {kMainGateHalf + 0.6f, kSideRoad - kSideRoadHalf - 0.6f, kSideRoad + kSideRoadHalf + 0.6f}) {
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec3 at{side * x, 0, kFence};
      s.Box(kStoneTrim, {1.2f, 3.6f, 1.2f}, at + glm::vec3(0, 1.8f, 0));
      s.Box(kStone, {1.5f, 0.4f, 1.5f}, at + glm::vec3(0, 3.8f, 0));
      s.Add(kLampGlow, kit::Sphere(0.4f, 10, 6), Placed(at + glm::vec3(0, 4.4f, 0)));
    }
  }
}

}  // namespace talvyn::content::backgrounds::smotra
