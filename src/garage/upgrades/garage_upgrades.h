#pragma once
// The garage's upgrade screen, on the scene object "garageUpgrades": a marker over each upgrade point of the
// garage car that has parts (and over the wheels), thinned out where markers cover one another, and the
// buttons of the chosen point, cheapest first, or of the wheel sets. It also lists the wheel sets for the
// random-wheels bonus.

#include <string>
#include <string_view>
#include <vector>

#include "garage/hub/garage_links.h"
#include "garage/stars/ad_bonus.h"
#include "garage/upgrades/wheel_description.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class garage;
class Upgradable;
class Upgrade;
class UpgradePoint;

class GarageUpgrades : public platform::Component, public UpgradeScreen, public BonusWheelSets {
 public:
  static constexpr std::string_view kWheelPoint = "Wheel";
  static constexpr std::string_view kSuspensionPoint = "Suspension";
  static constexpr const char* kPartButton = "GUI/btnGarageUpgrade";
  static constexpr const char* kWheelButton = "GUI/btnGarageUpgradeWheel";

  void Start() override;
  void Update() override;

  void ShowUpgradesPoints() override;
  void DeleteUpgradePoints() override;
  void HideUpgradePoints() override;
  void RestoreUpgradePoints();
  void HideEtShPanels();
  // Shows the buttons of the point `command`.
  void ButtonClick(const std::string& command);
  void RefreshUpgradeBtns();
  void FreeUBContent() override;
  void HideUpgradeButtons() { FreeUBContent(); }
  void UnselAllPoints();
  bool CarHasUpgradesForPoint(std::string_view ptCaption) const;

  void AddUpgradePoint(const std::string& code);
  void AddWheelUpgradesButtonsToPoint();
  void AddRegularUpgradesButtonsToPoint(std::string_view code);
  // Cheaper first, by the stage-point price.
  static bool SortByPrice(const Upgrade* a, const Upgrade* b);

  std::vector<std::string> wheelModels() override;

  // --- Scene data ---
  platform::Handle<platform::Object> contentForBtns;
  std::vector<std::string> upgrades;  // point codes, in the order of showing
  std::vector<WheelDescription> wheelUpgrades;
  platform::Handle<platform::Object> et_panel;  // wheel offset
  platform::Handle<platform::Object> sh_panel;  // ride height

  // --- Run time ---
  platform::Handle<garage> g;
  std::vector<platform::Handle<UpgradePoint>> points;
  std::vector<bool> upa;  // per marker: visible in this frame
  std::string current_point;

 private:
  platform::Object* Car() const;
  Upgradable* CarParts() const;
  std::vector<UpgradePoint*> MarkersUnderCanvas() const;
  void ApplyOverlapRule();
  void ShowPanel(const platform::Handle<platform::Object>& panel, bool shown) const;
};

}  // namespace talvyn
