#pragma once
// An interface object's rectangle, placed in its parent's rectangle by anchors, pivot, anchored position
// and size delta. It drives the x and y of the object's Transform (the pivot's place in the parent);
// rotation, scale and z stay the Transform's own. A move of the Transform from outside (a world position
// set on it) is read back as a new anchored position.

#include <glm/glm.hpp>

#include <array>

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace platform {

class RectTransform : public Component {
 public:
  enum class Axis { kHorizontal, kVertical };
  enum class Edge { kLeft, kRight, kTop, kBottom };

  // The object's rectangle, added when it has none.
  static RectTransform& Of(Object& object);

  glm::vec2 anchorMin() const { return anchor_min_; }
  glm::vec2 anchorMax() const { return anchor_max_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const;
  glm::vec2 sizeDelta() const { return size_delta_; }
  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  // The anchored position stays, so the rectangle moves round its new pivot.
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 position);
  void SetSizeDelta(glm::vec2 size_delta);
  // Distances of the rectangle's corners from its anchors' corners.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);

  // Sets the size along one axis whatever the anchors (layout groups and fitters use it).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one parent edge, `inset` pixels from it, `size` wide or tall.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // In its own space, 0,0 at the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right, in the world (screen pixels under an overlay canvas).
  std::array<glm::vec3, 4> GetWorldCorners() const;
  std::array<glm::vec3, 4> GetLocalCorners() const;
  // The screen rectangle that holds the world corners.
  Rect ScreenRect() const;
  // rect() with its corners moved onto whole screen pixels, as it is really drawn.
  Rect PixelAdjustedRect() const;

  // The local point (in rect() space) under a screen point; false when the rectangle is seen edge-on.
  bool ScreenPointToLocalPoint(glm::vec2 screen_point, glm::vec2& local_point) const;
  glm::vec2 LocalPointToScreenPoint(glm::vec2 local_point) const;
  // Whether the screen point lies inside the rectangle (edges included).
  bool ContainsScreenPoint(glm::vec2 screen_point) const;

  // The parent's rectangle, or null at the top.
  RectTransform* parentRect() const;
  // Brings the Transform's x and y in line with anchors and the parents' sizes. Queries call it.
  void Sync() const;

 private:
  friend class Canvas;

  glm::vec2 AnchorReference(const Rect& parent) const;
  glm::vec2 ParentSize() const;

  glm::vec2 anchor_min_{0.5f};
  glm::vec2 anchor_max_{0.5f};
  glm::vec2 pivot_{0.5f};
  mutable glm::vec2 anchored_position_{0};
  glm::vec2 size_delta_{100, 100};  // px
  mutable glm::vec2 written_{0};    // the local x, y last written to the Transform
  mutable bool written_once_ = false;
};

}  // namespace platform
