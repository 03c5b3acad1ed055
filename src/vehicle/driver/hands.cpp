/*
 * Turns the cabin wheel's angle into poses for the two hand targets, and gives these to the
 * animator as arm goals, drawn aside by any gesture in progress. Start records the rest poses
 * first, because each Update puts the hands back to rest and builds the pose for the current angle
 * from there. Update also turns the gesture start times into weights. OnAnimatorIk reads the
 * targets and weights as Update left them and blends the gestures into a copy, so a gesture never
 * moves the grip on the rim.
 */
#include "vehicle/driver/hands.h"

#include <algorithm>

#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/parts/steering_wheel.h"

namespace talvyn {

namespace {
using platform::Transform;

constexpr float kGestureRise = 0.2f;       // s to full weight
constexpr float kRightGestureLife = 0.7f;  // s after which a gear or starter gesture no longer counts
constexpr float kLeftGestureLife = 1.0f;   // s, the same for the light switch
constexpr float kOpenFrom = 60;            // degrees: beyond this a hand slides on the rim, open
constexpr float kWristFrom = 40;           // degrees where the wrist starts to twist
constexpr float kCrossedWristFrom = 280;   // the same once the hand has gone over the top
constexpr float kCrossedFrom = 190;        // degrees beyond which a hand has gone over the top
constexpr float kMaxWrist = 60;            // degrees of twist

// The pose at `t` of the way from where the target is to where `to` is.
void MoveToward(Transform& target, const Transform& to, float t) {
  target.SetPositionAndRotation(platform::Lerp(target.position(), to.position(), t),
                                platform::Slerp(target.rotation(), to.rotation(), t));
}

void Between(Transform& target, const Transform& from, const Transform& to, float t) {
  target.SetPositionAndRotation(platform::Lerp(from.position(), to.position(), t),
                                platform::Slerp(from.rotation(), to.rotation(), t));
}

// Multiplying on the right turns about the grip's own axes, not its parent's.
glm::quat Turned(glm::quat rotation, float x, float y, float z) { return rotation * platform::Euler(x, y, z); }

float GestureWeight(float now, float start, float life) {
  const float age = now - start;
  return age < life ? hands::handTimeFunction(age) : 0.0f;
}
}  // namespace

// The 5 is 1 / kGestureRise, so the two have to change together. An age of 0.1 s gives 0.5, one
// just under 0.2 s nearly 1, and 0.25 s, already on the falling line, gives 0.2.
float hands::handTimeFunction(float t) { return t < kGestureRise ? 5 * t : 0.7f - 2 * t; }

float hands::Now() const { return static_cast<float>(world().time().timeSinceLevelLoad); }

void hands::Start() { SetLocations(); }

// PlaceRightHand and PlaceLeftHand overwrite the hand targets and the fifth grips, so their rest
// poses are kept apart from them. A call in mid-turn would take a turned pose for the rest.
void hands::SetLocations() {
  auto record = [](const platform::Handle<Transform>& target, glm::quat& rotation, glm::vec3& position) {
    if (!target) return;
    rotation = target->localRotation();
    position = target->localPosition();
  };
  record(rightIkTarget, rightHandDefaulRot, rightHandDefaultPos);
  record(leftIkTarget, leftHandDefaulRot, leftHandDefaultPos);
  record(rightIkTarget3, rightHandDefaulRot3, rightHandDefaultPos3);
  record(leftIkTarget3, leftHandDefaulRot3, leftHandDefaultPos3);
  record(rightIkTarget5, rightHandDefaulRot5, rightHandDefaultPos5);
  record(leftIkTarget5, leftHandDefaulRot5, leftHandDefaultPos5);
}

void hands::Update() {
  if (!wheel) return;
  steerangle = std::clamp(wheel->current_steering_angle, -kMaxWheelAngle, kMaxWheelAngle);
  const float a = steerangle;
  // The twist grows from 40 degrees of wheel, 30 at -70 for example, and is counted afresh from
  // 280 once the wheel is past -190: 0 at -200, 20 at -300, and kMaxWrist just at kMaxWheelAngle.
  rightHandAngle = std::clamp(a < -kCrossedFrom ? -a - kCrossedWristFrom : -kWristFrom - a, 0.0f, kMaxWrist);
  const float now = Now();
  UpdateGestureWeights(now);
  // Returning before the hands are placed leaves the targets where the layout puts them.
  if (debug_update_locations) {
    SetLocations();
    return;
  }
  PlaceRightHand(a);
  leftHandAngle = std::clamp(a > kCrossedFrom ? a - kCrossedWristFrom : a - kWristFrom, 0.0f, kMaxWrist);
  // Replaces the weight that UpdateGestureWeights gave with the shorter life; in layout mode,
  // which returns above, that one stands.
  lhandDownK = GestureWeight(now, lhandDownTime, kLeftGestureLife);
  PlaceLeftHand(a);
}

void hands::UpdateGestureWeights(float now) {
  rhandDownStarterK = GestureWeight(now, rhandDownStarterTime, kRightGestureLife);
  rhandDownK = GestureWeight(now, rhandDownTime, kRightGestureLife);
  lhandDownK = GestureWeight(now, lhandDownTime, kRightGestureLife);
}

void hands::SetOpen(const char* parameter, bool open) {
  if (anim) anim->SetBool(parameter, open);
}

// The right hand rides up the rim as the wheel turns one way (a > 0) and, the other way, crosses over the
// top to grips 4 and 5; the wrist twists once it has crossed.
void hands::PlaceRightHand(float a) {
  if (!rightIkTarget) return;
  Transform& hand = *rightIkTarget;
  // The blends below start from the hand's present pose, so without this reset they would pile up
  // from frame to frame. The blocks run in order of angle and a later one overrides or continues
  // an earlier one, so their order matters.
  hand.SetLocalPositionAndRotation(rightHandDefaultPos, rightHandDefaulRot);
  SetOpen("rightOpen", a > kOpenFrom);
  // From rest at 60 degrees to grip 2 at 90, halfway at 75.
  if (a > 60 && rightIkTarget2) MoveToward(hand, *rightIkTarget2, a / 30 - 2);
  if (a > 90 && rightIkTarget2 && rightIkTarget3) Between(hand, *rightIkTarget2, *rightIkTarget3, a / 30 - 3);
  // The hand closes on grip 3 with the wrist bent. Local poses are copied across, so the hand
  // target and the grip need the same parent for the hand to land on it.
  if (a > 110 && rightIkTarget3) {
    SetOpen("rightOpen", false);
    hand.SetLocalPositionAndRotation(rightIkTarget3->localPosition(),
                                     Turned(rightIkTarget3->localRotation(), -60, 0, 30));
  }
  if (a < -110 && rightIkTarget4) {
    SetOpen("rightOpen", true);
    // The hand starts a fifth of the way to grip 4 at -110 and reaches it at -150, where the next
    // step leads on to grip 5.
    MoveToward(hand, *rightIkTarget4, a / -50 - 2);
  }
  if (a < -150 && rightIkTarget5) MoveToward(hand, *rightIkTarget5, a / -50 - 3);
  if (a < -kCrossedFrom && rightIkTarget5) {
    SetOpen("rightOpen", false);
    const float r = rightHandAngle;
    // Grip 5 itself is twisted, always from its recorded rest so that the twist doesn't add up.
    // The hand was moved above, so it takes on this twist in the next frame.
    rightIkTarget5->SetLocalPositionAndRotation(rightHandDefaultPos5, Turned(rightHandDefaulRot5, -r, 0, r / 2));
  }
  if (a > 200) {
    // Unbends the wrist: -60 at 200 degrees, -30 at 230, 0 from 260 on. The start equals the fixed
    // -60 and 30 used from 110 degrees, so the hand doesn't jump at 200.
    const float r = std::clamp(a - 260, -kMaxWrist, 0.0f);
    rightHandAngle = r;
    hand.SetLocalPositionAndRotation(rightHandDefaultPos3, Turned(rightHandDefaulRot3, r, 0, -r / 2));
  }
}

void hands::PlaceLeftHand(float a) {
  if (!leftIkTarget) return;
  Transform& hand = *leftIkTarget;
  // Mirrors PlaceRightHand, with the signs of `a` and of the sideways twist swapped; a threshold
  // changed in one belongs in the other too, or the hands stop matching.
  hand.SetLocalPositionAndRotation(leftHandDefaultPos, leftHandDefaulRot);
  SetOpen("leftOpen", a < -kOpenFrom);
  if (a < -60 && leftIkTarget2) MoveToward(hand, *leftIkTarget2, a / -30 - 2);
  if (a < -90 && leftIkTarget2 && leftIkTarget3) Between(hand, *leftIkTarget2, *leftIkTarget3, a / -30 - 3);
  if (a < -110 && leftIkTarget3) {
    SetOpen("leftOpen", false);
    hand.SetLocalPositionAndRotation(leftIkTarget3->localPosition(),
                                     Turned(leftIkTarget3->localRotation(), -60, 0, -30));
  }
  if (a > 110 && leftIkTarget4) {
    SetOpen("leftOpen", true);
    MoveToward(hand, *leftIkTarget4, a / 50 - 2);
  }
  if (a > 150 && leftIkTarget5) MoveToward(hand, *leftIkTarget5, a / 50 - 3);
  if (a > kCrossedFrom && leftIkTarget5) {
    SetOpen("leftOpen", false);
    const float l = leftHandAngle;
    leftIkTarget5->SetLocalPositionAndRotation(leftHandDefaultPos5, Turned(leftHandDefaulRot5, -l, 0, -l / 2));
  }
  if (a < -200) {
    // Runs from 60 at -200 degrees down to 0 at -260, and again starts from the bend set at -110.
    const float l = std::clamp(a + 260, 0.0f, kMaxWrist);
    leftHandAngle = l;
    hand.SetLocalPositionAndRotation(leftHandDefaultPos3, Turned(leftHandDefaulRot3, -l, 0, -l / 2));
  }
}

hands::Pose hands::GesturePose(const Transform& own, bool light, bool gear_and_key) const {
  Pose pose{own.position(), own.rotation()};
  auto toward = [&pose](const platform::Handle<Transform>& target, float k) {
    if (!target) return;
    pose.position = platform::Lerp(pose.position, target->position(), k);
    pose.rotation = platform::Slerp(pose.rotation, target->rotation(), k);
  };
  if (light) toward(lightSwitchHandTarget, lhandDownK);
  if (gear_and_key) {
    // Each step blends on from the last result, so the starter, coming last, outweighs the lever:
    // at weight 1 it takes the hand fully to the key.
    toward(gearBoxHandTarget, rhandDownK);
    toward(rhandStarterTarget, rhandDownStarterK);
  }
  return pose;
}

void hands::OnAnimatorIk(platform::Animator& animator) {
  using platform::IkGoal;
  // With either target missing neither arm gets a goal, as both are read below.
  if (!leftIkTarget || !rightIkTarget) return;
  if (hintLeft) animator.SetIkHintPosition(IkGoal::kLeftHand, hintLeft->position());
  if (hintRight) animator.SetIkHintPosition(IkGoal::kRightHand, hintRight->position());
  // A missing hint gets weight 0, so the elbow isn't pulled towards a position that was never set
  // here.
  animator.SetIkHintPositionWeight(IkGoal::kLeftHand, hintLeft ? ikWeightLeft1 : 0.0f);
  animator.SetIkHintPositionWeight(IkGoal::kRightHand, hintRight ? ikWeightRight1 : 0.0f);
  animator.SetIkPositionWeight(IkGoal::kLeftHand, ikWeightLeft1);
  animator.SetIkPositionWeight(IkGoal::kRightHand, ikWeightRight1);
  animator.SetIkRotationWeight(IkGoal::kLeftHand, ikWeightLeft1);
  animator.SetIkRotationWeight(IkGoal::kRightHand, ikWeightRight1);

  // Which hand makes which gesture: by default the left one works the lights and the right one the lever
  // and the key; a template may give every gesture to one hand.
  const bool right_does_all = UseRightHandForLight;
  const bool left_does_all = !right_does_all && UseLeftHandForGearbox;
  const bool left_light = !right_does_all;
  const bool right_light = right_does_all;
  const bool left_gear = left_does_all;
  const bool right_gear = !left_does_all;
  const Pose left = GesturePose(*leftIkTarget, left_light, left_gear);
  const Pose right = GesturePose(*rightIkTarget, right_light, right_gear);
  animator.SetIkPosition(IkGoal::kLeftHand, left.position);
  animator.SetIkPosition(IkGoal::kRightHand, right.position);
  animator.SetIkRotation(IkGoal::kLeftHand, left.rotation);
  animator.SetIkRotation(IkGoal::kRightHand, right.rotation);
}

}  // namespace talvyn
