#pragma once
// A showcase flight for a camera: it flies from one scene point to the next, each leg taking 10 / speed
// seconds, round the list again and again, while the garage's orbit camera stands aside in its showcase mode.

#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Transform;
}  // namespace platform

namespace talvyn {

class CarCamera;

class CameraFollow : public platform::Component {
 public:
  enum class Flymode { standard = 0, fly_to_pt = 1, fly_out = 2 };
  static constexpr float kLegProgress = 10;  // progress units per leg

  Flymode mode = Flymode::standard;
  std::vector<platform::Transform*> points;
  float speed = 1;  // progress units per second
  int curPoint = 0, goPoint = 0;
  float startTransition = 0, pointTransition = 0;
  CarCamera* cam = nullptr;

  void Start() override;
  void Update() override;

 private:
  int After(int index) const;
  float LevelTime() const;
};

}  // namespace talvyn
