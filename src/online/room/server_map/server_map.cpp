#include "online/room/server_map/server_map.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "core/game/game_scope.h"
#include "online/room/games/chicken.h"
#include "online/room/map_object_links.h"
#include "online/room/room_maps.h"
#include "online/room/server_map/car_stand_in.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr std::string_view kPlacePrefix = "Place";
constexpr std::string_view kBonusPrefix = "bonus";
constexpr const char* kStandInName = "TalvynNetworkManager";

// The number after `prefix` in `name` ("Place12" gives 12), or -1.
int NumberAfter(std::string_view prefix, std::string_view name) {
  if (!name.starts_with(prefix)) return -1;
  const std::string_view digits = name.substr(prefix.size());
  int number = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() ? number : -1;
}

template <class Link>
platform::Component* AsComponent(Link* link) {
  return dynamic_cast<platform::Component*>(link);
}

}  // namespace

ServerMap::ServerMap(std::string_view map, const ServerMapContent& content, RoomStandIn::Hooks hooks)
    : world_(std::make_unique<platform::World>()) {
  const auto started = std::chrono::steady_clock::now();
  const GameScope scope(*world_);
  // The map's objects find the room on it as they wake.
  world_->CreateObject(kStandInName).AddComponent<RoomStandIn>().SetHooks(std::move(hooks));
  Build(map, content);
  world_->RunFrame(0);  // the objects start: the doors take their closed poses, the locks their first steps
  FindGames();
  build_ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  platform::log::Info("room: the server's copy of {} stands ({:.0f} ms, {} bonus places, {} doors, {} locks{})", map,
                      build_ms_, bonus_places_.size(), doors_.size(), locks_.size(), ball_ ? ", a ball" : "");
}

ServerMap::~ServerMap() = default;

void ServerMap::Build(std::string_view map, const ServerMapContent& content) {
  if (content) content(*world_, map);
  const std::string name(map);
  Place("Backgrounds/" + name + "/Background", "Background");
  ReadStartPoints();
  platform::Object* race = Place("Race/" + name + "/RaceFree", "RaceFree");
  if (race == nullptr) return;
  ReadBonusPlaces(*race);
  // The room's chickens are the server's: here they walk by their own rules and tell the room where they are.
  using Hen = talvyn::Chicken;  // not the member of that name
  for (Hen* chicken : race->GetComponentsInChildren<Hen>(true)) chicken->mode = Hen::ChickenMode::OnlineMaster;
}

platform::Object* ServerMap::Place(const std::string& path, const char* name) {
  if (world_->resources().FindTemplate(path) == nullptr) return nullptr;
  platform::Object* placed = world_->Instantiate(path);
  if (placed) placed->SetName(name);
  return placed;
}

void ServerMap::ReadBonusPlaces(platform::Object& race) {
  platform::Transform* places = race.transform().Find("Places");
  if (places == nullptr) return;
  for (platform::Transform* place : places->children()) {
    const int index = NumberAfter(kPlacePrefix, place->object().name());
    if (index < 0) continue;
    if (bonus_places_.size() <= static_cast<std::size_t>(index)) bonus_places_.resize(index + 1);
    bonus_places_[static_cast<std::size_t>(index)] = place->position();
    // The template may stand a pickup on its place: the room starts from there, as the players' games do.
    for (platform::Transform* child : place->children()) {
      const int bonus = NumberAfter(kBonusPrefix, child->object().name());
      if (bonus >= 1 && bonus <= kBonusCount) bonus_start_places_[static_cast<std::size_t>(bonus - 1)] = index;
    }
  }
}

void ServerMap::ReadStartPoints() {
  for (int i = 0; i < kRoomStartPoints; ++i) {
    if (const platform::Object* point = world_->Find(StartPointName(i))) {
      start_points_.push_back(point->transform().position());
    }
  }
}

