#pragma once
// What the message window needs of the touch HUD on the object "Control": when the HUD is shown again after a
// modal message, its elements take their appearance times afresh.

namespace talvyn {

class HudTiming {
 public:
  virtual ~HudTiming() = default;
  virtual void UpdateElementsLoadTime() = 0;
};

}  // namespace talvyn
