/*
 * Reads the stored mission state once, to hide an object or size the mission bar.
 */
#include "world/level/factory_mode_widgets.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/rect_transform.h"
#include "world/missions/stored_mission.h"

namespace talvyn {

void HideInFactoryMode::Awake() { object().SetActive(!world().settings().GetBool("FactoryMode", false)); }

void ShowFactoryStatus::Start() {
  mission = StoredFactoryMission(world().settings());
  if (!image_back || !image) return;
  wb = image_back->rect().width;
  // With mission 3 of 15, 12/15 is missing, so a 200-wide back gives an offset of -160.
  float missing = static_cast<float>(kMissions - mission) / kMissions;
  image->SetOffsetMax(glm::vec2(-wb * missing, 0));
}

}  // namespace talvyn
