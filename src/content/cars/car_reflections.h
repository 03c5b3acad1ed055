#pragma once
// What a car's shiny surfaces mirror: the door mirrors' glass and the paint take the cubemap of the scene the
// car is driven in, tinted by the hour's light, and with the live mirror camera off the rear-view mirror
// shows that cubemap ("Materials/cubemap").

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

struct CarLooks;

// "Materials/cubemap", made on first use; the car's reflections register it if nothing has yet.
void RegisterCubemapMirror(platform::World& world);
void AddCarReflections(platform::Object& root, const CarLooks& looks);

}  // namespace talvyn::content
