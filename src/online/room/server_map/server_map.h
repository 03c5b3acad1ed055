#pragma once
// The room server's own copy of the room's map: a world of its own, never drawn nor heard, that holds the map's
// solid parts ("Backgrounds/<map>/Background") and its race object ("Race/<map>/RaceFree" at the origin, as the
// players' games place it), with the map's own components running in it as they run in a hosting game. The
// server's stand-in "TalvynNetworkManager" (RoomStandIn) gives them the room clock and passes on what they
// report: the drag zones' phase changes and the master chickens' moves. The ball rolls free on the map's ground,
// pushed by a kinematic stand-in for each player's car (CarStandIn). Doors and locks are the server's copies:
// a lock worked by a player runs here too, so that the server answers a late player's status requests with
// the gates as the others left them.
//
// The online layer does not know the content: whoever makes the server passes a function that registers the
// templates the copy is built from.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/room/server_map/room_stand_in.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn {

class CarStandIn;
class RoomDoor;
class RoomLock;

// Registers in `copy` the templates of room map `map`'s copy: "Backgrounds/<map>/Background" (its solid parts)
// and "Race/<map>/RaceFree", and the layers they use.
using ServerMapContent = std::function<void(platform::World& copy, std::string_view map)>;

class ServerMap {
 public:
  static constexpr int kBonusCount = 3;              // the pickups "bonus1" to "bonus3"
  static constexpr float kLongestFrame = 1.0f / 30;  // s: a longer step of the copy is run in pieces

  // Builds the copy and starts its objects. Without `content` (or a template it lacks) the copy is empty.
  ServerMap(std::string_view map, const ServerMapContent& content, RoomStandIn::Hooks hooks);
  ~ServerMap();
  ServerMap(const ServerMap&) = delete;
  ServerMap& operator=(const ServerMap&) = delete;

  // One frame of `seconds` of the copy, the players' cars moved to where they are now.
  void Step(float seconds);

  // --- The players' cars ---
  // From now on the car of player `id` (an object of the server's own world) has a stand-in here that follows it.
  void FollowCar(int id, platform::Object& car);
  // The player left: his car goes from the copy.
  void ForgetCar(int id);
  bool HasCar(int id) const { return cars_.contains(id); }

  // --- What the map holds ---
  // Where a bonus pickup may stand, by place index ("Places/Place0" ...).
  const std::vector<glm::vec3>& bonusPlaces() const { return bonus_places_; }
  // The place each pickup stands on as the race object starts, where its template stands it on one.
  std::array<std::optional<int>, kBonusCount> bonusStartPlaces() const { return bonus_start_places_; }
  // The door or lock of this id, if the map has one.
  RoomDoor* FindDoor(int id) const;
  RoomLock* FindLock(int id) const;
  // The map's start points "StartPos0" .. "StartPos9" (m), those it has.
  const std::vector<glm::vec3>& startPoints() const { return start_points_; }
  // Whether a car moved from `from` to `to` (both at ground level) stands there on ground, with nothing solid in
  // between. A copy without ground says no.
  bool StandingRoom(glm::vec3 from, glm::vec3 to);

  // Where the ball is (m), on maps that have one.
  std::optional<glm::vec3> Ball() const;
  // Where chicken `id` ("chicken0" ...) is (m), on maps that have it.
  std::optional<glm::vec3> Chicken(int id) const;

  platform::World& world() { return *world_; }
  double buildMilliseconds() const { return build_ms_; }

 private:
  void Build(std::string_view map, const ServerMapContent& content);
  platform::Object* Place(const std::string& path, const char* name);
  void ReadBonusPlaces(platform::Object& race);
  void ReadStartPoints();
  void FindGames();

  std::unique_ptr<platform::World> world_;
  struct FollowedCar {
    platform::Handle<platform::Object> car;  // in the server's world
    platform::Handle<CarStandIn> standIn;    // here
  };
  void MoveCars(float seconds);

  std::map<int, FollowedCar> cars_;
  std::vector<glm::vec3> bonus_places_;
  std::vector<glm::vec3> start_points_;
  std::array<std::optional<int>, kBonusCount> bonus_start_places_;
  std::map<int, platform::Handle<platform::Component>> doors_;  // RoomDoor, by id
  std::map<int, platform::Handle<platform::Component>> locks_;  // RoomLock, by id
  platform::Handle<platform::Object> ball_;
  std::array<platform::Handle<platform::Object>, 3> chickens_;
  double build_ms_ = 0;
};

}  // namespace talvyn
