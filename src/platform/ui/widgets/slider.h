#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider. Only the pointer
// that pressed it moves it, so other fingers stay free for other controls.

#include <optional>

#include "platform/ui/callback_list.h"
#include "platform/ui/widgets/selectable.h"

namespace platform {

class RectTransform;

class Slider : public Selectable, public DragHandler {
 public:
  enum class Direction { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };

  CallbackList<float> onValueChanged;
  Handle<RectTransform> fillRect;    // stretched from the start to the value
  Handle<RectTransform> handleRect;  // placed at the value
  Direction direction = Direction::kLeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

  void Start() override;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void FollowPointer(glm::vec2 screen_point);
  RectTransform& Track() const;
  int axis() const;
  bool reversed() const;

  float value_ = 0;
  std::optional<int> pointer_;  // the pointer moving it
  float grab_offset_ = 0;       // px along the track between the pointer and the handle's centre
};

}  // namespace platform
