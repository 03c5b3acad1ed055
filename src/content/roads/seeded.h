#pragma once
// The road builder's own random source: one seed gives one highway on every machine and in every run,
// whatever else the game has drawn.

#include <cstdint>

namespace talvyn::content {

class Seeded {
 public:
  explicit Seeded(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  // 0 <= value < 1.
  float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // min <= value < max.
  int Range(int min, int max) {
    return max <= min ? min : min + static_cast<int>(Next() % static_cast<std::uint64_t>(max - min));
  }
  bool Chance(float p) { return Value() < p; }

 private:
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace talvyn::content
