/*
 * Hooks the button's click at start; a click puts the screen's picture back before the fade to the
 * next scene is asked for.
 */
#include "garage/dyno/exit_dyno_click.h"

#include "core/ui/fader_ui.h"
#include "garage/dyno/dynamometer.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets/button.h"

namespace talvyn {

void ExitDynoClick::Start() {
  auto* button = GetComponent<platform::Button>();
  if (!button) return;
  // The listener tests this handle, so a click after the component is gone does nothing.
  platform::Handle<ExitDynoClick> self = *this;
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void ExitDynoClick::OnClick() {
  if (levelName.empty()) return;
  if (auto* dyno = world().Find<Dynamometer>(Dynamometer::kObjectName)) dyno->RestoreTexture();
  if (auto* fader = world().Find<FaderUI>(FaderUI::kObjectName)) fader->FadeOut(levelName);
}

}  // namespace talvyn
