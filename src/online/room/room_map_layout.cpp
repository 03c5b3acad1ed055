/*
 * Instantiates the map's race template just long enough to copy positions out of it, then destroys
 * the instance. The places, chickens and ball are looked up independently, so a missing one leaves
 * its default in the layout without affecting the others.
 */
#include "online/room/room_map_layout.h"

#include <charconv>
#include <string>

#include "online/room/map_object_links.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr std::string_view kPlacePrefix = "Place";
constexpr const char* kChickenPrefix = "chicken";  // "chicken0" .. "chicken2", children of the race

// The place index in a child's name ("Place12" gives 12), or -1.
int PlaceIndex(std::string_view name) {
  if (!name.starts_with(kPlacePrefix)) return -1;
  const std::string_view digits = name.substr(kPlacePrefix.size());
  int index = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The end check refuses "Place1a", and a bare "Place" is a parse error. "Place-3" does parse, as
  // -3; the caller drops it with the other negatives.
  return error == std::errc() && end == digits.data() + digits.size() ? index : -1;
}

}  // namespace

RoomMapLayout LoadRoomMapLayout(platform::World& world, std::string_view map) {
  RoomMapLayout layout;
  const std::string race_path = "Race/" + std::string(map) + "/RaceFree";
  if (world.resources().FindTemplate(race_path) == nullptr) return layout;
  platform::Object* race = world.Instantiate(race_path);
  if (race == nullptr) return layout;
  if (platform::Transform* places = race->transform().Find("Places")) {
    for (platform::Transform* place : places->children()) {
      const int index = PlaceIndex(place->object().name());
      if (index < 0) continue;
      // Children may come in any order: "Place4" first makes the list five long, and slots 0 to 3
      // hold default entries until their own child is read.
      if (layout.bonusPlaces.size() <= static_cast<std::size_t>(index)) layout.bonusPlaces.resize(index + 1);
      layout.bonusPlaces[static_cast<std::size_t>(index)] = place->position();
    }
  }
  for (std::size_t id = 0; id < layout.chickens.size(); ++id) {
    if (platform::Transform* chicken = race->transform().Find(kChickenPrefix + std::to_string(id))) {
      layout.chickens[id] = chicken->position();
    }
  }
  // The cast goes from the RoomBall interface to the component behind it, which has the transform.
  // With no ball, the cast of null is null and the step is skipped.
  if (auto* ball = dynamic_cast<platform::Component*>(race->GetComponentInChildren<RoomBall>(true))) {
    layout.ball = ball->transform().position();
  }
  world.DestroyImmediate(*race);
  return layout;
}

}  // namespace talvyn
