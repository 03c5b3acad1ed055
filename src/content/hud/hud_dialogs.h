#pragma once
// The HUD's templates: the evacuation dialog ("GUI/msgEvacuator") and one line of the room chat
// ("GUI/UserMessage"), in English and Russian.

namespace platform {
class World;
}

namespace talvyn::content {

void RegisterHudDialogs(platform::World& world);

}  // namespace talvyn::content
