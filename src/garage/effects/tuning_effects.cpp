/*
 * Connects an Upgradable to the code that acts on its car: CarEffects for parts and WheelSets for
 * wheels, both built on first use. Wheel state lives in the Upgradable, so an operation that
 * changes wheels copies it into WheelSets, runs there and copies the results back. The car's own
 * values are recorded when CarEffects is built, which therefore happens before either a part or a
 * wheel change.
 */
#include "garage/effects/tuning_effects.h"

#include "core/helpers/t4.h"
#include "garage/parts/car_hosts.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace talvyn {

CarEffects& TuningEffects::Effects() {
  if (!effects_) {
    effects_ = std::make_unique<CarEffects>(object());
    effects_->RememberAtStart();
    // InstallECU asks this to find the turbos whose curves it scales; a part without an Upgrade
    // counts as not fitted.
    effects_->isInstalled = [](const platform::Object& part) {
      const auto* upgrade = part.GetComponent<Upgrade>();
      return upgrade && upgrade->installed;
    };
  }
  return *effects_;
}

void TuningEffects::InstallEffects(Upgradable&, platform::Object& part, Upgrade& upgrade) {
  Effects().Install(part, upgrade.kind);
}

void TuningEffects::RevertEffects(Upgradable&, platform::Object& part, Upgrade& upgrade) {
  Effects().Revert(part, upgrade.kind);
}

WheelSets& TuningEffects::Wheels(Upgradable& car) {
  Effects();  // the car's own values are taken before the wheels move
  if (!wheels_) {
    wheels_ = std::make_unique<WheelSets>(object());
    // Online, the own car's placement goes to the other players' copies with its synced state.
    wheels_->publishPlacement = [this](float et, float front_sh, float rear_sh) {
      auto* net = T4::IsOnline() ? transform().root().object().GetComponent<NetCarLook>() : nullptr;
      if (net && net->IsLocalPlayer()) net->SetPlacement(et, front_sh, rear_sh);
    };
  }
  // Runs on every call and not just the first, so changes made to the Upgradable since then reach
  // WheelSets.
  Keep(car);
  return *wheels_;
}

// Needs wheels_ to exist, which Wheels sees to before calling it.
void TuningEffects::Keep(const Upgradable& car) {
  WheelSets& w = *wheels_;
  w.car_name = car.car_name;
  w.default_wheels = car.default_wheels;
  w.useSpacers = car.useSpacers != 0;
  w.wheelsInstalled = car.wheelsInstalled;
  w.installed_wheel_name = car.installed_wheel_name;
  w.et = car.et;
  w.front_sh = car.front_sh;
  w.rear_sh = car.rear_sh;
  w.last_et = car.last_et;
  w.last_front_sh = car.last_front_sh;
  w.last_rear_sh = car.last_rear_sh;
}

// car_name, default_wheels and useSpacers are not copied back; they only go in. Wheels must have
// run first, as wheels_ is not checked here.
void TuningEffects::PutBack(Upgradable& car) const {
  const WheelSets& w = *wheels_;
  car.wheelsInstalled = w.wheelsInstalled;
  car.installed_wheel_name = w.installed_wheel_name;
  car.et = w.et;
  car.front_sh = w.front_sh;
  car.rear_sh = w.rear_sh;
  car.last_et = w.last_et;
  car.last_front_sh = w.last_front_sh;
  car.last_rear_sh = w.last_rear_sh;
}

void TuningEffects::LoadWheelsDefault(Upgradable& car) {
  Wheels(car).LoadWheelsDefault();
  PutBack(car);
}

void TuningEffects::LoadCarSettings(Upgradable& car) {
  Wheels(car).LoadCarSettings();
  PutBack(car);
}

void TuningEffects::LoadWheels(Upgradable& car) {
  Wheels(car).LoadWheels();
  PutBack(car);
}

void TuningEffects::InstallWheels(Upgradable& car, std::string name, bool useSpacers, bool remotely) {
  Wheels(car).InstallWheels(std::move(name), useSpacers, remotely);
  PutBack(car);
}

// For callers without the Upgradable at hand; does nothing when this object has none.
void TuningEffects::InstallWheels(const std::string& model, bool useSpacers, bool remotely) {
  if (auto* car = GetComponent<Upgradable>()) InstallWheels(*car, model, useSpacers, remotely);
}

bool TuningEffects::useSpacers() const {
  const auto* car = GetComponent<Upgradable>();
  return car && car->useSpacers != 0;
}

void TuningEffects::ApplySettings(Upgradable& car, float et, float front_sh, float rear_sh) {
  Wheels(car).ApplySettings(et, front_sh, rear_sh);
  PutBack(car);
}

// The two queries skip PutBack, yet still build and refresh WheelSets through Wheels.
bool TuningEffects::HasWheels(Upgradable& car, std::string_view name) { return Wheels(car).HasWheels(name); }

bool TuningEffects::WheelsInstalled(Upgradable& car, std::string_view name) {
  return Wheels(car).WheelsInstalled(name);
}

}  // namespace talvyn
