#include "content/missions/mission_rows.h"

#include "content/tables/table.h"

namespace talvyn::content {

namespace {

constexpr float kLongestMission = 600;  // s
constexpr float kFastest = 400;         // km/h
constexpr int kMostCargo = 20000;       // kg

MissionRow ReadMission(TableRow& row) {
  MissionRow m;
  m.level = row.String("level");
  m.car = row.String("car");
  m.goal = static_cast<MissionGoal>(row.Choice("missionTarget", {"fmTime", "fmSpeed", "fmMaxSpeedOnWay"}));
  m.valueTime = row.Number("valueTime", 0, kLongestMission);
  m.valueSpeed = row.Number("valueSpeed", 0, kFastest);
  m.description_en = row.String("description_en");
  m.description_ru = row.String("description_ru");
  m.sucess_en = row.String("sucess_en");
  m.sucess_ru = row.String("sucess_ru");
  m.failed_en = row.String("failed_en");
  m.failed_ru = row.String("failed_ru");
  if (row.Has("material")) m.material = row.String("material");
  if (row.Has("automaticGeartbox")) m.automaticGeartbox = row.Bool("automaticGeartbox");
  if (row.Has("custom_cx")) m.custom_cx = row.Number("custom_cx", 0, 2);
  if (row.Has("add_objects")) m.add_objects = row.Strings("add_objects");
  if (row.Has("addMass")) m.addMass = row.Integer("addMass", 0, kMostCargo);
  if (row.Has("mass_move_up")) m.mass_move_up = row.Number("mass_move_up", 0, 2);
  if (row.Has("along_road")) m.along_road = row.Bool("along_road");
  m.checkpoints = row.Pairs("checkpoints");
  if (m.checkpoints.empty()) row.Fail("checkpoints", "is empty: a mission ends at its last checkpoint");
  if (row.Has("cones")) m.cones = row.Pairs("cones");
  if (row.Has("weather_time")) m.weather_time = row.Number("weather_time", 0, kLongestMission);
  if (m.goal != MissionGoal::kMaxSpeedOnWay && m.valueTime <= 0) row.Fail("valueTime", "must be above 0");
  if (m.goal != MissionGoal::kTime && m.valueSpeed <= 0) row.Fail("valueSpeed", "must be above 0");
  return m;
}

ChampionshipRace ReadRace(TableRow& row) {
  ChampionshipRace race;
  const std::vector<std::string> cars = row.Strings("cars");
  const std::vector<std::string> upgrades = row.Strings("upgrades");
  const std::vector<std::string> colours = row.Strings("body_colours");
  if (upgrades.size() != cars.size()) row.Fail("upgrades", "has not one entry a car");
  if (colours.size() != cars.size()) row.Fail("body_colours", "has not one entry a car");
  for (std::size_t k = 0; k < cars.size(); ++k) race.racersList.push_back({cars[k], upgrades[k], colours[k]});
  return race;
}

}  // namespace

std::optional<std::vector<MissionRow>> ReadMissionRows() { return ReadTable<MissionRow>("missions.json", ReadMission); }

const std::vector<MissionRow>& MissionRows() {
  static const std::vector<MissionRow> rows = ReadMissionRows().value_or(std::vector<MissionRow>{});
  return rows;
}

const std::vector<ChampionshipRace>& ChampionshipRaces() {
  static const std::vector<ChampionshipRace> races =
      ReadTable<ChampionshipRace>("championship.json", ReadRace).value_or(std::vector<ChampionshipRace>{});
  return races;
}

}  // namespace talvyn::content
