#pragma once
// The level's side of the touch HUD on "Control" and of its evacuation element "imEvacuate". A scene
// without them skips the step.

namespace platform {
class World;
}

namespace talvyn {

class ControlEventHandler;

// Switches the HUD on for the level (nothing more happens when binding already did).
void ActivateLevelHud(platform::World& world);
// The HUD binds to the level's player car and shows its car elements.
void BindLevelHudToCar(platform::World& world);

ControlEventHandler* FindEvacuateButton(platform::World& world);
bool EvacuateButtonActive(const ControlEventHandler& button);
// Shows or hides the element, leaving its transparency as it is.
void SetEvacuateButtonActive(ControlEventHandler& button, bool active);

}  // namespace talvyn
