#pragma once
// Arranges an object's children in its rectangle: in a row, a column or a grid.

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/graphics/text_layout.h"
#include "platform/ui/layout/layout_element.h"

namespace platform {

class RectTransform;

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::kUpperLeft;

  virtual LayoutSize Measure(int axis) const = 0;
  virtual void Arrange() = 0;

 protected:
  std::vector<RectTransform*> Children() const;
  // Where a block `used` long sits in `available` along an axis, by the alignment.
  float AlignedStart(int axis, float available, float used) const;
};

// A row (horizontal) or column (vertical) of children.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true, childControlHeight = true;          // the group sets the children's sizes
  bool childForceExpandWidth = true, childForceExpandHeight = true;  // children take the space left over

  LayoutSize Measure(int axis) const override;
  void Arrange() override;

 protected:
  explicit LinearLayoutGroup(int main_axis) : main_axis_(main_axis) {}

 private:
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  void ArrangeAlong(int axis, const std::vector<RectTransform*>& children);
  void ArrangeAcross(int axis, const std::vector<RectTransform*>& children);

  int main_axis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { kFlexible, kFixedColumnCount, kFixedRowCount };

  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0};
  Constraint constraint = Constraint::kFlexible;
  int constraintCount = 2;

  LayoutSize Measure(int axis) const override;
  void Arrange() override;

 private:
  int Columns(float width, int count) const;
};

// Places a child `inset` from its parent's left (axis 0) or top (axis 1) edge with the given size.
void PlaceChild(RectTransform& child, int axis, float inset, float size);

}  // namespace platform
