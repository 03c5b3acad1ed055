#pragma once
// The component beside a car's `Upgradable` that makes its parts and wheel sets act on the car: it runs the
// part effects in their install and revert orders and fits the wheel sets and placement, keeping the wheel
// state in the `Upgradable` fields that the garage and the networked car read.

#include <memory>
#include <string>
#include <string_view>

#include "garage/effects/car_effects.h"
#include "garage/parts/part_effects.h"
#include "garage/stars/ad_bonus.h"
#include "garage/wheels/wheel_sets.h"
#include "platform/scene/component.h"

namespace talvyn {

class TuningEffects : public platform::Component, public PartEffects, public WheelFitting, public BonusWheelFitter {
 public:
  void InstallEffects(Upgradable& car, platform::Object& part, Upgrade& upgrade) override;
  void RevertEffects(Upgradable& car, platform::Object& part, Upgrade& upgrade) override;
  void LoadWheelsDefault(Upgradable& car) override;
  void LoadCarSettings(Upgradable& car) override;
  void LoadWheels(Upgradable& car) override;

  // The wheel buttons, the ad bonus, the property sliders and the networked car's hooks.
  void InstallWheels(Upgradable& car, std::string name, bool useSpacers, bool remotely);
  void ApplySettings(Upgradable& car, float et, float front_sh, float rear_sh);
  bool HasWheels(Upgradable& car, std::string_view name);
  bool WheelsInstalled(Upgradable& car, std::string_view name);

  // BonusWheelFitter: the wheel bonus fits its set to the car beside this component.
  void InstallWheels(const std::string& model, bool useSpacers, bool remotely) override;
  bool useSpacers() const override;

 private:
  CarEffects& Effects();
  WheelSets& Wheels(Upgradable& car);
  void Keep(const Upgradable& car);
  void PutBack(Upgradable& car) const;

  std::unique_ptr<CarEffects> effects_;  // made with the car's own values, before the first part acts
  std::unique_ptr<WheelSets> wheels_;
};

}  // namespace talvyn
