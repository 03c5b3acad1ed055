#pragma once
// Plants and sprites that turn towards the camera, and show only within a ground distance of it. Each checks
// on its own, every few frames, so thousands of them spread their work.

#include <glm/glm.hpp>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "world/traffic/light_sprite.h"

namespace talvyn {

// A grass or flower card: every 3 to 7 frames (fixed per plant) it turns about the vertical axis to face
// the camera and hides beyond `far`, or shows again within it.
class KorVegetable : public platform::Component {
 public:
  platform::Transform* cam_transform = nullptr;
  platform::Transform* myTransform = nullptr;
  float far = 300;  // m of ground distance
  bool visible = true;
  int cc = 0;
  int cc_action = 0;  // frames between checks
  platform::MeshRenderer* r = nullptr;

  void Awake() override;
  void Update() override;
};

// A light's glow sprite: the same check in every frame, shown from the start; `far` 0 puts it out. A traffic
// car lights it for the night and puts it out by day through its reach.
class KorSpriteOpt : public platform::Component, public LightSprite {
 public:
  platform::Transform* cam_transform = nullptr;
  platform::Transform* myTransform = nullptr;
  float far = 250;  // m of ground distance
  bool visible = true;

  void Awake() override;
  void Update() override;
  void SetFar(float reach) override { far = reach; }
};

// Looks straight at the camera every frame.
class KorSpriteVA : public platform::Component {
 public:
  platform::Transform* cam_transform = nullptr;
  platform::Transform* myTransform = nullptr;

  void Update() override;
};

// Faces the camera about the vertical axis while its renderer is seen, and rests otherwise.
class UnitBillboard : public platform::Component, public platform::VisibilityListener {
 public:
  platform::Transform* _transform = nullptr;
  platform::Transform* _camera = nullptr;
  glm::vec3 _target{0};
  bool _is_true = false;

  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

namespace plants {
platform::Transform* MainCameraTransform(platform::World& world);
// Turns `plant` about the world's vertical axis to face the point's x and z.
void FaceAboutVertical(platform::Transform& plant, glm::vec3 camera);
// One show-or-hide check of a camera-facing plant; returns whether it is visible afterwards.
bool CheckShown(platform::Transform& plant, platform::MeshRenderer* renderer, glm::vec3 camera, float far,
                bool visible);
}  // namespace plants

}  // namespace talvyn
