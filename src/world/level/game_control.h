#pragma once
// The controller of every driving scene, on the object "GameControl": each highway, the test ground, the
// mission scenes and the garage while an online room plays in it. Offline it reads the level's mode from
// the stored settings, spawns the player's car at the stored start point, binds it to the level (mirror,
// HUD, graphics settings), switches on the roads or the test ground's measurement, and then watches the
// car every frame (stalled engine, evacuation button). It holds the level's shared state that the exits,
// the HUD and the traffic read: the car, where and when it started, the mode flags and the mission data.
//
// The work is split by concern: start-up and binding (game_control.cpp), the offline spawn
// (game_control_spawn.cpp), the per-frame watch (game_control_watch.cpp), evacuation, a room car's return from
// below the map and the next level (game_control_restore.cpp).

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "core/graphics/scene_hooks.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/hud/hud_links.h"
#include "world/level/player_car_source.h"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class AllStreetRaces;
class AxisCarController;
class Drivetrain;
class KorAds;
class PlayerProbeAnchor;

class GameControl : public platform::Component, public PlayerCarHands, public HudLevel, public PlayerCarSource {
 public:
  static constexpr const char* kObjectName = "GameControl";
  // The car that a stored name without a template falls back to.
  static constexpr const char* kDefaultCar = "Uaz";
  // NearestNavToPoint: the scene has no "Road1"; no open nav point lies near enough.
  static constexpr int kNoRoad = -10;
  static constexpr int kNoNav = -1;

  using Action = std::function<void()>;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Level start, online or offline; the garage calls it again each time it shows the controller.
  void Activate();
  // Offline: spawns the player's car at the stored start point and binds it.
  void LoadLocalPlayerCarOffline();
  // Binds the level to `car`: mirror, cached drivetrain and controller, the HUD, the graphics settings.
  // Online play's networked car calls it once it has set `car`.
  void PrepareParams();
  // The optional rear-view mirror camera (stored "mirror" 1).
  void LoadMirror();
  // Switches on the roads of these names that the scene has, in this order.
  void ActivateRoads(const std::vector<std::string>& roads);
  // The open nav point of "Road1" nearest to `point`; kNoRoad or kNoNav when there is none.
  int NearestNavToPoint(glm::vec3 point) const;

  // The level's message window ("MessageSystem"); an empty scene name loads nothing on close.
  void ShowMessage(const std::string& title, const std::string& text, bool modal, const std::string& scene,
                   Action action);
  void HideMessage();

  // Evacuation: puts the car back on the road (offline) or on the room's start, still (online).
  void RestorePlayer() override;
  void RestorePlayerAction();
  void RestorePlayerOnline();
  void UpdateOnlinePlayerPosition();
  // Takes the exit nearest to the end of "Road1".
  void GotoNextLevel();
  void SetReflectionProbeAnchor();
  void AssignKorAdsToLocalVariable();
  // The factory mission's end windows; closing either loads "factory".
  void ShowCompleteFactoryMission();
  void ShowMissionFailed();

  // What the HUD and the world's smaller pieces ask of the level.
  platform::Object* PlayerCar() override { return car.get(); }
  platform::Object* PlayerCar() const override { return car.get(); }
  bool InFactoryMode() const override { return FactoryMode; }
  void SetEvacuateButton(ControlEventHandler& element) override;
  // PlayerCarHands: the hands object of the player car's controller.
  platform::Object* PlayerHands() override;

  // --- The player car ---
  platform::Handle<platform::Object> car;
  platform::Handle<platform::Transform> PlayerTransform;  // set by the offline spawn only
  platform::Handle<Drivetrain> plDt;
  platform::Handle<AxisCarController> plAx;

  // --- Mode ---
  int lang = 1;  // 1 English, 0 Russian
  bool online = false;
  std::string playerPoint;  // the start point object the car was spawned at
  bool FactoryMode = false;
  bool ChampMode = false;
  int factory_mission = 0;
  platform::Handle<platform::Component> fd;  // factory mode: the mission database
  platform::Handle<AllStreetRaces> cd;       // championship mode: the championship database
  platform::Handle<platform::Object> fmis;   // the mission object

  // --- Progress, read by the exits ---
  glm::vec3 CarStartedAt{0};
  float CarStartedAtTime = 0;  // s, game clock
  int nav_near_start = kNoRoad;
  int nav_near_dtp = kNoRoad;

  // --- Watch ---
  bool engineStoppedMsg = false;
  platform::Handle<ControlEventHandler> evacuateBtn;
  platform::Handle<platform::Object> korAdsGameObject;
  platform::Handle<KorAds> korAds;

  // --- Online ---
  platform::Handle<platform::Object> race0;
  platform::Handle<platform::Component> race;

  // --- Scene data ---
  std::vector<platform::Handle<platform::Component>> PlayerProbeAnchors;  // each a PlayerProbeAnchor
  std::vector<std::string> upgrades;                                      // part codes of the level's upgrade window
  std::string caption_en, caption_ru;
  float north_angle = 0;  // degrees
  bool reverse_player_arrow = false;

 private:
  // Offline spawn stages (game_control_spawn.cpp).
  std::string ReadModeAndCarName();
  void LoadFactoryObjects(std::string& car_name);
  void LoadChampionshipObjects();
  platform::Transform* ChooseStartPoint();
  bool SpawnCar(std::string car_name, platform::Transform& start);
  void StartFactoryMission();
  // Per-frame stages (game_control_watch.cpp).
  void WatchStalledEngine();
  bool WatchRewardedVideos();
  void WatchEvacuateButton();
  // In a room, a car fallen far below the map goes back to the room's start (game_control_restore.cpp).
  void WatchFallenRoomCar();
  void ShowMissionEnd(bool won);

  platform::Handle<platform::Object> room_start_;  // the room's "StartPos0", once found
};

}  // namespace talvyn
