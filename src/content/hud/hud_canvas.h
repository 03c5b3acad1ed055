#pragma once
// The touch HUD of the driving scenes: its canvas, the "Control" object with one element of every kind, the
// six control schemes, the chat's line and message list, and the templates it loads ("GUI/msgEvacuator",
// "GUI/UserMessage").

namespace platform {
class World;
}

namespace talvyn {
class Control;
}

namespace talvyn::content {

// Registers the HUD's templates and the "hud" test scene.
void RegisterHud(platform::World& world);

// Places the HUD canvas into the scene being built and hands back its `Control`, not yet activated: the
// level activates it and binds it to the player's car.
Control& PlaceHud(platform::World& world);

}  // namespace talvyn::content
