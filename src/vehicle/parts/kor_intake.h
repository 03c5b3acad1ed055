#pragma once
// The engine's air intake. It tells the drivetrain when it is under water, testing one of the scene's water
// volumes each frame, so the answer follows a crossing of the surface within two rounds of the volumes.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class Drivetrain;

class KorIntake : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  platform::Handle<Drivetrain> dt;  // the car root's
  platform::Handle<platform::Transform> pos;
  std::vector<platform::Handle<platform::Object>> was;  // the scene's objects tagged "water"
  int cc = 0;                                           // the volume tested this frame
  bool was_in_water = false;                            // in some volume during the round under way
  bool inited = false;

 private:
  void Init();
};

}  // namespace talvyn
