#pragma once
// A traffic car's number plate: drawn from the scene's catalogue when the car is made, and shown only while
// the car is near the player.

#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class KorTrafficCar;

class KorCarNumber : public platform::Component {
 public:
  enum class CarNumberStyle : int {
    cnsProstoi = 0,       // plain
    cnsBlatnoy = 1,       // special number
    cnsPravitelstvo = 2,  // special number and region
  };
  static constexpr float kShowDistance = 200;  // m of the car's ground distance to the player

  CarNumberStyle style = CarNumberStyle::cnsProstoi;                  // template
  platform::Handle<platform::MeshRenderer> number_mesh, region_mesh;  // template
  platform::Handle<KorTrafficCar> tc;

  void Awake() override;
  void Update() override;
};

// The player car's own plate: its 3D texts, which the plate setting fills.
class PlayerCarPlate : public platform::Component {
 public:
  std::vector<platform::Handle<platform::Component>> numbersText;  // each a 3D text mesh
};

// Marks a bot's car.
class BotRacer : public platform::Component {};

}  // namespace talvyn
