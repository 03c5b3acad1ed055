#pragma once
// The records of the factory missions: what each of the fifteen asks (its goal), where it is played, the texts
// the player reads, and how the mission's car is set up. And the championship's race records, which the
// championship mode loads and which drive nothing.

#include <string>
#include <vector>

namespace talvyn {

struct MissionTarget {
  enum class fmTarget {
    fmTime = 0,           // pass every checkpoint within `valueTime`
    fmSpeed = 1,          // reach `valueSpeed` within `valueTime`
    fmMaxSpeedOnWay = 2,  // reach `valueSpeed` somewhere before the last checkpoint
  };
  fmTarget missionTarget = fmTarget::fmTime;
  float valueTime = 0;   // s
  float valueSpeed = 0;  // km/h
};

struct FactoryMissionDescription {
  MissionTarget target;
  std::string level;  // the scene the mission is played in
  std::string description_en, description_ru;
  std::string sucess_ru, sucess_en;
  std::string failed_ru, failed_en;
  std::string car;       // the car template driven, instead of the garage's car
  std::string material;  // body material under "Materials/Factory/"; empty: the car's own paint
  bool automaticGeartbox = false;
  float custom_cx = 0;                   // drag coefficient imposed; 0 or less keeps the car's
  std::vector<std::string> add_objects;  // templates mounted on the car (cargo, a roof box)
  int addMass = 0;                       // kg added to the car
  float mass_move_up = 0;                // m the centre of gravity rises; 0 or less: none
};

// One car of a championship race: its template, its parts ("," and each part code) and its paint records.
struct StreetRacerDescription {
  std::string carName;
  std::string upgrades;
  std::string paintSettings;  // the car's paint records, as the garage writes them
};

struct StreetRace {
  std::vector<StreetRacerDescription> racersList;
};

}  // namespace talvyn
