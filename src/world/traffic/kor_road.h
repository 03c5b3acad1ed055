#pragma once
// A road with traffic ("Road1", "Road2"): a chain of nav points laid along the carriageway, each with one
// lane point per lane. Lanes whose names contain "Forward" run in nav order, the others against it. Once the
// level switches it on, the road fills the area around the player car with traffic cars made from its
// templates, then keeps spawning them in a ring 400 to 800 m away while the cars beyond 800 m remove
// themselves; when the frame rate collapses it thins the traffic instead. The level controller's evacuation
// reads its nav list and closed navs. A few building routines lay out the nav chain while the scene is being
// edited; they do nothing while the game runs.
//
// Distances to the player car are |dx| + |dz| in the ground plane unless said otherwise.
//
// The work is split by concern: activation and spawning (kor_road.cpp), the nav chain and the building
// routines (kor_road_chain.cpp).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "core/graphics/scene_hooks.h"
#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"
#include "world/level/level_hooks.h"

namespace talvyn {

class KorNav;
class TalvynSettings;

class KorRoad : public platform::Component, public RoadTraffic, public LevelRoad {
 public:
  static constexpr int kRoadLayer = 8;
  static constexpr int kTerrainLayer = 10;
  static constexpr int kTrafficLayer = 23;
  static constexpr const char* kAllVehiclesName = "AllVehicles";
  static constexpr float kMinDistance = 400;  // m, inner radius of the spawn ring
  static constexpr float kMaxDistance = 800;  // m, outer radius of the spawn ring and removal distance

  // --- Scene data ---
  std::vector<std::string> vehicle_sample;  // template paths of the traffic cars (each carries KorTrafficCar)
  float VehicleAddInterval = 1;             // s between two spawn-or-thin decisions
  int MaxVehicles = 20;                     // most live cars of this road, set at activation
  // Building commands of the scene editor: each runs its routine once and clears itself.
  bool CreateRoadFromNavs = false;
  bool PutNavsInArray = false;
  bool ManualRoad = false;  // build the nav chain at activation instead of taking the stored one
  // Set by a scene-building tool that opens the scene for editing; the game never sets it. While it is set
  // the road spawns nothing and the building commands run.
  bool editing = false;

  // --- State ---
  float LastVehicleAddTime = 0;                             // s since the level loaded
  std::vector<platform::Handle<platform::Transform>> Navs;  // the nav points in road order
  int lanesCount = 0;                                       // children of the first nav
  int forwardlanes = 0;                                     // highest j with a child "LaneForward<j>" on the first nav
  float laneWidth = 3;                                      // m
  platform::Handle<KorNav> en1;
  bool TwoWayRoad = false;                      // the first nav has a child "LaneBack1"
  std::vector<platform::Handle<KorNav>> ENavs;  // in the order of Navs
  std::vector<int> LanesDirection;              // per lane: 1 runs in nav order, -1 against it
  platform::Handle<platform::Component> gc;     // the level controller
  int ImmediateRandomStart = 0;                 // spawn attempts at activation
  float dst = 0;                                // m, distance of the last spawn candidate
  float MinDistance = kMinDistance;
  float MaxDistance = kMaxDistance;
  int TrafficDensity = 1;
  int vehicles = 0;             // live traffic cars of this road
  std::vector<int> ClosedNavs;  // scene data: nav indices where the player is never put back
  platform::LayerMask TerrainLayerMask = platform::LayerBit(kTerrainLayer);
  platform::LayerMask TrafficLayerMask = platform::LayerBit(kTrafficLayer);
  bool FactoryMode = false;
  bool useTraffic = false;  // the factory mission still wants traffic
  int mission_Number = 0;
  platform::Handle<platform::Transform> AllVehicles;  // parent of every traffic car of all roads
  int vehId = 0;                                      // last car id given out
  int nav_c = 0;                                      // the nav checked this frame (round robin)
  std::vector<bool> navs_traff;                       // per nav: within MaxDistance of the player at activation
  platform::Handle<platform::Transform> player_car;
  float nav_player_magnitude = 0;  // m, distance of the nav checked last
  int add_vehicle_at_nav = 0;      // the spawn candidate
  int start_navs_active = 0;
  std::vector<int> start_navs_list;
  int snlc = 0;
  platform::Handle<TalvynSettings> settings;

  void Awake() override;
  void Update() override;

  // LevelRoad: switches the traffic on.
  void Activate() override;
  int NavCount() const override { return static_cast<int>(Navs.size()); }
  glm::vec3 NavPosition(int nav) const override;
  bool NavClosed(int nav) const override { return !OpenedNav(nav); }
  int NavLanesCount(int nav) const override;
  glm::vec3 NavLanePoint(int nav, int lane) const override;

  // RoadTraffic: the graphics settings halve the traffic when the frame rate collapses.
  int VehicleLimit() const override { return MaxVehicles; }
  void SetVehicleLimit(int count) override { MaxVehicles = count; }

  // The nav chain from "Nav0", nearest by nearest.
  void InitRoad();
  platform::Transform* FindNearestNav(const platform::Transform& from_nav);

  // One car at a road end.
  void AddVehicle();
  // Cars at the spawn candidate while the road has room.
  void AddRandomNavVehicleNearPlayer(bool useMinDistance);
  void AddVehicle(int vnav, int lane);
  // No traffic car stands at `point`, and the player's car is not near it.
  bool CanAddVehicle(glm::vec3 point);
  int newVehNumber();
  // Removes one car farther than 300 m from the player, of either road.
  void ExtraDeleteVehicle();
  bool OpenedNav(int nav) const;

  // Building routines and their helpers.
  void RunCreateRoadFromNavs();
  void RunPutNavsInArray();
  void SetOnGround(platform::Transform& target);
  void DestroyAllChildren(platform::Transform& target);

 private:
  bool Playing() const { return !editing; }
  // The player car: the one found at activation, else the level's.
  platform::Transform* Player() const;
  void ReadStoredMode();
  void FillAroundPlayer();
  void SpawnOrThin();
  void ScanRing();
  float PlayerDistance(glm::vec3 point) const;
  void MakeCar(glm::vec3 position, glm::quat rotation, int start_nav, int direction, int lane);
  void ReadLanes();
  void ReadLaneDirections(const platform::Transform& first);
  void HideNavMarkers();
  platform::Transform* LanePoint(int nav, int lane) const;
  bool ForwardLane(int lane) const;

  bool activated_ = false;
};

}  // namespace talvyn
