#pragma once
// The rear-view mirror's live picture: the mirror camera the levels put in when the player has it switched
// on, and each car's mount and glass for it.

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn {
class AxisCarController;
}

namespace talvyn::content {

struct CarLooks;

// "Effects/MirrorCamera".
void RegisterMirrorCamera(platform::World& world);
// The camera's mount "MirrorCamPos" at the inside mirror, which the controller switches with the views,
// and the glass that shows the camera's picture.
void AddCarMirror(platform::Object& root, const CarLooks& looks, AxisCarController& controller);

}  // namespace talvyn::content
