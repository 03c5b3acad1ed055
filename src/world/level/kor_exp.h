#pragma once
// The garage's stage points ("KorExp"): the driving progress the player may spend on parts and wheels.

#include <string>

#include "platform/scene/component.h"

namespace talvyn {

class KorExp : public platform::Component {
 public:
  int stage = 0;                // the stage points
  int exp = 0;                  // 500 per visited route point
  bool calculated_exp = false;  // `stage` is current

  void Awake() override;
  int GetExp();
  // Adds `delta` (negative when spending) to the distance score.
  void UpdateStage(int delta);
  void CalculateExp();
  bool WasAt(const std::string& point) const;
};

}  // namespace talvyn
