/*
 * Changes how cameras and their helpers draw: it mirrors a projection, sets view distances, shows
 * the frame rate, records camera matrices and turns a mesh round. The mirror works through the
 * camera's draw hooks in the order cull, pre-render, post-render, while the other parts act on
 * start, on a trigger or every frame. The matrix record is static, so it must be shifted to the
 * previous set before the new one is written.
 */
#include "world/cameras/camera_helpers.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

#include "core/graphics/talvyn_settings.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace talvyn {

namespace {

constexpr float kLabelWidth = 400;   // px
constexpr float kLabelHeight = 100;  // px
constexpr float kSlowFps = 10;
constexpr float kFairFps = 16;
constexpr platform::Color kFairColour{1, 235.f / 255, 4.f / 255, 1};

}  // namespace

void LRMirror::OnPreCull(platform::Camera& camera) {
  camera.ResetWorldToCameraMatrix();
  // The mirrored matrix of the last frame is still set on the camera. Without this reset the flip
  // would be applied to it again, and the picture would alternate between mirrored and plain.
  camera.ResetProjectionMatrix();
  camera.SetProjectionMatrix(camera.projectionMatrix() * glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));
}

// The mirrored projection turns every face's winding, so culling is inverted while this camera draws.
void LRMirror::OnPreRender(platform::Camera& camera) { camera.invertCulling = true; }
void LRMirror::OnPostRender(platform::Camera& camera) { camera.invertCulling = false; }

void CameraFarPlane::OnTriggerEnter(platform::Collider&) {
  if (auto* settings = world().Find<TalvynSettings>("TalvynSettings")) {
    // The distance stays after the collider leaves, as nothing in this class puts the old one
    // back.
    settings->mincutdistance = static_cast<float>(FarPlane);
  }
}

void PlayerAsProbeAnchor::SetPlayerAsAnchor(platform::Transform& car) { anchor = car; }

void KorFPS::Start() {
  meter_.updateInterval = updateInterval;
  meter_.Restart();
}

platform::Color KorFPS::CounterColor(float fps) {
  if (fps < kSlowFps) return {1, 0, 0, 1};
  if (fps < kFairFps) return kFairColour;
  return platform::kWhite;
}

void KorFPS::Update() {
  const platform::Time& time = world().time();
  meter_.Tick(time.deltaTime, time.timeScale);
  platform::UiSystem& ui = platform::UiSystem::Of(world());
  // Turns a distance below the top edge into a height above the bottom. On a 1080 px screen with
  // LabelPosition.y at 20, top is 1060 and the rectangle starts at 960.
  const float top = ui.screenSize().y - LabelPosition.y;
  ui.immediate().Label({LabelPosition.x, top - kLabelHeight, kLabelWidth, kLabelHeight}, meter_.format, {},
                       CounterColor(meter_.fps));
}

void CameraInfo::Awake() { direct3d_ = world().device().GraphicsDeviceName().find("Direct3D") != std::string::npos; }

void CameraInfo::Update() {
  auto* camera = GetComponent<platform::Camera>();
  if (!camera) return;
  // Saved before the new values are read; afterwards both sets would hold the same frame. On the
  // very first update the previous matrices are identity.
  PrevViewMatrix = ViewMatrix;
  PrevProjectionMatrix = ProjectionMatrix;
  PrevViewProjMatrix = ViewProjectionMatrix;
  ViewMatrix = camera->worldToCameraMatrix();
  ProjectionMatrix = camera->projectionMatrix();
  if (direct3d_) {
    // Rows are the matrix's second index in this library's column-major storage.
    for (int column = 0; column < 4; ++column) {
      glm::mat4& p = ProjectionMatrix;
      // Row 1 is y, which is negated. Row 2 becomes (z + w) / 2, which takes clip depth from −w..w
      // to 0..w: z = −w gives 0 and z = w gives w.
      p[column][1] = -p[column][1];
      p[column][2] = p[column][2] * 0.5f + p[column][3] * 0.5f;
    }
  }
  // Multiplied after the device change above, so the combined matrix carries it too.
  ViewProjectionMatrix = ProjectionMatrix * ViewMatrix;
}

void LODcam::Update() {
  // The main camera is looked up every frame, so a newly chosen one gets the distances as well.
  if (platform::Camera* main = platform::RenderScene::Of(world()).mainCamera()) main->layerCullDistances = lodDistances;
}

void RotatePivot180::Awake() {
  auto* renderer = GetComponent<platform::MeshRenderer>();
  if (!renderer || !renderer->sharedMesh) return;
  auto mesh = std::make_shared<platform::Mesh>(*renderer->sharedMesh);  // its own, not the shared one
  const glm::quat turn = platform::AngleAxis(Rotation, {0, 1, 0});
  std::vector<glm::vec3> vertices = mesh->vertices();
  // Half a turn about y takes (1, 2, 3) to (−1, 2, −3), apart from rounding. The stored normals
  // and bounds still describe the old pose, hence the recalculation below.
  for (glm::vec3& v : vertices) v = turn * v;
  mesh->SetVertices(std::move(vertices));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  renderer->sharedMesh = std::move(mesh);
}

// This flips only between a value and 1 minus it, so counter has to start at 0 or 1: a 3 would
// alternate with −2.
void KorWheel::Update() { counter = 1 - counter; }

}  // namespace talvyn
