#include "world/traffic/kor_road.h"

#include <algorithm>
#include <cmath>

#include "core/graphics/talvyn_settings.h"
#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/missions/stored_mission.h"
#include "world/traffic/kor_nav.h"
#include "world/traffic/kor_traffic_car.h"
#include "world/traffic/traffic_distance.h"
#include "world/traffic/traffic_player.h"

namespace talvyn {
namespace {

constexpr int kCarsPerDensity = 6;  // most cars of a road per step of the stored density
constexpr int kBaseCars = 3;        // most cars of a road at density 0
// The densest traffic a road is made for; the console may store any number, and a damaged store too.
constexpr int kMostDensity = 8;
constexpr float kSpawnFps = 14;       // frames per second at or below which the traffic thins instead
constexpr float kThinDistance = 300;  // m, straight line: a car farther than this may be thinned out
constexpr float kFreeRayHeight = 20;  // m above a spawn point that the free-point ray starts from
// m (|dx| + |dz|) a spawn point keeps from the player's car: clear of it by more than a car's length whichever way
// either faces; a car made behind it sees it ahead and brakes in time.
constexpr float kPlayerClearance = 10;
constexpr int kFirstTrafficMission = 6;
constexpr int kLastTrafficMission = 7;
constexpr int kDefaultFactoryMission = 10;

}  // namespace

void KorRoad::Awake() { settings = world().Find<TalvynSettings>("TalvynSettings"); }

platform::Transform* KorRoad::Player() const {
  if (player_car) return player_car.get();
  return PlayerCarOf(gc);
}

float KorRoad::PlayerDistance(glm::vec3 point) const {
  platform::Transform* player = Player();
  return player ? GroundDistance(point, player->position()) : kNoDistance;
}

void KorRoad::Activate() {
  platform::World& game = world();
  if (Playing()) {
    platform::Object* all = game.Find(kAllVehiclesName);
    if (!all) {
      platform::log::Warning("{}: the scene has no \"{}\"; the traffic gets one of its own", object().name(),
                             kAllVehiclesName);
      all = &game.CreateObject(kAllVehiclesName);
    }
    AllVehicles = &all->transform();
  }
  ReadStoredMode();
  gc = FindLevelControl(game);
  MinDistance = kMinDistance;
  MaxDistance = kMaxDistance;
  if (!Playing()) return;

  if (ManualRoad) InitRoad();
  activated_ = true;
  if (!FactoryMode) AddVehicle();
  player_car = PlayerCarOf(gc);
  FillAroundPlayer();
}

void KorRoad::ReadStoredMode() {
  auto& store = world().settings();
  TrafficDensity = std::clamp(store.GetInt("TrafficDensity", 1), 0, kMostDensity);
  MaxVehicles = ImmediateRandomStart = kCarsPerDensity * TrafficDensity + kBaseCars;
  TerrainLayerMask = platform::LayerBit(kTerrainLayer);
  TrafficLayerMask = platform::LayerBit(kTrafficLayer);
  FactoryMode = store.GetBool("FactoryMode", false);
  if (FactoryMode) {
    mission_Number = StoredFactoryMission(store, kDefaultFactoryMission);
    useTraffic = mission_Number == kFirstTrafficMission || mission_Number == kLastTrafficMission;
  }
}

// The level starts with the area within MaxDistance filled, the inner limit not applied.
void KorRoad::FillAroundPlayer() {
  platform::log::Debug("navs_traff = new bool[Navs.Length];");
  navs_traff.assign(Navs.size(), false);
  start_navs_active = 0;
  start_navs_list.clear();
  if (!Player()) return;
  for (std::size_t i = 0; i < Navs.size(); ++i) {
    if (Navs[i] && PlayerDistance(Navs[i]->position()) < MaxDistance) {
      navs_traff[i] = true;
      start_navs_list.push_back(static_cast<int>(i));
    }
  }
  start_navs_active = snlc = static_cast<int>(start_navs_list.size());
  if (start_navs_list.empty()) return;
  auto& random = world().random();
  for (int attempt = 0; attempt < ImmediateRandomStart; ++attempt) {
    add_vehicle_at_nav = start_navs_list[static_cast<std::size_t>(random.Range(0, snlc))];
    if (!FactoryMode) AddRandomNavVehicleNearPlayer(false);
  }
}

void KorRoad::Update() {
  if (!Playing()) {
    if (CreateRoadFromNavs) RunCreateRoadFromNavs();
    if (PutNavsInArray) RunPutNavsInArray();
    return;
  }
  if (!activated_ || (FactoryMode && !useTraffic)) return;
  SpawnOrThin();
  ScanRing();
}

void KorRoad::SpawnOrThin() {
  auto now = static_cast<float>(world().time().timeSinceLevelLoad);
  if (now - LastVehicleAddTime <= VehicleAddInterval) return;
  bool smooth = !settings || settings->fps() > kSpawnFps;
  if (smooth) {
    AddRandomNavVehicleNearPlayer(true);
  } else {
    ExtraDeleteVehicle();
  }
  LastVehicleAddTime = now;
}

// One nav a frame; a nav strictly inside the ring becomes the spawn candidate and stays so until another does.
void KorRoad::ScanRing() {
  if (Navs.empty() || !Player()) return;
  nav_c = nav_c + 1 < NavCount() ? nav_c + 1 : 0;
  if (!Navs[static_cast<std::size_t>(nav_c)]) return;
  nav_player_magnitude = PlayerDistance(Navs[static_cast<std::size_t>(nav_c)]->position());
  if (nav_player_magnitude > MinDistance && nav_player_magnitude < MaxDistance) add_vehicle_at_nav = nav_c;
}

void KorRoad::AddRandomNavVehicleNearPlayer(bool useMinDistance) {
  if (add_vehicle_at_nav < 0 || add_vehicle_at_nav >= NavCount()) return;
  const auto& at = Navs[static_cast<std::size_t>(add_vehicle_at_nav)];
  if (!at || !Player()) return;
  dst = PlayerDistance(at->position());
  if ((useMinDistance && dst <= MinDistance) || dst >= MaxDistance) return;
  if (vehicles >= MaxVehicles) return;
  auto& nav_point = ENavs[static_cast<std::size_t>(add_vehicle_at_nav)];
  int lanes = nav_point ? nav_point->lanesCount : lanesCount;
  AddVehicle(add_vehicle_at_nav, world().random().Range(0, lanes));
}

void KorRoad::AddVehicle(int vnav, int lane) {
  float r = world().random().Value();
  int last = NavCount() - 1;
  int vnext = (vnav >= 1 && vnav < last) ? vnav + 1 : vnav;
  platform::Transform* here = LanePoint(vnav, lane);
  platform::Transform* next = LanePoint(vnext, lane);
  if (!here || !next) return;
  const auto& nav_here = Navs[static_cast<std::size_t>(vnav)];
  if (ForwardLane(lane)) {
    glm::quat facing = platform::Nlerp(nav_here->rotation(), Navs[static_cast<std::size_t>(vnext)]->rotation(), r);
    if (CanAddVehicle(here->position())) MakeCar(here->position(), facing, vnav, 1, lane);
    return;
  }
  if (vnav == 0) return;
  glm::vec3 point = glm::mix(here->position(), next->position(), r);
  glm::quat facing =
      platform::LookRotation(Navs[static_cast<std::size_t>(vnav - 1)]->position() - nav_here->position());
  if (CanAddVehicle(point)) MakeCar(point, facing, vnav, -1, lane);
}

void KorRoad::AddVehicle() {
  if (vehicles >= MaxVehicles || Navs.empty() || lanesCount <= 0) return;
  int lane = world().random().Range(0, lanesCount);
  int last = NavCount() - 1;
  if (ForwardLane(lane)) {
    platform::Transform* start = LanePoint(0, lane);
    if (start && CanAddVehicle(start->position())) MakeCar(start->position(), Navs[0]->rotation(), 0, 1, lane);
    return;
  }
  platform::Transform* start = LanePoint(last, lane);
  if (!start || last < 1) return;
  glm::quat facing = platform::LookRotation(Navs[static_cast<std::size_t>(last - 1)]->position() -
                                            Navs[static_cast<std::size_t>(last)]->position());
  if (CanAddVehicle(start->position())) MakeCar(start->position(), facing, last, -1, lane);
}

bool KorRoad::CanAddVehicle(glm::vec3 point) {
  // The player's car is not on the traffic layer, and the ray would not see it: the spawns near the player (the
  // fill at activation, the car at a road end) could otherwise put a car on the very lane point it stands on.
  if (PlayerDistance(point) < kPlayerClearance) return false;
  glm::vec3 above = point + glm::vec3(0, kFreeRayHeight, 0);
  return !world().physics().Raycast(above, glm::vec3(0, -1, 0), kFreeRayHeight, TrafficLayerMask);
}

int KorRoad::newVehNumber() { return world().random().Range(0, static_cast<int>(vehicle_sample.size())); }

void KorRoad::MakeCar(glm::vec3 position, glm::quat rotation, int start_nav, int direction, int lane) {
  if (vehicle_sample.empty()) return;
  const std::string& path = vehicle_sample[static_cast<std::size_t>(newVehNumber())];
  platform::Object* made = world().Instantiate(path, position, rotation, AllVehicles.get());
  if (!made) return;
  auto* car = made->GetComponent<KorTrafficCar>();
  if (!car) {
    platform::log::Error("{}: the traffic template \"{}\" has no traffic car", object().name(), path);
    world().Destroy(*made);
    return;
  }
  car->StartNav = start_nav;
  car->navDirection = direction;
  car->id = ++vehId;
  car->road = this;
  car->lane = lane;
  car->AllVehicles = AllVehicles;
  car->Init();
  ++vehicles;
}

void KorRoad::ExtraDeleteVehicle() {
  platform::Transform* player = Player();
  if (!AllVehicles || !player) return;
  for (platform::Transform* child : AllVehicles->children()) {
    auto* car = child->object().GetComponent<KorTrafficCar>();
    if (!car || !car->valid) continue;
    if (glm::distance(child->position(), player->position()) > kThinDistance) {
      car->DestroyCar();
      return;
    }
  }
}

bool KorRoad::OpenedNav(int nav) const {
  return std::find(ClosedNavs.begin(), ClosedNavs.end(), nav) == ClosedNavs.end();
}

glm::vec3 KorRoad::NavPosition(int nav) const {
  const auto& point = Navs.at(static_cast<std::size_t>(nav));
  return point ? point->position() : glm::vec3(0);
}

// The nav's own lane count, as the scene gives it: the count a car is spawned or put back by, which may be
// fewer than its lane points.
int KorRoad::NavLanesCount(int nav) const {
  const auto& point = ENavs.at(static_cast<std::size_t>(nav));
  return point ? point->lanesCount : 0;
}

glm::vec3 KorRoad::NavLanePoint(int nav, int lane) const {
  platform::Transform* point = LanePoint(nav, lane);
  return point ? point->position() : NavPosition(nav);
}

platform::Transform* KorRoad::LanePoint(int nav, int lane) const {
  if (nav < 0 || nav >= static_cast<int>(ENavs.size()) || !ENavs[static_cast<std::size_t>(nav)]) return nullptr;
  const auto& lanes = ENavs[static_cast<std::size_t>(nav)]->lanes;
  if (lane < 0 || lane >= static_cast<int>(lanes.size())) return nullptr;
  return lanes[static_cast<std::size_t>(lane)].get();
}

bool KorRoad::ForwardLane(int lane) const {
  return lane >= 0 && lane < static_cast<int>(LanesDirection.size()) &&
         LanesDirection[static_cast<std::size_t>(lane)] == 1;
}

}  // namespace talvyn
