#pragma once
// The five ad bonuses of the garage's bonus page, each paid once its advert was watched and then locked for
// three clock hours: a random part, a drive in a random car, a drive from a random highway point, a few random
// stars and a random wheel set. The component sits on the garage scene's object "AdBonus".

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ads/bonus_takes.h"
#include "platform/scene/component.h"

namespace talvyn {

class GarageStars;

// What the bonuses need of the garage's component on the object "garage".
class BonusGarage {
 public:
  virtual ~BonusGarage() = default;
  virtual platform::Object* bonusCar() = 0;  // the car on the stand
  virtual const std::vector<std::string>& bonusCarNames() = 0;
  // Selects the car of that place in the list as the garage's car, and resets the paint screen's colour.
  virtual void SelectBonusCar(int index) = 0;
  virtual GarageStars& bonusStars() = 0;
  // The car's labels are shown again once its parts are loaded.
  virtual void RefreshCarParams() = 0;
};

// What the wheel bonus needs of the wheel catalogue on the object "garageUpgrades".
class BonusWheelSets {
 public:
  virtual ~BonusWheelSets() = default;
  virtual std::vector<std::string> wheelModels() = 0;
};

// What the wheel bonus needs of a car's part holder ("Upgradable" under the car); parts it installs through
// the holder's PartInstaller.
class BonusWheelFitter {
 public:
  virtual ~BonusWheelFitter() = default;
  virtual void InstallWheels(const std::string& model, bool useSpacers, bool remotely) = 0;
  virtual bool useSpacers() const = 0;
};

class AdBonus : public platform::Component {
 public:
  static constexpr const char* kObjectName = "AdBonus";
  // The highway points a random drive may start from.
  static const std::array<std::string_view, 43> kRandomPoints;

  std::function<ClockHour()> clock = LocalClockHour;

  void ActivateBonus(AdBonusType kind);
  void GoRandomMap();
  void SetupRandomWheels();
  void CheckBonusButtons();

 private:
  BonusGarage* garage() const;
  platform::Object* partHolder() const;
  void InstallRandomUpgrade();
  void GoRandomRide();
  void FadeTo(const std::string& scene);
};

}  // namespace talvyn
