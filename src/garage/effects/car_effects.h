#pragma once
// What fitted parts do to their car, and what their removal takes back. A member of the car's `Upgradable`:
// it runs each part's effects in the fitting or the removal order, and offers every effect on its own.

#include <functional>
#include <string_view>

#include "garage/effects/remembered_values.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
}

namespace talvyn {

class DashBoard;

class CarEffects {
 public:
  // `upgradable` is the car's "Upgradable" object; its children are the parts, its root the car.
  explicit CarEffects(platform::Object& upgradable);

  // Takes the car's own values, before any part is fitted.
  void RememberAtStart();

  // Every effect of `part` in the fitting order (`kind` is its description's kind).
  void Install(platform::Object& part, std::string_view kind);
  // Every effect of `part` undone, in the removal order.
  void Revert(platform::Object& part, std::string_view kind);

  // The single effects: `bSetup` true applies, false takes back.
  void InstallShifter(platform::Object& part, bool bSetup);
  void InstallShortGear(platform::Object& part, bool bSetup);
  void InstallGearbox(platform::Object& part, bool bSetup);
  void InstallMuffler(platform::Object& part, bool bSetup);
  void InstallXenon(platform::Object& part, bool bSetup);
  void InstallBoostGauge(platform::Object& part, bool bSetup);
  void InstallAero(platform::Object& part, bool bSetup);
  void InstallUpgradeEngine(platform::Object& part, bool bSetup);
  void InstallLPack(platform::Object& part, bool bSetup);
  void InstallSwitchDash(platform::Object& part, bool bSetup);
  void InstallUpgradeNozzles(platform::Object& part, bool bSetup);
  void InstallUpgradeDecal(platform::Object& part, bool bSetup);
  void InstallPerfomance(platform::Object& part, bool bSetup);
  void InstallECU(platform::Object& part, bool bSetup);
  void InstallUpgradeMaterials(platform::Object& part, bool bSetup);
  void InstallUpgradePartColor(platform::Object& part, bool bSetup);
  void InstallCarbon(platform::Object& part, bool bSetup);
  void InstallVisibleParts(platform::Object& part, bool bSetup);
  void InstallTacho(platform::Object& part, bool bSetup);
  void InstallSuspension(platform::Object& part, bool bSetup);
  void InstallTurbo(platform::Object& part, bool bSetup);
  void InstallWeightUpgrade(platform::Object& part, bool bSetup);
  void InstallSnorkel(platform::Object& part, bool bSetup);
  void InstallLEDConroller(platform::Object& part, bool bSetup);

  // Whether a part is fitted now; `Upgradable` answers from the part's description. Engine-control parts
  // scale the curves of the fitted turbo parts.
  std::function<bool(const platform::Object& part)> isInstalled;
  RememberedValues remembered;

 private:
  platform::Object& Car() const;
  DashBoard* Dash() const;

  platform::Handle<platform::Object> upgradable_;
};

}  // namespace talvyn
