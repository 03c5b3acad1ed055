#pragma once
// A part button of the upgrade screen, on an instance of "GUI/btnGarageUpgrade": the part's title,
// description, requirements and picture, and its prices or its state; a tap installs, buys or removes it.

#include <cstdint>
#include <string>

#include "garage/upgrades/upgrade_button.h"

namespace talvyn {

class Upgradable;
class Upgrade;

class GarageUpgradeBtn : public UpgradeButton {
 public:
  void LoadButtonForUpgrade(Upgrade& upgrade, platform::Object& car);
  void OnClick();
  void UpdateRespectResult(int respect_updated) override;

  static std::int32_t GetUpgradePriceStage(const Upgrade& upgrade);
  static std::int32_t GetUpgradePriceStars(const Upgrade& upgrade);
  static std::string GetTexName(const Upgrade& upgrade);

  platform::Handle<Upgrade> upgrade_o;

 private:
  Upgradable* Parts() const;
  void Block();
  void Install() const override;
  void AfterChange() const;
};

}  // namespace talvyn
