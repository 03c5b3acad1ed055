#pragma once
// What a car's parts need of the components above them: the garage hub, which shows the car's panel, and the
// networked car, which carries the car's look to the other players of a room.

#include <string>

namespace talvyn {

// The garage hub on the scene object "garage".
class GarageCarPanel {
 public:
  static constexpr int kOnlineGame = 39;  // the garage's page while a room is played inside the garage scene
  virtual ~GarageCarPanel() = default;
  virtual int GarageModeNumber() const = 0;
  // The panel is refreshed once the car's parts are loaded.
  virtual void SetNeedShowCarParams() = 0;
  virtual void CheckLedInstalled() = 0;
  // The name of the wheel set that the garage has fitted.
  virtual std::string InstalledWheelsString() const = 0;
};

// The networked car on the car's root object.
class NetCarLook {
 public:
  virtual ~NetCarLook() = default;
  // This copy is the local player's own car.
  virtual bool IsLocalPlayer() const = 0;
  virtual void SetUseSpacers(int use_spacers) = 0;
  // The synced installed-parts string and wheel set name.
  virtual void SetUpgradeString(const std::string& ustring) = 0;
  virtual void SetWheelsName(const std::string& wheels_name) = 0;
  // The synced wheel offset and ride heights (m), once the stored placement is loaded.
  virtual void SetPlacement(float et, float front_sh, float rear_sh) = 0;
};

}  // namespace talvyn
