/*
 * Gathers the game's registrations into one call on a world: scene builders go into its resources
 * under their names, and the other content areas add their own through their Register functions.
 * Builders are handed over as functions and none is called here, so a scene's objects do not exist
 * once this returns.
 */
#include "content/game/game_content.h"

#include "content/backgrounds/backgrounds.h"
#include "content/cars/car_looks.h"
#include "content/cars/car_template.h"
#include "content/dyno/dyno_scene.h"
#include "content/hud/hud_canvas.h"
#include "content/missions/mission_scenes.h"
#include "content/missions/mission_templates.h"
#include "content/people/racer_figure.h"
#include "content/plants/plants_content.h"
#include "content/roads/highway_scene.h"
#include "content/scenes/scenes.h"
#include "content/showcase/showcase_page.h"
#include "content/showcase/showcase_scene.h"
#include "content/sky/sky_content.h"
#include "content/sky/sky_scene.h"
#include "content/traffic/traffic_content.h"
#include "platform/scene/world.h"

namespace talvyn::content {

void RegisterGame(platform::World& world) {
  RegisterSky(world);
  RegisterTraffic(world);
  world.resources().AddScene(kSkySceneName, BuildSkyScene);
  RegisterCarTemplates(world);
  RegisterCarEffects(world);
  RegisterRacer(world);
  world.resources().AddScene(kStartSceneName, BuildStartScene);
  world.resources().AddScene(kGarageSceneName, BuildGarageScene);
  world.resources().AddScene(kServicesSceneName, BuildServicesScene);
  RegisterRoads(world);
  RegisterHud(world);
  RegisterPlants(world);
  RegisterBackgrounds(world);
  // Adds the scene's name and builder only; the big screen's material and picture are registered
  // by that builder, through BuildScreen.
  RegisterDynoScene(world);
  RegisterMissionTemplates(world);
  RegisterMissionContent(world);
  // Captures nothing: both steps fill the world passed to the builder, the showcase first and then
  // its page.
  world.resources().AddScene("showcase", [](platform::World& scene) {
    BuildShowcase(scene);
    BuildShowcasePage(scene);
  });
}

}  // namespace talvyn::content
