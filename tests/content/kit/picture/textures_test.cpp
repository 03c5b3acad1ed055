#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/kit/picture/ground_textures.h"
#include "content/kit/picture/tiling_noise.h"

namespace talvyn::kit {
namespace {

TEST(TilingNoise, RepeatsOverItsPeriodAndSpansItsRange) {
  const TilingNoise noise(7);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 200; ++i) {
    const float x = static_cast<float>(i) * 0.173f, y = static_cast<float>(i) * 0.291f;
    for (const float n : {noise.Perlin(x, y, 5), noise.Value(x, y, 5), noise.Fractal(x, y, 5, 4)}) {
      lowest = std::min(lowest, n);
      highest = std::max(highest, n);
    }
    // A whole period away gives the same value, up to the rounding of the shifted coordinates.
    EXPECT_NEAR(noise.Perlin(x, y, 5), noise.Perlin(x + 5, y - 10, 5), 1e-5f);
    EXPECT_NEAR(noise.Value(x, y, 5, 3), noise.Value(x - 5, y + 3, 5, 3), 1e-5f);
    EXPECT_NEAR(noise.Fractal(x, y, 5, 4), noise.Fractal(x + 5, y + 5, 5, 4), 1e-5f);
    EXPECT_NEAR(noise.Cells(x, y, 5).distance, noise.Cells(x + 5, y, 5).distance, 1e-5f);
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LE(highest, 1.0f);
  EXPECT_LT(lowest, 0.2f);
  EXPECT_GT(highest, 0.8f);
  EXPECT_NE(TilingNoise(8).Perlin(0.5f, 0.5f, 5), noise.Perlin(0.5f, 0.5f, 5));
}

// The colour change across the tile's wrap (last column to first, or top row to bottom) over the largest
// change between any two neighbouring columns (or rows) inside it: at most about 1 when the texture tiles,
// well above when a seam shows. The worse of the two directions.
float SeamRatio(const Picture& p) {
  const auto step = [&](int x0, int y0, int x1, int y1) {
    const platform::Color32 a = p.At(x0, y0), b = p.At(x1, y1);
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
  };
  const auto line_change = [&](int from, int to, bool columns) {
    double sum = 0;
    for (int i = 0; i < p.width; ++i) sum += columns ? step(from, i, to, i) : step(i, from, i, to);
    return sum;
  };
  double worst = 0;
  for (const bool columns : {true, false}) {
    double largest_inside = 1;
    for (int j = 0; j + 1 < p.width; ++j) largest_inside = std::max(largest_inside, line_change(j, j + 1, columns));
    worst = std::max(worst, line_change(p.width - 1, 0, columns) / largest_inside);
  }
  return static_cast<float>(worst);
}

TEST(GroundTextures, TileWithoutSeamsAndFollowTheirSeed) {
  const std::pair<const char*, std::function<Picture(const TextureRecipe&)>> textures[] = {
      {"asphalt", Asphalt}, {"grass", Grass}, {"dirt", Dirt}, {"clouds", Clouds}};
  for (const auto& [name, make] : textures) {
    SCOPED_TRACE(name);
    const Picture picture = make({.size = 64, .seed = 3});
    ASSERT_EQ(picture.width, 64);
    EXPECT_LT(SeamRatio(picture), 1.0f);
    EXPECT_EQ(make({.size = 64, .seed = 3}).pixels, picture.pixels);
    EXPECT_NE(make({.size = 64, .seed = 4}).pixels, picture.pixels);
  }
}

}  // namespace
}  // namespace talvyn::kit
