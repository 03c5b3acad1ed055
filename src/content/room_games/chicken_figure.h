#pragma once
// The room maps' chicken as it is seen: a plump low-poly hen (body, tail, head with comb, wattle and beak, two
// wings, two legs with toes) whose bones an animator plays through the clips "run" and "runAngry". Its feet
// stand on its root's origin, facing +z.

#include <memory>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"

namespace platform {
class Object;
}

namespace talvyn::content::room_games {

// Builds the figure under `root` (a child "Model" with the bones) and puts the animator on `root`.
void BuildChickenFigure(platform::Object& root);

std::shared_ptr<const platform::AnimationClip> ChickenRunClip();
std::shared_ptr<const platform::AnimationClip> ChickenAngryClip();
// Made once and shared by every chicken: the two clips as states of those names, "run" first.
std::shared_ptr<const platform::AnimatorController> ChickenController();

}  // namespace talvyn::content::room_games
