#pragma once
// What the room client asks of the room map's objects. The room games (the
// bonus race, the drag zones, the chickens, the ball, the doors and locks, the start lights and the catch
// sound) are plain components of the room map and its race object "RaceFree"; they stay in step through the
// room messages that the client hands to them. The client finds each by its scene object's name (or, for doors
// and locks, among all objects) and the interface below, and skips what the map lacks.
//
// Values that come from the network reach these calls as they arrived; an implementation ignores an index or
// an id it has no place for.

#include <glm/glm.hpp>

#include <cstdint>

namespace talvyn {

// The race component of "RaceFree", kept as GameControl.race.
class RoomRace {
 public:
  virtual ~RoomRace() = default;
  // Bonus pickup `bonusNumber` goes to its place `newBonusPos`.
  virtual void MoveBonus(int bonusNumber, int newBonusPos) = 0;
  // The race's own collision rules between layers, switched off when the room is left.
  virtual void ApplyLayersPhysic(bool on) = 0;
  // The local player caught chicken `chickenId`: pays and shows `bonus` stars and tells the room server.
  virtual void CompleteChicken(int chickenId, int bonus) = 0;
};

// The start-light board "RaceLights" of a room map.
class RoomRaceLights {
 public:
  virtual ~RoomRaceLights() = default;
  // Starts the board's sequence afresh (its first mode) at `starttime`, all lamps off at `offtime` (s, game clock).
  virtual void RestartLights(double starttime, double offtime) = 0;
};

// A drag zone, "Dragzone1" or "Dragzone2". Its phases follow the room clock (TalvynNetworkManager::roomTime).
class RoomDragzone {
 public:
  virtual ~RoomDragzone() = default;
  // Re-phases the zone from the room clock.
  virtual void SetServerTime() = 0;
  // The player left the room: he no longer runs in this zone.
  virtual void RemovePlayerWithID(int id) = 0;
};

// One of the three chickens "chicken0" .. "chicken2"; the room server runs them.
class RoomChicken {
 public:
  virtual ~RoomChicken() = default;
  // Walks towards `position` (m) along `forward`, facing `y_rotation` degrees about the vertical.
  virtual void LerpTo(glm::vec3 forward, glm::vec3 position, float y_rotation) = 0;
};

// The room's ball; it registers itself with the client (TalvynNetworkManager::RegisterBall).
class RoomBall {
 public:
  virtual ~RoomBall() = default;
  // Where the room server says the ball is (m).
  virtual void GetModelPos(glm::vec3 position) = 0;
};

// A door of the room map. Every client computes the same ids from the scene.
class RoomDoor {
 public:
  virtual ~RoomDoor() = default;
  virtual int id() const = 0;
  // Opens or closes at once, without its motion.
  virtual void SetImmeadiately(bool isOpened) = 0;
  // Whether it stands open or is on its way there: what a player who joins now is told.
  virtual bool isOpened() const = 0;
};

// A lock of the room map (a gate, a barrier) that steps through its positions.
class RoomLock {
 public:
  virtual ~RoomLock() = default;
  virtual int id() const = 0;
  virtual int actionPos() const = 0;
  virtual void SetActionPos(int actionPos) = 0;
  // Works the lock to step `actionPos`; with `fromNetwork` it does not report the action back.
  virtual void DoActionAtPos(int actionPos, bool fromNetwork) = 0;
  // Shows the current step on the lock's handle.
  virtual void UpdateHandleLabel() = 0;
};

// What an online lock calls on "TalvynNetworkManager" when this player works it. The room server's stand-in
// there has none: its copies of the locks only follow what the players do.
class RoomLockChannel {
 public:
  virtual ~RoomLockChannel() = default;
  // Lock `lockId` was worked from its step `actionPos`: the room has the other players' copies do the same.
  virtual void SendLockActionToServer(int lockId, int actionPos) = 0;
};

// The room map's sounds on "AudioManager".
class RoomAudio {
 public:
  virtual ~RoomAudio() = default;
  // Plays sound `sound` (0 or 1: the two catch sounds) at `position` (m).
  virtual void PlaySoundById(glm::vec3 position, int sound) = 0;
};

// The room as the map's objects see it, on the object "TalvynNetworkManager": the game's room client, or the
// stand-in that the room server gives its own copy of the map.
class RoomClockHost {
 public:
  virtual ~RoomClockHost() = default;
  // The room clock, s since the room opened, as the drag zones read it.
  virtual double roomClock() const = 0;
  // This program runs the room (server only or host): the zones tell the clients when they change phase, and the
  // master chickens send where they are.
  virtual bool hostingRoom() const = 0;
  // Sends the room clock to every client.
  virtual void SendServerTimeToAllClients() = 0;
  // Sends where master chicken `id` is (m) and its heading (degrees about the vertical) to every client.
  virtual void SendChickenPosition(std::uint8_t id, float x, float y, float z, float a) = 0;
};

}  // namespace talvyn
