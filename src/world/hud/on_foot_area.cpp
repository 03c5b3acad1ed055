// The on-foot touch area: every finger on the screen, not only those over the area, either moves the driver
// (right half) or turns his look (left half) by how far it went from where it came down. The mouse is
// finger 0.

#include "core/ui/message_system.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"
#include "world/hud/control.h"
#include "world/hud/control_event_handler.h"

namespace talvyn {

namespace {

constexpr float kLookGain = 10;  // look value per screen height of vertical motion

}  // namespace

void ControlEventHandler::ReadFingers() {
  Control& hud = *c;
  hud.ManMoveTouched = false;
  hud.ManRotateTouched = false;
  platform::World& w = world();
  const glm::vec2 screen = platform::UiSystem::Of(w).screenSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  for (const platform::Touch& touch : w.input().touches()) {
    const auto kind_at = [&](glm::vec2 at) {
      return at.x >= screen.x / 2 ? FingerControlKind::moving : FingerControlKind::rotation;
    };
    switch (touch.phase) {
      case platform::TouchPhase::kBegan:
        downPos[touch.fingerId] = {touch.position, kind_at(touch.position)};
        break;
      case platform::TouchPhase::kMoved:
      case platform::TouchPhase::kStationary: {
        auto [entry, added] = downPos.try_emplace(touch.fingerId, FingerTough{touch.position, kind_at(touch.position)});
        const FingerTough& down = entry->second;
        if (down.fingerControlKind == FingerControlKind::moving) {
          hud.ManMoveTouched = true;
          hud.moveX = (down.pointerPos.x - touch.position.x) / screen.x;
          hud.moveY = (down.pointerPos.y - touch.position.y) / screen.y;
        } else if (down.fingerControlKind == FingerControlKind::rotation) {
          hud.ManRotateTouched = true;
          hud.rotateY = (down.pointerPos.y - touch.position.y) * kLookGain / screen.y;
        }
        break;
      }
      case platform::TouchPhase::kEnded:
      case platform::TouchPhase::kCanceled: {
        auto entry = downPos.find(touch.fingerId);
        if (entry == downPos.end()) break;
        if (entry->second.fingerControlKind == FingerControlKind::moving) {
          hud.moveX = hud.moveY = 0;
        } else {
          hud.rotateY = 0;
        }
        downPos.erase(entry);
        if (auto* messages = w.Find<MessageSystem>("MessageSystem")) messages->ManInfoPanelClick();
        break;
      }
    }
  }
}

}  // namespace talvyn
