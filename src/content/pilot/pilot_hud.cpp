// The pilot's HUD steps: a finger put down on, or lifted from, the visible HUD element of a kind.

#include <stdexcept>

#include "content/pilot/hud_kinds.h"
#include "content/pilot/pilot.h"
#include "platform/app/application.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/pointer_driver.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "world/hud/control_event_handler.h"

namespace talvyn::pilot {

namespace {

// The name a finger on a HUD element is held under, apart from interface paths.
std::string HeldName(const std::string& kind) { return "hud:" + kind; }

// The on-foot area has no picture to touch: it reads every finger on the screen, those that come down on the
// right half moving the driver and those on the left turning his look. Its finger goes down on open ground of
// the moving half, where no picture takes it.
constexpr glm::vec2 kMovingFingerAt{0.7f, 0.55f};  // of the screen

std::optional<glm::vec2> OpenMovingPoint(platform::World& world) {
  platform::UiSystem& ui = platform::UiSystem::Of(world);
  ui.UpdateLayout();
  const glm::vec2 point = ui.screenSize() * kMovingFingerAt;
  if (ui.events().Raycast(point)) return std::nullopt;
  return point;
}

// Why a HUD element cannot be tapped: where it is, and what lies over its centre.
std::string WhatHides(platform::Object& element) {
  platform::World& world = element.world();
  const glm::vec2 centre = platform::RectTransform::Of(element).ScreenRect().center();
  const platform::Graphic* top = platform::UiSystem::Of(world).events().Raycast(centre);
  return "off the screen or covered (its centre " + std::to_string(static_cast<int>(centre.x)) + ", " +
         std::to_string(static_cast<int>(centre.y)) + " shows " +
         (top ? top->object().name() : std::string("nothing")) + ")";
}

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
  const bool whole_screen = element.GetComponent<ControlEventHandler>()->eType == ceType::ceManControl;
  const std::optional<glm::vec2> point =
      whole_screen ? OpenMovingPoint(app_.world()) : platform::PointerDriver(app_.world()).ReachablePoint(element);
  if (!point) throw std::runtime_error("the HUD's " + step.arguments[0] + " is " + WhatHides(element));
  PutFingerDown(*point, HeldName(step.arguments[0]));
}

void Pilot::HudRelease(const Step& step) { LiftFinger(HeldName(step.arguments[0])); }

}  // namespace talvyn::pilot
