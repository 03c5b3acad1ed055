/*
 * Resizes an object's own rectangle, to its measured content or to a ratio of width to height.
 * Apply works from the sizes it finds when called, so the content or the parent must have its size
 * by then.
 */
#include "platform/ui/layout/fitters.h"

#include "platform/scene/object.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void ContentSizeFitter::Apply() {
  RectTransform& rect = RectTransform::Of(object());
  const Fit fits[2] = {horizontalFit, verticalFit};
  // Width goes first because a height can depend on it: a flexible grid counts its rows from the
  // current width.
  for (int axis = 0; axis < 2; ++axis) {
    if (fits[axis] == Fit::kUnconstrained) continue;
    const LayoutSize size = MeasureLayout(object(), axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::kHorizontal : RectTransform::Axis::kVertical,
                                   fits[axis] == Fit::kMinSize ? size.min : size.preferred);
  }
}

void AspectRatioFitter::Apply() {
  if (aspectRatio <= 0) return;
  RectTransform& rect = RectTransform::Of(object());
  const glm::vec2 size = rect.rect().size();
  switch (aspectMode) {
    case Mode::kNone:
      return;
    case Mode::kWidthControlsHeight:
      return rect.SetSizeWithCurrentAnchors(RectTransform::Axis::kVertical, size.x / aspectRatio);
    case Mode::kHeightControlsWidth:
      return rect.SetSizeWithCurrentAnchors(RectTransform::Axis::kHorizontal, size.y * aspectRatio);
    case Mode::kFitInParent:
    case Mode::kEnvelopeParent: {
      const RectTransform* parent = rect.parentRect();
      if (!parent) return;
      const glm::vec2 room = parent->rect().size();
      if (room.y <= 0) return;
      // With room 200 by 100 and ratio 1, the room is wider: fitting goes by height and gives 100
      // by 100, enveloping goes by width and gives 200 by 200.
      const bool wider = room.x / room.y > aspectRatio;
      const bool by_height = aspectMode == Mode::kFitInParent ? wider : !wider;
      const glm::vec2 fitted =
          by_height ? glm::vec2(room.y * aspectRatio, room.y) : glm::vec2(room.x, room.x / aspectRatio);
      rect.SetAnchors(glm::vec2(0), glm::vec2(1));
      rect.SetAnchoredPosition(glm::vec2(0));
      // The anchors now span the parent, so the delta is the difference from its size: 100 by 100
      // in that room gives (-100, 0).
      rect.SetSizeDelta(fitted - room);
      return;
    }
  }
}

}  // namespace platform
