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

// The size of the next level down: half of each side, never below 1.
glm::ivec2 HalvedSize(glm::ivec2 size);

// The next level down, each pixel the average of the pixels it covers. A side of odd length folds its last
// pixel into the last pixel of the smaller one.
std::vector<Color32> HalvePicture(std::span<const Color32> pixels, glm::ivec2 size);

}  // namespace platform
