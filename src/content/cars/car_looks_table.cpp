// Reading the looks table. A row gives only what differs from its start: the defaults, or with "base" an
// earlier row (a racing version starts from its road car).

#include <set>

#include "content/cars/car_looks.h"
#include "content/tables/table.h"

namespace talvyn::content {
namespace {

// Lengths and heights a car can have, m.
constexpr float kMaxHeight = 4.0f;
// A tighter limit for the windscreen's and the rear glass's run than for heights.
constexpr float kMaxRun = 3.0f;

// A missing field leaves `value` as it was, which is how defaults and a base row's settings
// survive; the other helpers here do the same. A given number has to lie in 0..max.
void Length(TableRow& row, const char* field, float& value, float max = kMaxHeight) {
  if (row.Has(field)) value = row.Number(field, 0.0f, max);
}
// For fields that are fractions, such as where along the car the roof ends, so the range is 0..1.
void Share(TableRow& row, const char* field, float& value) {
  if (row.Has(field)) value = row.Number(field, 0.0f, 1.0f);
}
// Since only a given field is written, a row can also say false to switch off what its base
// switched on.
void Flag(TableRow& row, const char* field, bool& value) {
  if (row.Has(field)) value = row.Bool(field);
}
// The position of the word in `choices` is cast straight to the enum, so the list must follow the
// enumerators' order and values from 0: with {"none", "lip", "wing"}, "wing" gives 2. Adding or
// moving a word means changing the enum alike.
template <class Enum>
void Pick(TableRow& row, const char* field, Enum& value, std::initializer_list<std::string_view> choices) {
  if (row.Has(field)) value = static_cast<Enum>(row.Choice(field, choices));
}
void Size(TableRow& row, const char* field, glm::vec2& value) {
  if (!row.Has(field)) return;
  constexpr float kSmallest = 0.01f, kLargest = 2.0f;  // m
  const glm::vec2 size = row.Vector2(field);
  // Written as a negated "all in range" so that a NaN, which fails every comparison, is refused as
  // well. A size of {0.3, 0.005} fails on its second side.
  if (!(size.x >= kSmallest && size.y >= kSmallest && size.x <= kLargest && size.y <= kLargest))
    row.Fail(field, "has a size out of 0.01..2 m");
  value = size;
}

void ReadProfile(TableRow& row, CarLooksRow& looks) {
  Length(row, "nose_height", looks.nose_height);
  Length(row, "bonnet_height", looks.bonnet_height);
  Share(row, "windscreen_foot", looks.windscreen_foot);
  Length(row, "windscreen_run", looks.windscreen_run, kMaxRun);
  Share(row, "roof_end", looks.roof_end);
  Length(row, "rear_glass_run", looks.rear_glass_run, kMaxRun);
  Length(row, "deck_height", looks.deck_height);
  Length(row, "tail_height", looks.tail_height);
  Length(row, "belt_front", looks.belt_front);
  Length(row, "belt_rear", looks.belt_rear);
  Length(row, "sill_height", looks.sill_height);
  Share(row, "roof_narrowing", looks.roof_narrowing);
  Length(row, "end_rounding", looks.end_rounding, 0.5f);
  Share(row, "nose_taper", looks.nose_taper);
  Share(row, "tail_taper", looks.tail_taper);
  if (row.Has("side_windows")) looks.side_windows = row.Integer("side_windows", 1, 3);
  Flag(row, "black_pillars", looks.black_pillars);
}

void ReadFace(TableRow& row, CarLooksRow& looks) {
  // Head and tail lamps share this list, so both fields' enum values must follow the same order.
  const std::initializer_list<std::string_view> kLamps = {"round", "round_twin", "rectangle", "slim"};
  Pick(row, "head_lamps", looks.head_lamps, kLamps);
  Size(row, "head_lamp_size", looks.head_lamp_size);
  Pick(row, "tail_lamps", looks.tail_lamps, kLamps);
  Size(row, "tail_lamp_size", looks.tail_lamp_size);
  Size(row, "grille_size", looks.grille_size);
  Length(row, "bumper_height", looks.bumper_height);
}

void ReadExtras(TableRow& row, CarLooksRow& looks) {
  Pick(row, "spoiler", looks.spoiler, {"none", "lip", "wing"});
  Flag(row, "bonnet_scoop", looks.bonnet_scoop);
  Flag(row, "roof_rack", looks.roof_rack);
  Flag(row, "spare_wheel", looks.spare_wheel);
  Flag(row, "wide_arches", looks.wide_arches);
  Flag(row, "chrome_trim", looks.chrome_trim);
  if (row.Has("paint")) looks.paint = row.Colour("paint");
  if (row.Has("rim_colour")) looks.rim_colour = row.Colour("rim_colour");
  if (row.Has("interior")) looks.interior = row.Colour("interior");
  Pick(row, "rims", looks.rims, {"steel", "spokes", "mesh"});
  if (row.Has("rim_spokes")) looks.rim_spokes = row.Integer("rim_spokes", 3, 20);
}

void ReadCabin(TableRow& row, CarLooksRow& looks) {
  Pick(row, "dials", looks.dials, {"two_round", "three_round", "wide_strip"});
  // BuildCarMeshes hands the two tops to the speed and rev dial pictures as the ends of their
  // scales.
  if (row.Has("speedo_top")) looks.speedo_top = row.Integer("speedo_top", 60, 400);
  if (row.Has("tacho_top")) looks.tacho_top = row.Integer("tacho_top", 3, 12);
  Length(row, "seat_height", looks.seat_height);
}

}  // namespace

std::optional<std::vector<CarLooksRow>> ReadCarLooksTable(const std::string& file) {
  std::vector<CarLooksRow> rows;
  std::set<std::string, std::less<>> names;
  const bool read = ReadTableRows(file, [&](TableRow& row) {
    CarLooksRow looks;
    if (row.Has("base")) {
      const std::string base = row.String("base");
      // Only finished rows are in `rows`, so a row can't be based on itself or on a later one. A
      // base may have a base of its own, whose values come along in the copy.
      const CarLooksRow* start = FindCarLooks(rows, base);
      // The line after this dereferences `start`, so it counts on Fail not returning.
      if (!start) row.Fail("base", "names no earlier row");
      looks = *start;
    }
    // Read after the base is copied in, and required even then, so the base's name is never kept.
    // Names must differ because SharedCarMeshes keys its models by them.
    looks.name = row.String("name");
    if (!names.insert(looks.name).second) row.Fail("name", "is used by an earlier row");
    ReadProfile(row, looks);
    ReadFace(row, looks);
    ReadExtras(row, looks);
    ReadCabin(row, looks);
    rows.push_back(looks);
  });
  // A failed read gives no table at all, not the rows collected up to the failure.
  if (!read) return std::nullopt;
  return rows;
}

}  // namespace talvyn::content
