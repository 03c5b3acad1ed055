/*
 * Makes repeatable noise from one shuffled byte table, filled by the constructor and only read
 * afterwards. Value, Perlin and Cells find the lattice cell of a point, wrap its indices by the
 * period and hash them, so both edges of a tile read the same numbers. Fractal and Ridged both go
 * through Octaves, which sums Perlin at doubling scales.
 */
#include "content/kit/picture/tiling_noise.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/math/random.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

// Smoother than smoothstep: no kink in the slope where cells meet.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// A period below 1 is taken as 1: a flat, still valid pattern rather than a division by zero.
int Wrap(int i, int period) {
  period = std::max(period, 1);
  // The remainder keeps the sign of i, so the period is added before taking it again: -1 with
  // period 4 becomes 3.
  return ((i % period) + period) % period;
}

// Eight directions round the circle, scaled so that the sum stays within -1..1.
constexpr float kDiagonal = 0.70710678f;
constexpr float kGradients[8][2] = {{1, 0},
                                    {-1, 0},
                                    {0, 1},
                                    {0, -1},
                                    {kDiagonal, kDiagonal},
                                    {-kDiagonal, kDiagonal},
                                    {kDiagonal, -kDiagonal},
                                    {-kDiagonal, -kDiagonal}};

}  // namespace

TilingNoise::TilingNoise(std::uint64_t seed) {
  std::array<std::uint8_t, 256> order{};
  std::iota(order.begin(), order.end(), 0);
  platform::Random random(seed);
  for (int i = 255; i > 0; --i) std::swap(order[i], order[random.Range(0, i + 1)]);
  // The table is stored twice so that Hash can add up to 255 to a looked-up byte without masking
  // the sum, which is at most 510.
  for (int i = 0; i < 512; ++i) permutation_[i] = order[i & 255];
}

// The result is 0 to 255. Indices 256 apart hash alike, so a longer period repeats inside the tile
// but still joins at its edges.
int TilingNoise::Hash(int x, int y) const { return permutation_[permutation_[x & 255] + (y & 255)]; }

float TilingNoise::Value(float x, float y, int period, int period_y) const {
  const int py = period_y > 0 ? period_y : period;
  // The floor matters below zero: -0.15 belongs to cell -1 with a fraction of 0.85, where a plain
  // cast would pick cell 0 and a negative fraction.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = Fade(x - static_cast<float>(x0)), fy = Fade(y - static_cast<float>(y0));
  const auto at = [&](int dx, int dy) {
    return static_cast<float>(Hash(Wrap(x0 + dx, period), Wrap(y0 + dy, py))) / 255.0f;
  };
  return platform::LerpUnclamped(platform::LerpUnclamped(at(0, 0), at(1, 0), fx),
                                 platform::LerpUnclamped(at(0, 1), at(1, 1), fx), fy);
}

float TilingNoise::Perlin(float x, float y, int period, int period_y) const {
  const int py = period_y > 0 ? period_y : period;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float rx = x - static_cast<float>(x0), ry = y - static_cast<float>(y0);
  const auto dot = [&](int dx, int dy) {
    // The low three bits of the hash choose one of the eight directions.
    const float* g = kGradients[Hash(Wrap(x0 + dx, period), Wrap(y0 + dy, py)) & 7];
    return g[0] * (rx - static_cast<float>(dx)) + g[1] * (ry - static_cast<float>(dy));
  };
  const float fx = Fade(rx), fy = Fade(ry);
  const float n = platform::LerpUnclamped(platform::LerpUnclamped(dot(0, 0), dot(1, 0), fx),
                                          platform::LerpUnclamped(dot(0, 1), dot(1, 1), fx), fy);
  // The blended sum peaks in the cell's middle when all four directions point at it, at about
  // 0.707. Scaled by kDiagonal that is 0.5, so the result just fills 0..1.
  return platform::Clamp01(0.5f + n * kDiagonal);
}

float TilingNoise::Octaves(float x, float y, glm::ivec2 period, int octaves, float gain, bool ridged) const {
  float sum = 0.0f, weight = 1.0f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    const float n = Perlin(x, y, period.x, period.y) - 0.5f;
    // Here n lies within -0.5..0.5. Ridged folds it so that the crossing at 0 becomes a crest of 1
    // and both extremes fall to 0.
    sum += (ridged ? 1.0f - 2.0f * std::abs(n) : n) * weight;
    total += weight;
    weight *= gain;
    x *= 2.0f;
    y *= 2.0f;
    // The period doubles with the coordinates, so each octave closes at the same tile edge. The
    // division below needs at least one octave.
    period *= 2;
  }
  return sum / total;
}

float TilingNoise::Fractal(float x, float y, int period, int octaves, float gain, int period_y) const {
  // Octaves average out towards the middle; widen the sum back towards 0..1.
  constexpr float kWiden = 1.6f;
  const glm::ivec2 periods(period, period_y > 0 ? period_y : period);
  // An octave sum of 0.2 becomes 0.82; anything beyond 0.3125 either way is clipped.
  return platform::Clamp01(0.5f + Octaves(x, y, periods, octaves, gain, false) * kWiden);
}

float TilingNoise::Ridged(float x, float y, int period, int octaves, float gain, int period_y) const {
  return Octaves(x, y, glm::ivec2(period, period_y > 0 ? period_y : period), octaves, gain, true);
}

TilingNoise::Cell TilingNoise::Cells(float x, float y, int period) const {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  // The point in the middle cell is less than 1.42 away, so the starting distance of 2 is always
  // replaced.
  Cell nearest{2.0f, 0.0f};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      // Only the hash uses the wrapped indices. The point itself is placed with x0 + dx, so
      // distances stay right across the seam.
      const int cx = Wrap(x0 + dx, period), cy = Wrap(y0 + dy, period);
      // The cell's point, somewhere inside it, from two independent hashes.
      const glm::vec2 point(static_cast<float>(x0 + dx) + static_cast<float>(Hash(cx, cy)) / 256.0f,
                            static_cast<float>(y0 + dy) + static_cast<float>(Hash(cy + 17, cx + 101)) / 256.0f);
      const float distance = glm::distance(point, glm::vec2(x, y));
      if (distance < nearest.distance) nearest = {distance, static_cast<float>(Hash(cx + 53, cy + 29)) / 255.0f};
    }
  }
  return nearest;
}

}  // namespace talvyn::kit
