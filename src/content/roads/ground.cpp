#include "content/roads/ground.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/roads/seeded.h"

namespace talvyn::content {

namespace {

constexpr float kCell = 5;          // m, the nearest-piece grid
constexpr float kReach = 160;       // m from the centre line that the grid covers
constexpr float kBlend = 55;        // m over which the land returns from the road's bed to its own height
constexpr float kFarHills = 2.2f;   // times the hills' height that the land rises towards the horizon
constexpr float kFarStart = 350;    // m from the road where that rise begins
constexpr float kFarFull = 1600;    // m where it is full
constexpr float kMountains = 45;    // m more on the horizon, so that no edge of the land shows
constexpr float kLakeDepth = 2.5f;  // m under the surface in the middle
constexpr float kLakeRim = 0.6f;    // m the lowest rim stands above the water

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Distance from p to the piece a-b in the ground plane, and how far along it (0..1) the nearest point lies.
float PieceDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float& along) {
  const glm::vec2 ab = b - a;
  along = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
  return glm::length(p - (a + ab * along));
}

glm::vec2 Plan(const glm::vec3& p) { return {p.x, p.z}; }

}  // namespace

Ground::Ground(std::uint32_t seed, float hills) : seed_(seed), hills_(hills) {
  Seeded random(seed ^ 0x5eedu);
  offset_ = {random.Range(-5000.f, 5000.f), random.Range(-5000.f, 5000.f)};
}

float Ground::Natural(float x, float z) const { return Natural(x, z, std::numeric_limits<float>::max()); }

float Ground::Natural(float x, float z, float road_distance) const {
  const glm::vec2 p = glm::vec2(x, z) + offset_;
  float land = 0;
  if (hills_ > 0)
    land = hills_ * (0.6f * glm::perlin(p / 700.f) + 0.3f * glm::perlin(p / 260.f) + 0.1f * glm::perlin(p / 90.f));
  if (!sparse_.empty() && road_distance > kFarStart) {
    float far_sq = std::numeric_limits<float>::max();
    for (const glm::vec2& q : sparse_) {
      const glm::vec2 d = glm::vec2(x, z) - q;
      far_sq = std::min(far_sq, glm::dot(d, d));
    }
    const float rise = Smooth(kFarStart, kFarFull, std::sqrt(far_sq));
    if (rise > 0) land += rise * (kFarHills * hills_ * (0.5f + 0.5f * glm::perlin(p / 420.f)) + kMountains);
  }
  return Hollows(x, z, land);
}

float Ground::Hollows(float x, float z, float land) const {
  for (const Lake& lake : lakes_) {
    const float r = glm::length(glm::vec2(x, z) - lake.centre) / lake.radius;
    if (r < 1.25f) land = glm::mix(lake.level - kLakeDepth, land, Smooth(0.35f, 1.2f, r));
  }
  return land;
}

void Ground::LayRoad(const Course& course, float flat_half_width) {
  course_ = &course;
  flat_half_width_ = flat_half_width;
  const auto& points = course.points();
  glm::vec2 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
  for (const glm::vec3& p : points) {
    lo = glm::min(lo, Plan(p));
    hi = glm::max(hi, Plan(p));
  }
  box_ = {lo.x, lo.y, hi.x, hi.y};
  origin_ = lo - glm::vec2(kReach + kCell);
  cells_ = glm::ivec2((hi - lo + glm::vec2(2 * (kReach + kCell))) / kCell) + 1;
  nearest_.assign(static_cast<std::size_t>(cells_.x) * cells_.y, -1);
  std::vector<float> best(nearest_.size(), kReach);
  const int reach = static_cast<int>(kReach / kCell) + 1;
  for (int k = 0; k + 1 < static_cast<int>(points.size()); ++k) {
    const glm::vec2 a = Plan(points[k]), b = Plan(points[k + 1]);
    const glm::ivec2 c = glm::ivec2((a - origin_) / kCell);
    for (int j = std::max(0, c.y - reach); j <= std::min(cells_.y - 1, c.y + reach); ++j) {
      for (int i = std::max(0, c.x - reach); i <= std::min(cells_.x - 1, c.x + reach); ++i) {
        float along;
        const float d = PieceDistance(origin_ + kCell * glm::vec2(i, j), a, b, along);
        const std::size_t at = static_cast<std::size_t>(j) * cells_.x + i;
        if (d < best[at]) {
          best[at] = d;
          nearest_[at] = k;
        }
      }
    }
  }
  sparse_.clear();
  for (std::size_t k = 0; k < points.size(); k += 10) sparse_.push_back(Plan(points[k]));
  sparse_.push_back(Plan(points.back()));
}

