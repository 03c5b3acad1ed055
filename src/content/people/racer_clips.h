#pragma once
// The driver's clips and the animator controller that picks one by the integer "state": standing, walking,
// running, turning right and left on the spot, the dive, floating, swimming, the climb out of the water
// (the only clip with root motion) and a fall.

#include <memory>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"

namespace talvyn::content::racer {

// Speeds the strides carry the figure at, m/s, for the tests and for whoever tunes the on-foot controls.
constexpr float kWalkSpeed = 1.2f;
constexpr float kRunSpeed = 2.8f;

std::shared_ptr<const platform::AnimationClip> StandClip();
std::shared_ptr<const platform::AnimationClip> WalkClip();
std::shared_ptr<const platform::AnimationClip> RunClip();
std::shared_ptr<const platform::AnimationClip> TurnClip(bool right);
std::shared_ptr<const platform::AnimationClip> DiveClip();
std::shared_ptr<const platform::AnimationClip> FloatClip();
std::shared_ptr<const platform::AnimationClip> FreestyleClip();
std::shared_ptr<const platform::AnimationClip> LedgeClimbClip();
std::shared_ptr<const platform::AnimationClip> FallClip();

// Made once and shared by every driver.
std::shared_ptr<const platform::AnimatorController> DriverController();

}  // namespace talvyn::content::racer
