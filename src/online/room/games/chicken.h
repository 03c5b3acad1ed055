#pragma once
// A chicken of a room map, "chicken0" to "chicken2". It wanders over the ground by a few rules: a step ahead
// every 0.4 s while it stands on the ground, a jump every 3 s, and a random turn whenever something stands
// within a metre ahead of it. It plays one of three roles:
//   - master: it runs those rules and tells the room where it is, fifty times a second; the room server runs
//     its own copy of the map with its chickens in this role;
//   - shadow: it only follows the positions the room relays (LerpTo), which is how the players' games show it;
//   - offline: it runs the rules and tells nobody.
// The role comes from the template; whoever instantiates the template (the server's copy of the map) may set
// another before the chicken's first frame, and it never changes after.
//
// Driving into it pays the local player stars through the level's race, which tells the room server; the
// server answers every game with the catch sound at the chicken.

#include <glm/glm.hpp>

#include <cstdint>

#include "online/room/map_object_links.h"
#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Animator;
class Collider;
class Object;
class Random;
class Transform;
}  // namespace platform

namespace talvyn {

class Chicken : public platform::Component, public RoomChicken {
 public:
  enum class ChickenMode { OnlineMaster = 0, OnlineShadow = 1, Offline = 2 };

  static constexpr const char* kRunClip = "run";
  static constexpr const char* kAngryClip = "runAngry";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;

  // Shadow: eases towards where the master is, facing the way it goes.
  void LerpTo(glm::vec3 forward, glm::vec3 position, float y_rotation) override;

  // --- The rules, one frame each ---
  void Run();
  void ApplyForces();
  void JumpAhead();
  void StepAhead();
  void RotateRandom();
  // The drag of its own legs: it slows along the way it faces.
  void StepOver();
  // Height of the ground under `point` (m), or kNoFloor.
  float GetFloorHeight(glm::vec3 point);
  void SendPositionToShadows();

  static constexpr float kNoObstacle = 100;  // m: what obstacle_distance reads with nothing ahead
  static constexpr float kNoFloor = -12000;  // m: what the ground height reads with no ground under the chicken

  // --- Set in the template ---
  platform::Handle<platform::Transform> tr;  // what the chicken moves; its own transform unless set
  std::uint8_t id = 0;                       // 0, 1 or 2, as in the object's name "chicken<id>"
  ChickenMode mode = ChickenMode::OnlineShadow;
  float JUMPING_TIME_INTERVAL = 3;  // s between jump decisions
  float STEP_TIME_INTERVAL = 0.4f;  // s between step decisions
  float SENDPOS_INTERVAL = 0.02f;   // s between positions sent (master)

  // --- State ---
  glm::vec3 speed{0};                     // m/s
  platform::LayerMask interactLM = 0;     // ground and obstacles
  float last_jumping_time = 0;            // s, game clock
  float last_step_time = 0;               // s
  float altitude = 0;                     // m of tr above the ground
  float floor_height = 0;                 // m, the ground's height under the chicken
  float obstacle_distance = kNoObstacle;  // m to the nearest thing ahead
  platform::Handle<platform::Animator> anim;
  platform::Handle<platform::Component> networkManager;  // the room (a RoomClockHost), found when it wakes
  float last_sendPos_time = 0;                           // s
  float last_hit_time = 0;                               // s: when this game last paid for this chicken

 private:
  float Now() const;
  void Play(const char* clip);
  // A car touching with two colliders at once is one catch, not two.
  bool SameTouch(platform::Object& car);
  void FindNetworkManager();

  double touch_step_ = -1;  // s of the fixed clock of the last catch
  platform::Handle<platform::Object> touch_car_;
};

// The stars a catch pays, `since_last_hit` seconds after this game last paid for the chicken: a random
// whole number from 1 up to below the seconds rounded (halves to even), at most 49; 1 when that leaves
// no choice. So a chicken caught again at once pays 1, and one left alone for long pays up to 49.
int ChickenAward(float since_last_hit, platform::Random& random);

}  // namespace talvyn
