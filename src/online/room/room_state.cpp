#include "online/room/room_state.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/math/random.h"

namespace talvyn {

RoomState::RoomState(RoomMapLayout layout, platform::Random& random) : layout_(std::move(layout)) {
  // The pickups start on distinct places, drawn like the ones the players choose when they take one.
  std::vector<int> places(layout_.bonusPlaces.size());
  std::iota(places.begin(), places.end(), 0);
  for (int i = 0; i < kBonusCount && !places.empty(); ++i) {
    const int drawn = random.Range(0, static_cast<int>(places.size()));
    bonus_places_[static_cast<std::size_t>(i)] = places[static_cast<std::size_t>(drawn)];
    if (places.size() > 1) places.erase(places.begin() + drawn);
  }
  for (int i = 0; i < kChickenCount; ++i) {
    if (const auto& start = layout_.chickens[static_cast<std::size_t>(i)]) {
      chickens_[static_cast<std::size_t>(i)] = RoomCritter{.position = *start};
    }
  }
  if (layout_.ball) ball_ = RoomCritter{.position = *layout_.ball};
}

bool RoomState::DoorOpened(int doorId) const {
  const auto found = layout_.doorsOpened.find(doorId);
  return found != layout_.doorsOpened.end() && found->second;
}

int RoomState::LockStep(int lockId) const {
  const auto found = lock_steps_.find(lockId);
  return found == lock_steps_.end() ? 0 : found->second;
}

bool RoomState::WorkLock(int lockId, int actionPos) {
  if (actionPos < 0) return false;
  if (!lock_steps_.contains(lockId) && lock_steps_.size() >= kMaxLocks) return false;
  lock_steps_[lockId] = actionPos;
  return true;
}

bool RoomState::MoveBonus(int number, int place) {
  if (number < 1 || number > kBonusCount || place < 0) return false;
  // Without the map's places the clients' own race judges the place; the room only passes it on.
  if (knowsBonusPlaces() && place >= static_cast<int>(layout_.bonusPlaces.size())) return false;
  bonus_places_[static_cast<std::size_t>(number - 1)] = place;
  return true;
}

LobbyUtils::AllBonusPos RoomState::BonusPositions() const {
  const auto at = [this](int number) {
    const int place = bonus_places_[static_cast<std::size_t>(number - 1)];
    return knowsBonusPlaces() ? layout_.bonusPlaces[static_cast<std::size_t>(place)] : glm::vec3(0);
  };
  return {.pos1 = at(1), .pos2 = at(2), .pos3 = at(3)};
}

std::optional<RoomCritter> RoomState::Chicken(int id) const {
  if (id < 0 || id >= kChickenCount) return std::nullopt;
  return chickens_[static_cast<std::size_t>(id)];
}

void RoomState::MoveChicken(int id, RoomCritter to) {
  if (id < 0 || id >= kChickenCount) return;
  chickens_[static_cast<std::size_t>(id)] = to;
  moves_.chickens[static_cast<std::size_t>(id)] = true;
}

void RoomState::MoveBall(glm::vec3 to) {
  ball_ = RoomCritter{.position = to};
  moves_.ball = true;
}

RoomState::Moves RoomState::TakeMoves() { return std::exchange(moves_, Moves{}); }

}  // namespace talvyn
