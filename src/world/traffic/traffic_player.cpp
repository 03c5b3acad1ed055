/*
 * Splits the way to the player car in two: one call finds the component to hold, the other asks it
 * for its car.
 */
#include "world/traffic/traffic_player.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/level/player_car_source.h"

namespace talvyn {

platform::Handle<platform::Component> FindLevelControl(const platform::World& world) {
  platform::Object* control = world.Find("GameControl");
  auto* source = control ? control->GetComponent<PlayerCarSource>() : nullptr;
  // A missing object or source leaves a null pointer to cast, and so an empty handle.
  return dynamic_cast<platform::Component*>(source);
}

platform::Transform* PlayerCarOf(const platform::Handle<platform::Component>& level) {
  const auto* source = dynamic_cast<const PlayerCarSource*>(level.get());
  platform::Object* car = source ? source->PlayerCar() : nullptr;
  return car ? &car->transform() : nullptr;
}

}  // namespace talvyn
