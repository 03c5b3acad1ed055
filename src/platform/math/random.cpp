#include "platform/math/random.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// SplitMix64 spreads one seed over the generator's four words.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
  for (std::uint64_t& word : state_) word = SplitMix(seed);
}

// xoshiro256**: fast, and the same on every platform.
std::uint64_t Random::NextBits() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1.
  constexpr float kSteps = 16777215.0f;
  return static_cast<float>(NextBits() >> 40) / kSteps;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// A height drawn evenly in -1..1 and an even turn about the vertical cover the sphere evenly (Archimedes).
glm::vec3 Random::OnUnitSphere() {
  constexpr float kTurn = 6.28318531f;
  const float y = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, kTurn);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

}  // namespace platform
