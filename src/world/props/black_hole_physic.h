#pragma once
// The black hole on its map. Far off it pulls the player's car in as gravity would, and the moon hangs in the
// sky; within 1200 m it bends the world's gravity towards itself, and within 400 m the moon goes, the view
// widens as the car falls in, the car leaves the cabin view, its drag grows and it is dragged straight in.
// Over-revving the engine in there breaks it for good. Chosen materials take their tint from a gradient over
// the car's nearness.

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Material;
class MeshRenderer;
class Transform;
}  // namespace platform

namespace talvyn {

class CarCamera;
class Drivetrain;
class GameControl;

struct ColorPoint {
  float x = 0;  // 0..1
  platform::Color color;
};

struct MaterialForBH {
  std::shared_ptr<platform::Material> material;
  std::vector<ColorPoint> gradient;  // in rising x
};

class BlackHolePhysic : public platform::Component {
 public:
  static constexpr float kGravityReach = 1200;  // m: normal gravity from here out
  static constexpr float kColorReach = 2000;    // m: the gradient's far end
  static constexpr float kEventHorizon = 400;   // m: the near pull inside, the far pull outside
  static constexpr float kFarPull = 1.5e9f;     // N·m²: the far pull's strength over the squared distance
  static constexpr float kOverRev = 1500;       // rpm over the rev limit that breaks the engine
  static constexpr float kFieldOfView = 60;     // degrees, while far
  static constexpr float kWidening = 4;         // degrees per second, while near

  void Start() override;
  void Update() override;

  // Stops the engine for good: it takes no more torque and its clutch never engages.
  static void brokeEngine(Drivetrain& drivetrain);

  platform::Handle<GameControl> gc;
  platform::Handle<platform::Transform> tr;
  platform::Handle<CarCamera> cam;
  std::vector<MaterialForBH> materials;
  std::vector<platform::Handle<platform::MeshRenderer>> moon;  // two
  float gravity_proportion = 0;
  float color_gravity_proportion = 0;

 private:
  void Tint() const;
  void PullFar(platform::Object& car, glm::vec3 d, float r);
  void PullNear(platform::Object& car, glm::vec3 d);
  void ShowMoon(bool shown) const;
};

// 1 - r / reach, held to 0..1.
float HoleProportion(float r, float reach);
// The gradient's colour at x between the two neighbouring points a.x <= x < b.x; none outside every pair or
// with fewer than two points.
std::optional<platform::Color> GradientColor(const std::vector<ColorPoint>& gradient, float x);
// The world's gravity with the hole at `d` from the car: p × d + (1 - p) × normal gravity.
glm::vec3 HoleGravity(float proportion, glm::vec3 d);
// The far pull on the car: d × 1.5e9 / r³, an inverse-square pull in newtons.
glm::vec3 FarPull(glm::vec3 d, float r);

}  // namespace talvyn
