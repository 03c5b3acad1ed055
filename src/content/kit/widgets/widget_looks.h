#pragma once
// Small components that keep a kit widget's look in step with its state: a face that is pressed in while a
// finger holds the control, and a switch whose knob slides to the side of its state.

#include <memory>
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Image;
class RectTransform;
class Selectable;
class Toggle;
struct Sprite;
}  // namespace platform

namespace talvyn::kit {

class PressedLook : public platform::Component {
 public:
  platform::Handle<platform::Selectable> control;
  platform::Handle<platform::Image> face;
  std::shared_ptr<const platform::Sprite> normal, pressed;
  platform::Handle<platform::RectTransform> content;  // sinks with the face; may be empty

  void LateUpdate() override;

 private:
  bool shown_pressed_ = false;
};

class SwitchLook : public platform::Component {
 public:
  platform::Handle<platform::Toggle> toggle;
  platform::Handle<platform::Image> track;
  std::shared_ptr<const platform::Sprite> off, on;
  platform::Handle<platform::RectTransform> knob;  // anchored in the track's middle
  float travel = 0;                                // units the knob's centre lies left or right of the middle

  void LateUpdate() override;

 private:
  std::optional<bool> shown_;  // the state the look shows; none before the first frame
};

}  // namespace talvyn::kit
