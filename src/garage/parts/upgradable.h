#pragma once
// A car's tuning parts: the component on the car's "Upgradable" child, whose direct children are the parts
// the car can take. It restores the player's stored parts when the car starts, installs and removes parts
// with their stored state, and answers what is installed. The part effects and wheel sets it calls are
// found through PartEffects and WheelFitting on its own object.

#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/console/part_installer.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class AxisCarController;
class Axles;
class DashBoard;
class Upgrade;

class Upgradable : public platform::Component, public PartInstaller {
 public:
  static constexpr int kExecutionOrder = -40;  // before the wheels, the body and the drivetrain start

  void Start() override;

  // Installs the part: the caller passes only a part that is not installed, and requirements are not checked.
  // Remotely (from the network or a codec) nothing is stored and no part of the same kind is removed.
  void InstallUpgrade(platform::Object& part, bool remotely) override;
  // Removes the part; a part that is not installed is left alone. Remotely nothing is stored.
  void UnistallUpgrade(platform::Object& part, bool remotely) override;
  // Removes, as the player's own change, every part of `kind` stored as installed, except `excluded`.
  void UninstallUpgradesKind(std::string_view kind, std::string_view excluded);

  // The stored state, not whether the part is applied now.
  bool IsInstalled(std::string_view part_name) const;
  bool HasPart(const Upgrade& upgrade) const;
  int InstalledCount() const;
  // The car's parts: the children that carry a part descriptor (wheel sets hang here too).
  int PartCount() const;
  // Tuning level 0 to 11: the share of the car's parts that are installed.
  int Getlevel() const;
  // "\n" and the title of each installed part, or "Full stock" in the player's language.
  std::string GetUpgradesList() const;
  void UpdateGarageCarInfo();
  // Reads the stored wheel offset and ride height again and moves the wheels there.
  void LoadCarSettings();
  // Offline: marks the stored dynamometer figures as to be measured again.
  void SetDynoStatusNotMeasured();

  // The stored dynamometer figures are car_name + one of these: power, its rpm, torque, its rpm.
  static constexpr std::array<std::string_view, 4> kDynoKeys = {"_DynoMaxPower", "_DynoMaxPowerRPM", "_DynoMaxTorque",
                                                                "_DynoMaxTorqueRPM"};

  // The stored key of a part of this car: car_name + "_" + part.
  std::string PartKey(std::string_view part_name) const;

  // --- From the car template ---
  std::string car_name;
  float powa = 0, powa_rpm = 0;      // rated power (hp) and its rpm
  float moment = 0, moment_rpm = 0;  // rated torque (N·m) and its rpm
  std::string DebugUpgradeName;      // installed at every start whatever is stored
  std::string default_wheels;

  // --- Run time ---
  bool loaded = false;  // the stored parts were restored
  bool onDyno = false;
  int DynoMaxPower = 0, DynoMaxPowerRPM = 0, DynoMaxTorque = 0, DynoMaxTorqueRPM = 0;
  bool online = false;
  bool netshadow = false;  // another player's copy of the car
  bool FactoryMode = false;

  // Wheel set and placement.
  int useSpacers = 0;
  bool wheelsInstalled = false;
  std::string installed_wheel_name;
  float et = 0, front_sh = 0, rear_sh = 0;
  float last_et = 0, last_front_sh = 0, last_rear_sh = 0;

  // Taken at start, for the reverts of the part effects.
  struct FrontSuspension {
    float suspensionTravel = 0, suspensionRate = 0, bumpRate = 0, reboundRate = 0;
    float fastBumpFactor = 0, fastReboundFactor = 0;
  };
  struct LampLight {
    float intensity = 0;
    platform::Color color{1, 1, 1, 1};
  };
  platform::Handle<DashBoard> dashBoard;  // of the car's child "DashBoard"
  FrontSuspension frontSuspension;
  glm::vec3 intakePosition{0, 0, 0};  // local position of the car's child "Intake"
  LampLight spotlight, spotlightFar;
  platform::Handle<AxisCarController> carController;
  platform::Handle<Axles> axles;

 private:
  void Remember();
  void LoadUpgrades();
  void RemoveInstalled(const std::vector<std::string>& names, bool remotely);
  void SetSoundFlags(std::string_view part_name, bool on);
};

}  // namespace talvyn
