/*
 * Keeps a value in range and maps it to and from a place along a track. Pointer input goes through
 * FollowPointer, which turns a screen point into a fraction, and ends in Set like the calls from
 * code. Set stores the value, moves the fill and handle, then notifies. One pointer owns the
 * slider from its press to its release, and the grab offset measured at the press holds for the
 * whole drag.
 */
#include "platform/ui/widgets/slider.h"

#include "platform/math/rounding.h"
#include "platform/math/scalar.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Slider::Start() {
  Selectable::Start();
  UpdateVisuals();
}

int Slider::axis() const {
  return direction == Direction::kLeftToRight || direction == Direction::kRightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction == Direction::kRightToLeft || direction == Direction::kTopToBottom; }

float Slider::normalizedValue() const { return InverseLerp(minValue, maxValue, value_); }

// From 10 to 20, a fraction of 0.25 gives 12.5, which Set rounds to 12 when wholeNumbers is on.
void Slider::SetNormalizedValue(float fraction) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(fraction))); }

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  // Ordering the bounds first lets minValue be the larger of the two.
  float clamped = Clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) clamped = RoundHalfEven(clamped);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Runs even when the value is unchanged, since the range or direction may have changed, and
  // before the callbacks, so that they find the fill and handle in place.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

// The rectangle the handle moves in: the handle's parent, else the fill's parent, else the slider.
RectTransform& Slider::Track() const {
  if (RectTransform* handle = handleRect.get(); handle && handle->parentRect()) return *handle->parentRect();
  if (RectTransform* fill = fillRect.get(); fill && fill->parentRect()) return *fill->parentRect();
  return RectTransform::Of(object());
}

void Slider::UpdateVisuals() {
  const int i = axis();
  const float fraction = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 low = fill->anchorMin(), high = fill->anchorMax();
    // At a fraction of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The anchors
    // across the axis are left alone.
    low[i] = reversed() ? 1 - fraction : 0;
    high[i] = reversed() ? 1 : fraction;
    fill->SetAnchors(low, high);
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 low = handle->anchorMin(), high = handle->anchorMax();
    low[i] = high[i] = reversed() ? 1 - fraction : fraction;
    handle->SetAnchors(low, high);
  }
}

void Slider::FollowPointer(glm::vec2 screen_point) {
  const RectTransform& track = Track();
  glm::vec2 local;
  if (!track.ScreenPointToLocalPoint(screen_point, local)) return;
  const Rect area = track.rect();
  const int i = axis();
  // A track without length would make the division below meaningless.
  if (area.size()[i] <= 0) return;
  // On a track from -100 to 100, a pointer at 60 holding the handle 10 past its centre gives (60 -
  // 10 + 100) / 200 = 0.75, or 0.25 when reversed.
  const float fraction = Clamp01((local[i] - grab_offset_ - area.min()[i]) / area.size()[i]);
  SetNormalizedValue(reversed() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable() || pointer_) return;
  pointer_ = event.pointerId;
  grab_offset_ = 0;
  // Pressed on the handle: it keeps its place under the finger instead of jumping to it.
  if (RectTransform* handle = handleRect.get(); handle && handle->ContainsScreenPoint(event.position)) {
    glm::vec2 local;
    if (Track().ScreenPointToLocalPoint(event.position, local)) {
      glm::vec2 centre;
      // The centre goes through screen space into the track's space, so that both points are in
      // the same units.
      Track().ScreenPointToLocalPoint(handle->ScreenRect().center(), centre);
      grab_offset_ = local[axis()] - centre[axis()];
    }
    return;
  }
  FollowPointer(event.position);
}

void Slider::OnPointerUp(const PointerEventData& event) {
  Selectable::OnPointerUp(event);
  if (pointer_ == event.pointerId) pointer_.reset();
}

void Slider::OnDrag(const PointerEventData& event) {
  if (IsInteractable() && pointer_ == event.pointerId) FollowPointer(event.position);
}

}  // namespace platform
