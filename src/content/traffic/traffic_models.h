#pragma once
// The traffic's car models, read from the table "traffic.json": body shapes for the body loft, wheels, how
// they drive, the paints they come in and the style of their plates. Every model is made in each of its
// paints as a template of its own.

#include <optional>
#include <string>
#include <vector>

#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/wheel.h"
#include "platform/math/color.h"
#include "world/traffic/kor_car_number.h"

namespace talvyn::content {

// A box behind the cab (a lorry's load space), as a rounded box.
struct CargoBox {
  glm::vec3 size{0};    // m
  glm::vec3 centre{0};  // m, from the car's origin on the road
};

struct TrafficModel {
  std::string name;
  kit::BodyShape shape;
  kit::WheelShape wheel;
  float track = 0.74f;       // m from the middle to each wheel's outer face
  std::vector<float> axles;  // m, each axle's place along the car
  std::optional<CargoBox> cargo;
  float min_kmh = 60, max_kmh = 90;  // the speeds it likes
  float power = 100, mass = 1400;    // only their ratio counts: 100 / 1400 gives a brisk family car
  std::vector<platform::Color> paints;
  KorCarNumber::CarNumberStyle plate = KorCarNumber::CarNumberStyle::cnsProstoi;
};

inline constexpr const char* kTrafficTable = "traffic.json";

// The table's rows, or nothing (with the error logged) when it is broken.
std::optional<std::vector<TrafficModel>> ReadTrafficModels();
// The rows read once; none when the table is broken.
const std::vector<TrafficModel>& TrafficModels();

}  // namespace talvyn::content
