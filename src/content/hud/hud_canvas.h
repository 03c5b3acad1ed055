#pragma once
// The touch HUD of the driving scenes: the "Control" object with one element of every kind, the
// six control schemes, the chat's line and message list, and the templates it loads ("GUI/msgEvacuator",
// "GUI/UserMessage").

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn {
class Control;
}

namespace talvyn::content {

// Registers the HUD's templates and the "hud" test scene.
void RegisterHud(platform::World& world);

// Places the HUD at the back of the scene's interface canvas (so that the message window shows over it and a
// modal message hides it) and hands back its `Control`, not yet activated: the level activates it and binds
// it to the player's car.
Control& PlaceHud(platform::World& world, platform::Object& canvas);

}  // namespace talvyn::content
