#include "world/level/level_hud.h"

#include "platform/scene/world.h"
#include "world/level/game_control.h"

namespace talvyn {

// The touch HUD is not part of the build yet: every step that needs it is skipped.
void ActivateLevelHud(platform::World&) {}
void BindLevelHudToCar(platform::World&) {}
ControlEventHandler* FindEvacuateButton(platform::World&) { return nullptr; }
bool EvacuateButtonActive(const ControlEventHandler&) { return false; }
void SetEvacuateButtonActive(ControlEventHandler&, bool) {}

void GameControl::SetEvacuateButton(ControlEventHandler&) {}

}  // namespace talvyn
