/*
 * Decides which children a layout group arranges and how much room an object needs along one axis.
 * Measuring starts from the object's own group or graphics, then the layout element's values
 * replace what they set. Groups measure their children through the same function, so nested groups
 * are measured recursively.
 */
#include "platform/ui/layout/layout_element.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace platform {

bool TakesPartInLayout(const Object& object) {
  if (!object.activeInHierarchy() || !object.GetComponent<RectTransform>()) return false;
  const auto* element = object.GetComponent<LayoutElement>();
  return !(element && element->enabled() && element->ignoreLayout);
}

LayoutSize MeasureLayout(const Object& object, int axis) {
  LayoutSize size;
  // An enabled group silences the graphics, so a background picture on the same object does not
  // affect its size.
  if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) {
    size = group->Measure(axis);
  } else {
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
      if (graphic->enabled()) size.preferred = std::max(size.preferred, graphic->preferredSize()[axis]);
    }
  }
  if (const auto* element = object.GetComponent<LayoutElement>(); element && element->enabled()) {
    const float min = axis == 0 ? element->minWidth : element->minHeight;
    const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
    const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
    if (min >= 0) size.min = min;
    if (preferred >= 0) size.preferred = preferred;
    if (flexible >= 0) size.flexible = flexible;
  }
  // A minimum of 50 with a preferred 30 gives 50, so squeezing from preferred towards minimum
  // never enlarges a child.
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

}  // namespace platform
