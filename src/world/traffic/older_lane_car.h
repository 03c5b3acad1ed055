#pragma once
// The older traffic car: a rigid body that drives straight along the world's z axis at its own speed, eases
// off for what lies ahead on the traffic and player layers, and goes once the player car has left it behind.
// Nothing in the game starts one; a scene or template calls Init.

#include <glm/glm.hpp>

#include <vector>

#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace talvyn {

class Sky;

class Vehicle : public platform::Component {
 public:
  struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
  };

  bool signal = false;                                                // template: the car may sound its horn
  float min_speed = 50, max_speed = 80;                               // template km/h, m/s after Init
  std::vector<platform::Handle<platform::Transform>> lights, wheels;  // template
  int material = 0;
  float speed = 0, startspeed = 0;           // m/s
  platform::Handle<platform::Component> gc;  // the level controller
  platform::Handle<Sky> sky;
  float start_x = 0, cur_x = 0, direction = 0;
  float wheel_circle_length = 0;  // m, half a turn of the wheel
  bool nightPrepared = false;     // the light state applied last
  platform::Handle<platform::Transform> tr;
  bool obtacle = false;  // the forward ray hit something
  float ab = 0;
  float pcar_distance = 0;     // m, this car's z minus the player car's
  Ray rl, rr;                  // rl: the last forward ray
  platform::LayerMask lm = 0;  // what the forward ray tests

  void FixedUpdate() override;

  void Init();

 private:
  void LookAhead();
  void UpdateSpeed(float dt);
  void SwitchLights();
  void TurnWheels(float dt);
  void LeaveRoad();
  void ReleaseUnusedAssets();

  bool started_ = false;
};

}  // namespace talvyn