void Ground::PlaceLakes(int count, const std::vector<float>& keep_clear) {
  if (!course_) return;
  Seeded random(seed_ ^ 0x1a4eu);
  for (int tries = 0; tries < 40 && static_cast<int>(lakes_.size()) < count; ++tries) {
    const float s = random.Range(0.12f, 0.88f) * course_->length();
    const bool clear =
        std::none_of(keep_clear.begin(), keep_clear.end(), [&](float k) { return std::abs(k - s) < 250; });
    if (!clear) continue;
    const float radius = random.Range(30.f, 55.f);
    const float side = random.Chance(0.5f) ? 1.f : -1.f;
    const CourseFrame frame = course_->At(s);
    const glm::vec3 centre = frame.Beside(side * (flat_half_width_ + kBlend * 0.6f + radius * 1.35f));
    if (NearRoad(centre.x, centre.z).distance < radius * 1.3f + flat_half_width_ + 20) continue;
    PlaceLakeAt({centre.x, centre.z}, radius);
  }
}

void Ground::PlaceLakeAt(glm::vec2 centre, float radius) {
  // The water stands a little under the lowest point of the shore, so it never spills over the land.
  Lake lake{centre, radius, std::numeric_limits<float>::max()};
  for (int k = 0; k < 16; ++k) {
    const float a = 6.2832f * k / 16;
    const glm::vec2 rim = lake.centre + 1.2f * radius * glm::vec2(std::cos(a), std::sin(a));
    lake.level = std::min(lake.level, Natural(rim.x, rim.y) - kLakeRim);
  }
  lakes_.push_back(lake);
}

int Ground::Cell(float x, float z) const {
  const glm::ivec2 c = glm::ivec2(glm::round((glm::vec2(x, z) - origin_) / kCell));
  if (c.x < 0 || c.y < 0 || c.x >= cells_.x || c.y >= cells_.y) return -1;
  return nearest_[static_cast<std::size_t>(c.y) * cells_.x + c.x];
}

Ground::Near Ground::NearRoad(float x, float z) const {
  Near near{std::numeric_limits<float>::max(), 0, 0};
  if (!course_) return near;
  const int k = Cell(x, z);
  const auto& points = course_->points();
  if (k < 0) {
    // Beyond the grid's reach the road is at least that far; the sparse line says how much farther.
    float far_sq = std::numeric_limits<float>::max();
    for (const glm::vec2& q : sparse_) {
      const glm::vec2 d = glm::vec2(x, z) - q;
      far_sq = std::min(far_sq, glm::dot(d, d));
    }
    near.distance = std::max(std::sqrt(far_sq), kReach);
    return near;
  }
  const int last = static_cast<int>(points.size()) - 2;
  for (int piece = std::max(0, k - 3); piece <= std::min(last, k + 3); ++piece) {
    float along;
    const float d = PieceDistance({x, z}, Plan(points[piece]), Plan(points[piece + 1]), along);
    if (d < near.distance) {
      near.distance = d;
      near.road_height = glm::mix(points[piece].y, points[piece + 1].y, along);
      near.s = (piece + along) * Course::kSpacing;
      const glm::vec2 a = Plan(points[piece]), b = Plan(points[piece + 1]);
      const glm::vec2 ab = b - a, ap = glm::vec2(x, z) - a;
      near.side = ab.y * ap.x - ab.x * ap.y > 0 ? 1.f : -1.f;
    }
  }
  return near;
}

namespace {

constexpr float kPadBlend = 25;       // m around a pad over which the land returns to its own height
constexpr float kWideningTaper = 15;  // m over which a widened bed narrows back to the road's

// How far a point lies outside the pad's rectangle (0 on it).
float PadDistance(const Ground::Pad& pad, glm::vec2 p) {
  const glm::vec2 d = p - pad.centre;
  const glm::vec2 local{glm::dot(d, pad.across), glm::dot(d, glm::vec2(-pad.across.y, pad.across.x))};
  return glm::length(glm::max(glm::abs(local) - pad.half, glm::vec2(0)));
}

}  // namespace

float Ground::Height(float x, float z) const {
  const Near near = NearRoad(x, z);
  float land = Natural(x, z, near.distance);
  float flat = flat_half_width_;
  for (const Widening& w : widenings_) {
    if (near.side != w.side) continue;
    // Tapering in and out over a few metres either end.
    const float taper =
        std::min(Smooth(w.s0 - kWideningTaper, w.s0, near.s), 1 - Smooth(w.s1, w.s1 + kWideningTaper, near.s));
    flat = std::max(flat, glm::mix(flat_half_width_, w.half_width, taper));
  }
  if (near.distance < flat + kBlend) {
    const float bed = near.road_height - kBedDepth;
    land = glm::mix(bed, land, Smooth(flat, flat + kBlend, near.distance));
  }
  for (const Pad& pad : pads_) {
    const float d = PadDistance(pad, {x, z});
    if (d < kPadBlend) land = glm::mix(pad.level, land, Smooth(0, kPadBlend, d));
  }
  return land;
}

bool Ground::Occupied(float x, float z, float margin) const {
  for (const Pad& pad : pads_) {
    if (PadDistance(pad, {x, z}) < margin) return true;
  }
  for (const Lake& lake : lakes_) {
    if (glm::length(glm::vec2(x, z) - lake.centre) < lake.radius * 1.25f + margin) return true;
  }
  return false;
}

}  // namespace talvyn::content
