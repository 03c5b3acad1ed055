#include "content/missions/mission_rows.h"

#include "content/tables/table.h"

namespace talvyn::content {

namespace {

constexpr float kLongestTime = 600;   // s
constexpr float kHighestSpeed = 400;  // km/h

MissionRow ReadRow(TableRow& row) {
  MissionRow m;
  m.goal = static_cast<MissionGoal>(row.Choice("goal", {"fmTime", "fmSpeed", "fmMaxSpeedOnWay"}));
  if (m.goal != MissionGoal::kMaxSpeedOnWay) m.valueTime = row.Number("time", 1, kLongestTime);
  if (m.goal != MissionGoal::kTime) m.valueSpeed = row.Number("speed", 1, kHighestSpeed);
  m.level = row.String("level");
  m.car = row.String("car");
  m.description_en = row.String("description_en");
  m.description_ru = row.String("description_ru");
  m.sucess_en = row.String("sucess_en");
  m.sucess_ru = row.String("sucess_ru");
  m.failed_en = row.String("failed_en");
  m.failed_ru = row.String("failed_ru");
  if (row.Has("material")) m.material = row.String("material");
  if (row.Has("automaticGeartbox")) m.automaticGeartbox = row.Bool("automaticGeartbox");
  if (row.Has("custom_cx")) m.custom_cx = row.Number("custom_cx", 0.05f, 2);
  if (row.Has("add_objects")) m.add_objects = row.Strings("add_objects");
  if (row.Has("addMass")) m.addMass = row.Integer("addMass", 0, 20000);
  if (row.Has("mass_move_up")) m.mass_move_up = row.Number("mass_move_up", 0, 3);
  return m;
}

}  // namespace

std::optional<std::vector<MissionRow>> ReadMissionRows() { return ReadTable<MissionRow>(kMissionsTable, ReadRow); }

const std::vector<MissionRow>& MissionRows() {
  static const std::vector<MissionRow> rows = ReadMissionRows().value_or(std::vector<MissionRow>{});
  return rows;
}

}  // namespace talvyn::content
