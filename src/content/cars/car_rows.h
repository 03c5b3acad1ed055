#pragma once
// One row of assets/cars.json: what a car is, its measures and all of its running gear (body, wheels and
// tyres, suspension and brakes per axle, engine, gearbox and driven axles). The car templates are built from
// these rows; the looks read the kind and the measures from them.

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/cars/car_dimensions.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/drivetrain/differential.h"

namespace talvyn::content {

// The table of every car, under the assets folder.
inline constexpr const char* kCarsTable = "cars.json";

// One axle's running gear. Axles come front first, then the rear axle, then any further axle behind it.
struct AxleRow {
  float z = 0;              // m, along the car from the midpoint of the front and rear axles
  float track = 1.43f;      // m, between the tyres' middles
  bool powered = false;     // driven by the engine (from the car's driven axles)
  float travel = 0.2f;      // m, suspension travel
  float spring = 20000;     // N/m
  float bump = 4000;        // N·s/m, damper in compression
  float rebound = 4000;     // N·s/m, damper in extension
  float anti_roll = 10000;  // N/m
  float brake = 1500;       // N·m at full brake
  float handbrake = 0;      // N·m at full handbrake
  float steer_angle = 0;    // degrees at full lock; 0 for an axle that does not steer
  CarDynamics::Tires tyres = CarDynamics::Tires::touring_front;
  float pressure = 200;  // kPa, which is also the tyre's optimal pressure
};

struct EngineRow {
  std::vector<glm::vec2> torque_curve;  // (rpm, N·m) in rising rpm; the first point lies at or below idle
  float idle_rpm = 850;                 // rpm
  float max_rpm = 6000;                 // rpm: the curve's last rpm minus 50
  float shift_up_rpm = 5800;            // rpm, automatic up-shift, at least 100 below the curve's end
  float shift_down_rpm = 2000;          // rpm, automatic down-shift
  float clutch_opens_rpm = 1000;        // rpm, the automatic clutch opens at or below this
  float clutch_closes_rpm = 1500;       // rpm, and closes above this
  float inertia = 0.2f;                 // kg·m², crankshaft and flywheel
  float injector_flow = 170;            // of one injector; × count × 0.195 gives the power cap in hp
  int injector_count = 4;
  float capacity = 1.6f;  // litres
  float turbo_bar = 0;    // peak boost, bar; 0 for none
  bool electric = false;  // an electric motor: it never stalls
};

struct GearboxRow {
  std::vector<float> gears;  // ratios by gear index: reverse (negative), neutral (0), then the forward gears
  float final_drive = 4.1f;
  float shift_time = 0.5f;  // s
  Transmissions drive = Transmissions::RWD;
  float drivetrain_inertia = 0.02f;  // kg·m², gearbox and shafts
};

struct CarRow {
  std::string name;  // also the car's template path
  CarKind kind = CarKind::kSaloon;
  CarDimensions measures;
  float mass = 1200;                     // kg
  glm::vec3 centre_of_mass{0, 0.5f, 0};  // m, in the car's frame (see CarDimensions): y above the road
  float inertia_factor = 1.3f;           // multiplies the body's inertia from its colliders
  float drag_coefficient = 0.32f;
  float frontal_area = 2.1f;   // m²
  float wheel_mass = 50;       // kg, each
  float rim_radius = 0.2f;     // m
  std::vector<AxleRow> axles;  // front, rear, then further axles
  EngineRow engine;
  GearboxRow gearbox;
  float tcs_threshold = 0;  // slip the traction control allows beyond its own
  bool can_stall = true;    // off for the electric car
  bool automatic = false;   // the templates leave it off; the HUD switches it on

  bool lorry() const { return kind == CarKind::kLorry; }
  // The tyre's radial stiffness (N/m) as the wheel computes it from the row's size and this pressure.
  float TyreStiffness(float pressure) const;
};

// The rows of the cars table in table order, read and checked on first use; empty, with the error logged,
// when the table is broken.
const std::vector<CarRow>& CarRows();
// The row of a car by name, or null.
const CarRow* FindCarRow(std::string_view name);
// Reads and checks one cars table: nothing, with the error logged, when a row is bad.
std::optional<std::vector<CarRow>> ReadCarRows(const std::filesystem::path& file);

std::string_view CarKindName(CarKind kind);
// The front and rear coefficient sets of a tyre family ("competition", "touring", "offroad" ...), or nothing.
std::optional<std::pair<CarDynamics::Tires, CarDynamics::Tires>> TyreFamilyNamed(std::string_view name);

}  // namespace talvyn::content
