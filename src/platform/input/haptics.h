#pragma once
// Something that can buzz in the player's hands: a phone's vibrator or a controller's rumble.

namespace platform {

enum class HapticImpact { kLight, kMedium, kHeavy };

class HapticDevice {
 public:
  virtual ~HapticDevice() = default;
  virtual void Pulse(HapticImpact impact) = 0;
};

}  // namespace platform
