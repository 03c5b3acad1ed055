/*
 * Builds a JSON snapshot of the room's race from the live scene on each call, with ZoneJson
 * describing each drag zone.
 */
#include "content/pilot/race_state.h"

#include <string>

#include "online/room/games/dragzone.h"
#include "online/room/games/race.h"
#include "online/room/games/race_bonus.h"
#include "online/room/games/race_lights.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/text/json.h"
#include "platform/ui/graphics/text.h"

namespace talvyn::pilot {

namespace {

// Indexed by the board's mode as an integer, so the order must follow the mode's values from 0 to
// 2.
constexpr const char* kLights[] = {"red", "green", "off"};

nlohmann::json ZoneJson(const Dragzone& zone) {
  nlohmann::json places = nlohmann::json::array();
  int finished = 0;
  // Ids keep the order of playersInRace, finished or not: three runners with one done give three
  // places and a finished count of 1.
  for (const RacingPlayerRef& runner : zone.playersInRace) {
    places.push_back(runner->id);
    finished += runner->finished ? 1 : 0;
  }
  return {{"phase", DragzoneModeName(zone.mode)},
          {"second", zone.ZoneCycleTime},
          {"in", zone.ThisPlayerIN},
          {"waiting", zone.players.size()},
          {"runners", zone.playersInRace.size()},
          {"places", std::move(places)},
          {"finished", finished}};
}

}  // namespace

nlohmann::json RaceState(platform::World& world) {
  const auto* race = world.FindObjectOfType<Race>();
  // Becomes JSON null, which tells a scene without a race from a race without zones.
  if (!race) return nullptr;
  nlohmann::json zones = nlohmann::json::object();
  // Keyed by object name, so of two zones with one name the later replaces the earlier.
  for (const Dragzone* zone : world.FindObjectsOfType<Dragzone>()) zones[zone->object().name()] = ZoneJson(*zone);
  nlohmann::json pickups = nlohmann::json::object();
  for (const platform::Handle<RaceBonus>& pickup : race->bonuses) {
    // An empty handle has no transform or object to read below.
    if (!pickup) continue;
    const glm::vec3 at = pickup->transform().position();
    pickups[pickup->object().name()] = {{"position", {at.x, at.y, at.z}}, {"taken", pickup->completed()}};
  }
  const auto* board = world.Find<RaceLights>(RaceLights::kObjectName);
  // A missing board gives null lights, distinct from "off".
  return {{"zones", std::move(zones)},
          {"pickups", std::move(pickups)},
          {"bonus_text", race->txtBonus ? race->txtBonus->text() : std::string()},
          {"lights", board ? nlohmann::json(kLights[static_cast<int>(board->mode)]) : nlohmann::json(nullptr)}};
}

}  // namespace talvyn::pilot
