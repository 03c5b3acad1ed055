/*
 * Gathers the missions' registrations into one call: the database and clock templates first, then
 * the menu scenes.
 */
#include "content/missions/missions_content.h"

#include "content/mission_menus/mission_menu_scene.h"
#include "content/missions/mission_templates.h"

namespace talvyn::content {

void RegisterMissions(platform::World& world) {
  RegisterMissionTemplates(world);
  RegisterMissionMenuScenes(world);
}

}  // namespace talvyn::content
