// A car's start: its stored parts restored, its wheels fitted and, online, its look published.

#include "core/helpers/t4.h"
#include "garage/parts/car_hosts.h"
#include "garage/parts/part_effects.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/log/log.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {

namespace {

// A quarter more power than rated gives the loud engine layer 0.3 of its volume.
constexpr float kLoudLayerPerPowerGain = 0.3f;

// Yields a reference in both cases, so callers need no null check. A part holder without a parent
// counts as its own car root.
platform::Object& CarRoot(const Upgradable& parts) {
  platform::Transform* parent = parts.transform().parent();
  return parent ? parent->object() : parts.object();
}

// An unset handle and a lamp without a Light both give the default LampLight. The result is a
// copy, so later changes to the light do not reach it.
Upgradable::LampLight LampOf(const platform::Handle<platform::Transform>& lamp) {
  const platform::Light* light = lamp ? lamp->object().GetComponent<platform::Light>() : nullptr;
  if (!light) return {};
  return {light->intensity, light->color};
}

}  // namespace

// The order of steps matters: the root's components are looked up before Remember, which reads
// axles and carController, and the parts go on before anything is published.
void Upgradable::Start() {
  platform::SettingsStore& settings = world().settings();
  FactoryMode = settings.GetBool("FactoryMode", false);
  useSpacers = T4::GetOption("useSpacers", 0) ? 1 : 0;
  WheelFitting* wheels = GetComponent<WheelFitting>();
  if (FactoryMode) {
    // The car drives with its template values: no stored part is read, stored or applied.
    if (wheels) wheels->LoadWheelsDefault(*this);
    // Leaves before online, carController, axles and netshadow are assigned, so in factory mode
    // they keep the values they had.
    return;
  }
  platform::Object& root = CarRoot(*this);
  online = T4::IsOnline();
  carController = root.GetComponent<AxisCarController>();
  axles = root.GetComponent<Axles>();
  // Stays null offline, and then netshadow is not touched below.
  NetCarLook* net = online ? root.GetComponent<NetCarLook>() : nullptr;
  if (net) {
    netshadow = !net->IsLocalPlayer();
    net->SetUseSpacers(useSpacers);
  }
  // Another player's copy gets its parts, wheels and placement from the networked car.
  if (netshadow) return;
  platform::log::Info("Loading the parts of {}", root.name());
  // Must run before LoadUpgrades: it copies the suspension, intake and lamp values as they stand
  // before any stored part is installed.
  Remember();
  LoadUpgrades();
  LoadCarSettings();
  if (online && net) {
    // EncodeUpgrades lists only parts marked installed, so this has to follow LoadUpgrades. Two
    // installed parts named a and b give ",a,b", with a comma in front of each name.
    net->SetUpgradeString(T4::EncodeUpgrades(*this));
    auto* garage = world().Find<GarageCarPanel>("garage");
    net->SetWheelsName(garage ? garage->InstalledWheelsString() : std::string());
  } else if (!online && wheels) {
    wheels->LoadWheels(*this);
  }
}

void Upgradable::LoadCarSettings() {
  if (auto* wheels = GetComponent<WheelFitting>()) wheels->LoadCarSettings(*this);
}

void Upgradable::Remember() {
  platform::Object& root = CarRoot(*this);
  if (platform::Transform* dash = root.transform().Find("DashBoard"))
    dashBoard = dash->object().GetComponent<DashBoard>();
  if (axles) {
    const Axle& front = axles->frontAxle;
    frontSuspension = {front.suspensionTravel, front.suspensionRate, front.bumpRate,
                       front.reboundRate,      front.fastBumpFactor, front.fastReboundFactor};
  }
  if (platform::Transform* intake = root.transform().Find("Intake")) intakePosition = intake->localPosition();
  if (carController) {
    spotlight = LampOf(carController->Spotlight);
    spotlightFar = LampOf(carController->SpotlightFar);
  }
}

void Upgradable::LoadUpgrades() {
  // Taken before the installs, so that powa minus this is the change made during the loop. With
  // 100 here and 200 afterwards, the loud layer gets 0.3 * 100 / 100 = 0.3.
  const float rated_power = powa;
  platform::SettingsStore& settings = world().settings();
  for (platform::Transform* child : transform().children()) {
    platform::Object& part = child->object();
    const Upgrade* upgrade = part.GetComponent<Upgrade>();
    if (!upgrade) continue;
    // One of three grounds is enough: the part is stock, its stored value is exactly 1, or it
    // bears the debug name. The empty-name test keeps an unset debug name from being compared with
    // the parts.
    const bool wanted = upgrade->set_from_stock || settings.GetInt(PartKey(part.name()), 0) == 1 ||
                        (!DebugUpgradeName.empty() && part.name() == DebugUpgradeName);
    if (wanted) InstallUpgrade(part, false);
  }
  // Indexed by position in kDynoKeys, so both lists must keep the same order, and kDynoKeys may
  // not grow past this array. A figure that was never stored reads as 0.
  int* figures[] = {&DynoMaxPower, &DynoMaxPowerRPM, &DynoMaxTorque, &DynoMaxTorqueRPM};
  for (std::size_t i = 0; i < kDynoKeys.size(); ++i)
    *figures[i] = settings.GetInt(car_name + std::string(kDynoKeys[i]), 0);
  platform::Object& root = CarRoot(*this);
  if (auto* sounds = root.GetComponent<SoundController>()) {
    // A car rated at no power has no gain to speak of.
    sounds->hi4volume = rated_power == 0 ? 0 : kLoudLayerPerPowerGain * (powa - rated_power) / rated_power;
  }
  loaded = true;
  if (auto* drivetrain = root.GetComponent<Drivetrain>()) drivetrain->SetMaxRPMFromPerfomance();
  UpdateGarageCarInfo();
}

}  // namespace talvyn
