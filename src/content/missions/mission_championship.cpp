/*
 * Turns the championship table into race records and puts them on a component reached through a
 * scene template. Registration only stores a builder; the table is read when that builder runs,
 * and each row goes through one reader that checks its columns against each other and joins them
 * into racers.
 */
#include "content/missions/mission_championship.h"

#include <string>

#include "content/tables/table.h"
#include "core/helpers/t4.h"
#include "garage/paint/paint_kinds.h"
#include "garage/paint/paint_setup.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "world/missions/all_street_races.h"

namespace talvyn::content {

namespace {

constexpr const char* kDatabaseTemplate = "Championship/ChampionshipDB";

// A racer's body in one metallic colour, as the garage writes a body's paint record.
std::string BodyPaint(const platform::Color& colour) {
  // The part goes into the record as a number, the paint type as its text name and both colours as
  // integers.
  PaintSetup body;
  body.partType = static_cast<std::int32_t>(PaintPartType::ptBody);
  body.paintType = std::string(PaintTypeToString(PaintType::ctMetallic));
  body.color = T4::ColorToInt(colour);
  body.specColor = T4::ColorToInt(platform::kWhite);
  return body.ToJson();
}

// Entry k of the three columns describes one racer, so a row with 3 cars needs 3 upgrades and 3
// colours.
StreetRace ReadRace(TableRow& row) {
  const std::vector<std::string> cars = row.Strings("cars");
  const std::vector<std::string> upgrades = row.Strings("upgrades");
  const std::vector<platform::Color> colours = row.Colours("body_colours");
  if (upgrades.size() != cars.size()) row.Fail("upgrades", "does not hold one entry a car");
  if (colours.size() != cars.size()) row.Fail("body_colours", "does not hold one entry a car");
  StreetRace race;
  for (std::size_t k = 0; k < cars.size(); ++k)
    race.racersList.push_back({cars[k], upgrades[k], BodyPaint(colours[k])});
  return race;
}

}  // namespace

std::optional<std::vector<StreetRace>> ReadChampionshipRaces() {
  return ReadTable<StreetRace>(kChampionshipTable, ReadRace);
}

void RegisterChampionship(platform::World& world) {
  world.resources().AddTemplate(kDatabaseTemplate, [](platform::Object& root) {
    // A failed read gives an empty race list, so the component is there either way.
    root.AddComponent<AllStreetRaces>().races = ReadChampionshipRaces().value_or(std::vector<StreetRace>{});
  });
}

}  // namespace talvyn::content
