// "rs": the fortress wall along the square's north side with its towers, the tribune before it, and what shows
// over it: palaces, cathedrals with golden domes and the tall bell tower.
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "content/backgrounds/city_pieces.h"
#include "content/backgrounds/rs_plan.h"
#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/primitives.h"

namespace talvyn::content::backgrounds::rs {
namespace {

constexpr float kMerlonStep = 2.3f;  // m between merlons
constexpr float kWallMiddle = kWallFace + kWallThick / 2;
constexpr float kWallWest = -310, kWallEast = kEast + 4;

bool InTower(float x) {
  for (const Tower& tower : Towers()) {
    if (std::abs(x - tower.x) < tower.half + 0.8f) return true;
  }
  return false;
}

// A dial facing the square on the face at `at`: white face, gold rim and numerals, two dark hands.
void Clock(Scenery& s, glm::vec3 at, float radius) {
  const glm::mat4 facing = glm::rotate(Placed(at), glm::radians(90.0f), {1, 0, 0});
  s.Add(kGold, kit::Cylinder(radius + 0.35f, 0.2f, 24), facing);
  s.Add(kWhiteStone, kit::Cylinder(radius, 0.3f, 24), facing);
  for (int hour = 0; hour < 12; ++hour) {
    const float a = glm::radians(30.0f * static_cast<float>(hour));
    s.Box(kGold, {0.25f, 0.5f, 0.1f},
          at + glm::vec3(std::sin(a), std::cos(a), 0) * (radius * 0.82f) - glm::vec3(0, 0, 0.2f));
  }
  s.Box(kGranite, {0.18f, radius * 0.55f, 0.1f}, at + glm::vec3(0, radius * 0.27f, -0.25f));
  s.Add(kGranite, kit::Box({0.14f, radius * 0.8f, 0.1f}),
        glm::rotate(Placed(at - glm::vec3(0, 0, 0.25f)), glm::radians(-60.0f), {0, 0, 1}) *
            Placed({0, radius * 0.4f, 0}));
}

// The lower tier of a tower ends this far up its height, under merlons of its own.
constexpr float kLowerTier = 0.62f;

void TowerMerlons(Scenery& s, const Tower& t) {
  const float lower = t.height * kLowerTier;
  for (float k = -t.half + 0.7f; k <= t.half - 0.6f; k += 1.7f) {
    for (float side : {-1.0f, 1.0f}) {
      Merlon(s, kBrick, {t.x + k, lower + 0.3f, kWallMiddle + side * (t.half - 0.4f)}, 0);
      Merlon(s, kBrick, {t.x + side * (t.half - 0.4f), lower + 0.3f, kWallMiddle + k}, 90);
    }
  }
}

void TowerOf(Scenery& s, const Tower& t) {
  const float lower = t.height * kLowerTier, upper_half = t.half * 0.72f;
  s.Facade(kBrick, {2 * t.half, lower, 2 * t.half}, {t.x, lower / 2, kWallMiddle}, {4, 4});
  s.Box(kWhiteStone, {2 * t.half + 0.6f, 0.6f, 2 * t.half + 0.6f}, {t.x, lower, kWallMiddle});
  s.Facade(kBrick, {2 * upper_half, t.height - lower, 2 * upper_half}, {t.x, (t.height + lower) / 2, kWallMiddle},
           {4, 4});
  s.Box(kWhiteStone, {2 * upper_half + 0.5f, 0.5f, 2 * upper_half + 0.5f}, {t.x, t.height, kWallMiddle});
  TentRoof(s, kGreenRoof, {t.x, t.height + 0.25f, kWallMiddle}, upper_half, t.roof, 8);
  const glm::vec3 tip{t.x, t.height + t.roof, kWallMiddle};
  if (t.height > 40) {
    // The clock tower: its dial, and a glowing star on its spire.
    Clock(s, {t.x, lower + (t.height - lower) * 0.55f, kWallMiddle - upper_half - 0.05f}, upper_half * 0.62f);
    s.Add(kStarGlow, kit::Sphere(1.6f, 5, 2), Placed(tip + glm::vec3(0, 1.2f, 0)));
  } else {
    s.Add(kGold, kit::Sphere(0.45f, 8, 5), Placed(tip));
    s.Post(kGold, 0.06f, 1.6f, tip);
  }
}

// The low stepped tribune of dark granite before the wall.
void Tribune(Scenery& s) {
  s.Box(kGranite, {26, 3, 12}, kTribune + glm::vec3(0, 1.5f, 0));
  s.Box(kDomeRed, {19, 2.5f, 8}, kTribune + glm::vec3(0, 4.25f, 0));
  s.Box(kGranite, {12, 1.8f, 5}, kTribune + glm::vec3(0, 6.4f, 0));
  for (float x = -5; x <= 5; x += 2.5f) s.Post(kGranite, 0.25f, 1.8f, kTribune + glm::vec3(x, 7.3f, 0), 8);
  s.Box(kGranite, {12.6f, 0.5f, 5.6f}, kTribune + glm::vec3(0, 9.35f, 0));
}

// A church of white stone under golden onion domes: one on a tall drum in the middle, four round it.
void Church(Scenery& s, glm::vec3 at, float size) {
  s.Box(kWhiteStone, {size, size * 0.8f, size}, at + glm::vec3(0, size * 0.4f, 0));
  s.Box(kGold, {size + 0.4f, 0.4f, size + 0.4f}, at + glm::vec3(0, size * 0.8f, 0));
  for (int k = 0; k < 5; ++k) {
    const glm::vec2 off = k == 0 ? glm::vec2(0) : glm::vec2(k % 2 ? 1 : -1, k < 3 ? 1 : -1) * (size * 0.3f);
    const float drum = k == 0 ? size * 0.2f : size * 0.12f, high = k == 0 ? size * 0.5f : size * 0.3f;
    const glm::vec3 base = at + glm::vec3(off.x, size * 0.8f, off.y);
    s.Post(kWhiteStone, drum, high, base, 14);
    s.Add(kGold, OnionDome(drum * 1.15f), Placed(base + glm::vec3(0, high, 0)));
    s.Post(kGold, 0.1f, drum * 1.2f, base + glm::vec3(0, high + drum * 2.3f, 0), 6);
  }
}

}  // namespace

void Fortress(Scenery& s) {
  const float length = kWallEast - kWallWest;
  s.Facade(kBrick, {length, kWallHigh, kWallThick}, {(kWallEast + kWallWest) / 2, kWallHigh / 2, kWallMiddle}, {4, 4});
  // The wall turns north along the river.
  s.Facade(kBrick, {kWallThick, kWallHigh, 260}, {kWallEast - kWallThick / 2, kWallHigh / 2, kWallFace + 130}, {4, 4});
  for (const Tower& tower : Towers()) TowerOf(s, tower);
  Tribune(s);
}

void Battlements(Scenery& s) {
  for (float x = kWallWest + 1; x < kWallEast - 1; x += kMerlonStep) {
    if (!InTower(x)) Merlon(s, kBrick, {x, kWallHigh, kWallFace + 0.4f}, 0);
  }
  for (const Tower& tower : Towers()) TowerMerlons(s, tower);
}

void BeyondTheWall(Scenery& s) {
  // The palace and the triangular senate with its green dome.
  s.Facade(kPlasterYellow, {110, 22, 50}, {-70, 11, 120}, {4.5f, 5.5f});
  s.Box(kWhiteStone, {111, 0.8f, 51}, {-70, 22.4f, 120});
  s.Box(kGreenRoof, {104, 3, 44}, {-70, 24, 120});
  s.Add(kGold, OnionDome(4), Placed({-70, 25.5f, 120}));
  s.Facade(kPlasterYellow, {70, 18, 40}, {35, 9, 95}, {4.5f, 5.5f});
  s.Box(kWhiteStone, {71, 0.7f, 41}, {35, 18.35f, 95});
  s.Post(kPlasterYellow, 9, 6, {35, 18.7f, 95}, 24);
  s.Add(kDomeGreen, kit::Sphere(9, 24, 12), Placed({35, 24.5f, 95}));
  s.Box(kDomeRed, {0.3f, 4, 2.4f}, {35, 35.5f, 95});
  // The cathedrals' square: three churches and the tall white bell tower beside them.
  Church(s, {130, 0, 110}, 22);
  Church(s, {168, 0, 135}, 18);
  Church(s, {100, 0, 150}, 16);
  const glm::vec3 bell{175, 0, 95};
  float y = 0;
  for (float r : {7.0f, 6.0f, 5.0f, 4.0f}) {
    const float tier = r * 3.2f;
    s.Post(kWhiteStone, r, tier, bell + glm::vec3(0, y, 0), 8);
    s.Post(kGold, r + 0.3f, 0.5f, bell + glm::vec3(0, y + tier, 0), 8);
    y += tier + 0.5f;
  }
  s.Post(kWhiteStone, 3, 5, bell + glm::vec3(0, y, 0), 12);
  s.Add(kGold, OnionDome(3.6f), Placed(bell + glm::vec3(0, y + 5, 0)));
}

}  // namespace talvyn::content::backgrounds::rs
