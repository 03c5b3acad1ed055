#pragma once
// Curves that tuning data describes: straight lines through sorted points, and smooth keyed curves.

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace platform {

// The value at x of straight lines through points sorted by rising x; the end values hold beyond the ends.
// No points give 0.
float EvaluateLinear(std::span<const glm::vec2> points, float x);

// One key of a keyed curve: its value at a time, and the slopes (value per time unit) arriving and leaving.
// An infinite slope holds the value of the key before it until the next key (a step).
struct CurveKey {
  float time = 0;
  float value = 0;
  float in_slope = 0;
  float out_slope = 0;

  friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

// A smooth curve through keys: cubic Hermite segments between neighbouring keys, flat beyond the ends.
class KeyedCurve {
 public:
  KeyedCurve() = default;
  // The keys may come in any order; they are kept sorted by time.
  explicit KeyedCurve(std::vector<CurveKey> keys);

  // No keys give 0.
  float Evaluate(float time) const;
  const std::vector<CurveKey>& keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace platform
