#pragma once
// A wheel set: the template "Wheels/<name>" carries this component and the wheel model. Fitting it replaces
// every wheel's model on an axle and gives the wheels the set's size, mass, grip and tyres; a set too large
// for the car's arches lifts the car and either lengthens the suspension travel or, with spacers, moves the
// wheels outward.

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/body/car_dynamics.h"

namespace platform {
class Transform;
}

namespace talvyn {

class Axles;
class Wheel;

// What a fit added to the car beyond the set's own values, so that the next fit can take it back first.
struct WheelFitAdditions {
  struct Travel {
    int axle = 0;       // 0 front, 1 rear, then the further axles
    float added = 0;    // m
    float left_at = 0;  // m, the axle's travel after the fit
  };
  struct Shift {
    platform::Handle<platform::Transform> wheel;
    glm::vec3 offset{0};  // in the wheel's parent's axes
  };
  std::vector<Travel> travel;
  std::vector<Shift> shifts;

  // Takes back what the last fit added; travel that something set outright since then is left alone.
  void TakeBack(Axles& axles);
};

class UpgradeWheels : public platform::Component {
 public:
  enum class WheelUpgradeAxle { frontAxle = 0, rearAxle = 1 };

  // Fits this set, under the template name `model`, to one axle of the car this object belongs to.
  void SetWheels(std::string_view model, bool useSpacers, WheelUpgradeAxle axle, WheelFitAdditions* additions);
  // Replaces one wheel's model; returns the extra suspension travel (m) the set needs.
  float LoadWheelModel(Wheel& wheel, std::string_view model, bool useSpacers, WheelFitAdditions* additions);
  // Lifts the car when the set's wheel is larger than the space under the car allows.
  static void UpdateHeight(Wheel& wheel, const UpgradeWheels& set);

  float forwardGripFactor = 1;
  float sidewaysGripFactor = 1;
  float radius = 0.32f;                        // m, of the model at scale 1
  float rim_radius = 0;                        // m
  float wheel_width = 0.2f;                    // m; also the outward shift with spacers
  float min_radius = 0.3f, max_radius = 0.4f;  // m, the fitted radius's range
  float wheel_mass = 20;                       // kg, each
  CarDynamics::Tires tiresFront = CarDynamics::Tires::competition_front;
  CarDynamics::Tires tiresRear = CarDynamics::Tires::competition_rear;
  float current_radius = 0;  // m, set by the fit
  bool hide_calipers = false;
  bool has_2_part = false;  // the rear axle takes "Wheels/<name>_2"
};

}  // namespace talvyn
