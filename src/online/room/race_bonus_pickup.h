#pragma once
// A bonus pickup of a room's race, on an object tagged "Race Bonus". The own networked car takes one it drives
// into exactly as the pickup's own trigger would; whichever of the two runs first takes it, and the other
// finds it taken. The room's race games implement it.

namespace talvyn {

class RaceBonusPickup {
 public:
  static constexpr const char* kTag = "Race Bonus";

  virtual ~RaceBonusPickup() = default;
  virtual bool completed() const = 0;
  // Marks the pickup taken and credits it to its race, once.
  virtual void TakeBonus() = 0;
};

}  // namespace talvyn
