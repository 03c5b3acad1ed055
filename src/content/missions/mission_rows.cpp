/*
 * Turns the missions table into mission records, refusing numbers out of range, empty texts,
 * unknown cars and surplus rows. MissionRows asks ReadMissionRows for the default table once and
 * keeps the answer. ReadMissionRows passes each row through ReadRow, which fills the goal, the
 * texts and then the optional car set-up. Errors are raised on the row against the field
 * concerned, and a table that fails to read yields no rows at all.
 */
#include "content/missions/mission_rows.h"

#include <algorithm>
#include <string>

#include "content/tables/table.h"
#include "core/helpers/t4.h"
#include "world/missions/factory_mission.h"

namespace talvyn::content {

namespace {

using Target = MissionTarget::fmTarget;

constexpr float kLongestTime = 600;   // s
constexpr float kHighestSpeed = 400;  // km/h

bool KnownCar(const std::string& name) {
  return std::find(T4::CarNames.begin(), T4::CarNames.end(), name) != T4::CarNames.end();
}

// The goal reads only the values it uses: a time on a goal without a limit is a mistake worth hearing of.
MissionTarget ReadTarget(TableRow& row) {
  MissionTarget target;
  // The choice is cast straight to the enum, so the order of these names has to agree with
  // fmTarget.
  target.missionTarget = static_cast<Target>(row.Choice("goal", {"fmTime", "fmSpeed", "fmMaxSpeedOnWay"}));
  // fmSpeed is both timed and speed, so it reads two values; the other goals read one each.
  const bool timed = target.missionTarget != Target::fmMaxSpeedOnWay;
  const bool speed = target.missionTarget != Target::fmTime;
  if (timed) target.valueTime = row.Number("time", 1, kLongestTime);
  if (speed) target.valueSpeed = row.Number("speed", 1, kHighestSpeed);
  if (!timed && row.Has("time")) row.Fail("time", "means nothing to this goal, which has no time limit");
  if (!speed && row.Has("speed")) row.Fail("speed", "means nothing to this goal, which asks for no speed");
  return target;
}

std::string Text(TableRow& row, const char* field) {
  std::string text = row.String(field);
  if (text.empty()) row.Fail(field, "is empty");
  return text;
}

// Each read is guarded by Has, so a field left out keeps the record's own default.
void ReadCarSetUp(TableRow& row, FactoryMissionDescription& mission) {
  if (row.Has("material")) mission.material = Text(row, "material");
  if (row.Has("automaticGeartbox")) mission.automaticGeartbox = row.Bool("automaticGeartbox");
  if (row.Has("custom_cx")) mission.custom_cx = row.Number("custom_cx", 0.05f, 2);
  if (row.Has("add_objects")) mission.add_objects = row.Strings("add_objects");
  if (row.Has("addMass")) mission.addMass = row.Integer("addMass", 0, 20000);
  if (row.Has("mass_move_up")) mission.mass_move_up = row.Number("mass_move_up", 0, 3);
}

FactoryMissionDescription ReadRow(TableRow& row) {
  FactoryMissionDescription mission;
  mission.target = ReadTarget(row);
  mission.level = Text(row, "level");
  mission.car = row.String("car");
  if (!KnownCar(mission.car)) row.Fail("car", "names no car of the game");
  mission.description_en = Text(row, "description_en");
  mission.description_ru = Text(row, "description_ru");
  mission.sucess_en = Text(row, "sucess_en");
  mission.sucess_ru = Text(row, "sucess_ru");
  mission.failed_en = Text(row, "failed_en");
  mission.failed_ru = Text(row, "failed_ru");
  ReadCarSetUp(row, mission);
  // Has to follow every read above, optional ones included, or a valid field would still count as
  // unread.
  row.CheckAllFieldsRead();
  return mission;
}

}  // namespace

std::optional<std::vector<FactoryMissionDescription>> ReadMissionRows(const std::filesystem::path& file) {
  int count = 0;
  std::vector<FactoryMissionDescription> rows;
  const bool read = ReadTableRows(file, [&](TableRow& row) {
    // Counted before the test: with a limit of 15, row 15 passes and row 16 fails. Too few rows
    // raise no error here.
    if (++count > FactoryMission::kMissionCount) row.Fail("goal", "is one mission more than the series has");
    rows.push_back(ReadRow(row));
  });
  // Rows gathered before a failure are dropped, so a caller never gets part of a table.
  if (!read) return std::nullopt;
  return rows;
}

// A failed read is kept too, as an empty list: the table is not tried again while the program
// runs.
const std::vector<FactoryMissionDescription>& MissionRows() {
  static const std::vector<FactoryMissionDescription> rows =
      ReadMissionRows().value_or(std::vector<FactoryMissionDescription>{});
  return rows;
}

}  // namespace talvyn::content
