#pragma once
// What a room server keeps of the room's map objects between the players' messages, so that a player who joins
// late sees the room as the others left it: the doors and locks, the places of the three bonus pickups, and the
// chickens and the ball.
//
// The server learns the map itself from a RoomMapLayout (the race's places, how the doors stand at the start,
// where the chickens and the ball start), filled from the loaded map; a layout left empty knows nothing, and the
// server then leaves those objects to the clients' own copies of the map. How the chickens and the ball move is
// a RoomCritterMotion's, plugged in beside the map's ground.

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "online/room/lobby_utils.h"

namespace platform {
class Random;
}

namespace talvyn {

struct RoomMapLayout {
  std::vector<glm::vec3> bonusPlaces;                // where a pickup may stand, by place index
  std::map<int, bool> doorsOpened;                   // by door id: open as the map starts
  std::array<std::optional<glm::vec3>, 3> chickens;  // where each chicken starts, on maps that have it
  std::optional<glm::vec3> ball;                     // where the ball starts, on maps that have one
};

// One chicken or the ball, as the clients are told of it.
struct RoomCritter {
  glm::vec3 position{0};  // m
  float heading = 0;      // degrees about the vertical
};

class RoomState;

// Moves the chickens and the ball over the map's ground, once a frame.
class RoomCritterMotion {
 public:
  virtual ~RoomCritterMotion() = default;
  virtual void Step(float seconds, RoomState& state) = 0;
  // A player caught chicken `id`; where it goes next is the motion's business.
  virtual void ChickenCaught(int id, RoomState& state) = 0;
};

class RoomState {
 public:
  static constexpr int kBonusCount = 3;  // the pickups "bonus1" to "bonus3"
  static constexpr int kChickenCount = 3;
  // Locks are named by ids that the clients compute from the map; a client could name any number of them, so
  // the room remembers this many and ignores new ones beyond.
  static constexpr std::size_t kMaxLocks = 4096;

  RoomState(RoomMapLayout layout, platform::Random& random);

  // --- Doors and locks ---
  bool DoorOpened(int doorId) const;  // closed when the map says nothing of it
  int LockStep(int lockId) const;     // 0, a lock's first step, until someone works it
  // A player worked a lock: its new step counts for later answers. False when the step cannot be one.
  bool WorkLock(int lockId, int actionPos);

  // --- Bonus pickups ---
  bool knowsBonusPlaces() const { return !layout_.bonusPlaces.empty(); }
  // Pickup `number` (1 to 3) goes to place `place`. False when either is out of range.
  bool MoveBonus(int number, int place);
  LobbyUtils::AllBonusPos BonusPositions() const;

  // --- Chickens and the ball ---
  // Chicken `id`, on maps that have it.
  std::optional<RoomCritter> Chicken(int id) const;
  std::optional<RoomCritter> Ball() const { return ball_; }
  // Where the motion put them; each move counts as news for the clients until TakeMoves.
  void MoveChicken(int id, RoomCritter to);
  void MoveBall(glm::vec3 to);
  struct Moves {
    std::array<bool, kChickenCount> chickens{};
    bool ball = false;
  };
  Moves TakeMoves();

 private:
  RoomMapLayout layout_;
  std::map<int, int> lock_steps_;
  std::array<int, kBonusCount> bonus_places_{};  // place index of each pickup
  std::array<std::optional<RoomCritter>, kChickenCount> chickens_;
  std::optional<RoomCritter> ball_;
  Moves moves_;
};

}  // namespace talvyn
