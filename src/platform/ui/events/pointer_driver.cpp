/*
 * Checks that an object can really be hit, then feeds pointer samples into the event system's
 * queue. down_ remembers where each held pointer was last sent, so moves and the release continue
 * from there; for a pointer that is not down they do nothing. Handlers run only once the event
 * system processes the queue.
 */
#include "platform/ui/events/pointer_driver.h"

#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// Steps of a scripted move: enough for a drag to pass its threshold before the end.
constexpr int kMoveSteps = 4;

}  // namespace

std::optional<glm::vec2> PointerDriver::ReachablePoint(Object& object) const {
  if (!object.activeInHierarchy()) return std::nullopt;
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  UiSystem& ui = UiSystem::Of(world_);
  // Layout is brought up to date first, because both the rectangle and the raycast below depend on
  // it.
  ui.UpdateLayout();
  const glm::vec2 centre = rect->ScreenRect().center();
  const Rect screen{0, 0, ui.screenSize().x, ui.screenSize().y};
  if (!screen.Contains(centre) || !ui.events().IsReachable(object, centre)) return std::nullopt;
  return centre;
}

bool PointerDriver::Press(Object& object, int pointer) {
  const std::optional<glm::vec2> point = ReachablePoint(object);
  if (!point) return false;
  PressAt(*point, pointer);
  return true;
}

void PointerDriver::PressAt(glm::vec2 screen_point, int pointer) {
  down_[pointer] = screen_point;
  // The kind stays at its default, touch, so the release also ends the pointer's hover and removes
  // its record.
  UiSystem::Of(world_).events().Feed({pointer, screen_point, PointerPhase::kDown});
}

void PointerDriver::MoveBy(int pointer, glm::vec2 delta_pixels) {
  auto found = down_.find(pointer);
  if (found == down_.end()) return;
  const glm::vec2 start = found->second;
  EventSystem& events = UiSystem::Of(world_).events();
  for (int step = 1; step <= kMoveSteps; ++step) {
    // Each step is computed from the start, so rounding does not build up. From (100, 100) a delta
    // of (40, 0) feeds x = 110, 120, 130 and 140.
    const glm::vec2 at = start + delta_pixels * (static_cast<float>(step) / kMoveSteps);
    events.Feed({pointer, at, PointerPhase::kMove});
  }
  found->second = start + delta_pixels;
}

void PointerDriver::Release(int pointer) {
  auto found = down_.find(pointer);
  if (found == down_.end()) return;
  UiSystem::Of(world_).events().Feed({pointer, found->second, PointerPhase::kUp});
  down_.erase(found);
}

bool PointerDriver::Tap(Object& object, int pointer) {
  // Reachability is tested now, while the down and up are only queued; something handled earlier
  // in the queue may still change what they hit.
  if (!Press(object, pointer)) return false;
  Release(pointer);
  return true;
}

}  // namespace platform
