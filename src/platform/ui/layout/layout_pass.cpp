/*
 * Walks the object tree depth first, sizing and arranging each object before its children, so a
 * child's own fitters run after its parent's group has placed it; an inactive object ends the walk
 * for its whole subtree.
 */
#include "platform/ui/layout/layout_pass.h"

#include "platform/scene/object.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"

namespace platform {

void RunLayout(Object& root) {
  if (!root.activeInHierarchy()) return;
  if (auto* fitter = root.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Apply();
  if (auto* fitter = root.GetComponent<AspectRatioFitter>(); fitter && fitter->enabled()) fitter->Apply();
  if (auto* group = root.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
  for (Transform* child : root.transform().children()) RunLayout(child->object());
}

}  // namespace platform
