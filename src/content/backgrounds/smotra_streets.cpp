// "smotra": the ground of the square, the avenue and the road along the terrace with their markings, the terrace
// and its balustrade, the fenced parks and lawns, and the lamps.
#include <cmath>

#include "content/backgrounds/city_pieces.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/scenery.h"
#include "content/backgrounds/smotra_plan.h"

namespace talvyn::content::backgrounds::smotra {
namespace {

constexpr float kLane = 4;  // m

// Dashed lane lines along x at `z`, from -kEnd to kEnd.
void Dashes(Scenery& s, float z) {
  for (float x = -kEnd + 4; x < kEnd - 4; x += 12) s.Flat(kPaint, {6, 0.16f}, {x, 0.03f, z});
}

// A railing along a fence run: posts, two rails and a stone foot.
void Railing(Scenery& s, const Run& run) {
  const glm::vec2 d = run.to - run.from;
  const float length = glm::length(d);
  if (length < 0.1f) return;
  const float yaw = glm::degrees(std::atan2(d.x, d.y)) - 90;
  const glm::vec2 mid = (run.from + run.to) / 2.0f;
  s.Box(kStoneTrim, {length + 0.3f, 0.35f, 0.4f}, {mid.x, 0.175f, mid.y}, yaw);
  for (float y : {0.65f, 1.15f}) s.Box(kRailing, {length, 0.06f, 0.06f}, {mid.x, y, mid.y}, yaw);
  const glm::vec2 step = d / length;
  for (float t = 0; t <= length; t += 5) {
    const glm::vec2 at = run.from + step * t;
    s.Box(kRailing, {0.08f, 1.2f, 0.08f}, {at.x, 0.6f, at.y});
  }
}

// A clipped hedge along a run, as high as a railing.
void Hedge(Scenery& s, const Run& run) {
  const glm::vec2 lo = glm::min(run.from, run.to) - glm::vec2(kHedgeThick / 2),
                  hi = glm::max(run.from, run.to) + glm::vec2(kHedgeThick / 2);
  const glm::vec2 size = hi - lo, mid = (lo + hi) / 2.0f;
  s.Box(kHedge, {size.x, 1.2f, size.y}, {mid.x, 0.6f, mid.y});
}

}  // namespace

void Streets(Scenery& s) {
  // Asphalt under everything as far as the road's north kerb; the square's and the terrace's stone over it.
  s.Add(kAsphaltTop, GroundBetween({-kEnd - 60, kFrontRoad.x - 80}, {kEnd + 60, kRoad.y}, 0, 8));
  s.Add(kSquareTop, GroundBetween({-kSquareHalf, kAvenue.y}, {kSquareHalf, kRoad.x}, 0.02f, 4));
  s.Add(kSquareTop, GroundBetween({-kForecourtHalf, kFrontRoad.y}, {kForecourtHalf, kFence}, 0.02f, 4));
  s.Add(kPavement, GroundBetween({-kTerraceHalf, kRoad.y}, {kTerraceHalf, kBalustrade + 1.5f}, 0.02f, 3));
  s.Add(kLawn, GroundBetween({-kEnd - 60, kRoad.y}, {-kTerraceHalf, kBalustrade + 2}, 0.01f, 6));
  s.Add(kLawn, GroundBetween({kTerraceHalf, kRoad.y}, {kEnd + 60, kBalustrade + 2}, 0.01f, 6));
  // The avenue: four lanes each way about a painted median, and its edge lines.
  for (float side : {-1.0f, 1.0f}) {
    for (int lane = 1; lane < 4; ++lane) Dashes(s, kMedian + side * (1 + kLane * static_cast<float>(lane)));
    s.Flat(kPaint, {2 * kEnd, 0.2f}, {0, 0.03f, kMedian + side * 1});
    s.Flat(kPaint, {2 * kEnd, 0.2f}, {0, 0.03f, kMedian + side * (1 + 4 * kLane + 0.6f)});
  }
  for (float x = -kEnd + 6; x < kEnd; x += 4) s.Flat(kPaint, {0.3f, 1.8f}, {x, 0.03f, kMedian}, 30);
  Dashes(s, (kRoad.x + kRoad.y) / 2);
  for (float side : {-1.0f, 1.0f}) {
    Dashes(s, (kRoad.x + kRoad.y) / 2 + side * 7.5f);
    s.Box(kKerb, {2 * kEnd, 0.12f, 0.3f}, {0, 0.06f, side > 0 ? kRoad.y : kRoad.x}, 0);
    s.Box(kKerb, {2 * kEnd, 0.12f, 0.3f}, {0, 0.06f, side > 0 ? kAvenue.y : kAvenue.x}, 0);
  }
  // A zebra across the avenue before the main gate.
  for (float x = -6; x <= 6; x += 1.5f) s.Flat(kPaint, {0.8f, kAvenue.y - kAvenue.x - 2}, {x, 0.03f, kMedian});
  // The balustrade: a stone rail on short pillars over a plinth, and the parapets at the terrace's ends and beyond.
  s.Box(kStoneTrim, {2 * kTerraceHalf, 0.3f, 1.5f}, {0, 0.15f, kBalustrade + 0.75f});
  s.Box(kStoneTrim, {2 * kTerraceHalf, 0.22f, 1.2f}, {0, 1.09f, kBalustrade + 0.75f});
  for (float x = -kTerraceHalf; x <= kTerraceHalf; x += 1.1f)
    s.Box(kStoneTrim, {0.3f, 0.7f, 0.3f}, {x, 0.65f, kBalustrade + 0.75f}, 45);
  for (float side : {-1.0f, 1.0f}) {
    s.Box(kStoneTrim, {1.5f, 1.2f, kBalustrade + 1.5f - kRoad.y - 1},
          {side * kTerraceHalf, 0.6f, (kBalustrade + 1.5f + kRoad.y + 1) / 2});
    s.Box(kStoneTrim, {kEnd - kTerraceHalf, 1.2f, 1.5f}, {side * (kEnd + kTerraceHalf) / 2, 0.6f, kRoad.y + 1.75f});
  }
  for (glm::vec2 lamp : Lamps()) LampStandard(s, kLampPost, kLampGlow, {lamp.x, 0, lamp.y});
}

void Parks(Scenery& s) {
  for (float side : {-1.0f, 1.0f}) {
    auto lawn = [&](glm::vec2 min, glm::vec2 max) {
      const glm::vec2 a{side * min.x, min.y}, b{side * max.x, max.y};
      s.Add(kLawn, GroundBetween(glm::min(a, b), glm::max(a, b), 0.04f, 6));
    };
    lawn({kSquareHalf + 3, kAvenue.y + 3}, {kEnd - 3, kRoad.x - 3});
    lawn({kForecourtHalf + 3, kFrontRoad.y + 3}, {kSideRoad - kSideRoadHalf - 3, kFence - 3});
    lawn({kSideRoad + kSideRoadHalf + 3, kFrontRoad.y + 3}, {kEnd - 3, kFence - 3});
    lawn({kSideRoad + kSideRoadHalf + 10, kFrontRoad.x - 60}, {kEnd + 60, kFrontRoad.y + 3});
  }
  for (const Run& run : Fences()) Railing(s, run);
  for (const Run& run : Hedges()) Hedge(s, run);
}

}  // namespace talvyn::content::backgrounds::smotra
