/*
 * Finds the touch HUD and its evacuation element by object name and passes the level's requests on
 * to them.
 */
#include "world/level/level_hud.h"

#include "platform/scene/world.h"
#include "world/hud/control.h"
#include "world/hud/control_event_handler.h"
#include "world/level/game_control.h"

namespace talvyn {

namespace {

constexpr const char* kEvacuateElement = "imEvacuate";
// SetActive's transparency of 0 keeps the element's own.
constexpr float kKeepTransparency = 0;

}  // namespace

void ActivateLevelHud(platform::World& world) {
  if (auto* hud = world.Find<Control>(Control::kObjectName)) hud->Activate(true);
}

void BindLevelHudToCar(platform::World& world) {
  if (auto* hud = world.Find<Control>(Control::kObjectName)) hud->LoadElementsForGame();
}

// Null when the scene has no such element, so callers must check before they use the two functions
// below.
ControlEventHandler* FindEvacuateButton(platform::World& world) {
  return world.Find<ControlEventHandler>(kEvacuateElement);
}

bool EvacuateButtonActive(const ControlEventHandler& button) { return button.active; }

void SetEvacuateButtonActive(ControlEventHandler& button, bool active) { button.SetActive(active, kKeepTransparency); }

// Only the element's address is taken here, so the caller's object itself is what the level later
// works on.
void GameControl::SetEvacuateButton(ControlEventHandler& element) { evacuateBtn = &element; }

}  // namespace talvyn
