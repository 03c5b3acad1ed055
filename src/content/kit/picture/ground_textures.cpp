/*
 * Fills a square picture by calling a colour function once per pixel, where noise layers are
 * turned into weights that blend or darken a few fixed colours. A texture seeds its noise and
 * hands Generate a lambda that captures it by reference, which holds because Generate is done with
 * the lambda when it returns. The tile closes on itself because a layer's coordinates are scaled
 * by the same number that is passed as its period; change one without the other and a seam
 * appears.
 */
#include "content/kit/picture/ground_textures.h"

#include <functional>

#include "content/kit/picture/tiling_noise.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

using platform::Color;

// Every pixel from a function of its position in 0..1 across the tile.
Picture Generate(int size, const std::function<Color(float, float)>& colour_at) {
  Picture picture(size, size);
  // Sampling at pixel centres keeps the spacing even across the seam: at size 4 the positions run
  // 0.125 to 0.875, and the next tile starts another 0.25 on.
  const float step = 1.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      picture.At(x, y) = platform::ToColor32(colour_at((x + 0.5f) * step, (y + 0.5f) * step));
  }
  return picture;
}

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

float SmoothStep(float edge0, float edge1, float x) {
  const float t = platform::Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

Picture Asphalt(const TextureRecipe& recipe) {
  const TilingNoise noise(recipe.seed);
  const float fine = static_cast<float>(recipe.size) / 2.0f;  // grain cells: two pixels each
  const int chip_cells = recipe.size / 6;                     // light stones in the mix, one per 6 pixels square
  const Color base{0.24f, 0.24f, 0.25f, 1.0f};
  return Generate(recipe.size, [&](float u, float v) {
    const float patches = noise.Fractal(u * 4, v * 4, 4, 4);
    const float grain = noise.Value(u * fine, v * fine, static_cast<int>(fine));
    const float chips =
        SmoothStep(0.16f, 0.08f, noise.Cells(u * chip_cells, v * chip_cells, chip_cells).distance) * 0.35f;
    const float tar = SmoothStep(0.55f, 0.75f, noise.Fractal(u * 8, v * 8, 8, 3)) * 0.12f;  // darker, smoother patches
    // At the extremes k runs from 0.43 to 1.5, so the base's largest channel, 0.25, stays at or
    // below 0.375.
    const float k = 0.85f + 0.3f * (patches - 0.5f) + 0.3f * (grain - 0.5f) + chips - tar;
    return Shade(base, k);
  });
}

Picture Grass(const TextureRecipe& recipe) {
  const TilingNoise noise(recipe.seed);
  const Color lush{0.16f, 0.34f, 0.1f, 1.0f}, dry{0.36f, 0.42f, 0.16f, 1.0f}, dark{0.08f, 0.22f, 0.06f, 1.0f};
  // At 256 this is 64 cells across and 8 along. The period blades / 8 equals the scale blades /
  // 8.0f only when blades is a multiple of 8.
  const int blades = recipe.size / 4;
  return Generate(recipe.size, [&](float u, float v) {
    const float field = noise.Fractal(u * 4, v * 4, 4, 5);
    // Blades: noise stretched upright, fine across and coarse along.
    const float streak = noise.Perlin(u * blades, v * blades / 8.0f, blades, blades / 8);
    const Color ground = platform::Lerp(lush, dry, 0.7f * SmoothStep(0.6f, 0.85f, field));
    return platform::Lerp(Shade(ground, 0.9f + 0.35f * (streak - 0.5f) * 2.0f), dark,
                          SmoothStep(0.45f, 0.2f, field) * 0.6f);
  });
}

Picture Dirt(const TextureRecipe& recipe) {
  const TilingNoise noise(recipe.seed);
  const Color earth{0.38f, 0.28f, 0.18f, 1.0f}, damp{0.24f, 0.17f, 0.11f, 1.0f}, pebble{0.55f, 0.5f, 0.44f, 1.0f};
  const int pebbles = recipe.size / 12;  // one pebble cell per 12 pixels square
  return Generate(recipe.size, [&](float u, float v) {
    const float field = noise.Fractal(u * 4, v * 4, 4, 5);
    const float cracks = noise.Ridged(u * 8, v * 8, 8, 3);
    const TilingNoise::Cell cell = noise.Cells(u * pebbles, v * pebbles, pebbles);
    const float stone = cell.distance;
    const bool kept = cell.id > 0.6f;  // only some cells hold a pebble
    Color c = platform::Lerp(earth, damp, SmoothStep(0.4f, 0.7f, field));
    c = Shade(c, 1.0f - 0.3f * SmoothStep(0.85f, 0.97f, cracks));
    // Ids from 0.6 to 1 give radii from 0.16 to 0.3. Lower ids would still give a positive radius,
    // so kept has to force the cover to 0.
    const float radius = 0.16f + 0.35f * (cell.id - 0.6f);  // cell widths, so pebbles differ in size
    const float cover = kept ? SmoothStep(radius, radius - 0.06f, stone) : 0.0f;
    // A pebble is lit from above: brighter on its upper side.
    return platform::Lerp(c, Shade(pebble, 0.75f + 0.5f * field + 0.6f * (radius - stone)), cover);
  });
}

Picture Clouds(const TextureRecipe& recipe) {
  const TilingNoise noise(recipe.seed);
  return Generate(recipe.size, [&](float u, float v) {
    const float density = noise.Fractal(u * 4, v * 4, 4, 6, 0.55f);
    // A constant offset leaves the period intact, so the shading still tiles along with the
    // density.
    const float shadow = noise.Fractal(u * 4 + 0.15f, v * 4 - 0.15f, 4, 4);
    const float alpha = SmoothStep(0.5f, 0.78f, density);
    const float light = 1.0f - 0.25f * SmoothStep(0.45f, 0.75f, shadow);
    return Color{light, light, std::min(1.0f, light * 1.03f), alpha};
  });
}

}  // namespace talvyn::kit
