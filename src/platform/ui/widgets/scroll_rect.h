#pragma once
// A scroll view: dragging moves the content inside the viewport, which it keeps covered (clamped), or
// lets overshoot and springs back (elastic); released, the content coasts and slows (inertia).
// The content is a child of the viewport.

#include "platform/ui/callback_list.h"
#include "platform/ui/events/pointer_handlers.h"
#include "platform/ui/geometry.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { kUnrestricted, kElastic, kClamped };

  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // the scroll view's own rectangle when not set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::kElastic;
  float elasticity = 0.1f;  // s to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;         // the share of speed kept after one second
  float scrollSensitivity = 30;            // view units per wheel notch
  CallbackList<glm::vec2> onValueChanged;  // the normalised position

  void LateUpdate() override;

  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0); }
  // 0,0: the content's bottom-left is shown; 1,1: its top-right.
  glm::vec2 normalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;

 private:
  RectTransform& View();
  Rect ContentBounds();
  // How far the content must move to cover the view again, if it moved by `delta` first.
  glm::vec2 Offset(glm::vec2 delta);
  void MoveContent(glm::vec2 position);
  bool LocalPoint(glm::vec2 screen, glm::vec2& local);
  glm::vec2 AxisMask() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }

  glm::vec2 velocity_{0};
  glm::vec2 drag_start_pointer_{0};
  glm::vec2 drag_start_content_{0};
  glm::vec2 previous_position_{0};
  glm::vec2 spring_velocity_{0};
  bool dragging_ = false;
  int drag_pointer_ = 0;
};

}  // namespace platform
