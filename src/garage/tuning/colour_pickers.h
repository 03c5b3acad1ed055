#pragma once
// The paint page's colour controls: the saturation-brightness square and the hue bar (pictures that follow a
// finger or the mouse, on the press and on every drag), the sliders of reflection, specular strength and lamp
// tint, and a button that ignores taps on its see-through pixels.

#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/events/pointer_handlers.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform

namespace talvyn {

class KorTuning;

// The screen point as fractions of the image's drawn picture, 0 at its left or bottom edge and 1 at its right
// or top; unclamped. False, with (0, 0), when the point cannot be mapped.
bool GetPositionOnImage01(const platform::Image& image, glm::vec2 screen_point, glm::vec2& position);

// Shared by the two pictures: finds the paint page, and hears the press and the drags alike.
class PaintPickerImage : public platform::Component, public platform::PointerDownHandler, public platform::DragHandler {
 public:
  void Awake() override;
  void OnPointerDown(const platform::PointerEventData& event) override { Pick(event.position); }
  void OnDrag(const platform::PointerEventData& event) override { Pick(event.position); }

  platform::Handle<KorTuning> t;

 protected:
  virtual void Pick(glm::vec2 screen_point) = 0;
  KorTuning* tuning();
};

// Left to right saturation 0 to 1, bottom to top brightness 0 to 1.
class HSBImageEventHandler : public PaintPickerImage {
 protected:
  void Pick(glm::vec2 screen_point) override;
};

// Left to right hue 0 to 1.
class HueImageEventHandler : public PaintPickerImage {
 protected:
  void Pick(glm::vec2 screen_point) override;
};

// Reflection (`val` 1) or specular strength (any other `val`) of the chosen kind.
class AlphaColorSlider : public platform::Component {
 public:
  void Start() override;
  void ValueChangeCheck();

  int val = 1;
  platform::Handle<KorTuning> tuning;
  platform::Handle<platform::Slider> s;
};

// Tint of the head lamps (`head`) or of the tail lamps.
class TransparencySlider : public platform::Component {
 public:
  void Start() override;
  void ValueChangeCheck();

  bool head = true;
  platform::Handle<KorTuning> tuning;
  platform::Handle<platform::Slider> s;
};

// Taps on pixels more transparent than `alpha` pass through the button's picture.
class AlphaButton : public platform::Component {
 public:
  void Start() override;

  float alpha = 0.95f;
};

}  // namespace talvyn
