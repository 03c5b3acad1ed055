// The room server's players: judging a player-creation message and spawning the car it asks for.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/helpers/t4.h"
#include "online/room/room_car.h"
#include "online/room/room_server.h"
#include "online/web/room_player_objects.h"
#include "platform/log/log.h"
#include "platform/net/net_identity.h"
#include "platform/net/net_manager.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

using L = LobbyUtils;

// Both languages go out in the same notice. The pointers refer to string literals, so a
// RefusalText can be copied and returned without anyone owning the text.
struct RefusalText {
  const char* english;
  const char* russian;
};

// An unknown car and a bad position share the default text. OnCreatePlayer never passes on kNone
// or kAlreadyPlaying, so neither needs words of its own.
RefusalText TextOf(RoomServer::Refusal why) {
  using R = RoomServer::Refusal;
  switch (why) {
    case R::kFull:
      return {"The room is full.", "Комната заполнена."};
    case R::kIdTaken:
      return {"You are already in this room.", "Вы уже в этой комнате."};
    case R::kBadId:
      return {"Log in to play online.", "Войдите в аккаунт, чтобы играть онлайн."};
    default:
      return {"The room cannot take this car.", "Эта машина не может войти в комнату."};
  }
}

// Every comparison with NaN is false, so ClearOfCars would take a NaN spot for clear. Judge turns
// such a position away before ClearSpawn works with it.
bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void RoomServer::OnCreatePlayer(platform::NetConnection& from, const L::CreatePlayer& message) {
  const Refusal why = Judge(from, message);
  // A repeated request is only logged: going through Refuse would put the connection on the list
  // to be closed and throw out a player who is already driving.
  if (why == Refusal::kAlreadyPlaying) {
    platform::log::Warning("room: connection {} asked for a second player ({}); it keeps its first", from.id,
                           message.id);
    return;
  }
  platform::Object* car = why == Refusal::kNone ? MakeCar(message) : nullptr;
  if (car == nullptr) {
    // kNone here means that Judge had no objection but MakeCar could not build the car, so the
    // client gets the unknown-car refusal.
    Refuse(from, why == Refusal::kNone ? Refusal::kUnknownCar : why);
    return;
  }
  // The entry goes in only after MakeCar: the spawn checks run over players_ and must not meet the
  // new car itself.
  RoomPlayer& player = players_[from.id] = RoomPlayer{
      .connection = from.id, .id = message.id, .nick = message.nick, .car = message.prefab_name, .carObject = car};
  manager_.Spawn(*car, &from, /*as_player=*/true);
  map_->FollowCar(player.id, *car);
  platform::log::Info("room: player {} ({}) joined in {} ({} of {})", player.id, player.nick, player.car, playerCount(),
                      settings_.maxPlayers);
  // SendCritterMoves tells only of fresh moves, so without this a newcomer would not hear of a
  // chicken that walked off earlier and has since stopped.
  SendCritters(from.id);
  // Both hooks are optional and run with the player already in players_, so a count taken inside
  // them includes the newcomer.
  if (onPlayerJoined) onPlayerJoined(player);
  if (onPlayersChanged) onPlayersChanged();
}

// The first failing check decides the answer, and nothing is changed here. The connection check
// must come before the id check: a repeat from the same connection usually carries an id already
// in the room, and would be refused as taken instead of ignored.
RoomServer::Refusal RoomServer::Judge(const platform::NetConnection& from, const L::CreatePlayer& message) const {
  if (players_.contains(from.id)) return Refusal::kAlreadyPlaying;
  if (message.id <= 0) return Refusal::kBadId;  // user ids of the web backend are above 0
  // players_ is keyed by connection, so one user arriving over a second connection shows only by
  // comparing the ids.
  const bool taken =
      std::any_of(players_.begin(), players_.end(), [&](const auto& entry) { return entry.second.id == message.id; });
  if (taken) return Refusal::kIdTaken;
  if (!IsKnownCar(message.prefab_name)) return Refusal::kUnknownCar;
  if (!IsFinite(message.pos)) return Refusal::kBadPosition;
  // The newcomer is not counted yet: with a limit of 8, seven players let one more in and eight do
  // not.
  if (playerCount() >= settings_.maxPlayers) return Refusal::kFull;
  return Refusal::kNone;
}

bool RoomServer::IsKnownCar(std::string_view name) const {
  // A hook, when set, replaces both tests below. Otherwise a name must be on the game's list and
  // also have a template in this world.
  if (settings_.isKnownCar) return settings_.isKnownCar(name);
  return std::find(T4::CarNames.begin(), T4::CarNames.end(), name) != T4::CarNames.end() &&
         manager_.world().resources().FindTemplate(name) != nullptr;
}

// Builds the car but neither spawns nor records it; OnCreatePlayer does both. On null nothing is
// left behind in the world.
platform::Object* RoomServer::MakeCar(const L::CreatePlayer& message) {
  platform::World& world = manager_.world();
  // LaneClear measures along z because cars are created with this identity rotation; the two have
  // to change together.
  platform::Object* car = world.Instantiate(message.prefab_name, ClearSpawn(message.pos), glm::quat(1, 0, 0, 0));
  if (car == nullptr) return nullptr;
  platform::NetIdentity* identity = car->GetComponent<platform::NetIdentity>();
  if (identity == nullptr) {
    platform::log::Error("room: the car template {} is not networked", message.prefab_name);
    // Nobody else holds this object yet, so it is removed here or it would stay in the world as a
    // car without a player.
    world.DestroyImmediate(*car);
    return nullptr;
  }
  identity->assetName = message.prefab_name;
  car->SetName(room_objects::Name(room_objects::kCar, message.id));
  for (RoomCar* setup : car->GetComponentsInChildren<RoomCar>(true)) setup->TakePlayerCreation(message);
  return car;
}

