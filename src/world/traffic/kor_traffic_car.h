#pragma once
// A traffic car, made by a road on one lane at one nav point. It is no physics body driven by forces: it
// moves itself along its forward axis at its own speed, steers towards the lane point of its next nav,
// follows the ground, keeps its distance to the car ahead on its lane and to the player car ahead in its
// lane, switches its lights with the night, and removes itself beyond 800 m of the player or at the end of
// its road. A touch of the player car pushes that car and leaves this one stopped with its hazard lights on.
//
// The work is split by concern: waking, the frame and the removal (kor_traffic_car.cpp), the step's driving
// (kor_traffic_car_drive.cpp), the contacts with the player car (kor_traffic_car_contact.cpp).

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace platform {
class Rigidbody;
}

namespace talvyn {

class KorRoad;
class Sky;

class KorTrafficCar : public platform::Component {
 public:
  static constexpr float kNoCar = 10000;  // m, NearestCarDistance with no car ahead
  static constexpr const char* kPlayerTag = "Player";

  // A ray kept from an older way of looking ahead.
  struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
  };

  // --- Template ---
  float min_speed_kmh = 60, max_speed_kmh = 90;  // km/h
  float min_speed_ms = 0, max_speed_ms = 0;      // m/s; max_speed_ms drops to 0 after a touch of the player
  std::vector<platform::Handle<platform::Transform>> lights;  // night lights, each with a LightSprite
  std::vector<platform::Handle<platform::Transform>> wheels;
  std::vector<platform::Handle<platform::Transform>> left_lights, right_lights;  // the hazard lights

  // --- State ---
  platform::Handle<Sky> sky;
  platform::Handle<platform::Component> gc;  // the level controller
  platform::Handle<platform::Transform> tr;
  int StartNav = 0;         // set by the road
  int navDirection = 1;     // 1 drives in nav order, -1 against it
  float curAngle = 0;       // signed turn towards the target, positive to the right
  float pcar_distance = 0;  // m, |dx| + |dz| to the player car
  Ray rs;
  bool obstacle = false;
  float ab = 0;
  float favorite_speed_ms = 0;  // m/s, the speed the car wants
  float speed_ms = 0;           // m/s
  bool valid = false;           // the car drives; false once it is removed
  int nav = 0;                  // the nav passed last
  int nextNav = 0;              // the nav driven to
  glm::vec3 navPosition{0};
  platform::Handle<KorRoad> road;
  platform::LayerMask UseLayerMask = platform::kAllLayers & ~(platform::LayerBit(0) | platform::LayerBit(10) |
                                                              platform::LayerBit(17) | platform::LayerBit(18));
  int lane = 0;
  float ruleK = 1;
  platform::LayerMask TerrainLayerMask = platform::LayerBit(8) | platform::LayerBit(10);
  float wheel_circle_length = 0;                                // m, half a turn of the wheel
  bool SetNight = true;                                         // the lights are on
  std::vector<platform::Color> colors;                          // template: body colours
  std::vector<platform::Handle<platform::MeshRenderer>> parts;  // template: renderers that take the colour
  std::shared_ptr<platform::Material> body;                     // template: the body material
  std::shared_ptr<platform::Material> body_current;             // this car's coloured copy of body
  platform::Handle<platform::Transform> AllVehicles;            // set by the road
  platform::Handle<platform::Transform> PlayerTransform;
  int vc = 0;                         // round-robin index over the children of AllVehicles
  float NearestCarDistance = kNoCar;  // m, to the nearest car ahead on the same lane
  float cur_dist = 0;                 // m, of the car examined last
  platform::Handle<platform::Transform> NearestCarTransform;
  platform::Handle<KorTrafficCar> NearestCar;
  int id = 0;                             // the car's id on its road
  float borzota = 15;                     // m, safety margin, drawn from 10 to 20
  float speedDiff = 0;                    // m/s, closing speed towards the obstacle that counts
  float speedDiff1 = 0;                   // m/s, towards the player car
  float speedDiff2 = 0;                   // m/s, towards the nearest car
  float power = 100, mass = 1400;         // template: W-like power units and kg; only their ratio is used
  float NearestObtacleDistance = kNoCar;  // m
  bool colortraffic = false;
  int move_skip = 0, max_move_skip = 0;  // ground-snap step counter and its period
  int check_obtacle_skip = 0;
  bool wheel_shown = true;
  platform::Handle<platform::Collider> col;
  std::array<float, 5> accelValues{};  // m/s² per 10 m/s speed band
  bool hasAccel = false;
  glm::vec3 accel{0};  // m/s, the push a touch of the player car gave
  bool emergency = false;
  bool emergency_flicker = false;
  float emergency_switch_time = 0;  // s, game clock

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnCollisionExit(const platform::Collision& collision) override;

  // Starts driving from StartNav towards the next nav; removes the car when that lies off the road.
  void Init();
  // Removes the car and counts it out of its road, once.
  void DestroyCar();

 private:
  // Waking stages.
  void PickColour();
  void MeasureWheel();
  // Step stages (kor_traffic_car_drive.cpp).
  void CheckObstacle();
  void ExamineNextCar();
  void WatchPlayerAhead();
  void UpdateSpeed(float dt);
  void Steer(float dt);
  void SnapToGround();
  void TurnWheels(float dt);
  void SwitchLights();
  void FollowSpeedLimit(float dt);
  void BlinkHazards();
  float GroundDistance(glm::vec3 point) const;
  // Contact stages (kor_traffic_car_contact.cpp).
  void Push(platform::Rigidbody& player);
  static platform::Rigidbody* PlayerBody(const platform::Collider& other);

  bool counted_out_ = false;
};

}  // namespace talvyn
