/*
 * Wraps one map's plan of games in a template builder, which hands each part of the plan to the
 * function that builds that piece.
 */
#include <string>

#include "content/room_games/room_games.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::room_games {

void RegisterRaceFree(platform::World& world, std::string_view map, RoomGames games) {
  const std::string path = "Race/" + std::string(map) + "/RaceFree";
  // The first plan registered for a map stays; a later one is dropped.
  if (world.resources().FindTemplate(path)) return;
  world.resources().AddTemplate(path, [games = std::move(games)](platform::Object& race) {
    AddBonusRace(race, games.bonusPlaces);
    for (std::size_t i = 0; i < games.dragStrips.size(); ++i) {
      AddDragzone(race, static_cast<int>(i) + 1, games.dragStrips[i]);
    }
    AddChickens(race, games.chickens);
    if (games.ball) AddBall(race, *games.ball);
    // Numbers start at 1, since "Gate0" is the chicken yard's own gate.
    for (std::size_t i = 0; i < games.gates.size(); ++i) AddGate(race, static_cast<int>(i) + 1, games.gates[i]);
  });
}

}  // namespace talvyn::content::room_games
