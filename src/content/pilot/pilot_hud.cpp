// The pilot's HUD steps: a finger put down on, or lifted from, the visible HUD element of a kind.

#include <stdexcept>

#include "content/pilot/hud_kinds.h"
#include "content/pilot/pilot.h"
#include "platform/app/application.h"
#include "platform/scene/world.h"
#include "platform/ui/events/pointer_driver.h"
#include "world/hud/control_event_handler.h"

namespace talvyn::pilot {

namespace {

// The name a finger on a HUD element is held under, apart from interface paths.
std::string HeldName(const std::string& kind) { return "hud:" + kind; }

}  // namespace

platform::Object& Pilot::VisibleHudElement(const std::string& kind_name) {
  const std::optional<ceType> kind = HudKindNamed(kind_name);
  if (!kind) throw std::runtime_error("\"" + kind_name + "\" is no HUD element kind");
  for (ControlEventHandler* element : app_.world().FindObjectsOfType<ControlEventHandler>()) {
    if (element->eType == *kind && element->active) return element->object();
  }
  throw std::runtime_error("no visible HUD element of kind " + kind_name);
}

void Pilot::HudPress(const Step& step) {
  platform::Object& element = VisibleHudElement(step.arguments[0]);
  const std::optional<glm::vec2> point = platform::PointerDriver(app_.world()).ReachablePoint(element);
  if (!point) throw std::runtime_error("the HUD's " + step.arguments[0] + " is off the screen or covered");
  PutFingerDown(*point, HeldName(step.arguments[0]));
}

void Pilot::HudRelease(const Step& step) { LiftFinger(HeldName(step.arguments[0])); }

}  // namespace talvyn::pilot
