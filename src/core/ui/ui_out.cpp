/*
 * Places the element at its resting position plus a share of `kd`, read from the scene
 * controller's page switch on each fixed step. In a scene that isn't in the table controller stays
 * as it was, and while it is null the element doesn't move.
 */
#include "core/ui/ui_out.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/ui/page_switch.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

namespace {
// Scene name and the object of the controller that drives its page switches.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kControllers = {
    {{"garage", "garage"}, {"map", "MapScene"}, {"factory", "factory"}, {"drift_garage", "Drift"}}};
}  // namespace

void UIOut::Start() {
  rt_cur = &platform::RectTransform::Of(object());
  def = rt_cur->anchoredPosition();
  for (const auto& [scene, object_name] : kControllers) {
    if (world().sceneName() == scene) controller = world().Find<PageSwitchSource>(object_name);
  }
}

void UIOut::FixedUpdate() {
  if (!controller || !rt_cur) return;
  const ModeSwitch& slide = controller->modeSwitch();
  // With kd.y 200 and modeout 0.5 the offset is 100 on the way out; with back_inverse it is -100
  // on the way back, so the element returns from the opposite side.
  k = slide.modeoutdelta < 0 && back_inverse ? -1.0f : 1.0f;
  rt_cur->SetAnchoredPosition(def + kd * (k * slide.modeout));
}

}  // namespace talvyn
