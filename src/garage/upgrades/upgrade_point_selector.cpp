/*
 * Hands drag movement to the car camera and turns a release without a drag into a click on one
 * marker. OnPointerUp copies the screen's live markers into three parallel arrays, and the index
 * PickedMarker returns leads back to the marker to click.
 */
#include "garage/upgrades/upgrade_point_selector.h"

#include <vector>

#include "garage/upgrades/garage_upgrades.h"
#include "garage/upgrades/marker_rules.h"
#include "garage/upgrades/upgrade_point.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn {

void UpgradePointSelector::OnPointerDown(const platform::PointerEventData& /*event*/) {}

void UpgradePointSelector::OnDrag(const platform::PointerEventData& event) {
  platform::log::Debug("{}OnDrag.delta=({}, {})", object().name(), event.delta.x, event.delta.y);
  if (cam) cam->AddMove(event.delta.x, event.delta.y);
}

void UpgradePointSelector::OnPointerUp(const platform::PointerEventData& event) {
  if (event.dragging || !gu) return;
  std::vector<UpgradePoint*> markers;
  std::vector<glm::vec2> centres;
  std::vector<bool> active;
  for (const auto& marker : gu->points) {
    // Empty handles are skipped in all three arrays alike, so the picked index fits `markers` but
    // not necessarily gu->points.
    if (!marker) continue;
    markers.push_back(marker.get());
    centres.push_back(marker->worldRect.center());
    active.push_back(marker->active);
  }
  const auto picked = PickedMarker(centres, active, event.position);
  if (picked) markers[*picked]->OnClick();
}

}  // namespace talvyn
