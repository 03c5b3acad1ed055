#include "garage/effects/part_data.h"
#include "garage/effects/part_effects.h"
#include "platform/scene/object.h"
#include "vehicle/gauges/dash_board.h"

namespace talvyn {

namespace {

using platform::Object;
using Effect = void (PartEffects::*)(Object&, bool);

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
bool IsOtherGearbox(const Object& part, std::string_view) {
  return part.name() != "shortgear" && part.GetComponent<UpgradeGearbox>();
}
template <const char* kKind>
bool OfKind(const Object&, std::string_view kind) {
  return kind == kKind;
}
constexpr char kMuffler[] = "muffler", kXenon[] = "xenon", kBoostGauge[] = "boost_gauge", kSnorkel[] = "snorkel";

constexpr Step kInstallOrder[] = {
    {IsShifter, &PartEffects::InstallShifter},
    {IsShortGear, &PartEffects::InstallShortGear},
    {OfKind<kMuffler>, &PartEffects::InstallMuffler},
    {OfKind<kXenon>, &PartEffects::InstallXenon},
    {OfKind<kBoostGauge>, &PartEffects::InstallBoostGauge},
    {IsOtherGearbox, &PartEffects::InstallGearbox},
    {Has<UpgradeAero>, &PartEffects::InstallAero},
    {Has<UpgradeEngine>, &PartEffects::InstallUpgradeEngine},
    {Has<UpgradeLPack>, &PartEffects::InstallLPack},
    {Has<SwitchDash>, &PartEffects::InstallSwitchDash},
    {Has<UpgradeNozzles>, &PartEffects::InstallUpgradeNozzles},
    {Has<NewPerfomance>, &PartEffects::InstallPerfomance},
    {Has<UpgradeECU>, &PartEffects::InstallECU},
    {Has<UpgradeMaterial>, &PartEffects::InstallUpgradeMaterials},
    {Has<UpgradeVisibleParts>, &PartEffects::InstallVisibleParts},
    {Has<UpgradeTacho>, &PartEffects::InstallTacho},
    {Has<UpgradeSuspension>, &PartEffects::InstallSuspension},
    {Has<UpgradeTurbo>, &PartEffects::InstallTurbo},
    {Has<UpgradeWeight>, &PartEffects::InstallWeightUpgrade},
    {OfKind<kSnorkel>, &PartEffects::InstallSnorkel},
};

constexpr Step kRevertOrder[] = {
    {IsShifter, &PartEffects::InstallShifter},
    {IsShortGear, &PartEffects::InstallShortGear},
    {OfKind<kMuffler>, &PartEffects::InstallMuffler},
    {OfKind<kXenon>, &PartEffects::InstallXenon},
    {OfKind<kBoostGauge>, &PartEffects::InstallBoostGauge},
    {OfKind<kSnorkel>, &PartEffects::InstallSnorkel},
    {IsOtherGearbox, &PartEffects::InstallGearbox},
    {Has<UpgradeAero>, &PartEffects::InstallAero},
    {Has<UpgradeEngine>, &PartEffects::InstallUpgradeEngine},
    {Has<UpgradeLPack>, &PartEffects::InstallLPack},
    {Has<UpgradeECU>, &PartEffects::InstallECU},
    {Has<SwitchDash>, &PartEffects::InstallSwitchDash},
    {Has<UpgradeNozzles>, &PartEffects::InstallUpgradeNozzles},
    {Has<NewPerfomance>, &PartEffects::InstallPerfomance},
    {Has<UpgradeMaterial>, &PartEffects::InstallUpgradeMaterials},
    {Has<UpgradeVisibleParts>, &PartEffects::InstallVisibleParts},
    {Has<UpgradeTacho>, &PartEffects::InstallTacho},
    {Has<UpgradeSuspension>, &PartEffects::InstallSuspension},
    {Has<UpgradeTurbo>, &PartEffects::InstallTurbo},
    {Has<UpgradeWeight>, &PartEffects::InstallWeightUpgrade},
};

template <std::size_t N>
void Run(PartEffects& effects, const Step (&steps)[N], Object& part, std::string_view kind, bool bSetup) {
  for (const Step& step : steps) {
    if (step.applies(part, kind)) (effects.*step.effect)(part, bSetup);
  }
}

}  // namespace

PartEffects::PartEffects(Object& upgradable) : upgradable_(upgradable) {}

Object& PartEffects::Car() const { return upgradable_->transform().root().object(); }

DashBoard* PartEffects::Dash() const {
  if (DashBoard* dash = remembered.dashBoard.get()) return dash;
  return Car().GetComponentInChildren<DashBoard>(true);
}

void PartEffects::RememberAtStart() { remembered.Remember(Car()); }

void PartEffects::Install(Object& part, std::string_view kind) { Run(*this, kInstallOrder, part, kind, true); }

void PartEffects::Revert(Object& part, std::string_view kind) { Run(*this, kRevertOrder, part, kind, false); }

}  // namespace talvyn
