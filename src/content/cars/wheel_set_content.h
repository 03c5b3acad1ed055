#pragma once
// The wheel sets: templates "Wheels/<name>" with their values and lathed models, from assets/wheels.json,
// with "<name>_2" for the rear of a two-part set; and each car's own set, "<car>_stock", the wheels it is
// built with. Their pictures for the wheel buttons are "GUI/Wheels/<name>".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "vehicle/body/car_dynamics.h"

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kWheelSetsTable = "wheels.json";
inline constexpr const char* kWheelSetFolder = "Wheels/";
inline constexpr const char* kWheelPictureFolder = "GUI/Wheels/";

enum class RimLook { kSpokes, kMesh, kSteel, kDeepDish };

// One set's look and values; a two-part set's rear axle differs in width and grip.
struct WheelSetRow {
  std::string name;
  RimLook look = RimLook::kSpokes;
  int spokes = 5;
  float rim_share = 0.66f;  // the rim's radius as a share of the tyre's
  platform::Color rim_colour{0.75f, 0.76f, 0.78f, 1};
  float width = 0.21f;                           // m, at the model's radius
  float min_radius = 0.24f, max_radius = 0.52f;  // m: the fitted radius is the car's own, kept in here
  float mass = 45;                               // kg, each
  CarDynamics::Tires tyres_front = CarDynamics::Tires::sport_front;
  CarDynamics::Tires tyres_rear = CarDynamics::Tires::sport_rear;
  float grip = 1, side_grip = 1;
  bool hide_calipers = false;
  std::optional<float> rear_width;  // a two-part set: the rear's own width
  float rear_side_grip = 1;
};

// The sets the garage offers, in table order.
const std::vector<WheelSetRow>& WheelSetRows();
std::optional<std::vector<WheelSetRow>> ReadWheelSetRows(const std::string& file = kWheelSetsTable);
std::vector<std::string> OfferedWheelSets();

// A car's own set.
std::string StockWheelSetName(std::string_view car);

// The offered sets, their rear halves and every car's own set, with a picture each.
void RegisterWheelSets(platform::World& world);

}  // namespace talvyn::content
