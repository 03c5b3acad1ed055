#pragma once
// The factory missions' database, on the object made from "Factory/FactoryDatabase" ("FactoryDatabase" in a
// level, and one of its own in each mission menu). It holds the fifteen mission records, sets up the car a
// mission is driven in, and has two children with the sounds of a passed checkpoint and a hit cone.

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "world/level/level_hooks.h"
#include "world/missions/mission_records.h"

namespace talvyn {

class FactoryDatabase : public platform::Component, public FactoryMissions {
 public:
  static constexpr const char* kObjectName = "FactoryDatabase";
  static constexpr const char* kCompleteSound = "cone_complete_sound";
  static constexpr const char* kPenaltySound = "cone_penalty_sound";

  std::vector<FactoryMissionDescription> missions;  // by mission number, 0 to 14

  // Null for a number outside the database.
  const FactoryMissionDescription* Mission(int mission) const;

  bool HasMission(int mission) const override { return Mission(mission) != nullptr; }
  std::string MissionCar(int mission) const override;
  Texts MissionTexts(int mission) const override;
  // The mission's car: drag, body material, mounted objects, mass, centre of gravity and gearbox.
  void ApplyCarSettings(int mission, platform::Object& car) override;

  // Plays the sound of the child `name`, when it has one.
  void PlaySound(const char* name);
};

}  // namespace talvyn
