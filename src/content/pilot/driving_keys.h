#pragma once
// How the pilot's driving steps work the car: with the keys a player on the desktop uses (W and S the pedals,
// A and D the steering, E the starter), pressed and released with real key events.

#include <string>

#include "content/pilot/road_follower.h"

namespace platform {
class Input;
}  // namespace platform

namespace talvyn {
class AxisCarController;
}  // namespace talvyn

namespace talvyn::pilot {

// The keys a driving step holds; they are all let go when it ends.
class DrivingKeys {
 public:
  explicit DrivingKeys(platform::Input& input) : input_(input) {}
  ~DrivingKeys();
  DrivingKeys(const DrivingKeys&) = delete;
  DrivingKeys& operator=(const DrivingKeys&) = delete;

  // This frame's keys: the steering wanted (-1 full left to 1 full right) and the pedals wanted (-1 full brake
  // to 1 full throttle), from where the car's steering wheel and pedals stand. A stalled engine is started
  // first, the pedals left alone meanwhile.
  void Drive(float steer, float pedals, const AxisCarController& car);

 private:
  struct Key {
    const char* name;
    bool down = false;
  };
  void Set(Key& key, bool down);

  platform::Input& input_;
  Key throttle_{"W"}, brake_{"S"}, left_{"A"}, right_{"D"}, starter_{"E"};
};

// Where the car is and how fast it goes along its nose.
CarPose PoseOf(const AxisCarController& car);

// A step's argument that must be a number of `what`, 0 or more; an error that says so otherwise.
float NonNegativeNumber(const std::string& text, const char* what);

}  // namespace talvyn::pilot
