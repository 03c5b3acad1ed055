#pragma once
// Ground and sky textures made from noise. Each tiles seamlessly and comes out the same for the same seed.

#include <cstdint>

#include "content/kit/picture/picture.h"

namespace talvyn::kit {

struct TextureRecipe {
  int size = 256;  // pixels a side; a power of two keeps the noise's periods whole
  std::uint64_t seed = 1;
};

Picture Asphalt(const TextureRecipe& recipe);  // dark grey with grain, light chips and worn patches
Picture Grass(const TextureRecipe& recipe);    // greens with blade streaks and dry patches
Picture Dirt(const TextureRecipe& recipe);     // browns with cracks and pebbles
Picture Clouds(const TextureRecipe& recipe);   // white puffs on clear alpha, greyer underneath

}  // namespace talvyn::kit
