/*
 * Moves a content rectangle inside a view by drag, wheel and leftover speed. Pointer events set
 * the position directly, while LateUpdate measures the drag's speed and, once the drag is over,
 * lets the content glide or spring back. Offset is the shared measure of how far the content has
 * left the view's edges, and each movement type decides what is done with it. All movement goes
 * through MoveContent, which leaves locked axes alone and notifies listeners.
 */
#include "platform/ui/widgets/scroll_rect.h"

#include <cmath>

#include "platform/math/scalar.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Overshoot beyond the edge grows ever slower as the finger pulls further (a rubber band).
float RubberDelta(float overshoot, float view_size) {
  if (view_size <= 0) return 0;
  // The result keeps the sign of the overshoot and never reaches the view's size. With a view of
  // 200, a pull of 100 gives 200 * (1 - 1 / 1.275), about 43.
  return (1 - 1 / (std::abs(overshoot) * 0.55f / view_size + 1)) * view_size * Sign(overshoot);
}

// Critically damped approach towards `target`, taking about `smooth_time` seconds.
float SmoothDamp(float current, float target, float& speed, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  // The speed is carried by reference from frame to frame, so each axis needs a variable of its
  // own.
  speed = (speed - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

RectTransform& ScrollRect::View() {
  if (RectTransform* set = viewport.get()) return *set;
  return RectTransform::Of(object());
}

// The content's box in its parent's coordinates, from position and scale; rotation is not counted.
// Content must be set. Comparing it with the view's rectangle relies on the view being the
// content's parent.
Rect ScrollRect::ContentBounds() {
  RectTransform& moved = *content;
  moved.Sync();
  const Rect r = moved.rect();
  const glm::vec2 at(moved.transform().localPosition());
  const glm::vec2 scale(moved.transform().localScale());
  return Rect{at.x + r.x * scale.x, at.y + r.y * scale.y, r.width * scale.x, r.height * scale.y};
}

// The correction that would bring the content back to the view's edges after a move by `delta`;
// zero where it still covers the view. With a view from 0 to 100 and content from -20 to 180, a
// move of 30 puts the low edge at 10 and gives -10.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) {
  const Rect view = View().rect();
  const Rect bounds = ContentBounds();
  glm::vec2 offset(0);
  for (int i = 0; i < 2; ++i) {
    if (AxisMask()[i] == 0) continue;
    float low = bounds.min()[i] + delta[i];
    float high = bounds.max()[i] + delta[i];
    // Content smaller than the view is held as if it filled it, around its pivot.
    const float extra = view.size()[i] - bounds.size()[i];
    // With a pivot of 1, content from 60 to 100 in a view from 0 to 100 is widened to 0 to 100, so
    // it rests at the top edge.
    if (extra > 0) {
      const float pivot = content->pivot()[i];
      low -= extra * pivot;
      high += extra * (1 - pivot);
    }
    if (low > view.min()[i]) {
      offset[i] = view.min()[i] - low;
    } else if (high < view.max()[i]) {
      offset[i] = view.max()[i] - high;
    }
  }
  return offset;
}

void ScrollRect::MoveContent(glm::vec2 position) {
  const glm::vec2 current = content->anchoredPosition();
  const glm::vec2 mask = AxisMask();
  const glm::vec2 next = current + (position - current) * mask;
  // LateUpdate calls this every frame, so stopping here keeps listeners quiet while the content
  // rests.
  if (next == current) return;
  content->SetAnchoredPosition(next);
  onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalPoint(glm::vec2 screen, glm::vec2& local) {
  return View().ScreenPointToLocalPoint(screen, local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  // The first pointer owns the drag; a second finger is ignored until the first lets go.
  if (!content || dragging_) return;
  // From where the finger went down, so the content stays under it once the drag threshold is passed.
  if (!LocalPoint(event.pressPosition, drag_start_pointer_)) return;
  dragging_ = true;
  drag_pointer_ = event.pointerId;
  velocity_ = glm::vec2(0);
  drag_start_content_ = content->anchoredPosition();
  previous_position_ = drag_start_content_;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!dragging_ || event.pointerId != drag_pointer_ || !content) return;
  glm::vec2 local;
  if (!LocalPoint(event.position, local)) return;
  // Computed from the drag's start, not from the last event, so rounding and edge corrections do
  // not add up.
  glm::vec2 position = drag_start_content_ + (local - drag_start_pointer_);
  const glm::vec2 offset = Offset(position - content->anchoredPosition());
  if (movementType == MovementType::kClamped) {
    position += offset;
  } else if (movementType == MovementType::kElastic) {
    const glm::vec2 view = View().rect().size();
    for (int i = 0; i < 2; ++i) {
      // Adding the offset goes back to the edge, and taking off the damped part, which has the
      // same sign, lets the content pass it a little. A raw overshoot of 100 in a view of 200
      // shows as about 43.
      if (offset[i] != 0) position[i] = position[i] + offset[i] - RubberDelta(offset[i], view[i]);
    }
  }
  MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
  if (event.pointerId == drag_pointer_) dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
  if (!content || dragging_) return;
  glm::vec2 delta = event.scrollDelta * scrollSensitivity;
  // Turning the wheel up shows what is above: the content moves down. A wheel on a list that only
  // scrolls sideways moves it sideways.
  delta.y = -delta.y;
  if (!vertical && horizontal && delta.x == 0) delta.x = delta.y;
  glm::vec2 position = content->anchoredPosition() + delta;
  if (movementType == MovementType::kClamped) position += Offset(position - content->anchoredPosition());
  // A turn of the wheel stops any glide. In elastic mode an overshoot is left for LateUpdate to
  // spring back.
  velocity_ = glm::vec2(0);
  MoveContent(position);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = world().time().deltaTime;
  // With no time passed, as in a paused game, the division by dt below would fail.
  if (dt <= 0) return;
  glm::vec2 position = content->anchoredPosition();
  if (dragging_) {
    // Blends the measured speed in gradually, so one jerky frame does not decide the glide: a
    // frame of 0.02 s counts for 20 percent, one of 0.1 s or more replaces the old speed.
    if (inertia) velocity_ = glm::mix(velocity_, (position - previous_position_) / dt, std::min(1.0f, dt * 10));
    previous_position_ = position;
    return;
  }
  const glm::vec2 offset = Offset(glm::vec2(0));
  for (int i = 0; i < 2; ++i) {
    // Beyond an edge the spring takes over the axis and the glide's speed is dropped, so the two
    // never act together.
    if (movementType == MovementType::kElastic && offset[i] != 0) {
      position[i] = SmoothDamp(position[i], position[i] + offset[i], spring_velocity_[i], elasticity, dt);
      velocity_[i] = 0;
    } else if (inertia) {
      // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
      // half is left after 0.5 s.
      velocity_[i] *= std::pow(decelerationRate, dt);
      if (std::abs(velocity_[i]) < 1) velocity_[i] = 0;
      position[i] += velocity_[i] * dt;
    } else {
      velocity_[i] = 0;
    }
  }
  if (movementType == MovementType::kClamped) {
    // Checks the position after the glide. Clearing the speed on the axis that hit an edge stops
    // it from pushing on there.
    const glm::vec2 overshoot = Offset(position - content->anchoredPosition());
    position += overshoot;
    for (int i = 0; i < 2; ++i) {
      if (overshoot[i] != 0) velocity_[i] = 0;
    }
  }
  MoveContent(position);
  previous_position_ = content->anchoredPosition();
}

glm::vec2 ScrollRect::normalizedPosition() {
  const Rect view = View().rect();
  const Rect bounds = ContentBounds();
  glm::vec2 result(0);
  for (int i = 0; i < 2; ++i) {
    const float room = bounds.size()[i] - view.size()[i];
    // 0 is the left or bottom end and 1 the right or top. A view from 0 to 100 with content from
    // -150 to 150 has room 200 and gives 0.75. Content that fits has no room to divide by, so it
    // reports one end or the other.
    result[i] = room > 0 ? (view.min()[i] - bounds.min()[i]) / room : (view.min()[i] > bounds.min()[i] ? 1.0f : 0.0f);
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  if (!content) return;
  const Rect view = View().rect();
  const Rect bounds = ContentBounds();
  glm::vec2 target = content->anchoredPosition();
  for (int i = 0; i < 2; ++i) {
    const float room = bounds.size()[i] - view.size()[i];
    // The inverse of normalizedPosition: 0.75 with room 200 wants the content's low edge 150 below
    // the view's. Content that fits is lined up with the view's low edge.
    const float wanted_min = view.min()[i] - Clamp01(position[i]) * std::max(room, 0.0f);
    target[i] += wanted_min - bounds.min()[i];
  }
  MoveContent(target);
  velocity_ = glm::vec2(0);
}

}  // namespace platform
