#pragma once
// The seated driver's hands. They hold the steering-wheel rim through the avatar's arm goals, slide along the
// rim to further grips and twist the wrists as the wheel turns towards full lock, and reach briefly for the
// gear lever, the light switch or the ignition key when the player uses them.
//
// A gesture is only a start time on the level clock (see DriverHands): it plays by itself for a fraction of
// a second and needs no end. The grip points, hints and gesture targets are objects of the car template.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/controller/driver_hooks.h"

namespace platform {
class Transform;
}

namespace talvyn {

class SteeringWheel;

class hands : public platform::Component, public DriverHands, public platform::AnimatorIkPass {
 public:
  static constexpr float kMaxWheelAngle = 340;  // degrees; the pose stops changing beyond this

  void Start() override;
  void Update() override;
  void OnAnimatorIk(platform::Animator& animator) override;

  // Records the rest poses that every frame starts from.
  void SetLocations();
  // Weight of a gesture `t` seconds old: up to 1 over 0.2 s, then a quick fall that passes 0 at 0.35 s.
  // Callers clamp it to 0..1.
  static float handTimeFunction(float t);

  platform::Handle<platform::Animator> anim;  // has the bools "rightOpen" and "leftOpen"
  float ikWeightLeft1 = 1, ikWeightRight1 = 1;
  platform::Handle<platform::Transform> leftIkTarget, leftIkTarget2, leftIkTarget3, leftIkTarget4, leftIkTarget5;
  platform::Handle<platform::Transform> rightIkTarget, rightIkTarget2, rightIkTarget3, rightIkTarget4, rightIkTarget5;
  platform::Handle<platform::Transform> hintLeft, hintRight;
  platform::Handle<platform::Transform> gearBoxHandTarget, lightSwitchHandTarget, rhandStarterTarget;
  float steerangle = 0;                         // degrees, the wheel's angle within ±kMaxWheelAngle
  float rightHandAngle = 0, leftHandAngle = 0;  // degrees of wrist twist
  glm::quat rightHandDefaulRot{1, 0, 0, 0}, leftHandDefaulRot{1, 0, 0, 0};
  glm::vec3 rightHandDefaultPos{0}, leftHandDefaultPos{0};
  glm::quat rightHandDefaulRot3{1, 0, 0, 0}, leftHandDefaulRot3{1, 0, 0, 0};
  glm::vec3 rightHandDefaultPos3{0}, leftHandDefaultPos3{0};
  glm::quat rightHandDefaulRot5{1, 0, 0, 0}, leftHandDefaulRot5{1, 0, 0, 0};
  glm::vec3 rightHandDefaultPos5{0}, leftHandDefaultPos5{0};
  platform::Handle<SteeringWheel> wheel;                        // the cabin's wheel model, whose angle the hands follow
  float rhandDownK = 0, lhandDownK = 0, rhandDownStarterK = 0;  // current gesture weights
  bool UseRightHandForLight = false;                            // the right hand makes every gesture
  bool UseLeftHandForGearbox = false;   // the left hand makes every gesture (unless the one above is set)
  bool debug_update_locations = false;  // layout: the targets stay where they are put, and become the rest

 private:
  float Now() const;
  void UpdateGestureWeights(float now);
  void PlaceRightHand(float a);
  void PlaceLeftHand(float a);
  void SetOpen(const char* parameter, bool open);
  // The goal of the gesture hand: its own target, drawn towards each gesture's target in turn.
  struct Pose {
    glm::vec3 position;
    glm::quat rotation;
  };
  Pose GesturePose(const platform::Transform& own, bool light, bool gear_and_key) const;
};

}  // namespace talvyn
