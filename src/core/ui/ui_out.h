#pragma once
// An interface element that slides away by `kd` during a page switch and comes back.

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace platform {
class RectTransform;
}

namespace talvyn {

class PageSwitchSource;

class UIOut : public platform::Component {
 public:
  // Scene data kept with the element; the slide itself follows only `kd`.
  enum class UIOutMoveDirection { uiUpLeft, uiUpRight, uiDownLeft, uiDownRight, uiDown, uiUp };
  UIOutMoveDirection out_direction = UIOutMoveDirection::uiUp;
  glm::vec2 sp{0};

  glm::vec2 def{0};  // resting anchored position
  glm::vec2 kd{0};   // offset at full slide
  bool back_inverse = false;
  float k = 1;
  PageSwitchSource* controller = nullptr;
  platform::RectTransform* rt_cur = nullptr;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace talvyn
