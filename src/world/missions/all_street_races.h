#pragma once
// The championship's records, on the object made from "Championship/ChampionshipDB" ("ChampionshipDB" in a
// level): races, each a list of the cars that run in it. The championship mode loads them; they drive nothing
// in the game.

#include <vector>

#include "platform/scene/component.h"
#include "world/missions/mission_records.h"

namespace talvyn {

class AllStreetRaces : public platform::Component {
 public:
  std::vector<StreetRace> races;
};

}  // namespace talvyn
