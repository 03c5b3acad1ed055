/*
 * Turns a car's crossing of the finish trigger into a place, a message and, for the local player,
 * stars. The place comes from the runner's index in the zone's playersInRace, which Dragzone keeps
 * in order while green lasts. The message of a crossing goes through the zone, while ShowMessage
 * and the stars use the level's race, reached through a GameControl that is looked up on first
 * need and kept.
 */
#include "online/room/games/drag_finish.h"

#include "core/helpers/t4.h"
#include "garage/stars/local_user_r.h"
#include "online/room/games/dragzone.h"
#include "online/room/games/race.h"
#include "online/room/games/room_car_at.h"
#include "online/room/room_player_links.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"

namespace talvyn {

namespace {

Race* LevelRace(const platform::Handle<GameControl>& gc) { return gc ? dynamic_cast<Race*>(gc->race.get()) : nullptr; }

}  // namespace

void DragFinish::OnTriggerEnter(platform::Collider& other) {
  Dragzone* zone = dragzone.get();
  if (!zone || zone->mode != DragzoneMode::dzGreen) return;
  const RoomCarAt at = CarOfCollider(other);
  if (!at.car) return;
  const int index = zone->RunnerIndex(at.car->ownerId());
  if (index < 0 || zone->playersInRace[static_cast<std::size_t>(index)]->finished) return;
  // Set before anything is announced: further colliders of the same car then stop at the check
  // above, so a run pays once. The mark also keeps the zone's places step from swapping this
  // runner.
  zone->playersInRace[static_cast<std::size_t>(index)]->finished = true;
  const int place = index + 1;
  zone->ShowMessageToThisPlayerInRace(at.car->ownerNick() + RacerFinishedString(place));
  if (at.local) PayLocalPlayer(static_cast<int>(zone->playersInRace.size()), place);
}

void DragFinish::PayLocalPlayer(int runners, int place) {
  const int points = FinishStars(runners, place);
  if (!gc) InitGC();
  Race* race = LevelRace(gc);
  // Without a race to show them in, the stars are not paid either.
  if (!race) return;
  race->ShowBonus(std::to_string(points));
  LocalUserR::UpdateR(points);
}

int DragFinish::FinishStars(int runners, int place) { return kStarsPerPoint * T4::GetWinPointsInDZ(runners, place); }

std::string DragFinish::RacerFinishedString(int place) {
  const std::string n = std::to_string(place);
  if (place <= kExclaimedPlaces) return T4::LangStr(" gets " + n + " place!", " занял " + n + " место!");
  return T4::LangStr(" gets " + n + " place.", " занял " + n + " место.");
}

void DragFinish::ShowMessage(const std::string& text) {
  platform::log::Info("ShowMessage");
  Dragzone* zone = dragzone.get();
  if (!zone) return;
  if (!gc) InitGC();
  Race* race = LevelRace(gc);
  for (const RacingPlayerRef& runner : zone->playersInRace) {
    if (runner->local && race) race->ShowBonus(text);
  }
}

void DragFinish::InitGC() { gc = world().Find<GameControl>(GameControl::kObjectName); }

}  // namespace talvyn
