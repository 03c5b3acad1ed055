#pragma once
// The first scene's component: on the very first run it picks the graphics quality level from the device's
// memory, then it goes straight on to the garage.

#include "platform/scene/component.h"

namespace talvyn {

// The quality level a device with this much memory (MB) gets on its first run: 0 below 1000 MB, one more for
// each further 1000 MB, and 4 from 4000 MB on.
int QualityForMemory(int memory_mb);
// Below 4000 MB the device counts as a low one.
bool IsLowDevice(int memory_mb);

class Startup : public platform::Component {
 public:
  void Awake() override;
};

}  // namespace talvyn
