#include "content/people/seated_hands.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/people/racer_figure.h"
#include "content/people/racer_rig.h"
#include "platform/animation/animator.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/driver/hands.h"
#include "vehicle/parts/steering_wheel.h"

namespace talvyn::content {

namespace {
using platform::Object;
using platform::Transform;

// In the column's axes. The driver's right is −x.
constexpr glm::vec3 kRightShoulder{-0.2f, -0.02f, 0.4f};
constexpr glm::vec3 kLeftShoulder{0.2f, -0.02f, 0.4f};
constexpr glm::vec3 kRightElbowHint{-0.5f, -0.35f, 0.3f};
constexpr glm::vec3 kLeftElbowHint{0.5f, -0.35f, 0.3f};
constexpr glm::vec3 kGearLever{-0.36f, -0.3f, 0.2f};
constexpr glm::vec3 kLightSwitch{0.3f, 0.04f, -0.06f};
constexpr glm::vec3 kIgnitionKey{-0.16f, -0.13f, -0.06f};
constexpr float kWristOut = 0.03f;       // m outside the rim's middle
constexpr float kWristToDriver = 0.04f;  // m in front of the rim

// Grip points on the wheel, as angles round it in the wheel's own axes (degrees from +x towards +y); the
// wheel turns them with it. The rest grips are high on the rim, where the driver sees them over the dials; grip 2
// brings the hand back near its rest place once the wheel has turned 90 degrees, grip 3 near the top at 120; grips 4
// and 5 take the hand over the top when the wheel turns the other way (at 150 and 200 degrees).
struct Grips {
  float rest, second, third, fourth, fifth;
};
constexpr Grips kRightGrips{135, 35, -5, 245, 325};
constexpr Grips kLeftGrips{45, 145, 185, 295, 215};

Transform& Point(Object& parent, const char* name, glm::vec3 at, glm::quat turn = {1, 0, 0, 0}) {
  Object& point = parent.world().CreateObject(name, &parent.transform());
  point.transform().SetLocalPositionAndRotation(at, turn);
  return point.transform();
}

// A wrist on the rim at `degrees`, the hand pointing in across the rim.
Transform& Grip(Object& wheel, const std::string& name, float degrees, float radius) {
  const float a = glm::radians(degrees);
  const glm::vec3 at{(radius + kWristOut) * std::cos(a), (radius + kWristOut) * std::sin(a), kWristToDriver};
  return Point(wheel, name.c_str(), at, platform::AngleAxis(degrees - 90, {0, 0, 1}));
}

std::shared_ptr<const platform::AnimatorController> SeatedController() {
  static const std::shared_ptr<const platform::AnimatorController> made = [] {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddParameter("rightOpen", platform::ParameterType::kBool);
    controller->AddParameter("leftOpen", platform::ParameterType::kBool);
    controller->AddState("Seated", nullptr);
    return std::shared_ptr<const platform::AnimatorController>(controller);
  }();
  return made;
}
}  // namespace

void BuildSeatedHands(Object& hands_object, Object& wheel, float rim_radius) {
  BuildDriverArms(hands_object, kRightShoulder, kLeftShoulder);
  auto& animator = hands_object.AddComponent<platform::Animator>();
  animator.SetController(SeatedController());
  for (const char* side : {"R", "L"}) {
    const std::string arm = std::string("Arm.") + side;
    const std::string forearm = arm + "/Forearm." + side;
    animator.SetIkLimb(side[0] == 'R' ? platform::IkGoal::kRightHand : platform::IkGoal::kLeftHand, arm, forearm,
                       forearm + "/Hand." + side);
  }

  auto& h = hands_object.AddComponent<hands>();
  h.anim = animator;
  const Grips& r = kRightGrips;
  h.rightIkTarget = Grip(wheel, "rightIkTarget", r.rest, rim_radius);
  h.rightIkTarget2 = Grip(wheel, "rightIkTarget2", r.second, rim_radius);
  h.rightIkTarget3 = Grip(wheel, "rightIkTarget3", r.third, rim_radius);
  h.rightIkTarget4 = Grip(wheel, "rightIkTarget4", r.fourth, rim_radius);
  h.rightIkTarget5 = Grip(wheel, "rightIkTarget5", r.fifth, rim_radius);
  const Grips& l = kLeftGrips;
  h.leftIkTarget = Grip(wheel, "leftIkTarget", l.rest, rim_radius);
  h.leftIkTarget2 = Grip(wheel, "leftIkTarget2", l.second, rim_radius);
  h.leftIkTarget3 = Grip(wheel, "leftIkTarget3", l.third, rim_radius);
  h.leftIkTarget4 = Grip(wheel, "leftIkTarget4", l.fourth, rim_radius);
  h.leftIkTarget5 = Grip(wheel, "leftIkTarget5", l.fifth, rim_radius);
  h.hintRight = Point(hands_object, "hintRight", kRightElbowHint);
  h.hintLeft = Point(hands_object, "hintLeft", kLeftElbowHint);
  h.gearBoxHandTarget = Point(hands_object, "gearBoxHandTarget", kGearLever, platform::Euler(-40, 0, 0));
  h.lightSwitchHandTarget = Point(hands_object, "lightSwitchHandTarget", kLightSwitch, platform::Euler(0, 0, 60));
  h.rhandStarterTarget = Point(hands_object, "rhandStarterTarget", kIgnitionKey, platform::Euler(-70, 0, 0));
}

void ConnectSeatedHands(Object& hands_object, SteeringWheel& wheel) {
  if (auto* h = hands_object.GetComponent<hands>()) h->wheel = wheel;
}

}  // namespace talvyn::content
