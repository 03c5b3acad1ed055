/*
 * Turns plants and sprites towards the main camera and hides those beyond their reach. CheckShown
 * holds the shared decision: it takes the last visible flag, switches the renderer only when that
 * flag changes, and returns the flag to keep for the next call. A component without a camera skips
 * its turn and looks again later, except UnitBillboard, which looks only in Start.
 */
#include "world/plants/camera_facing.h"

#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/plants/plant_distances.h"

namespace talvyn {

namespace {

constexpr int kFewestFramesPerCheck = 3;
constexpr int kMostFramesPerCheck = 7;

void Show(platform::MeshRenderer* renderer, bool shown) {
  if (renderer) renderer->SetEnabled(shown);
}

platform::MeshRenderer* OwnOrFirstChildRenderer(platform::Object& object) {
  if (auto* own = object.GetComponent<platform::MeshRenderer>()) return own;
  const platform::Transform& t = object.transform();
  return t.childCount() > 0 ? t.child(0).object().GetComponent<platform::MeshRenderer>() : nullptr;
}

}  // namespace

namespace plants {

platform::Transform* MainCameraTransform(platform::World& world) {
  platform::Camera* camera = platform::RenderScene::Of(world).mainCamera();
  return camera ? &camera->transform() : nullptr;
}

void FaceAboutVertical(platform::Transform& plant, glm::vec3 camera) {
  // Aiming at the plant's own height keeps it upright however high the camera is.
  plant.LookAt({camera.x, plant.position().y, camera.z}, {0, 1, 0});
}

bool CheckShown(platform::Transform& plant, platform::MeshRenderer* renderer, glm::vec3 camera, float far,
                bool visible) {
  const float distance = GroundDistance(plant.position(), camera);
  if (visible) {
    FaceAboutVertical(plant, camera);
    // Both limits are strict, so at exactly `far` a plant keeps its state. With `far` 0, every
    // positive distance hides it and no distance brings it back.
    if (distance > far) {
      Show(renderer, false);
      return false;
    }
    return true;
  }
  if (distance < far) {
    // The plant reappears unturned; facing the camera waits for the next check.
    Show(renderer, true);
    return true;
  }
  return false;
}

}  // namespace plants

void KorVegetable::Awake() {
  myTransform = &transform();
  r = OwnOrFirstChildRenderer(object());
  // Hidden first, so a plant that finds no camera yet stays hidden until a check finds one within
  // reach.
  Show(r, false);
  visible = false;
  if (!cam_transform) cam_transform = plants::MainCameraTransform(world());
  if (cam_transform && plants::GroundDistance(myTransform->position(), cam_transform->position()) <= far) {
    Show(r, true);
    visible = true;
  }
  // The integer range leaves out its upper end, hence the + 1 that makes 7 possible.
  cc_action = world().random().Range(kFewestFramesPerCheck, kMostFramesPerCheck + 1);
}

void KorVegetable::Update() {
  if (++cc < cc_action) return;
  // Reset before the camera test, so a plant without one waits a full interval before it looks
  // again.
  cc = 0;
  if (!cam_transform) cam_transform = plants::MainCameraTransform(world());
  if (!cam_transform) return;
  visible = plants::CheckShown(*myTransform, r, cam_transform->position(), far, visible);
}

void KorSpriteOpt::Awake() {
  myTransform = &transform();
  if (!cam_transform) cam_transform = plants::MainCameraTransform(world());
  if (!cam_transform) far = 250;
}

void KorSpriteOpt::Update() {
  if (!cam_transform) cam_transform = plants::MainCameraTransform(world());
  if (!cam_transform) return;
  visible =
      plants::CheckShown(*myTransform, GetComponent<platform::MeshRenderer>(), cam_transform->position(), far, visible);
}

void KorSpriteVA::Update() {
  if (!myTransform) myTransform = &transform();
  if (!cam_transform) cam_transform = plants::MainCameraTransform(world());
  if (cam_transform) myTransform->LookAt(cam_transform->position());
}

void UnitBillboard::Start() {
  _transform = &transform();
  _camera = plants::MainCameraTransform(world());
  _target = glm::vec3(0);
}

void UnitBillboard::Update() {
  if (!_camera || !_transform) return;
  _target = _camera->position();
  plants::FaceAboutVertical(*_transform, _target);
}

void UnitBillboard::OnBecameVisible() {
  // A renderer going away stops being seen; its object's components are then being taken down already.
  if (object().destroying()) return;
  SetEnabled(true);
  _is_true = true;
}

void UnitBillboard::OnBecameInvisible() {
  if (object().destroying()) return;
  // A disabled component gets no Update, so an unseen sprite stops turning until it is seen again.
  SetEnabled(false);
  _is_true = false;
}

}  // namespace talvyn
