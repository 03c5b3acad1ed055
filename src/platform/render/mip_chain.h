#pragma once
// The smaller pictures a mipmapped texture is sampled from at a distance, made on the processor. A software
// driver generates code for its own mipmap pass once per texture shape and sampling, which costs about a
// tenth of a second each time and is not kept between runs; averaging the pixels here costs a few
// milliseconds for the largest pictures the game makes.
#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "platform/math/color.h"

namespace platform {

// The next level down: half the size on each side (never below 1), each pixel the average of the pixels it
// covers. A side of odd length folds its last pixel into the last pixel of the smaller one.
std::vector<Color32> HalvePicture(std::span<const Color32> pixels, glm::ivec2 size);

// Every level below `pixels` down to 1 by 1, largest first, with their sizes.
struct MipLevel {
  glm::ivec2 size;
  std::vector<Color32> pixels;
};
std::vector<MipLevel> MipChain(std::span<const Color32> pixels, glm::ivec2 size);

}  // namespace platform
