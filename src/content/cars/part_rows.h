#pragma once
// The rows of assets/parts.json: which tuning parts each car takes and what every part does to it. A row
// names one catalogue part and the cars that take it, by kind ("saloon"), by name ("Vaz2107"), "engine" for
// every car with a combustion engine or "all"; a row that names a car itself takes the place of the rows
// that take it by kind. Effect values are mostly factors of the car's own figures, so that one row suits
// many cars.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/cars/car_rows.h"
#include "platform/math/color.h"

namespace talvyn::content {

inline constexpr const char* kPartsTable = "parts.json";

// A new spring and damper setting, as factors of the car's front axle, and the wheels' new stance.
struct SuspensionRow {
  float spring_k = 1, damper_k = 1, travel_k = 1;
  float fast_damper = 0.3f;  // fast bump and rebound factors
  float lower = 0;           // m the wheels rise in the body: the car sits this much lower
  float lower_front = 0;     // m, further at the front only (the zerdan stance)
  float inward = 0;          // m each wheel moves towards the car's middle
  float razval = 0;          // degrees of camber, top of the wheel inward
  float down = 0;            // m the wheel models hang below their wheels
};

struct TurboRow {
  float bar = 0.5f;        // peak boost
  float start_rpm = 3000;  // where the boost starts to build
  float spool = 2;         // 1/s
  float loss = 0;          // the share of the boost lost as heat without an intercooler
  float sound = 1;         // the whistle's loudness
};

struct EcuRow {
  float boost_factor = 1;  // multiplies the turbo's peak boost
  float speed_limit = 0;   // km/h, 0: none
  float boost_k = 1;       // with turbo_curve: multiplies the fitted turbo parts' curves
};

struct GearChange {
  float gears_k = 1;  // multiplies every forward ratio
  float final_drive_k = 1;
  float shift_time = 0;  // s, 0 keeps the car's
};

struct PartRow {
  std::string part;               // the catalogue code
  std::vector<std::string> fits;  // kinds, car names, "engine" or "all"
  std::vector<std::string> except;
  std::string kind;  // the exclusive group and the upgrade point's list
  std::vector<std::string> require_list, require_all, deletes, linked;
  bool require_one = false;
  int price = 0;       // a price base of the car's own; 0 keeps the catalogue's
  bool stock = false;  // the car comes with it

  // Effects; each present only when the row gives it.
  std::vector<glm::vec3> torque_k;     // (percent of the top rpm, rpm factor, torque factor), rising percent
  float capacity = 0;                  // litres the engine has with the part; 0 keeps it
  std::optional<glm::vec2> new_curve;  // (rpm factor, torque factor): a whole new curve from the car's own
  std::optional<TurboRow> turbo;
  std::optional<EcuRow> ecu;
  std::optional<GearChange> gearbox;
  std::optional<glm::ivec2> injectors;  // flow of one and count (0 keeps the car's count)
  std::optional<glm::vec2> aero;        // drag and area factors
  std::optional<float> minus_kg;
  std::optional<float> inertia_k;  // the engine's
  std::optional<SuspensionRow> suspension;
  std::optional<float> muffler_volume;
  std::optional<platform::Color> xenon;  // the beams' colour; brightness in its alpha
  int tacho_top = 0;                     // rpm at the full sweep of a second tachometer
  bool boost_gauge = false;
  bool digital_dash = false;
  std::vector<std::string> show, hide;  // pieces of the car's looks (part_looks.h)
  std::vector<std::string> carbon;      // pieces that turn carbon
  std::string material;                 // a material swap of part_looks.h
  bool snorkel = false;
  bool part_colour = false;  // the front panel takes the body's paint
};

// The table, checked: every part in the catalogue, every kind, car and piece known. Nothing when broken.
std::optional<std::vector<PartRow>> ReadPartRows(const std::string& file = kPartsTable);
// The table read once; empty, with the error logged, when broken.
const std::vector<PartRow>& PartRows();
// The rows a car takes, in table order, a row naming the car itself in place of its kind's.
std::vector<const PartRow*> PartsOf(const std::vector<PartRow>& rows, const CarRow& car);

}  // namespace talvyn::content