// Goes from the best choice to the worst and always returns some position. For example, with a car
// 10 m ahead on z, the wanted spot passes the 4.5 m test but fails the lane test, so a start point
// 5 m to the side with a free lane is preferred. Only if no start point is free in both ways does
// the wanted spot win after all.
glm::vec3 RoomServer::ClearSpawn(glm::vec3 wanted) const {
  const auto free = [this](glm::vec3 at) { return ClearOfCars(at) && LaneClear(at); };
  const auto clear = [this](glm::vec3 at) { return ClearOfCars(at); };
  if (free(wanted)) return wanted;
  if (const auto point = NearestStartPoint(wanted, free)) return MovedSpawn(wanted, *point, "a free start point");
  if (clear(wanted)) return wanted;
  if (const auto point = NearestStartPoint(wanted, clear)) return MovedSpawn(wanted, *point, "a start point");
  if (const auto spot = SpotRound(wanted)) return MovedSpawn(wanted, *spot, "a clear spot");
  return wanted;
}

// Gives nothing when the map has no start points or none is usable. Of two equally near points the
// earlier one stays, as the comparison is strict.
std::optional<glm::vec3> RoomServer::NearestStartPoint(glm::vec3 wanted,
                                                       const std::function<bool(glm::vec3)>& usable) const {
  std::optional<glm::vec3> nearest;
  for (const glm::vec3& point : map_->startPoints()) {
    if (!usable(point)) continue;
    if (!nearest || glm::distance(point, wanted) < glm::distance(*nearest, wanted)) nearest = point;
  }
  return nearest;
}

std::optional<glm::vec3> RoomServer::SpotRound(glm::vec3 wanted) const {
  // Rings of spots round the wanted one, nearest first; start points stand some 5 m apart.
  constexpr float kRingStep = 5;  // m
  constexpr int kRings = 4;
  constexpr int kSpotsPerRing = 8;
  // At most 32 spots are tried, at 5, 10, 15 and 20 m. Spot 0 lies towards +z and spot 2, a
  // quarter turn on, towards +x. The height stays that of the wanted position.
  for (int ring = 1; ring <= kRings; ++ring) {
    for (int spot = 0; spot < kSpotsPerRing; ++spot) {
      const float angle = glm::two_pi<float>() * static_cast<float>(spot) / kSpotsPerRing;
      const glm::vec3 at =
          wanted + kRingStep * static_cast<float>(ring) * glm::vec3(std::sin(angle), 0, std::cos(angle));
      // The car test alone could pick a spot behind a wall or over a drop; StandingRoom asks for
      // ground there and an open line from the wanted position. The lane is not considered at this
      // stage.
      if (ClearOfCars(at) && map_->StandingRoom(wanted, at)) return at;
    }
  }
  return std::nullopt;
}

glm::vec3 RoomServer::MovedSpawn(glm::vec3 wanted, glm::vec3 at, std::string_view where) {
  platform::log::Info("room: a car stands at or in line with the spawn asked for; this one spawns at {}, {:.1f} m away",
                      where, glm::distance(wanted, at));
  return at;
}

// The distance includes height. A player whose car object is gone blocks nothing. The 5 m ring
// step in SpotRound exceeds this clearance, so one car exactly on the wanted spot leaves the whole
// first ring clear of it.
bool RoomServer::ClearOfCars(glm::vec3 at) const {
  constexpr float kClearance = 4.5f;  // m between two cars' centres: more than a car's length
  return std::none_of(players_.begin(), players_.end(), [&](const auto& entry) {
    const platform::Object* car = entry.second.carObject.get();
    return car && glm::distance(car->transform().position(), at) < kClearance;
  });
}

// A car joins unturned, facing +z, so the lane it sets off along runs along z. A car standing in it, in front
// or behind, would block one of the two at the start: on a drag strip's grid the rows stand one behind the other.
bool RoomServer::LaneClear(glm::vec3 at) const {
  constexpr float kLaneHalfWidth = 2;  // m either side of the car's centre line
  constexpr float kLaneReach = 25;     // m ahead and behind
  return std::none_of(players_.begin(), players_.end(), [&](const auto& entry) {
    const platform::Object* car = entry.second.carObject.get();
    if (!car) return false;
    const glm::vec3 offset = car->transform().position() - at;
    // Height plays no part. A car offset by 1 m in x and 10 m in z blocks the lane; one offset by
    // 5 m in x does not, whatever its z.
    return std::abs(offset.x) < kLaneHalfWidth && std::abs(offset.z) < kLaneReach;
  });
}

// Sends the notice and only notes the connection with the time. Closing it at once could cut it
// off before the notice arrives, so that is left to DisconnectRefused.
void RoomServer::Refuse(platform::NetConnection& from, Refusal why) {
  const RefusalText text = TextOf(why);
  platform::log::Warning("room: connection {} refused: {}", from.id, text.english);
  manager_.SendToConnection(from.id, L::ServerStopping{.messageEN = text.english, .messageRU = text.russian});
  refused_.push_back({from.id, manager_.localTime()});
}

void RoomServer::DisconnectRefused() {
  // The game leaves on the notice by itself; a client that stays is closed once the notice has long gone out.
  const double now = manager_.localTime();
  // The predicate does the closing as well: returning true drops the entry, so a connection is
  // closed and forgotten in the same pass.
  std::erase_if(refused_, [&](const RefusedConnection& refused) {
    if (now - refused.since < kRefusalGrace) return false;
    manager_.Disconnect(refused.connection);
    return true;
  });
}

}  // namespace talvyn
