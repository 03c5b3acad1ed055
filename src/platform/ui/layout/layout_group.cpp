/*
 * Measures and places children in rows, columns and grids. Measure reports what a group needs,
 * padding included, so that a parent group or a fitter can size it; Arrange then divides the
 * rectangle the group really has. Both take their children from the same filter, and positions run
 * from the left and top edges. Sizes are read from the rectangles as they stand, so a group needs
 * its own size before it arranges.
 */
#include "platform/ui/layout/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

// The alignment as a fraction along an axis: 0 left or top, 1 right or bottom.
float AlignmentFraction(TextAnchor anchor, int axis) {
  // This relies on anchors numbered row by row from the top, three to a row: number 5 gives 1
  // across and 0.5 down.
  const int index = static_cast<int>(anchor);
  const int part = axis == 0 ? index % 3 : index / 3;
  return part * 0.5f;
}

}  // namespace

void PlaceChild(RectTransform& child, int axis, float inset, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::kLeft : RectTransform::Edge::kTop, inset, size);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    // The filter has already checked for a RectTransform, so the pointers in the list are not
    // null.
    if (TakesPartInLayout(child->object())) children.push_back(child->object().GetComponent<RectTransform>());
  }
  return children;
}

float LayoutGroup::AlignedStart(int axis, float available, float used) const {
  // Content longer than the room gives a negative offset: 120 in 100, centred, starts 10 before
  // the padding's edge and overflows equally on both sides.
  return padding.start(axis) + (available - used) * AlignmentFraction(childAlignment, axis);
}

LayoutSize LinearLayoutGroup::Measure(int axis) const {
  LayoutSize total;
  const auto children = Children();
  for (const RectTransform* child : children) {
    LayoutSize size = MeasureLayout(child->object(), axis);
    // A child the group may not resize counts with its current size, as both minimum and
    // preferred.
    if (!controls(axis)) size.min = size.preferred = child->rect().size()[axis];
    if (expands(axis)) size.flexible = std::max(size.flexible, 1.0f);
    // Needs add up along the main axis; across it the largest child decides.
    if (axis == main_axis_) {
      total.min += size.min;
      total.preferred += size.preferred;
      total.flexible += size.flexible;
    } else {
      total.min = std::max(total.min, size.min);
      total.preferred = std::max(total.preferred, size.preferred);
      total.flexible = std::max(total.flexible, size.flexible);
    }
  }
  if (axis == main_axis_ && children.size() > 1) {
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    total.min += gaps;
    total.preferred += gaps;
  }
  total.min += padding.along(axis);
  total.preferred += padding.along(axis);
  return total;
}

void LinearLayoutGroup::Arrange() {
  const auto children = Children();
  // ArrangeAlong subtracts one from the unsigned child count, which would wrap round to a huge
  // number for an empty list.
  if (children.empty()) return;
  ArrangeAlong(main_axis_, children);
  ArrangeAcross(1 - main_axis_, children);
}

