#pragma once
// What the graphics settings reach in the game's higher layers. Each is implemented there and found by its
// scene object's name; a scene without the object, or whose object lacks the interface, skips the step.

namespace platform {
class Object;
}

namespace talvyn {

// A road's traffic ("Road1", "Road2"): the graphics settings thin it when the frame rate collapses.
class RoadTraffic {
 public:
  virtual ~RoadTraffic() = default;
  virtual int VehicleLimit() const = 0;
  virtual void SetVehicleLimit(int vehicles) = 0;
};

// The scene's sky ("Sky"): whether it may show fog at the current detail level.
class SkyFog {
 public:
  virtual ~SkyFog() = default;
  virtual void SetHideFog(bool hidden) = 0;
};

// The level controller ("GameControl"): the hands object of its player car's controller, or null.
class PlayerCarHands {
 public:
  virtual ~PlayerCarHands() = default;
  virtual platform::Object* PlayerHands() = 0;
};

}  // namespace talvyn
