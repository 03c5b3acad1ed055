#include "content/scenes/garage_hall.h"
#include "content/scenes/hall_services.h"
#include "content/scenes/scene_core.h"
#include "content/scenes/scenes.h"
#include "content/scenes/ui_build.h"

namespace talvyn::content {

void BuildGarageScene(platform::World& world) {
  platform::Object& canvas = BuildSceneCore(world);
  BuildGarageHall(world);
  PlaceTitle(world, canvas, "Garage", "Гараж");
  AddHallServices(world, canvas);
}

}  // namespace talvyn::content
