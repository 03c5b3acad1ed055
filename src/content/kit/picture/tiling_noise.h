#pragma once
// Noise that repeats every `period` units in x and y, so textures made from it tile without a seam. A
// stretched pattern gives y its own period (`period_y`; 0 means the same as x). One seed gives one pattern
// on every machine.

#include <glm/glm.hpp>

#include <array>
#include <cstdint>

namespace talvyn::kit {

class TilingNoise {
 public:
  explicit TilingNoise(std::uint64_t seed = 1);

  // Smooth random values on whole-number points, blended between them: soft blotches. 0..1.
  float Value(float x, float y, int period, int period_y = 0) const;
  // Gradient noise: 0.5 on whole-number points, swinging between them; finer-looking than Value. 0..1.
  float Perlin(float x, float y, int period, int period_y = 0) const;
  // A fractal sum of Perlin octaves, each twice as fine and half as strong as the last; `period` is the
  // coarsest octave's, so every octave tiles too. 0..1, centred on 0.5.
  float Fractal(float x, float y, int period, int octaves, float gain = 0.5f, int period_y = 0) const;
  // The same with each octave folded (|n - 0.5|), giving ridges and cracks. 0..1.
  float Ridged(float x, float y, int period, int octaves, float gain = 0.5f, int period_y = 0) const;
  // The nearest of points scattered one to each whole-number cell: round spots (pebbles, chips) where its
  // distance (about 0..1) is small. `id` (0..1) is the same all over one spot, to pick which spots to keep.
  struct Cell {
    float distance;
    float id;
  };
  Cell Cells(float x, float y, int period) const;

 private:
  int Hash(int x, int y) const;
  // The weighted mean of the octaves, each centred on 0 (or folded into 0..1 when ridged).
  float Octaves(float x, float y, glm::ivec2 period, int octaves, float gain, bool ridged) const;

  std::array<std::uint8_t, 512> permutation_{};
};

}  // namespace talvyn::kit
