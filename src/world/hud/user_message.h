#pragma once
// One line of the room chat ("GUI/UserMessage"): the text on a background that fits it. A line goes away
// 30 s after it came.

#include <glm/glm.hpp>

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

namespace talvyn {

class UserMessage : public platform::Component {
 public:
  static constexpr float kLifetime = 30;  // s

  void Init(const std::string& message);
  void Update() override;

  platform::Handle<platform::Text> text;
  float start_time = 0;  // s, game clock
  platform::Handle<platform::RectTransform> background;
  glm::vec2 padding{0};  // canvas units added around the text
};

}  // namespace talvyn
