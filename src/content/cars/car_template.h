#pragma once
// A car's template, built from its row of the cars table: the root with its rigid body, colliders and the
// simulation's components, the centre-of-mass marker and the wheels on their axles; then the car's looks
// (body, cabin, wheel models, lamps, camera points and the named children the garage and the camera look for)
// wired to the player's controller, the gauges, the steering-wheel model, the brake lamps and the sounds.
// Each car is registered under its own name.

#include <functional>
#include <string_view>

#include "content/cars/car_rows.h"
#include "content/game/layers.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn {
class AxisCarController;
}

namespace talvyn::content {

// Layers a car's body and wheels take when the scene names none "Player" or "Wheel".
inline constexpr int kCarLayerFallback = kPlayerLayer;
inline constexpr int kWheelLayerFallback = kWheelLayer;

struct CarTemplateOptions {
  // Adds the player's controller to the root; a plain AxisCarController unless a test drives the car itself.
  std::function<AxisCarController&(platform::Object& root)> add_controller;
  // False: the car as a room server keeps it, which draws, plays and drives nothing: its body, its description,
  // its parts' place and its network parts (the same as every player's copy has), and none of its looks,
  // sounds, wheels or drivetrain.
  bool looks = true;
};

// The car's frame, in which the rows give their measures, has its origin on the road midway between the front
// and rear axles. The wheels hang so that a car standing on its wheels rests with the road at y = 0.
void BuildCarTemplate(platform::Object& root, const CarRow& row, const CarTemplateOptions& options = {});

// Starts making the sounds of the named car's engine on a worker thread (nothing for an unknown name), for a
// scene that will build that car.
void MakeCarSoundsAhead(std::string_view car_name);

// One template per row of the cars table, each under the car's name.
void RegisterCarTemplates(platform::World& world, const CarTemplateOptions& options = {});

// Where the wheel object of an axle hangs (m above the road): the wheel's centre at full compression, so that
// the spring's static sag and the tyre's deflection bring the tyre's centre to its radius above the road.
float WheelMountHeight(const CarRow& row, std::size_t axle);

}  // namespace talvyn::content
