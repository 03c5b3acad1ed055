/*
 * Turns anchors, pivot, anchored position and size delta into a Transform position, and reads
 * Transform moves back. Nothing is pushed down when a parent changes: Sync() climbs to the top
 * rectangle first and then settles each level on the way back, so the position is worked out when
 * somebody asks for it. Sizes come from rect(), which climbs the parents by itself and needs no
 * Sync(). The screen conversions go through the Transform and therefore call Sync() before using
 * it.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/math/rounding.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

// Below this a rectangle is seen edge-on and no screen point falls on it.
constexpr float kEdgeOnCosine = 1e-6f;

int Index(RectTransform::Axis axis) { return axis == RectTransform::Axis::kHorizontal ? 0 : 1; }

}  // namespace

RectTransform& RectTransform::Of(Object& object) {
  if (auto* found = object.GetComponent<RectTransform>()) return *found;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent ? parent->object().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect().size() : glm::vec2(0);
}

// The point that anchored_position_ is measured from. When the two anchors differ, the pivot picks
// the place between them, so changing the pivot moves this point as well.
glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
  const glm::vec2 low = parent.PointAt(anchor_min_);
  const glm::vec2 high = parent.PointAt(anchor_max_);
  return low + (high - low) * pivot_;
}

// Settles the parents, then this object. written_ holds the x, y of the last call: if the
// Transform still has them, a changed reference (a resized parent, say) moves the Transform and
// leaves anchored_position_ alone. If the Transform differs, the anchored position is recomputed
// instead. written_once_ keeps the first call from taking the Transform's initial place for such a
// move.
void RectTransform::Sync() const {
  const RectTransform* parent = parentRect();
  if (!parent) {
    // Without a parent rectangle there is nothing to anchor to, so the Transform is not written
    // here; only a canvas on the object gets fitted.
    if (auto* canvas = object().GetComponent<Canvas>()) canvas->FitToScreen();
    return;
  }
  parent->Sync();
  const glm::vec3 local = transform().localPosition();
  const glm::vec2 reference = AnchorReference(parent->rect());
  // Someone placed the Transform directly: that place is the new anchored position.
  if (written_once_ && glm::vec2(local) != written_) anchored_position_ = glm::vec2(local) - reference;
  const glm::vec2 wanted = reference + anchored_position_;
  written_ = wanted;
  written_once_ = true;
  if (glm::vec2(local) != wanted) transform().SetLocalPosition({wanted, local.z});
}

glm::vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_position_;
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, anchor_max_); }
void RectTransform::SetAnchorMax(glm::vec2 anchor) { SetAnchors(anchor_min_, anchor); }
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // The first Sync() reads back an outside move against the old anchors; after the change the same
  // move would be measured from the wrong reference. The second one moves the Transform to suit
  // the new anchors. SetPivot() and SetAnchoredPosition() follow the same order.
  Sync();
  anchor_min_ = min;
  anchor_max_ = max;
  Sync();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  Sync();
  pivot_ = pivot;
  Sync();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  Sync();
  anchored_position_ = position;
  Sync();
}

void RectTransform::SetSizeDelta(glm::vec2 size_delta) {
  Sync();
  // No second Sync() is needed: the pivot's place in the parent does not depend on this
  // rectangle's own size.
  size_delta_ = size_delta;
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - size_delta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + size_delta_ * (glm::vec2(1) - pivot_); }

// Moves the lower left corner and keeps the upper right one. With pivot 0.5, size delta 100 and
// anchored position 0 the offsets are -50 and 50; setting -30 gives a change of 20, size delta 80
// and position 10, so the offsets become -30 and 50. offsetMin() has already synced before the
// fields change.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMin();
  size_delta_ -= change;
  anchored_position_ += change * (glm::vec2(1) - pivot_);
  Sync();
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMax();
  size_delta_ += change;
  anchored_position_ += change * pivot_;
  Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  const int i = Index(axis);
  // The anchors already contribute this much to the size, and size_delta_ supplies the rest:
  // anchors 0 to 1 in a parent 300 wide and a wanted size of 200 give a size delta of -100.
  const float anchor_span = (anchor_max_[i] - anchor_min_[i]) * ParentSize()[i];
  size_delta_[i] = size - anchor_span;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Sync();
  const int i = (edge == Edge::kLeft || edge == Edge::kRight) ? 0 : 1;
  const bool far_edge = edge == Edge::kRight || edge == Edge::kTop;
  const float anchor = far_edge ? 1.0f : 0.0f;
  anchor_min_[i] = anchor;
  anchor_max_[i] = anchor;
  size_delta_[i] = size;
  // Positions are measured from the chosen edge to the pivot, so the pivot's share of the size is
  // added to the inset. For the right edge with inset 10, size 100 and pivot 0.5 this is -60,
  // which puts the rectangle's right side at -10.
  anchored_position_[i] = far_edge ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  Sync();
}

Rect RectTransform::rect() const {
  // With equal anchors the parent's size drops out and size_delta_ is the whole size. The same
  // holds without a parent, whose size counts as 0.
  const glm::vec2 size = (anchor_max_ - anchor_min_) * ParentSize() + size_delta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {glm::vec3(r.x, r.y, 0), glm::vec3(r.x, r.y + r.height, 0), glm::vec3(r.x + r.width, r.y + r.height, 0),
          glm::vec3(r.x + r.width, r.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  Sync();
  std::array<glm::vec3, 4> corners = GetLocalCorners();
  for (glm::vec3& corner : corners) corner = transform().TransformPoint(corner);
  return corners;
}

Rect RectTransform::ScreenRect() const {
  const auto corners = GetWorldCorners();
  glm::vec2 low(corners[0]), high(corners[0]);
  for (const glm::vec3& corner : corners) {
    low = glm::min(low, glm::vec2(corner));
    high = glm::max(high, glm::vec2(corner));
  }
  return Rect::FromMinMax(low, high);
}

Rect RectTransform::PixelAdjustedRect() const {
  const Rect local = rect();
  glm::vec2 low = local.min(), high = local.max();
  // Takes a corner to the screen, rounds it there and brings it back. A corner that cannot be
  // brought back, because the rectangle is edge-on, keeps its unrounded place.
  auto snap = [&](glm::vec2& corner) {
    const glm::vec2 screen = LocalPointToScreenPoint(corner);
    glm::vec2 snapped_local;
    if (ScreenPointToLocalPoint({RoundHalfEven(screen.x), RoundHalfEven(screen.y)}, snapped_local)) {
      corner = snapped_local;
    }
  };
  snap(low);
  snap(high);
  return Rect::FromMinMax(low, high);
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen_point, glm::vec2& local_point) const {
  Sync();
  // An overlay canvas looks along +z: cast the screen point along it onto the rectangle's plane.
  const glm::vec3 normal = transform().forward();
  const glm::vec3 origin(screen_point, 0);
  const float facing = normal.z;
  if (std::abs(facing) < kEdgeOnCosine) return false;
  // Distance along z from the screen point to the plane through the pivot: dot(pivot - origin,
  // normal) divided by the normal's z. The sign of facing does not matter, so a rectangle turned
  // away is hit too, but a value near 0 would blow up the division, hence the check above.
  const float along = glm::dot(transform().position() - origin, normal) / facing;
  const glm::vec3 hit = origin + glm::vec3(0, 0, along);
  local_point = glm::vec2(transform().InverseTransformPoint(hit));
  return true;
}

glm::vec2 RectTransform::LocalPointToScreenPoint(glm::vec2 local_point) const {
  Sync();
  return glm::vec2(transform().TransformPoint(glm::vec3(local_point, 0)));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen_point) const {
  glm::vec2 local;
  // The order matters: `local` is set only when the conversion succeeds.
  return ScreenPointToLocalPoint(screen_point, local) && rect().Contains(local);
}

}  // namespace platform
