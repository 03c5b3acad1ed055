#pragma once
// The factory missions as rows of assets/missions.json, in the order they are played: the level, the car and
// how it is prepared, the goal, the texts in both languages, and what the mission sets out in the level (its
// checkpoints in order, its penalty cones and its weather). A new mission is a new row.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace talvyn::content {

enum class MissionGoal {
  kTime,           // every checkpoint within the time
  kSpeed,          // the speed within the time; checkpoints do not count
  kMaxSpeedOnWay,  // the speed somewhere before the last checkpoint, no time limit
};

struct MissionRow {
  std::string level;  // the scene the mission is played in
  std::string car;    // the car template driven
  MissionGoal goal = MissionGoal::kTime;
  float valueTime = 0;   // s
  float valueSpeed = 0;  // km/h
  std::string description_en, description_ru;
  std::string sucess_en, sucess_ru;
  std::string failed_en, failed_ru;
  std::string material;  // under "Materials/Factory/"; empty: the car keeps its paint
  bool automaticGeartbox = false;
  float custom_cx = 0;                   // drag coefficient imposed; 0: the car's own
  std::vector<std::string> add_objects;  // templates mounted on the car (its cargo)
  int addMass = 0;                       // kg
  float mass_move_up = 0;                // m the centre of gravity rises
  // Checkpoints in driving order. On a level with a road ("along_road"), each is (m along "Road1" from its
  // start, m to the right of its centre line); elsewhere (x, z) on the level's ground.
  bool along_road = false;
  std::vector<glm::vec2> checkpoints;
  std::vector<glm::vec2> cones;  // the same way as the checkpoints
  float weather_time = 0;        // s after the clock starts at which the rain is at its heaviest; 0: dry
};

// One car of a championship race: the car, its installed parts string and its body colour.
struct ChampionshipRacer {
  std::string carName;
  std::string upgrades;  // "," before each part code
  std::string body_colour;
};
struct ChampionshipRace {
  std::vector<ChampionshipRacer> racersList;
};

// The rows of assets/missions.json, or nothing (with the error logged) when the table is broken.
std::optional<std::vector<MissionRow>> ReadMissionRows();
// Every mission row, read once and kept (empty when the table is broken).
const std::vector<MissionRow>& MissionRows();

// The races of assets/championship.json, read once and kept.
const std::vector<ChampionshipRace>& ChampionshipRaces();

}  // namespace talvyn::content
