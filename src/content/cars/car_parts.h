#pragma once
// A car's tuning parts, built from its rows of the parts table: the component that holds them and fits them
// (on the car's child "Upgradable"), and one child per part with its description and the data its effects
// read, sized from the car's own figures and wired to the pieces of its looks.

#include <memory>

#include "content/cars/car_looks.h"
#include "content/cars/car_rows.h"
#include "content/cars/part_looks.h"
#include "content/cars/part_rows.h"

namespace platform {
class AudioClip;
class Object;
}  // namespace platform

namespace talvyn::content {

// The rated power (hp) and torque (N·m) of an engine curve, with the rpm of each.
struct RatedFigures {
  float power = 0, power_rpm = 0, torque = 0, torque_rpm = 0;
};
RatedFigures RateCurve(const std::vector<glm::vec2>& curve);

// `upgradable` is the car's "Upgradable" child; `root` the car's root with its simulation's components.
// `exhaust_note` is the loop an exhaust part adds at the tail, louder the freer the exhaust.
void BuildCarParts(platform::Object& root, platform::Object& upgradable, const CarRow& row, const CarLooks& looks,
                   const PartLooks& pieces, const std::vector<const PartRow*>& parts,
                   const std::shared_ptr<const platform::AudioClip>& exhaust_note);

}  // namespace talvyn::content
