#pragma once
// A cow as it is seen in a pasture: a chunky low-poly beast in black and white (body, head with horns, ears and
// muzzle, four legs with hooves, a tail and an udder) whose bones an animator plays through the clips "graze"
// and "death". Its hooves stand on its root's origin, facing +z.

#include <memory>

#include "platform/animation/animator_controller.h"

namespace platform {
class Object;
}

namespace talvyn::content {

inline constexpr const char* kCowGrazeClip = "graze";

// Builds the figure under `root` (a child "Model" with the bones) and puts the animator on `root`.
void BuildCowFigure(platform::Object& root);
// Made once and shared by every cow: "graze" first, then "death".
std::shared_ptr<const platform::AnimatorController> CowController();

}  // namespace talvyn::content
