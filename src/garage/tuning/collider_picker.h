#pragma once
// The older colour picker, made of 3D colliders seen through a camera: a saturation-brightness square and a
// hue thumb that slides along its own box (hue 1 at its left end, 0 at its right). Both read the primary
// pointer (the first mouse button or the first finger) on every physics step.

#include <glm/glm.hpp>

#include <memory>
#include <optional>

#include "platform/math/color.h"
#include "platform/render/bounds.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Camera;
class Material;
class Transform;
}  // namespace platform

namespace talvyn {

class Draggable;
class garage;
class KorTuning;

// The box collider's world bounds on `object`; none without one.
std::optional<platform::Bounds> ColliderBounds(const platform::Object& object);
// Where `point` lies across the bounds in x and y, 0 to 1, when it lies strictly inside them.
std::optional<glm::vec2> StrictlyInside01(const platform::Bounds& box, glm::vec3 point);

class ColorSaturationBrightnessPicker : public platform::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  // The selected kind's colour into the picker, its thumb to its hue.
  void GetColor();
  void SetHue(float h) { color.h = h; }
  void Set(glm::vec2 point);
  void UpdateColor();

  std::shared_ptr<platform::Material> backgroundMaterial;  // tinted with the pure hue
  platform::Hsb color{0, 1, 1, 1};
  platform::Handle<platform::Camera> cam;
  int activeColor = 1;
  platform::Handle<Draggable> draggable;
  platform::Handle<platform::Transform> square;  // the marker
  platform::Handle<garage> g;
  platform::Handle<KorTuning> t;
};

class Draggable : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void SetHue(float h);
  void SetThumbPosition(glm::vec3 point);

  bool fixX = false, fixY = false;  // only fixX holds the thumb still
  platform::Handle<platform::Transform> thumb;
  platform::Handle<platform::Camera> cam;
  platform::Handle<ColorSaturationBrightnessPicker> sb;
  platform::Handle<platform::Transform> hidden;  // the thumb rides at its height
  float ty = 0;                                  // m, the thumb's height when it woke and started
};

// Where the primary pointer is held, in screen pixels; none while nothing is held.
std::optional<glm::vec2> HeldPointer(platform::World& world);
// The pointer's point in the world on the plane of `at`, as the camera sees it.
glm::vec3 PointerInWorld(const platform::Camera& camera, glm::vec2 screen, glm::vec3 at);

}  // namespace talvyn
