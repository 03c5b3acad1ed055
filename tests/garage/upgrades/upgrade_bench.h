#pragma once
// The garage car with its parts holder, wheel sets, stage points and star balance, and part and wheel buttons
// made as the upgrade screen makes them, for the buttons' tests.

#include <string>

#include "../support/garage_car.h"
#include "garage/effects/tuning_effects.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "garage/upgrades/garage_upgrade_btn.h"
#include "garage/upgrades/garage_upgrade_wheel_btn.h"
#include "garage/upgrades/wheel_description.h"
#include "world/level/kor_exp.h"

namespace garage_test {

class UpgradeBench {
 public:
  UpgradeBench();

  talvyn::Upgrade& AddPart(const std::string& name, const std::string& kind);
  talvyn::Upgrade& Part(const std::string& name);
  // The stage points the driving progress gives, and the star balance.
  void SetStagePoints(int points);
  int StagePoints();
  void SetStars(int stars);
  int Stars() const;

  talvyn::GarageUpgradeBtn& PartButton(const std::string& part);
  talvyn::GarageUpgradeWheelBtn& WheelButton(const talvyn::WheelDescription& wd);

  GarageCar car;
  talvyn::Upgradable* parts = nullptr;
  talvyn::TuningEffects* effects = nullptr;
  talvyn::KorExp* exp = nullptr;

 private:
  template <class Button>
  Button& MakeButton(const char* name);
};

}  // namespace garage_test
