/*
 * Runs one drag zone: the room clock drives its phases, and the start area's trigger decides who
 * runs. A car inside the area has an entry in `players`; leaving in green moves that entry to
 * `playersInRace`, and driving back in, a removal or red takes it out again. Update asks
 * PhaseClock first, then either steps the place order or shows the countdown; each phase change
 * here goes through SwitchMode. DragFinish reads the order of `playersInRace` as the places, so
 * index 0 is first place.
 */
#include "online/room/games/dragzone.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/t4.h"
#include "online/room/games/drag_finish.h"
#include "online/room/games/race_lights.h"
#include "online/room/games/room_car_at.h"
#include "online/room/room_player_links.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/hud/control.h"

namespace talvyn {

namespace {

constexpr const char* kNetworkManager = "TalvynNetworkManager";
constexpr DragzoneTimes kDefaults;

using Kind = RaceLights::RaceLightKind;

void RemoveId(std::vector<RacingPlayerRef>& list, int id) {
  std::erase_if(list, [id](const RacingPlayerRef& entry) { return entry->id == id; });
}

bool HoldsId(const std::vector<RacingPlayerRef>& list, int id) {
  return std::any_of(list.begin(), list.end(), [id](const RacingPlayerRef& entry) { return entry->id == id; });
}

float SquaredDistance(glm::vec3 a, glm::vec3 b) { return glm::dot(a - b, a - b); }

}  // namespace

// --- Start ---

void Dragzone::Start() {
  platform::log::Info("** Dragzone Start, {}", object().name());
  const std::string& name = object().name();
  // "Dragzone2" has its digit at index 8, so Number is 2; a name without a digit there gives 0.
  const bool numbered = name.size() > kNumberInName && name[kNumberInName] >= '0' && name[kNumberInName] <= '9';
  Number = numbered ? name[kNumberInName] - '0' : 0;
  // PhaseClock divides by the cycle and takes a remainder, so zero must not get through.
  if (cycle <= 0) {
    platform::log::Error("{}: a cycle of {} s cannot run; taking {} s", name, cycle, kDefaults.cycle);
    cycle = kDefaults.cycle;
  }
  network = dynamic_cast<platform::Component*>(world().Find<RoomClockHost>(kNetworkManager));
  co = world().Find<Control>(Control::kObjectName);
  raceLights = world().Find<RaceLights>(RaceLights::kObjectName);
  if (raceLights) {
    raceLights->dzMode = true;
    raceLights->SetActive(false);
  }
  if (finish) finishPos = finish->transform().position();
  players.clear();
  playersInRace.clear();
  // Red whatever the clock says; from here the clock moves it one phase a frame, so a start at
  // second 115 turns yellow on the first frame and green on the second.
  SwitchMode(DragzoneMode::dzRed, false);
}

RoomClockHost* Dragzone::host() const { return dynamic_cast<RoomClockHost*>(network.get()); }

// --- The phase clock ---

void Dragzone::Update() {
  if (PhaseClock()) return;  // a frame that changes the phase does nothing else
  if (mode == DragzoneMode::dzGreen) {
    if (ThisPlayerIN && raceLights) raceLights->ShowLights(Kind::rlkGreen, 0);
    CalculatePlayersPlaces1Iterate();
  } else if (ThisPlayerIN) {
    ShowCountdown();
  }
}

bool Dragzone::PhaseClock() {
  const RoomClockHost* room = host();
  // A clock of 250.7 s with a 120 s cycle gives race_no 2 and second 10: the fraction is cut off
  // before the remainder, so the second is whole. Without a room the clock reads 0.
  const double clock = room ? room->roomClock() : 0;
  race_no = static_cast<int>(std::floor(static_cast<float>(clock) / static_cast<float>(cycle)));
  if (finish) finish->race_no = race_no;
  ZoneCycleTime = static_cast<float>(static_cast<long long>(clock) % cycle);
  const DragzoneMode next = NextPhase(mode, ZoneCycleTime, times());
  if (next == mode) return false;
  SwitchMode(next, true);
  return true;
}

void Dragzone::ShowCountdown() {
  if (raceLights) raceLights->ShowLights(Kind::rlkRed, CountdownDarkLamps(ZoneCycleTime, times()));
}

// Goes straight to the phase of the second Update last worked out, without passing through those
// between. `false` keeps this call from sending the server time to the clients.
void Dragzone::SetServerTime() { SwitchMode(PhaseAt(ZoneCycleTime, times()), false); }

void Dragzone::SwitchMode(DragzoneMode newMode, bool fromClock) {
  if (newMode != mode) {
    platform::log::Info("{}: {} at second {} of the cycle", object().name(), DragzoneModeName(newMode), ZoneCycleTime);
  }
  if (fromClock) {
    if (RoomClockHost* room = host(); room && room->hostingRoom()) room->SendServerTimeToAllClients();
  }
  switch (newMode) {
    case DragzoneMode::dzGreen:
      SetDZColor(0, 1, 0, 1);
      if (ThisPlayerIN) UpdateAllRacePlayersAvatars();
      break;
    case DragzoneMode::dzYellow:
      SetDZColor(1, 0.92156863f, 0.015686275f, 1);
      break;
    case DragzoneMode::dzRed:
      SetDZColor(1, 0, 0, 1);
      // Runs still going when red comes are called off, unpaid.
      for (const RacingPlayerRef& runner : playersInRace) {
        runner->finished = true;
        runner->SetPlace("");
      }
      playersInRace.clear();
      break;
    case DragzoneMode::dzInactive:
      break;
  }
  mode = newMode;
}

void Dragzone::SetDZColor(float red, float green, float blue, float alpha) {
  for (const std::shared_ptr<platform::Material>& marking : dz) {
    if (marking) marking->SetColor(platform::Color{red, green, blue, alpha});
  }
}

// --- The start area ---

void Dragzone::OnTriggerEnter(platform::Collider& other) {
  const RoomCarAt at = CarOfCollider(other);
  if (!at.car) return;
  const int id = at.car->ownerId();
  if (at.local) {
    platform::log::Info("{}: the player's car enters the start area in the {} phase", object().name(),
                        DragzoneModeName(mode));
    ThisPlayerIN = true;
    if (raceLights) raceLights->SetActive(true);
  }
  // Several colliders of one car may meet the area; the id check keeps it to one entry. A new
  // entry for each stay also means that the finished mark of an earlier run is not carried over.
  if (!HoldsId(players, id)) {
    auto entry = std::make_shared<RacingPlayer>();
    entry->id = id;
    // The car itself, not the collider that met the area: a car's wheels are made anew when it is refitted.
    entry->tr = at.root->transform();
    entry->np = dynamic_cast<platform::Component*>(at.car);
    entry->local = at.local;
    players.push_back(std::move(entry));
  }
  // Driving back into the start area gives the run up.
  RemoveId(playersInRace, id);
}

void Dragzone::OnTriggerExit(platform::Collider& other) {
  const RoomCarAt at = CarOfCollider(other);
  if (!at.car) return;
  const int id = at.car->ownerId();
  if (at.local) {
    platform::log::Info("{}: the player's car leaves the start area in the {} phase", object().name(),
                        DragzoneModeName(mode));
    ThisPlayerIN = false;
    if (raceLights) raceLights->SetActive(false);
  }
  if (mode == DragzoneMode::dzGreen) {
    auto waiting = std::find_if(players.begin(), players.end(), [id](const RacingPlayerRef& p) { return p->id == id; });
    if (waiting != players.end()) {
      // Added to the runners before the message below, since ShowMessage shows it only when a
      // local runner is in that list. The entry is shared, so it outlives its removal from
      // `players`.
      playersInRace.push_back(*waiting);
      if (at.local) {
        UpdateAllRacePlayersAvatars();
        if (finish) finish->ShowMessage(T4::LangStr("START!", "СТАРТ!"));
      }
    }
  }
  RemoveId(players, id);
}

void Dragzone::RemovePlayerWithID(int id) {
  RemoveId(players, id);
  RemoveId(playersInRace, id);
}

// --- Places ---

void Dragzone::CalculatePlayersPlaces1Iterate() {
  const int count = static_cast<int>(playersInRace.size());
  if (++pp > count - 1) pp = 0;
  pp1 = pp + 1;
  if (pp1 >= count) return;
  if (!playersInRace[pp1]->tr) {
    playersInRace.erase(playersInRace.begin() + pp1);  // the car is gone
    // The next runner has moved up to pp1, unless the one erased was the last.
    if (pp1 >= static_cast<int>(playersInRace.size())) return;
  }
  RacingPlayer& ahead = *playersInRace[pp];
  RacingPlayer& behind = *playersInRace[pp1];
  if (!ahead.tr || !behind.tr) return;
  ahead.magnitude = SquaredDistance(finishPos, ahead.tr->position());
  behind.magnitude = SquaredDistance(finishPos, behind.tr->position());
  // Squared distances order as plain ones do: 90 m against 100 m is 8100 against 10000. A finished
  // runner is not swapped, or driving on past the finish would cost him the place just announced.
  if (ahead.magnitude > behind.magnitude && !ahead.finished && !behind.finished) {
    std::swap(playersInRace[pp], playersInRace[pp1]);
    playersInRace[pp]->SetPlace(std::to_string(pp + 1));
    playersInRace[pp1]->SetPlace(std::to_string(pp1 + 1));
  }
}

// Sorts by the distances last stored and measures none; equal ones keep their order. It rewrites
// the place of every runner, where the step above rewrites only a swapped pair.
void Dragzone::UpdateAllRacePlayersAvatars() {
  std::stable_sort(playersInRace.begin(), playersInRace.end(),
                   [](const RacingPlayerRef& a, const RacingPlayerRef& b) { return a->magnitude < b->magnitude; });
  for (std::size_t i = 0; i < playersInRace.size(); ++i) playersInRace[i]->SetPlace(std::to_string(i + 1));
}

int Dragzone::RunnerIndex(int id) const {
  for (std::size_t i = 0; i < playersInRace.size(); ++i) {
    if (playersInRace[i]->id == id) return static_cast<int>(i);
  }
  return -1;
}

bool Dragzone::LocalPlayerRuns() const {
  return std::any_of(playersInRace.begin(), playersInRace.end(), [](const RacingPlayerRef& p) { return p->local; });
}

void Dragzone::ShowMessageToThisPlayerInRace(const std::string& message) {
  if (co && LocalPlayerRuns()) co->AddMessage(message);
}

}  // namespace talvyn
