/*
 * Keeps the pickups' places as indices into the map's list, and the last told poses of the
 * chickens and the ball. The constructor settles where the pickups start, and MoveBonus changes
 * that later. Moves of chickens and ball also raise flags, which TakeMoves hands over and clears,
 * while the poses stay for players who join afterwards.
 */
#include "online/room/room_state.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/math/random.h"

namespace talvyn {

RoomState::RoomState(std::vector<glm::vec3> bonusPlaces, const std::array<std::optional<int>, kBonusCount>& startPlaces,
                     platform::Random& random)
    : bonus_places_(std::move(bonusPlaces)) {
  if (bonus_places_.empty()) return;
  const int count = static_cast<int>(bonus_places_.size());
  std::vector<int> free(bonus_places_.size());
  std::iota(free.begin(), free.end(), 0);
  const auto take = [&free](int place) { std::erase(free, place); };
  // The fixed starts are all taken out first, so that a draw cannot land on the place of a later
  // pickup. With four places and only pickup 1 fixed, on place 2, the others draw from 0, 1 and 3.
  for (std::size_t i = 0; i < startPlaces.size(); ++i) {
    const std::optional<int> start = startPlaces[i];
    if (start && *start >= 0 && *start < count) {
      bonus_at_[i] = *start;
      take(*start);
    }
  }
  // The others on distinct places, drawn like the ones the players choose when they take one.
  for (std::size_t i = 0; i < startPlaces.size(); ++i) {
    const std::optional<int> start = startPlaces[i];
    // With fewer places than pickups the list runs dry, and those left over keep index 0, which is
    // still a valid place.
    if ((start && *start >= 0 && *start < count) || free.empty()) continue;
    bonus_at_[i] = free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
    take(bonus_at_[i]);
  }
}

bool RoomState::MoveBonus(int number, int place) {
  // Pickups count from 1 and places from 0. A place where another pickup stands is accepted.
  if (number < 1 || number > kBonusCount || place < 0 || place >= static_cast<int>(bonus_places_.size())) {
    return false;
  }
  bonus_at_[static_cast<std::size_t>(number - 1)] = place;
  return true;
}

LobbyUtils::AllBonusPos RoomState::BonusPositions() const {
  const auto at = [this](int number) {
    return knowsBonusPlaces() ? bonus_places_[static_cast<std::size_t>(bonus_at_[static_cast<std::size_t>(number - 1)])]
                              : glm::vec3(0);
  };
  return {.pos1 = at(1), .pos2 = at(2), .pos3 = at(3)};
}

std::optional<RoomCritter> RoomState::Chicken(int id) const {
  if (id < 0 || id >= kChickenCount) return std::nullopt;
  return chickens_[static_cast<std::size_t>(id)];
}

void RoomState::MoveChicken(int id, const RoomCritter& to) {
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
