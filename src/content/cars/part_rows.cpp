// Reading the parts table and choosing a car's rows from it.

#include "content/cars/part_rows.h"

#include <algorithm>
#include <set>

#include "content/cars/part_looks.h"
#include "content/tables/table.h"
#include "core/helpers/t4.h"
#include "garage/parts/upgrade_points.h"
#include "platform/log/log.h"

namespace talvyn::content {
namespace {

constexpr std::string_view kAllCars = "all";
constexpr std::string_view kEngineCars = "engine";  // every car with a combustion engine
// Upper limit shared by the fields read through Factor and by the torque factors of "torque_k" and
// "new_curve". Factor's lower limit of 0.05 keeps a factor from reaching zero.
constexpr float kMaxFactor = 4;
constexpr float kMaxBar = 3;
constexpr float kMaxRpm = 15000;
constexpr float kMaxMetres = 0.3f;  // m, of any stance change
constexpr float kMaxKilograms = 3000;

bool InCatalogue(std::string_view code) {
  return std::any_of(T4::upgrades.begin(), T4::upgrades.end(), [code](const auto& row) { return row[0] == code; });
}

// Every kind that some upgrade point of the garage lists.
bool KnownKind(std::string_view kind) {
  return std::any_of(kUpgradePoints.begin(), kUpgradePoints.end(), [kind](const UpgradePointRow& point) {
    return std::find(point.kinds.begin(), point.kinds.end(), kind) != point.kinds.end();
  });
}

bool KnownCarOrKind(std::string_view name) {
  if (name == kAllCars || name == kEngineCars) return true;
  // The list is written out by hand, so a new CarKind has to be added here too, or its name in
  // "fits" is taken for a car's and refused.
  for (const CarKind kind : {CarKind::kSaloon, CarKind::kHatchback, CarKind::kEstate, CarKind::kCoupe,
                             CarKind::kOffRoader, CarKind::kVan, CarKind::kLorry}) {
    if (CarKindName(kind) == name) return true;
  }
  return FindCarRow(name) != nullptr;
}

// A field left out reads as an empty list, so these fields are optional. The overload further
// down, which takes a list, searches it instead.
std::vector<std::string> Names(TableRow& row, const char* field) {
  return row.Has(field) ? row.Strings(field) : std::vector<std::string>{};
}

// Left out means 1, no change. A row that gives only "speed_limit" thus still gets an EcuRow whose
// two factors are neutral.
float Factor(TableRow& row, const char* field, float fallback = 1) {
  return row.Has(field) ? row.Number(field, 0.05f, kMaxFactor) : fallback;
}

float Metres(TableRow& row, const char* field) {
  return row.Has(field) ? row.Number(field, -kMaxMetres, kMaxMetres) : 0;
}

void ReadDescription(TableRow& row, PartRow& part) {
  part.part = row.String("part");
  if (!InCatalogue(part.part)) row.Fail("part", "is not a part of the catalogue");
  part.fits = row.Strings("fits");
  part.except = Names(row, "except");
  // Both lists get the same check; comparing the address tells which field the message has to
  // name.
  for (const auto* list : {&part.fits, &part.except}) {
    for (const std::string& name : *list) {
      if (!KnownCarOrKind(name)) row.Fail(list == &part.fits ? "fits" : "except", "names no car or kind: " + name);
    }
  }
  part.kind = row.String("kind");
  if (!KnownKind(part.kind)) row.Fail("kind", "is shown at no upgrade point: " + part.kind);
  part.require_list = Names(row, "requires");
  part.require_all = Names(row, "requires_all");
  part.deletes = Names(row, "deletes");
  part.linked = Names(row, "linked");
  if (row.Has("require_one")) part.require_one = row.Bool("require_one");
  if (row.Has("price")) part.price = row.Integer("price", 1, 10000);
  if (row.Has("stock")) part.stock = row.Bool("stock");
}

void ReadEngine(TableRow& row, PartRow& part) {
  if (row.Has("torque_k")) {
    // Triples come in as (percent, rpm factor, torque factor) and are stored as (rpm, torque,
    // percent): 0, 1, 1, 100, 1.1, 1.3 becomes (1, 1, 0) and (1.1, 1.3, 100). The limits of 0 to
    // 100 suit the percents only; the factors get narrower ones in the loop.
    const std::vector<float> k = row.Numbers("torque_k", 0, 100);
    // This test has to stop the reading before the loop, which takes k[i + 1] and k[i + 2] without
    // looking at the size.
    if (k.size() < 6 || k.size() % 3 != 0) row.Fail("torque_k", "is not two or more (percent, rpm, torque) triples");
    for (std::size_t i = 0; i < k.size(); i += 3) {
      if (i > 0 && k[i] <= k[i - 3]) row.Fail("torque_k", "has percents that do not rise");
      if (k[i + 1] < 0.5f || k[i + 1] > 2 || k[i + 2] < 0.5f || k[i + 2] > kMaxFactor)
        row.Fail("torque_k", "has a factor out of range");
      part.torque_k.emplace_back(k[i + 1], k[i + 2], k[i]);
    }
  }
  if (row.Has("capacity")) part.capacity = row.Number("capacity", 0.3f, 20);
  if (row.Has("new_curve")) {
    const glm::vec2 k = row.Vector2("new_curve");
    if (k.x < 0.5f || k.x > 2 || k.y < 0.5f || k.y > kMaxFactor) row.Fail("new_curve", "has a factor out of range");
    part.new_curve = k;
  }
  // "turbo_bar" decides whether there is a turbo at all; the other turbo fields are looked at only
  // beside it, and those left out keep TurboRow's defaults.
  if (row.Has("turbo_bar")) {
    TurboRow t;
    t.bar = row.Number("turbo_bar", 0.05f, kMaxBar);
    if (row.Has("turbo_start_rpm")) t.start_rpm = row.Number("turbo_start_rpm", 500, kMaxRpm);
    if (row.Has("spool")) t.spool = row.Number("spool", 0.1f, 20);
    if (row.Has("turbo_loss")) t.loss = row.Number("turbo_loss", 0, 0.9f);
    if (row.Has("turbo_sound")) t.sound = row.Number("turbo_sound", 0, 3);
    part.turbo = t;
  }
  if (row.Has("ecu_boost") || row.Has("speed_limit") || row.Has("boost_k")) {
    EcuRow e;
    e.boost_factor = Factor(row, "ecu_boost");
    if (row.Has("speed_limit")) e.speed_limit = row.Number("speed_limit", 0, 500);
    e.boost_k = Factor(row, "boost_k");
    part.ecu = e;
  }
  if (row.Has("injector_flow")) {
    // 0 stands for a count that was not given; a given one is at least 1.
    const int count = row.Has("injector_count") ? row.Integer("injector_count", 1, 16) : 0;
    part.injectors = glm::ivec2(row.Integer("injector_flow", 50, 3000), count);
  }
  if (row.Has("inertia_k")) part.inertia_k = Factor(row, "inertia_k");
}

void ReadChassis(TableRow& row, PartRow& part) {
  if (row.Has("gears_k") || row.Has("final_drive_k") || row.Has("shift_time")) {
    GearChange g;
    g.gears_k = Factor(row, "gears_k");
    g.final_drive_k = Factor(row, "final_drive_k");
    if (row.Has("shift_time")) g.shift_time = row.Number("shift_time", 0.02f, 2);
    part.gearbox = g;
  }
  if (row.Has("cx_k") || row.Has("area_k")) part.aero = glm::vec2(Factor(row, "cx_k"), Factor(row, "area_k"));
  if (row.Has("minus_kg")) part.minus_kg = row.Number("minus_kg", -kMaxKilograms, kMaxKilograms);
  // As with the turbo, one field opens the group: the height, inward and razval changes are read
  // only in a row that has "spring_k".
  if (row.Has("spring_k")) {
    SuspensionRow s;
    s.spring_k = Factor(row, "spring_k");
    s.damper_k = Factor(row, "damper_k");
    s.travel_k = Factor(row, "travel_k");
    if (row.Has("fast_damper")) s.fast_damper = row.Number("fast_damper", 0, 1);
    s.lower = Metres(row, "lower");
    s.lower_front = Metres(row, "lower_front");
    s.inward = Metres(row, "inward");
    if (row.Has("razval")) s.razval = row.Number("razval", -15, 15);
    s.down = Metres(row, "down");
    part.suspension = s;
  }
}

void ReadLooks(TableRow& row, PartRow& part) {
  if (row.Has("muffler_volume")) part.muffler_volume = row.Number("muffler_volume", 0, 2);
  if (row.Has("xenon")) part.xenon = row.Colour("xenon");
  if (row.Has("tacho_top")) part.tacho_top = row.Integer("tacho_top", 1000, 20000);
  if (row.Has("boost_gauge")) part.boost_gauge = row.Bool("boost_gauge");
  if (row.Has("digital_dash")) part.digital_dash = row.Bool("digital_dash");
  part.show = Names(row, "show");
  part.hide = Names(row, "hide");
  part.carbon = Names(row, "carbon");
  for (const char* field : {"show", "hide", "carbon"}) {
    // The first letter picks the list, which works because the three names begin differently;
    // anything but 's' or 'h' means carbon.
    const auto& list = field[0] == 's' ? part.show : field[0] == 'h' ? part.hide : part.carbon;
    for (const std::string& piece : list) {
      if (!IsPartPiece(piece)) row.Fail(field, "names no piece of the looks: " + piece);
    }
  }
  if (row.Has("material")) {
    part.material = row.String("material");
    if (!IsMaterialSwap(part.material)) row.Fail("material", "is no material swap: " + part.material);
  }
  if (row.Has("snorkel")) part.snorkel = row.Bool("snorkel");
  if (row.Has("part_colour")) part.part_colour = row.Bool("part_colour");
}

PartRow ReadPart(TableRow& row) {
  PartRow part;
  ReadDescription(row, part);
  ReadEngine(row, part);
  ReadChassis(row, part);
  ReadLooks(row, part);
  return part;
}

bool Names(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// 2: the row names the car itself; 1: its kind or a group; 0: not this car.
int Fit(const PartRow& part, const CarRow& car) {
  // The exception comes first, so it wins even over a row that names the car in "fits".
  if (Names(part.except, car.name)) return 0;
  if (Names(part.fits, car.name)) return 2;
  if (Names(part.fits, CarKindName(car.kind)) || Names(part.fits, kAllCars)) return 1;
  if (Names(part.fits, kEngineCars) && !car.engine.electric) return 1;
  return 0;
}

bool Lacks(const std::set<std::string>& parts, const std::vector<std::string>& names) {
  return std::any_of(names.begin(), names.end(), [&parts](const std::string& name) { return !parts.contains(name); });
}

// Every car takes each part once, and each of its parts can be fitted: what must all be there is there, and
// at least one of a list of choices.
void CheckCars(const std::vector<PartRow>& rows) {
  // Counts rows from 0 by pointer distance, which is only defined while `part` points into `rows`;
  // PartsOf returns such pointers.
  const auto where = [&rows](const PartRow* part) {
    return "row " + std::to_string(part - rows.data()) + " (" + part->part + ")";
  };
  for (const CarRow& car : CarRows()) {
    std::set<std::string> parts;
    const std::vector<const PartRow*> chosen = PartsOf(rows, car);
    // All codes are gathered before the requirements are checked, because a part may need one
    // whose row comes later. insert reports false for a code already there, as when one row fits
    // the car's kind and another fits "all".
    for (const PartRow* part : chosen) {
      if (!parts.insert(part->part).second)
        throw std::runtime_error(where(part) + " field \"fits\" gives the part to " + car.name + " a second time");
    }
    for (const PartRow* part : chosen) {
      // A part replaces the fitted part of its kind, so it cannot need one of its own kind fitted.
      for (const std::vector<std::string>* names : {&part->require_list, &part->require_all}) {
        for (const std::string& name : *names) {
          const auto same_kind = std::find_if(chosen.begin(), chosen.end(), [&](const PartRow* other) {
            return other->part == name && other->kind == part->kind;
          });
          if (same_kind != chosen.end())
            throw std::runtime_error(where(part) + " field \"requires\" names " + name + ", of its own kind " +
                                     part->kind + ", which fitting it takes off");
        }
      }
      // With require_one and an empty list none_of is true, so such a row is refused. For a list
      // of two parts of which the car takes one, the row passes with require_one and fails without
      // it.
      const bool choices_missing =
          part->require_one && std::none_of(part->require_list.begin(), part->require_list.end(),
                                            [&parts](const std::string& name) { return parts.contains(name); });
      if (Lacks(parts, part->require_all) || (!part->require_one && Lacks(parts, part->require_list)) ||
          choices_missing)
        throw std::runtime_error(where(part) + " field \"requires\" names a part that " + car.name + " does not take");
    }
  }
}

}  // namespace

// One bad row costs the whole table: if CheckCars throws, the fault is logged and no rows are
// returned. That check runs on the complete table, since it compares rows with each other.
std::optional<std::vector<PartRow>> ReadPartRows(const std::string& file) {
  auto rows = ReadTable<PartRow>(file, ReadPart);
  if (!rows) return std::nullopt;
  try {
    CheckCars(*rows);
  } catch (const std::exception& fault) {
    platform::log::Error("{}: {}", file, fault.what());
    return std::nullopt;
  }
  return rows;
}

// Read once, on the first call, and kept for the rest of the run, so pointers from PartsOf into
// this list stay valid. A failed read is kept as well, as an empty list; it is not tried again.
const std::vector<PartRow>& PartRows() {
  static const std::vector<PartRow> rows = ReadPartRows().value_or(std::vector<PartRow>{});
  return rows;
}

// The result points into `rows`, in table order, and holds only as long as that vector is alive
// and unchanged. Two general rows for the same part are both kept here; CheckCars is what refuses
// them.
std::vector<const PartRow*> PartsOf(const std::vector<PartRow>& rows, const CarRow& car) {
  std::vector<const PartRow*> chosen;
  for (const PartRow& row : rows) {
    const int fit = Fit(row, car);
    if (fit == 0) continue;
    // A row for the car itself stands in for the general ones of the same part.
    const bool own_row_elsewhere = fit == 1 && std::any_of(rows.begin(), rows.end(), [&](const PartRow& other) {
                                     // For a part with one row for "all" and one naming the car,
                                     // the first is dropped and the second, with fit 2, is kept
                                     // without a search. A row that excepts the car has fit 0 and
                                     // displaces nothing.
                                     return other.part == row.part && Fit(other, car) == 2;
                                   });
    if (!own_row_elsewhere) chosen.push_back(&row);
  }
  return chosen;
}

}  // namespace talvyn::content