void ServerMap::FindGames() {
  for (RoomDoor* door : world_->FindObjectsOfType<RoomDoor>(true)) {
    if (!doors_.try_emplace(door->id(), AsComponent(door)).second) {
      platform::log::Warning("room: two doors of the map have the id {}; the first counts", door->id());
    }
  }
  for (RoomLock* lock : world_->FindObjectsOfType<RoomLock>(true)) {
    if (!locks_.try_emplace(lock->id(), AsComponent(lock)).second) {
      platform::log::Warning("room: two locks of the map have the id {}; the first counts", lock->id());
    }
  }
  if (RoomBall* ball = world_->FindObjectOfType<RoomBall>(true)) ball_ = &AsComponent(ball)->object();
  for (std::size_t id = 0; id < chickens_.size(); ++id) chickens_[id] = world_->Find("chicken" + std::to_string(id));
}

// A busy server's frames are long, and the map's objects move by the frame (a hen runs, looks ahead and lands
// once a frame), so a long frame is run as several short ones: the copy behaves as it does in a game.
void ServerMap::Step(float seconds) {
  const GameScope scope(*world_);
  const float frame = std::min(seconds, world_->time().maximumDeltaTime);
  MoveCars(frame);
  const int pieces = std::max(1, static_cast<int>(std::ceil(frame / kLongestFrame)));
  for (int piece = 0; piece < pieces; ++piece) world_->RunFrame(frame / static_cast<float>(pieces));
}

// --- The players' cars ---

void ServerMap::FollowCar(int id, platform::Object& car) {
  ForgetCar(id);
  const GameScope scope(*world_);
  cars_[id] = {.car = &car, .standIn = &CarStandIn::Make(*world_, car)};
}

void ServerMap::ForgetCar(int id) {
  const auto found = cars_.find(id);
  if (found == cars_.end()) return;
  if (CarStandIn* stand_in = found->second.standIn.get()) world_->DestroyImmediate(stand_in->object());
  cars_.erase(found);
}

void ServerMap::MoveCars(float seconds) {
  // Where each car is now is where its stand-in is at the end of the coming frame.
  const double at = world_->time().time + seconds;
  for (auto& [id, followed] : cars_) {
    platform::Object* car = followed.car.get();
    if (CarStandIn* stand_in = followed.standIn.get(); car && stand_in) {
      stand_in->Follow(at, car->transform().position(), car->transform().rotation());
    }
  }
}

// --- What the map holds ---

RoomDoor* ServerMap::FindDoor(int id) const {
  const auto found = doors_.find(id);
  return found == doors_.end() ? nullptr : dynamic_cast<RoomDoor*>(found->second.get());
}

RoomLock* ServerMap::FindLock(int id) const {
  const auto found = locks_.find(id);
  return found == locks_.end() ? nullptr : dynamic_cast<RoomLock*>(found->second.get());
}

std::optional<glm::vec3> ServerMap::Ball() const {
  if (platform::Object* ball = ball_.get()) return ball->transform().position();
  return std::nullopt;
}

std::optional<glm::vec3> ServerMap::Chicken(int id) const {
  if (id < 0 || id >= static_cast<int>(chickens_.size())) return std::nullopt;
  if (platform::Object* chicken = chickens_[static_cast<std::size_t>(id)].get()) return chicken->transform().position();
  return std::nullopt;
}

bool ServerMap::StandingRoom(glm::vec3 from, glm::vec3 to) {
  constexpr float kLook = 3;        // m above and below the spot where its ground may lie
  constexpr float kBodyHeight = 1;  // m: the height of a car's body, where a wall would stop it
  platform::Physics& physics = world_->physics();
  const glm::vec3 up(0, 1, 0);
  if (!physics.Raycast(to + up * kLook, -up, 2 * kLook)) return false;
  const glm::vec3 across = to - from;
  const float length = glm::length(across);
  return length == 0 || !physics.Raycast(from + up * kBodyHeight, across / length, length);
}

}  // namespace talvyn
