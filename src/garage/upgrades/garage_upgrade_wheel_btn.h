#pragma once
// A wheel button of the upgrade screen, on an instance of "GUI/btnGarageUpgradeWheel": a wheel set's
// description, whether it fits the car's arches, its picture, and its prices or its state; a tap fits or buys
// it.

#include <string>

#include "garage/upgrades/upgrade_button.h"
#include "garage/upgrades/wheel_description.h"

namespace talvyn {

class KorCarDescription;
class Upgradable;

class GarageUpgradeWheelBtn : public UpgradeButton {
 public:
  void LoadButtonForWHeelUpgrade(const WheelDescription& wd, const std::string& txt, platform::Object& car,
                                 Upgradable& ua);
  void OnClick();
  static std::string CheckRadiusResult(const WheelDescription& wd, const KorCarDescription& cd);

  std::string wheelName;
  platform::Handle<Upgradable> ua;  // the car's parts, as loaded

 private:
  void Install() const override;
};

}  // namespace talvyn
