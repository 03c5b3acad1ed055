#pragma once
// What a room server keeps of the room between the players' messages, beside its copy of the map: where the
// three bonus pickups stand, and the chickens and the ball as the clients were last told of them. A player who
// joins late is told the room as the others left it.

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <vector>

#include "online/room/lobby_utils.h"

namespace platform {
class Random;
}

namespace talvyn {

// One chicken or the ball, as the clients are told of it.
struct RoomCritter {
  glm::vec3 position{0};  // m
  float heading = 0;      // degrees about the vertical
};

class RoomState {
 public:
  static constexpr int kBonusCount = 3;  // the pickups "bonus1" to "bonus3"
  static constexpr int kChickenCount = 3;

  // The map's bonus places, by index, and the place each pickup starts on where the map says; the others start
  // on free places drawn at random.
  RoomState(std::vector<glm::vec3> bonusPlaces, const std::array<std::optional<int>, kBonusCount>& startPlaces,
            platform::Random& random);

  // --- Bonus pickups ---
  bool knowsBonusPlaces() const { return !bonus_places_.empty(); }
  // Pickup `number` (1 to 3) goes to place `place`. False, and nothing moves, when either does not exist.
  bool MoveBonus(int number, int place);
  LobbyUtils::AllBonusPos BonusPositions() const;

  // --- Chickens and the ball ---
  std::optional<RoomCritter> Chicken(int id) const;  // once it has moved
  std::optional<RoomCritter> Ball() const { return ball_; }
  // Each move counts as news for the clients until TakeMoves.
  void MoveChicken(int id, const RoomCritter& to);
  void MoveBall(glm::vec3 to);
  struct Moves {
    std::array<bool, kChickenCount> chickens{};
    bool ball = false;
  };
  Moves TakeMoves();

 private:
  std::vector<glm::vec3> bonus_places_;
  std::array<int, kBonusCount> bonus_at_{};  // place index of each pickup
  std::array<std::optional<RoomCritter>, kChickenCount> chickens_;
  std::optional<RoomCritter> ball_;
  Moves moves_;
};

}  // namespace talvyn
