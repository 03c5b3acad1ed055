#pragma once
// The world's seedable random source. One seed gives one sequence on every machine.

#include <glm/glm.hpp>

#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1);

  void Seed(std::uint64_t seed);
  // Whole numbers in [min, max): the upper end is never drawn. An empty range gives min.
  int Range(int min, int max);
  // Floats in [min, max], both ends included.
  float Range(float min, float max);
  // A float in [0, 1].
  float Value();
  // A direction of length 1, every direction equally likely.
  glm::vec3 OnUnitSphere();

 private:
  std::uint64_t NextBits();

  std::uint64_t state_[4] = {};
};

}  // namespace platform
