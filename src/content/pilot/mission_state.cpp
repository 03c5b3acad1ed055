/*
 * Reports a factory mission as JSON, read from the scene at each call. MissionState picks the
 * record: a menu's if a hub object carries one, else the level's, else null. The level's record
 * joins the mission's own fields with its clock, its penalty cones and its database entry.
 */
#include "content/pilot/mission_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/missions/factory_database.h"
#include "world/missions/factory_mission.h"
#include "world/missions/mission_measure.h"
#include "world/missions/mission_menu.h"

namespace talvyn::pilot {

namespace {

const char* GoalName(MissionTarget::fmTarget goal) {
  switch (goal) {
    case MissionTarget::fmTarget::fmTime:
      return "fmTime";
    case MissionTarget::fmTarget::fmSpeed:
      return "fmSpeed";
    case MissionTarget::fmTarget::fmMaxSpeedOnWay:
      return "fmMaxSpeedOnWay";
  }
  return "";
}

// The outcome is tested before the clock, so a finished mission reads "won" or "lost" even if its
// clock is still marked as started.
const char* StateName(const FactoryMission& mission) {
  if (mission.completed) return "won";
  if (mission.failed) return "lost";
  return mission.mm && mission.mm->started ? "running" : "waiting";
}

nlohmann::json MenuState(const MissionMenu& menu) {
  return {{"menu", menu.object().name()},
          {"next", menu.mission},
          {"start_shown", menu.btnStart != nullptr && menu.btnStart->activeInHierarchy()}};
}

// Works without a clock or a database: clock and speed then read 0 and the goal is null.
nlohmann::json LevelState(FactoryMission& mission) {
  const auto cones = mission.object().GetComponentsInChildren<PenaltyCone>(true);
  const auto hit = std::count_if(cones.begin(), cones.end(), [](const PenaltyCone* cone) { return cone->collided; });
  // A win has already moved the number on to the next mission.
  const int played = mission.completed ? mission.mission_Number - 1 : mission.mission_Number;
  // With mission 3 won, mission_Number is 4 and 4 - 1 = 3 is looked up, so the goal belongs to the
  // mission just played.
  const FactoryMissionDescription* record = mission.database ? mission.database->Mission(played) : nullptr;
  return {{"number", played},
          {"goal", record ? nlohmann::json(GoalName(record->target.missionTarget)) : nlohmann::json(nullptr)},
          {"state", StateName(mission)},
          {"clock", mission.mm ? mission.mm->result_maxtime : 0.0f},
          {"speed_kmh", mission.mm ? mission.mm->result_maxspeed : 0.0f},
          {"penalty", mission.penalty_time},
          {"cones_hit", hit},
          {"checkpoint", mission.CurrentNode},
          {"checkpoints", mission.nodes.size()},
          {"speed_reached", mission.speed_reached}};
}

}  // namespace

// The hubs are tried before the level, so a menu takes precedence.
nlohmann::json MissionState(platform::World& world) {
  for (const char* hub : {factory::kObjectName, Drift::kObjectName}) {
    if (const auto* menu = world.Find<MissionMenu>(hub)) return MenuState(*menu);
  }
  if (auto* mission = world.Find<FactoryMission>(FactoryMission::kObjectName)) return LevelState(*mission);
  return nullptr;
}

}  // namespace talvyn::pilot
