#pragma once
// The factory missions: assets/missions.json, one row per mission in the order they are played (the first row
// is mission 0, shown to the player as level 1), fifteen when the series is whole. A row's fields:
//
//   "goal"          "fmTime": pass every checkpoint within "time";
//                   "fmSpeed": reach "speed" within "time" (checkpoints do not count);
//                   "fmMaxSpeedOnWay": reach "speed" somewhere before the last checkpoint (no time limit).
//   "time"          s, 1 to 600; required by fmTime and fmSpeed, not allowed with fmMaxSpeedOnWay.
//   "speed"         km/h, 1 to 400; required by fmSpeed and fmMaxSpeedOnWay, not allowed with fmTime.
//   "level"         the scene the mission is played in (a registered scene: a highway, "polygon", a scene of
//                   its own).
//   "car"           the car it is driven in, one of the 45 car names.
//   "description_en", "description_ru"   shown in a window as the level starts;
//   "sucess_en", "sucess_ru"             shown when it is won (the name is the record's own);
//   "failed_en", "failed_ru"             shown when it is lost. All six are required and not empty.
//   Optional, for the car's set-up:
//   "material"           body material, a "Materials/Factory/" asset name; the car's own paint when absent.
//   "automaticGeartbox"  true switches the car to the automatic gearbox.
//   "custom_cx"          drag coefficient imposed, 0.05 to 2.
//   "add_objects"        object templates mounted on the car at its origin (cargo, a roof rack).
//   "addMass"            kg added to the car, 0 to 20000.
//   "mass_move_up"       m the car's centre of gravity ("COG") rises, 0 to 3.
//
// Where each mission happens is the object template "Factory/FactoryMission" followed by its number
// ("Factory/FactoryMission0"): a `FactoryMission` whose `nodes` are its checkpoints in order, each a child named
// by its index ("0", "1" ...) with a trigger collider and a `FactoryMissionNode`, all hidden but "0"; penalty
// cones (a body with a collider and a `PenaltyCone`) inside it; a `KorWeather` on it brings the mission's rain
// when the clock starts. The level puts the car at "StartPosFactoryMode" when the scene has one.

#include <filesystem>
#include <optional>
#include <vector>

#include "world/missions/mission_records.h"

namespace talvyn::content {

inline constexpr const char* kMissionsTable = "missions.json";

// The rows, or nothing (with the error logged) when the table is broken.
std::optional<std::vector<FactoryMissionDescription>> ReadMissionRows(
    const std::filesystem::path& file = kMissionsTable);
// The rows, read once and kept; empty when the table is broken.
const std::vector<FactoryMissionDescription>& MissionRows();

}  // namespace talvyn::content
