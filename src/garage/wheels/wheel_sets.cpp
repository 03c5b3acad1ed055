/*
 * Fits a named wheel set to a car's two axles and moves the wheels to a stored offset and ride
 * height. Both loaders go through InstallWheels, which takes back what the previous fit added and
 * then hands the front and rear fits the same additions_ record. wheelsInstalled makes the loaders
 * fit once, while a direct InstallWheels call fits again. Placement is separate: LoadCarSettings
 * reads and limits it, and ApplySettings replaces the placement held in the last_ fields, so these
 * must match what the wheels carry.
 */
#include "garage/wheels/wheel_sets.h"

#include <algorithm>

#include "garage/wheels/kor_car_description.h"
#include "garage/wheels/placement_range.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "vehicle/body/axles.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

using platform::Object;

constexpr float kPlacementUnit = 0.01f;  // m per stored slider step

// Gives -1, 0 or 1; a wheel exactly on the centre line gets 0 and so no sideways offset.
float Sign(float x) { return static_cast<float>((x > 0) - (x < 0)); }

// The axle is told from the object's name alone, so renaming a wheel object changes which ride
// height it gets.
bool IsFrontWheel(const Wheel& wheel) { return wheel.object().name().find("WheelF") != std::string::npos; }

}  // namespace

WheelSets::WheelSets(Object& upgradable) : upgradable_(upgradable) {}

Object& WheelSets::Car() const { return upgradable_->transform().root().object(); }

std::string WheelSets::OwnSet() const {
  const auto* description = Car().GetComponent<KorCarDescription>();
  return description ? description->default_wheels : std::string();
}

// Returns false, with nothing fitted, when the template is absent or carries no UpgradeWheels.
bool WheelSets::FitAxle(std::string_view model, bool spacers, UpgradeWheels::WheelUpgradeAxle axle) {
  Object* set = upgradable_->world().Instantiate("Wheels/" + std::string(model), &upgradable_->transform());
  auto* wheels = set ? set->GetComponent<UpgradeWheels>() : nullptr;
  if (!wheels) return false;
  wheels->SetWheels(model, spacers, axle, &additions_);
  return true;
}

void WheelSets::InstallWheels(std::string name, bool spacers, bool remotely) {
  platform::log::Info("<color=#ff00ff>InstallWheels</color>{}", name);
  if (name.size() <= 1) name = OwnSet();
  Object* front = upgradable_->world().Instantiate("Wheels/" + name, &upgradable_->transform());
  auto* set = front ? front->GetComponent<UpgradeWheels>() : nullptr;
  if (!set) return;
  // Taken back only once the new set is found, so an unknown name leaves the fitted wheels and
  // their additions as they were. It must precede SetWheels, which receives the same record.
  if (auto* axles = Car().GetComponent<Axles>()) additions_.TakeBack(*axles);
  const bool twoPart = set->has_2_part;
  set->SetWheels(name, spacers, UpgradeWheels::WheelUpgradeAxle::frontAxle, &additions_);
  if (twoPart) {
    platform::log::Info("set wheel part 2");
    FitAxle(name + "_2", spacers, UpgradeWheels::WheelUpgradeAxle::rearAxle);
  } else {
    FitAxle(name, spacers, UpgradeWheels::WheelUpgradeAxle::rearAxle);
  }
  wheelsInstalled = true;
  // With `remotely` the settings and installed_wheel_name stay unchanged, which is why
  // LoadWheelsDefault sets that name itself.
  if (remotely) return;
  installed_wheel_name = name;
  platform::SettingsStore& store = upgradable_->world().settings();
  // For car "a" and set "b" this writes a_wheels = "b" and a_b = 1, the keys that WheelsInstalled
  // and HasWheels read.
  store.SetString(car_name + "_wheels", name);
  store.SetInt(car_name + "_" + name, 1);
}

void WheelSets::LoadWheels() {
  platform::World& world = upgradable_->world();
  std::string name = world.settings().GetString(car_name + "_wheels", OwnSet());
  // A damaged store, or one of another version of the game, may name a set the game does not have.
  if (name.size() > 1 && !world.resources().FindTemplate("Wheels/" + name)) {
    platform::log::Warning("the stored wheels \"{}\" of {} are none the game has: the car keeps its own", name,
                           car_name);
    name = OwnSet();
  }
  platform::log::Info(" LoadWheels - wheels_str={}", name);
  if (wheelsInstalled) return;
  // Passing false stores the name, so after a fallback the car's own set replaces the unknown one
  // in the store.
  InstallWheels(name, useSpacers, false);
  installed_wheel_name = name;
}

void WheelSets::LoadWheelsDefault() {
  if (wheelsInstalled) return;
  const std::string own = OwnSet();
  InstallWheels(own, useSpacers, true);
  installed_wheel_name = own;
}

bool WheelSets::HasWheels(std::string_view name) const {
  return upgradable_->world().settings().GetInt(car_name + "_" + std::string(name), 0) == 1;
}

bool WheelSets::WheelsInstalled(std::string_view name) const {
  // Compares the stored choice, not the wheels on the car, so a fit made with `remotely` does not
  // change the answer.
  return upgradable_->world().settings().GetString(car_name + "_wheels", default_wheels) == name;
}

void WheelSets::ApplySettings(float new_et, float new_front_sh, float new_rear_sh) {
  auto* axles = Car().GetComponent<Axles>();
  if (!axles) return;
  for (const auto& handle : axles->allWheels) {
    Wheel* wheel = handle.get();
    if (!wheel) continue;
    platform::Transform& t = wheel->transform();
    glm::vec3 p = t.localPosition();
    // The old offset comes off before the new one goes on, so repeated calls do not add up. With
    // last_et 0.02 and new_et 0.05, a left wheel at x = -0.77 goes to -0.75 and then to -0.80.
    p.x -= last_et * Sign(p.x);
    p.x += Sign(p.x) * new_et;
    const bool front = IsFrontWheel(*wheel);
    p.y += front ? last_front_sh : last_rear_sh;
    p.y -= front ? new_front_sh : new_rear_sh;
    t.SetLocalPosition(p);
  }
  // Recorded after the loop because every wheel needs the old values; without Axles the early
  // return leaves them untouched.
  last_et = new_et;
  last_front_sh = new_front_sh;
  last_rear_sh = new_rear_sh;
}

void WheelSets::LoadCarSettings() {
  const auto* description = Car().GetComponent<KorCarDescription>();
  const std::string key = description ? description->car_name : car_name;
  const platform::SettingsStore& store = upgradable_->world().settings();
  // The sliders keep within their ranges; a damaged store need not, and could set the wheels anywhere.
  const auto stored = [&](const std::string& suffix, PlacementRange range) {
    // Limited in centimetres first, then scaled: a stored 5 within the range becomes 0.05 m. A
    // missing key counts as 0.
    return kPlacementUnit * std::clamp(store.GetFloat(key + suffix, 0), range.min_cm, range.max_cm);
  };
  et = stored("_et", kWheelOffsetRange);
  front_sh = stored("_front_sh", kRideHeightRange);
  rear_sh = stored("_rear_sh", kRideHeightRange);
  if (publishPlacement) publishPlacement(et, front_sh, rear_sh);
  ApplySettings(et, front_sh, rear_sh);
}

}  // namespace talvyn
