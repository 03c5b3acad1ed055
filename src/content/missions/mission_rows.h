#pragma once
// The factory missions as rows of assets/missions.json, in the order they are played: the goal ("goal", with
// "time" in s and "speed" in km/h as the goal uses them), the level, the car and how it is prepared, and the
// texts in both languages. Where each mission's checkpoints, cones and weather lie is in its course
// (mission_courses.h).

#include <optional>
#include <string>
#include <vector>

namespace talvyn::content {

inline constexpr const char* kMissionsTable = "missions.json";

enum class MissionGoal { kTime, kSpeed, kMaxSpeedOnWay };

struct MissionRow {
  MissionGoal goal = MissionGoal::kTime;
  float valueTime = 0;   // s
  float valueSpeed = 0;  // km/h
  std::string level;     // the scene the mission is played in
  std::string car;       // the car template driven
  std::string description_en, description_ru;
  std::string sucess_en, sucess_ru;
  std::string failed_en, failed_ru;
  std::string material;  // under "Materials/Factory/"; empty: the car keeps its paint
  bool automaticGeartbox = false;
  float custom_cx = 0;
  std::vector<std::string> add_objects;
  int addMass = 0;         // kg
  float mass_move_up = 0;  // m
};

std::optional<std::vector<MissionRow>> ReadMissionRows();
const std::vector<MissionRow>& MissionRows();

}  // namespace talvyn::content
