/*
 * Turns the fitting or removal of a part into calls on CarEffects. Install and Revert each walk a
 * fixed table whose rows pair a test on the part's name, kind or components with an effect, and
 * every row whose test passes runs in table order, so one part can have several effects. The same
 * effect functions serve both ways and are told the direction by bSetup. RememberAtStart has to
 * run before the first Install, while the car still has its own values.
 */
#include "garage/decals/upgrade_decal.h"
#include "garage/effects/car_effects.h"
#include "garage/effects/part_data.h"
#include "garage/led/led_controller.h"
#include "platform/scene/object.h"
#include "vehicle/gauges/dash_board.h"

namespace talvyn {

namespace {

using platform::Object;
using Effect = void (CarEffects::*)(Object&, bool);

// Plain function pointers let the tables be constexpr. Every test takes both part and kind, even
// when it ignores one, so that all fit the same field.
struct Step {
  bool (*applies)(const Object& part, std::string_view kind);
  Effect effect;
};

template <class T>
bool Has(const Object& part, std::string_view) {
  return part.GetComponent<T>() != nullptr;
}

bool IsShifter(const Object& part, std::string_view) { return part.name() == "shifter"; }
bool IsShortGear(const Object& part, std::string_view) { return part.name() == "shortgear"; }
// Leaves out "shortgear" because InstallShortGear already passes a gear set on to InstallGearbox.
// Running that twice on fitting would save the new ratios as the car's old ones.
bool IsOtherGearbox(const Object& part, std::string_view) {
  return part.name() != "shortgear" && part.GetComponent<UpgradeGearbox>();
}
// The kinds are named arrays because a string literal cannot be a template argument. The
// comparison is by characters, since kind is a string_view.
template <const char* kKind>
bool OfKind(const Object&, std::string_view kind) {
  return kind == kKind;
}
constexpr char kMuffler[] = "muffler", kXenon[] = "xenon", kBoostGauge[] = "boost_gauge", kSnorkel[] = "snorkel";

constexpr Step kInstallOrder[] = {
    {IsShifter, &CarEffects::InstallShifter},
    {IsShortGear, &CarEffects::InstallShortGear},
    {OfKind<kMuffler>, &CarEffects::InstallMuffler},
    {OfKind<kXenon>, &CarEffects::InstallXenon},
    {OfKind<kBoostGauge>, &CarEffects::InstallBoostGauge},
    {IsOtherGearbox, &CarEffects::InstallGearbox},
    {Has<UpgradeAero>, &CarEffects::InstallAero},
    {Has<UpgradeEngine>, &CarEffects::InstallUpgradeEngine},
    {Has<UpgradePartColor>, &CarEffects::InstallUpgradePartColor},
    {Has<UpgradeLPack>, &CarEffects::InstallLPack},
    {Has<SwitchDash>, &CarEffects::InstallSwitchDash},
    {Has<UpgradeNozzles>, &CarEffects::InstallUpgradeNozzles},
    {Has<UpgradeDecal>, &CarEffects::InstallUpgradeDecal},
    {Has<NewPerfomance>, &CarEffects::InstallPerfomance},
    {Has<UpgradeECU>, &CarEffects::InstallECU},
    {Has<UpgradeMaterial>, &CarEffects::InstallUpgradeMaterials},
    {Has<UpgradeVisibleParts>, &CarEffects::InstallVisibleParts},
    {Has<UpgradeCarbon>, &CarEffects::InstallCarbon},
    {Has<LEDController>, &CarEffects::InstallLEDConroller},
    {Has<UpgradeTacho>, &CarEffects::InstallTacho},
    {Has<UpgradeSuspension>, &CarEffects::InstallSuspension},
    {Has<UpgradeTurbo>, &CarEffects::InstallTurbo},
    {Has<UpgradeWeight>, &CarEffects::InstallWeightUpgrade},
    {OfKind<kSnorkel>, &CarEffects::InstallSnorkel},
};

// Holds the same effects as kInstallOrder but is not its mirror image: the snorkel, for example,
// comes last on fitting and sixth here. An effect added to one table needs a row in the other, or
// it could not be taken off again.
constexpr Step kRevertOrder[] = {
    {IsShifter, &CarEffects::InstallShifter},
    {IsShortGear, &CarEffects::InstallShortGear},
    {OfKind<kMuffler>, &CarEffects::InstallMuffler},
    {OfKind<kXenon>, &CarEffects::InstallXenon},
    {OfKind<kBoostGauge>, &CarEffects::InstallBoostGauge},
    {OfKind<kSnorkel>, &CarEffects::InstallSnorkel},
    {IsOtherGearbox, &CarEffects::InstallGearbox},
    {Has<UpgradeAero>, &CarEffects::InstallAero},
    {Has<UpgradeEngine>, &CarEffects::InstallUpgradeEngine},
    {Has<UpgradePartColor>, &CarEffects::InstallUpgradePartColor},
    {Has<UpgradeLPack>, &CarEffects::InstallLPack},
    {Has<UpgradeECU>, &CarEffects::InstallECU},
    {Has<SwitchDash>, &CarEffects::InstallSwitchDash},
    {Has<UpgradeDecal>, &CarEffects::InstallUpgradeDecal},
    {Has<UpgradeNozzles>, &CarEffects::InstallUpgradeNozzles},
    {Has<NewPerfomance>, &CarEffects::InstallPerfomance},
    {Has<UpgradeMaterial>, &CarEffects::InstallUpgradeMaterials},
    {Has<UpgradeCarbon>, &CarEffects::InstallCarbon},
    {Has<LEDController>, &CarEffects::InstallLEDConroller},
    {Has<UpgradeVisibleParts>, &CarEffects::InstallVisibleParts},
    {Has<UpgradeTacho>, &CarEffects::InstallTacho},
    {Has<UpgradeSuspension>, &CarEffects::InstallSuspension},
    {Has<UpgradeTurbo>, &CarEffects::InstallTurbo},
    {Has<UpgradeWeight>, &CarEffects::InstallWeightUpgrade},
};

template <std::size_t N>
void Run(CarEffects& effects, const Step (&steps)[N], Object& part, std::string_view kind, bool bSetup) {
  for (const Step& step : steps) {
    if (step.applies(part, kind)) (effects.*step.effect)(part, bSetup);
  }
}

}  // namespace

CarEffects::CarEffects(Object& upgradable) : upgradable_(upgradable) {}

Object& CarEffects::Car() const { return upgradable_->transform().root().object(); }

DashBoard* CarEffects::Dash() const {
  // Falls back to a search from the car's root when the remembered handle gives nothing, as it
  // does before RememberAtStart has run.
  if (DashBoard* dash = remembered.dashBoard.get()) return dash;
  return Car().GetComponentInChildren<DashBoard>(true);
}

void CarEffects::RememberAtStart() { remembered.Remember(Car()); }

void CarEffects::Install(Object& part, std::string_view kind) { Run(*this, kInstallOrder, part, kind, true); }

void CarEffects::Revert(Object& part, std::string_view kind) { Run(*this, kRevertOrder, part, kind, false); }

}  // namespace talvyn
