#pragma once
// A car's wheel set and wheel placement (offset outward, ride height front and rear): a member of the car's
// `Upgradable`. The fitted set and the placement are stored per car.

#include <functional>
#include <string>
#include <string_view>

#include "garage/wheels/upgrade_wheels.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
}

namespace talvyn {

class WheelSets {
 public:
  // `upgradable` is the car's "Upgradable" object; fitted sets are made under it.
  explicit WheelSets(platform::Object& upgradable);

  // Fits the set `name` (at most one character: the car's own); stores it as fitted and owned unless
  // `remotely`.
  void InstallWheels(std::string name, bool useSpacers, bool remotely);
  // The stored set, once per car instance.
  void LoadWheels();
  // The car's own set, once per car instance, without storing it.
  void LoadWheelsDefault();
  bool HasWheels(std::string_view name) const;
  bool WheelsInstalled(std::string_view name) const;
  // Moves the wheels to a placement in metres: offset outward and ride height down, front and rear.
  void ApplySettings(float et, float front_sh, float rear_sh);
  // The stored placement, published and applied.
  void LoadCarSettings();

  std::string car_name;        // the car's name in the stored keys
  std::string default_wheels;  // the set the buttons show as fitted when none is stored
  bool useSpacers = false;
  bool wheelsInstalled = false;
  std::string installed_wheel_name;
  float et = 0, front_sh = 0, rear_sh = 0;                 // m, the placement last loaded
  float last_et = 0, last_front_sh = 0, last_rear_sh = 0;  // m, the placement the wheels carry now
  // Hands a loaded placement to the networked car, when there is one.
  std::function<void(float et, float front_sh, float rear_sh)> publishPlacement;

 private:
  platform::Object& Car() const;
  std::string OwnSet() const;
  bool FitAxle(std::string_view model, bool spacers, UpgradeWheels::WheelUpgradeAxle axle);

  platform::Handle<platform::Object> upgradable_;
  WheelFitAdditions additions_;
};

}  // namespace talvyn
