/*
 * Writes the sky's time to the label each frame and moves it on at a click. Start looks up the sky
 * first, since the other methods work on it.
 */
#include "garage/hub/time_click.h"

#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/button.h"
#include "world/sky/sky.h"

namespace talvyn {

namespace {
constexpr float kHoursPerDay = 24;
}  // namespace

void TimeClick::Start() {
  sky = world().Find<Sky>("Sky");
  if (!sky) {
    world().Destroy(*this);
    return;
  }
  if (!txt) txt = GetComponent<platform::Text>();
  if (auto* button = GetComponent<platform::Button>()) {
    // The listener holds a handle instead of this, so a click after the component is gone does
    // nothing.
    platform::Handle<TimeClick> self = *this;
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void TimeClick::Update() {
  if (txt && sky) txt->SetText(T4::FloatToDayTime(sky->DayTime));
}

void TimeClick::OnClick() {
  if (!sky) return;
  sky->DayTime += 1;
  // The wrap goes to exactly 0: 22.5 becomes 23.5, and the next click makes 24.5 and then 0, not
  // 0.5.
  if (sky->DayTime >= kHoursPerDay) sky->DayTime = 0;
  world().plainSettings().SetFloat("DayTime", sky->DayTime);
  if (auto* hub = world().Find<garage>(garage::kObjectName)) hub->UpdateCarLightFromTime();
}

}  // namespace talvyn