void LinearLayoutGroup::ArrangeAlong(int axis, const std::vector<RectTransform*>& children) {
  const float available = RectTransform::Of(object()).rect().size()[axis] - padding.along(axis);
  const LayoutSize total = Measure(axis);
  // Only the padding comes off, to match `available`; the gaps between children stay in both
  // totals.
  const float content_min = total.min - padding.along(axis);
  const float content_preferred = total.preferred - padding.along(axis);
  // Short of room: every child shrinks from preferred towards minimum alike. With room to spare: the
  // flexible ones share it, growing when the group sets their size, else spreading out.
  const float squeeze =
      content_preferred > content_min ? Clamp01((available - content_min) / (content_preferred - content_min)) : 1.0f;
  // With minimum 100 and preferred 200, 150 available gives a squeeze of 0.5 and nothing spare,
  // while 260 gives a squeeze of 1 and 60 spare.
  const float spare = std::max(0.0f, available - content_preferred);
  struct Slot {
    float length;
    float gap;  // spare room beside a child whose size the group leaves alone
  };
  std::vector<Slot> slots;
  float used = spacing * static_cast<float>(children.size() - 1);
  for (RectTransform* child : children) {
    LayoutSize size = MeasureLayout(child->object(), axis);
    // The weight must be raised just as in Measure, or the shares would not add up to the spare
    // room. For 60 spare, weights 1 and 2 receive 20 and 40.
    if (expands(axis)) size.flexible = std::max(size.flexible, 1.0f);
    const float extra = total.flexible > 0 ? spare * size.flexible / total.flexible : 0.0f;
    Slot slot{child->rect().size()[axis], extra};
    // A controlled child takes its share into its length; otherwise the length stays and the share
    // becomes empty room around it.
    if (controls(axis)) slot = {LerpUnclamped(size.min, size.preferred, squeeze) + extra, 0};
    used += slot.length + slot.gap;
    slots.push_back(slot);
  }
  float at = AlignedStart(axis, available, used);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Half the gap goes before the child and half after, which centres it in its share.
    PlaceChild(*children[i], axis, at + slots[i].gap * 0.5f, slots[i].length);
    at += slots[i].length + slots[i].gap + spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(int axis, const std::vector<RectTransform*>& children) {
  const float available = RectTransform::Of(object()).rect().size()[axis] - padding.along(axis);
  for (RectTransform* child : children) {
    const LayoutSize size = MeasureLayout(child->object(), axis);
    float length = child->rect().size()[axis];
    if (controls(axis)) length = expands(axis) ? available : std::min(available, size.preferred);
    PlaceChild(*child, axis, AlignedStart(axis, available, length), length);
  }
}

int GridLayoutGroup::Columns(float width, int count) const {
  switch (constraint) {
    case Constraint::kFixedColumnCount:
      return std::max(1, constraintCount);
    case Constraint::kFixedRowCount: {
      const int rows = std::max(1, constraintCount);
      // Rounds up so that no child is left over: 7 children in 3 rows need 3 columns.
      return std::max(1, (count + rows - 1) / rows);
    }
    case Constraint::kFlexible:
      break;
  }
  // The last column has no spacing after it, so one spacing is added to make every column cost the
  // same. Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
  const float room = width - padding.along(0) + spacing.x;
  // The small addition keeps a rounding error from losing a column that fits exactly.
  return std::max(1, static_cast<int>(std::floor((room + 0.001f) / (cellSize.x + spacing.x))));
}

LayoutSize GridLayoutGroup::Measure(int axis) const {
  const int count = static_cast<int>(Children().size());
  int columns = 0;
  if (axis == 0) {
    // The width is what is being asked for, so a flexible grid proposes a nearly square shape: 7
    // children give 3 columns. The fixed constraints ignore the 0 passed as width.
    columns = constraint == Constraint::kFlexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))
                                                  : Columns(0, count);
  } else {
    // The row count follows from the present width, so the width must be set before the height is
    // measured.
    columns = Columns(RectTransform::Of(object()).rect().width, count);
  }
  const int along = axis == 0 ? std::min(std::max(columns, 1), std::max(count, 1)) : (count + columns - 1) / columns;
  const float extent = along > 0 ? along * cellSize[axis] + (along - 1) * spacing[axis] : 0.0f;
  const float size = extent + padding.along(axis);
  // Minimum equals preferred, so a parent group has no range in which to squeeze the grid.
  return {size, size, 0};
}

void GridLayoutGroup::Arrange() {
  const auto children = Children();
  if (children.empty()) return;
  const glm::vec2 area = RectTransform::Of(object()).rect().size();
  const int count = static_cast<int>(children.size());
  // Capped at the child count so that alignment works on occupied columns: two children in room
  // for five are centred as a block of two.
  const int columns = std::min(Columns(area.x, count), count);
  const int rows = (count + columns - 1) / columns;
  const glm::vec2 block(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
  const float left = AlignedStart(0, area.x - padding.along(0), block.x);
  const float top = AlignedStart(1, area.y - padding.along(1), block.y);
  for (int i = 0; i < count; ++i) {
    // Filling goes row by row; with 3 columns, child 4 lands in column 1 of row 1. A short last
    // row starts at the block's left edge.
    const int column = i % columns;
    const int row = i / columns;
    PlaceChild(*children[i], 0, left + column * (cellSize.x + spacing.x), cellSize.x);
    PlaceChild(*children[i], 1, top + row * (cellSize.y + spacing.y), cellSize.y);
  }
}

}  // namespace platform
