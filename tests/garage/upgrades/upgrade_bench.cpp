/*
 * Puts the pieces that a purchase touches around the garage car: two wheel sets, the parts holder,
 * the effects and the experience counter. Tests first add parts and set the stage points and
 * stars, then ask for a button, which is built with its texts and pictures and loaded at that
 * moment. Stage points go through the settings store and KorExp, while stars go through
 * LocalUserR.
 */
#include "upgrade_bench.h"

#include "garage/stars/local_user_r.h"
#include "garage/wheels/upgrade_wheels.h"
#include "platform/scene/object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"

namespace garage_test {

using namespace talvyn;
using platform::Object;

namespace {

constexpr int kVisitedPoints = 10;  // enough route points for any price of the tests

void AddWheelSet(platform::World& world, const std::string& name, float radius) {
  // The radius is captured by value, because the builder runs later, when this function has
  // returned.
  world.resources().AddTemplate("Wheels/" + name, [radius](Object& root) {
    auto& set = root.AddComponent<UpgradeWheels>();
    set.radius = set.min_radius = radius;
    set.max_radius = radius + 0.02f;
  });
}

}  // namespace

UpgradeBench::UpgradeBench() {
  // The stock set has the radius of the car's own wheels, and its name matches the default wheels
  // given to the parts holder and the car's description.
  AddWheelSet(car.world, "stock", GarageCar::kWheelRadius);
  AddWheelSet(car.world, "sport", 0.33f);
  parts = &car.upgradable->AddComponent<Upgradable>();
  parts->car_name = "testcar";
  parts->default_wheels = "stock";
  effects = &car.upgradable->AddComponent<TuningEffects>();
  exp = &car.world.CreateObject("KorExp").AddComponent<KorExp>();
  car.Frame();
}

Upgrade& UpgradeBench::AddPart(const std::string& name, const std::string& kind) {
  Upgrade& upgrade = car.AddPart(name).AddComponent<Upgrade>();
  upgrade.kind = kind;
  return upgrade;
}

// Finds the part by its name under the holder. It must have been added before, since the result is
// dereferenced unchecked.
Upgrade& UpgradeBench::Part(const std::string& name) {
  return *parts->transform().Find(name)->object().GetComponent<Upgrade>();
}

// Writes the stored progress instead of driving for it. The flag is cleared last, so that the
// calculation made after it works from the new values.
void UpgradeBench::SetStagePoints(int points) {
  platform::SettingsStore& store = car.world.settings();
  store.SetFloat("sa1", static_cast<float>(points));
  store.SetFloat("stime", 1e6f);
  for (int point = 0; point < kVisitedPoints; ++point) store.SetBool("P" + std::to_string(point), true);
  exp->calculated_exp = false;
}

// Calculates before reading, so that points spent since the last call are taken into account.
int UpgradeBench::StagePoints() {
  exp->CalculateExp();
  return exp->stage;
}

// UpdateR takes a change and not a total, so the present balance is subtracted: going from 10 to
// 100 passes 90.
void UpgradeBench::SetStars(int stars) { LocalUserR::UpdateR(stars - LocalUserR::GetR()); }

int UpgradeBench::Stars() const { return LocalUserR::GetR(); }

// One template serves both button classes because they name these members alike. A call makes a
// fresh object with children of its own, so earlier buttons stay as they were.
template <class Button>
Button& UpgradeBench::MakeButton(const char* name) {
  Object& root = car.world.CreateObject(name);
  auto& button = root.AddComponent<Button>();
  const auto text = [&](const char* child) -> platform::Text& {
    return car.world.CreateObject(child, &root.transform()).AddComponent<platform::Text>();
  };
  button.partHeader = text("Header");
  button.partStatus = text("Status");
  button.lbStagePrice = text("StagePrice");
  button.lbStarsPrice = text("StarsPrice");
  button.objStage = car.world.CreateObject("Stage", &root.transform());
  button.objStars = car.world.CreateObject("Stars", &root.transform());
  button.partImage = car.world.CreateObject("Picture", &root.transform()).AddComponent<platform::RawImage>();
  return button;
}

// The button is loaded once, here. After an install or removal a test asks for another one to see
// the new state.
GarageUpgradeBtn& UpgradeBench::PartButton(const std::string& part) {
  auto& button = MakeButton<GarageUpgradeBtn>("btnGarageUpgrade");
  button.LoadButtonForUpgrade(Part(part), *car.car);
  return button;
}

GarageUpgradeWheelBtn& UpgradeBench::WheelButton(const WheelDescription& wd) {
  auto& button = MakeButton<GarageUpgradeWheelBtn>("btnGarageUpgradeWheel");
  button.LoadButtonForWHeelUpgrade(wd, wd.en_desc, *car.car, *parts);
  return button;
}

}  // namespace garage_test
