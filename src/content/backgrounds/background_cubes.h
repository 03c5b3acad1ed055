#pragma once
// Reflection cubemaps painted from a background's own view of its surroundings.

#include <glm/glm.hpp>

#include <memory>

#include "platform/math/color.h"

namespace platform {
class Texture;
}

namespace talvyn::content::backgrounds {

inline constexpr int kReflectionSize = 64;  // px of a face of the sharp cubemap
inline constexpr int kMatteSize = 12;       // px of a face of the matte one

// Each texel the colour along its direction; matte ones average a cone of directions round it. The alpha of
// `along` says how much of that is the picture: where it is below 1 the paint mirrors the live sky.
std::shared_ptr<platform::Texture> PaintReflection(platform::Color (*along)(glm::vec3), bool matte);

}  // namespace talvyn::content::backgrounds
