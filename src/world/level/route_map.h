#pragma once
// The route map scene "map": one button per route segment, offered once either end has been reached (the
// first segment always), which starts the segment's far end; and the button that goes on from the stored
// route point.

#include <string>

#include "platform/scene/component.h"

namespace talvyn {

class JumpSprite : public platform::Component {
 public:
  std::string PlayerPoint1, PlayerPoint2;  // the segment's two ends
  std::string playerPoint;                 // the stored route point, read when the button starts

  void Start() override;
  void OnClick();
};

class ContinueBtn : public platform::Component {
 public:
  void OnClick();
};

// An older mapping from route point to scene, which nothing calls.
class LevelPoints {
 public:
  static std::string LevelNameFromPoint(const std::string& point);
};

}  // namespace talvyn
