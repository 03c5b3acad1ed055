/*
 * Evaluates curves by finding the first point past the input and interpolating from the one before
 * it. Early returns for no points and for inputs at or beyond the ends guarantee the search a
 * neighbour on both sides. KeyedCurve sorts its own keys; EvaluateLinear relies on the caller's
 * order.
 */
#include "platform/math/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Cubic Hermite between two keys at the fraction s of the way, the slopes scaled to the segment's length.
float Hermite(const CurveKey& from, const CurveKey& to, float s) {
  const float span = to.time - from.time;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per time unit, so span turns them into change over the segment. Flat slopes from 0
  // to 1 give 0.15625 at s = 0.25.
  return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.out_slope +
         (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.in_slope;
}

}  // namespace

float EvaluateLinear(std::span<const glm::vec2> points, float x) {
  if (points.empty()) return 0.0f;
  if (!(x > points.front().x)) return points.front().y;  // NaN too
  if (x >= points.back().x) return points.back().y;
  // Skips points equal to x, so b.x exceeds a.x and the division below is never by zero.
  const auto after = std::upper_bound(points.begin(), points.end(), x,
                                      [](float value, const glm::vec2& point) { return value < point.x; });
  const glm::vec2& a = *(after - 1);
  const glm::vec2& b = *after;
  return a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
}

KeyedCurve::KeyedCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep the caller's order.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float KeyedCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN too
  if (time >= keys_.back().time) return keys_.back().value;
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float value, const CurveKey& key) { return value < key.time; });
  const CurveKey& from = *(after - 1);
  const CurveKey& to = *after;
  // An infinite slope on either side makes a step; Hermite would give infinity or NaN.
  if (!std::isfinite(from.out_slope) || !std::isfinite(to.in_slope)) return from.value;
  return Hermite(from, to, (time - from.time) / (to.time - from.time));
}

}  // namespace platform
