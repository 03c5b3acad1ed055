/*
 * Reads the cars table into CarRow values and refuses figures the simulation could not run on.
 * ReadCar takes a row apart section by section, and later sections lean on earlier ones: the axles
 * need the measures and the driven axles, and the stiffness check needs the wheel's size and mass.
 * A broken rule goes to row.Fail, and the code after such a call counts on it not returning.
 * CarRows keeps the result of a single read for the whole run, and FindCarRow searches that.
 */
#include "content/cars/car_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "content/tables/table.h"
#include "vehicle/wheel/suspension.h"

namespace talvyn::content {

namespace {

using Tires = CarDynamics::Tires;

// Serves both ways, for reading a kind from the table and for naming it in CarKindName. A new kind
// needs an entry here and a larger array size; without one its name comes out as "?".
constexpr std::array<std::pair<CarKind, std::string_view>, 7> kKinds{{
    {CarKind::kSaloon, "saloon"},
    {CarKind::kHatchback, "hatchback"},
    {CarKind::kEstate, "estate"},
    {CarKind::kCoupe, "coupe"},
    {CarKind::kOffRoader, "offroader"},
    {CarKind::kVan, "van"},
    {CarKind::kLorry, "lorry"},
}};

// A tyre family names its front and its rear coefficient set.
constexpr std::array<std::pair<std::string_view, std::pair<Tires, Tires>>, 6> kTyreFamilies{{
    {"competition", {Tires::competition_front, Tires::competition_rear}},
    {"supersport", {Tires::supersport_front, Tires::supersport_rear}},
    {"sport", {Tires::sport_front, Tires::sport_rear}},
    {"touring", {Tires::touring_front, Tires::touring_rear}},
    {"offroad", {Tires::offroad_front, Tires::offroad_rear}},
    {"truck", {Tires::truck_front, Tires::truck_rear}},
}};

constexpr std::array<std::pair<Transmissions, std::string_view>, 3> kDrives{{
    {Transmissions::RWD, "RWD"},
    {Transmissions::FWD, "FWD"},
    {Transmissions::AWD, "AWD"},
}};

// The lowest torque peak that lets the dynamometer's run reach full power.
constexpr float kLowestPeakTorque = 65;  // N·m
// The automatic up-shift must stay this far below the curve's end, or the engine runs out of torque first.
constexpr float kShiftUpMargin = 100;  // rpm
// The top speed sits this far below the curve's last point.
constexpr float kTopBelowCurveEnd = 50;  // rpm
// Tyre and spring together stiffer than this never settle on a 0.02 s step.
constexpr float kStiffestCorner = 750000;  // N/m

// Matches the text exactly, including its case. Nothing is returned after the failure, so Fail
// must not come back.
template <class Value, std::size_t N>
Value Choice(TableRow& row, std::string_view field, const std::array<std::pair<Value, std::string_view>, N>& names) {
  const std::string text = row.String(field);
  for (const auto& [value, name] : names) {
    if (name == text) return value;
  }
  row.Fail(field, fmt::format("is \"{}\", not a known name", text));
}

std::pair<Tires, Tires> TyreFamily(TableRow& row) {
  const std::string text = row.String("tyres");
  if (const auto pair = TyreFamilyNamed(text)) return *pair;
  row.Fail("tyres", fmt::format("is \"{}\", not a tyre family", text));
}

// `track` must already be known to hold two values, which ReadCar checks before the call.
CarDimensions ReadMeasures(TableRow& row, const std::vector<float>& track) {
  CarDimensions m;
  m.length = row.Number("length", 2.5f, 12);
  m.width = row.Number("width", 1.3f, 2.6f);
  m.height = row.Number("height", 1, 4);
  m.wheelbase = row.Number("wheelbase", 1.8f, 6);
  m.front_overhang = row.Number("front_overhang", 0.4f, 2);
  m.track_front = track[0];
  m.track_rear = track[1];
  m.wheel_radius = row.Number("wheel_radius", 0.25f, 0.6f);
  m.wheel_width = row.Number("wheel_width", 0.12f, 0.4f);
  m.ground_clearance = row.Number("ground_clearance", 0.08f, 0.5f);
  // Equality fails too: an overhang of 0.8 m and a wheelbase of 2.5 need a length above 3.3.
  if (m.front_overhang + m.wheelbase >= m.length) row.Fail("length", "leaves no room behind the rear axle");
  return m;
}

// A per-axle array: one value for each axle, front first.
std::vector<float> PerAxle(TableRow& row, std::string_view field, std::size_t axles, float min, float max) {
  std::vector<float> values = row.Numbers(field, min, max);
  // ReadAxles indexes these lists by axle, so a list of another length has to be stopped here. A
  // car with a third axle must give three values in each list, even where one is 0.
  if (values.size() != axles) row.Fail(field, fmt::format("has {} values for {} axles", values.size(), axles));
  return values;
}

// Uses car.measures, so that has to be filled in first. The presence of third_axle_z alone decides
// between two and three axles.
std::vector<AxleRow> ReadAxles(TableRow& row, const CarRow& car, Transmissions drive) {
  const bool third = row.Has("third_axle_z");
  const std::size_t n = third ? 3 : 2;
  std::vector<AxleRow> axles(n);
  axles[0].z = car.measures.front_axle_z();
  axles[1].z = car.measures.rear_axle_z();
  if (third) {
    axles[2].z = row.Number("third_axle_z", -8, 0);
    // Positions fall towards the rear, so with the rear axle at -1.8 m a third one at -3 passes
    // and one at -1.5 does not.
    if (axles[2].z >= axles[1].z) row.Fail("third_axle_z", "is not behind the rear axle");
  }
  const std::vector<float> travel = PerAxle(row, "travel", n, 0.05f, 0.5f);
  const std::vector<float> spring = PerAxle(row, "spring", n, 5000, 400000);
  const std::vector<float> bump = PerAxle(row, "bump", n, 200, 40000);
  const std::vector<float> rebound = PerAxle(row, "rebound", n, 200, 40000);
  const std::vector<float> anti_roll = PerAxle(row, "anti_roll", n, 0, 200000);
  const std::vector<float> brake = PerAxle(row, "brake", n, 100, 20000);
  const std::vector<float> handbrake = PerAxle(row, "handbrake", n, 0, 20000);
  const float steer = row.Number("steer_angle", 20, 45);
  const auto [front_tyres, rear_tyres] = TyreFamily(row);
  const float pressure = row.Number("pressure", 100, 900);
  for (std::size_t i = 0; i < n; ++i) {
    AxleRow& a = axles[i];
    a.track = i == 0 ? car.measures.track_front : car.measures.track_rear;
    // Front-wheel drive powers only the first axle, rear-wheel drive every axle behind it, so a
    // third axle is driven along with the second.
    a.powered = drive == Transmissions::AWD || (drive == Transmissions::FWD ? i == 0 : i > 0);
    a.travel = travel[i];
    a.spring = spring[i];
    a.bump = bump[i];
    a.rebound = rebound[i];
    a.anti_roll = anti_roll[i];
    a.brake = brake[i];
    a.handbrake = handbrake[i];
    a.steer_angle = i == 0 ? steer : 0;
    a.tyres = i == 0 ? front_tyres : rear_tyres;
    a.pressure = pressure;
  }
  return axles;
}

EngineRow ReadEngine(TableRow& row) {
  EngineRow e;
  const std::vector<float> rpm = row.Numbers("torque_rpm", 0, 20000);
  const std::vector<float> nm = row.Numbers("torque_nm", 0, 3000);
  // Two points are the least that make a curve, and the check also guarantees that front(), back()
  // and the peak below have something to read.
  if (rpm.size() < 2 || rpm.size() != nm.size()) row.Fail("torque_nm", "does not pair with torque_rpm");
  for (std::size_t i = 0; i < rpm.size(); ++i) {
    if (i > 0 && rpm[i] <= rpm[i - 1]) row.Fail("torque_rpm", "does not rise");
    e.torque_curve.emplace_back(rpm[i], nm[i]);
  }
  if (*std::max_element(nm.begin(), nm.end()) < kLowestPeakTorque) row.Fail("torque_nm", "peaks below 65 N·m");
  // Read ahead of the idle speed because it decides the lower limit there: 100 rpm for a motor,
  // 400 for an engine. A row without the field is not electric.
  e.electric = row.Has("electric") && row.Bool("electric");
  e.idle_rpm = row.Number("idle_rpm", e.electric ? 100 : 400, 2000);
  if (rpm.front() > e.idle_rpm) row.Fail("torque_rpm", "starts above idle, so the engine never turns");
  // The clutch's capacity comes from the last rpm above idle at which the curve still rises: a curve that
  // only falls from idle on leaves the clutch with nothing to pass.
  bool rises = false;
  // Only a rise that ends above idle counts. With idle at 850, torque of 90, 85 and 80 N·m at 800,
  // 1500 and 3000 rpm is refused, while 90, 85 and 110 passes.
  for (std::size_t i = 1; i < rpm.size(); ++i) rises = rises || (rpm[i] > e.idle_rpm && nm[i] > nm[i - 1]);
  if (!rises) row.Fail("torque_nm", "never rises above idle, which leaves the clutch no capacity");
  e.max_rpm = rpm.back() - kTopBelowCurveEnd;
  e.shift_up_rpm = row.Number("shift_up_rpm", 1000, 20000);
  // With the curve ending at 6050 rpm, max_rpm is 6000 and the up-shift may be 5950 at most, so it
  // always lies at least 50 below max_rpm.
  if (e.shift_up_rpm > rpm.back() - kShiftUpMargin) row.Fail("shift_up_rpm", "is within 100 rpm of the curve's end");
  e.shift_down_rpm = row.Number("shift_down_rpm", 500, 10000);
  if (e.shift_down_rpm >= e.shift_up_rpm) row.Fail("shift_down_rpm", "is not below the up-shift");
  const std::vector<float> clutch = row.Numbers("clutch_rpm", 0, 10000);
  if (clutch.size() != 2 || clutch[0] >= clutch[1]) row.Fail("clutch_rpm", "is not [opens, closes] in rising rpm");
  e.clutch_opens_rpm = clutch[0];
  e.clutch_closes_rpm = clutch[1];
  // An electric motor is exempt, so its clutch may open below idle.
  if (!e.electric && e.clutch_opens_rpm < e.idle_rpm) row.Fail("clutch_rpm", "opens below idle: the car creeps");
  e.inertia = row.Number("engine_inertia", 0.02f, 5);
  e.injector_flow = row.Number("injector_flow", 10, 5000);
  e.injector_count = row.Integer("injector_count", 1, 16);
  e.capacity = row.Number("capacity", 0.5f, 20);
  if (row.Has("turbo_bar")) e.turbo_bar = row.Number("turbo_bar", 0, 3);
  return e;
}

// A valid list looks like -3.5, 0, 3.6, 2.0, 1.3: the first exact 0 is neutral, with a negative
// ratio right before it and at least one gear after it.
GearboxRow ReadGearbox(TableRow& row) {
  GearboxRow g;
  g.gears = row.Numbers("gears", -10, 10);
  auto zero = std::find(g.gears.begin(), g.gears.end(), 0.0f);
  // The tests for the list's ends come first, because reading the ratio before neutral is only
  // valid once neutral is known not to be the first entry.
  if (zero == g.gears.begin() || zero == g.gears.end() || zero + 1 == g.gears.end() || *(zero - 1) >= 0) {
    row.Fail("gears", "is not reverse, neutral (0) and forward gears");
  }
  // Starts at the second forward gear, since each is compared with the one before. 3.6, 2.0, 1.3
  // passes; 3.6, 2.0, 2.0 fails, as equal ratios do not get taller.
  for (auto it = zero + 2; it != g.gears.end(); ++it) {
    if (!(*it > 0 && *it < *(it - 1))) row.Fail("gears", "has forward gears that do not get taller");
  }
  g.final_drive = row.Number("final_drive", 1, 12);
  g.shift_time = row.Number("shift_time", 0.05f, 2);
  g.drive = Choice(row, "drive", kDrives);
  g.drivetrain_inertia = row.Number("drivetrain_inertia", 0.001f, 50);
  return g;
}

CarRow ReadCar(TableRow& row) {
  CarRow car;
  car.name = row.String("name");
  car.kind = Choice(row, "kind", kKinds);
  const std::vector<float> track = row.Numbers("track", 1, 2.5f);
  if (track.size() != 2) row.Fail("track", "is not [front, rear]");
  car.measures = ReadMeasures(row, track);
  car.mass = row.Number("mass", 400, 20000);
  car.centre_of_mass = row.Vector3("centre_of_mass");
  if (!(car.centre_of_mass.y > 0.2f && car.centre_of_mass.y < 1.5f)) row.Fail("centre_of_mass", "is not 0.2..1.5 m up");
  car.inertia_factor = row.Number("inertia_factor", 0.3f, 3);
  car.drag_coefficient = row.Number("drag", 0.15f, 1.2f);
  car.frontal_area = row.Number("frontal_area", 1, 10);
  car.wheel_mass = row.Number("wheel_mass", 10, 300);
  car.rim_radius = row.Number("rim_radius", 0.15f, 0.45f);
  if (car.rim_radius >= car.measures.wheel_radius) row.Fail("rim_radius", "is not inside the tyre");
  // The gearbox comes before the axles because its drive decides which of them are powered.
  car.gearbox = ReadGearbox(row);
  car.axles = ReadAxles(row, car, car.gearbox.drive);
  for (std::size_t i = 0; i < car.axles.size(); ++i) {
    // Tested per axle, since springs differ. A tyre of 250000 N/m on a spring of 60000 adds up to
    // 310000 and passes; 700000 with the same spring makes 760000 and fails. TyreStiffness reads
    // the measures, rim radius and wheel mass, so they must be set by now.
    if (car.TyreStiffness(car.axles[i].pressure) + car.axles[i].spring > kStiffestCorner) {
      row.Fail("spring", "and the tyre together are too stiff to settle");
    }
  }
  car.engine = ReadEngine(row);
  car.tcs_threshold = row.Number("tcs_threshold", -2, 2);
  car.can_stall = !car.engine.electric;
  return car;
}

}  // namespace

// The pressure goes in twice because the row's pressure is also the tyre's optimal one. Only the
// vertical part of the result is used.
float CarRow::TyreStiffness(float pressure) const {
  return suspension::TireStiffnessOf(measures.wheel_radius, rim_radius, measures.wheel_width, pressure, pressure,
                                     wheel_mass)
      .vertical;
}

std::optional<std::pair<Tires, Tires>> TyreFamilyNamed(std::string_view name) {
  for (const auto& [family, pair] : kTyreFamilies) {
    if (family == name) return pair;
  }
  return std::nullopt;
}

std::string_view CarKindName(CarKind kind) {
  for (const auto& [value, name] : kKinds) {
    if (value == kind) return name;
  }
  return "?";
}

// One bad row voids the whole table, even if the rows before it were good.
std::optional<std::vector<CarRow>> ReadCarRows(const std::filesystem::path& file) {
  std::vector<CarRow> cars;
  const bool read = ReadTableRows(file, [&](TableRow& row) {
    CarRow car = ReadCar(row);
    // Names must be unique because FindCarRow returns the first match, and a later car of the same
    // name could never be found.
    for (const CarRow& other : cars) {
      if (other.name == car.name) row.Fail("name", "is taken by an earlier row");
    }
    cars.push_back(std::move(car));
  });
  if (!read) return std::nullopt;
  return cars;
}

const std::vector<CarRow>& CarRows() {
  // Initialised once, on the first call, so a table that failed to read stays empty until the
  // program ends and later edits to it are not seen.
  static const std::vector<CarRow> rows = ReadCarRows(kCarsTable).value_or(std::vector<CarRow>{});
  return rows;
}

// The pointer leads into the static list, which is never changed after loading, so callers may
// keep it. The match is exact, and an unknown name or an empty table gives null.
const CarRow* FindCarRow(std::string_view name) {
  for (const CarRow& row : CarRows()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace talvyn::content
