// The two sets of visible parts, the cabin and the body, as the camera moves in and out; the engine's volume
// and the mirror with them; and the far remote cars' low-detail meshes.

#include <string_view>

#include "core/helpers/t4.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {

namespace {

using Renderers = std::vector<platform::Handle<platform::MeshRenderer>>;
using Objects = std::vector<platform::Handle<platform::Object>>;

// The seated driver figure among the body's meshes.
bool IsSeatedDriver(const platform::MeshRenderer& renderer) {
  // Matches a part of the name, so "racer_body" counts here but not in IsNamedRacer, which wants
  // exactly "racer".
  return renderer.object().name().find("racer") != std::string::npos;
}
bool IsNamedRacer(const platform::MeshRenderer& renderer) { return renderer.object().name() == "racer"; }

// Destroyed renderers (a wheel set replaced) are skipped.
void EnableAll(const Renderers& renderers, bool enabled) {
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetEnabled(enabled);
  }
}

void ActivateAll(const Objects& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

// --- Mesh sets ---

void AxisCarController::SetMeshes(bool inside, bool enabled) {
  // As both lists get the same value here, the last call of a pair decides: SetCabinMeshes ends
  // with both off, SetOutsideViewMeshes with both on.
  if (T4::IsServerOnly()) {
    // A dedicated server draws nothing: only the renderers follow, whatever the view.
    EnableAll(Inside_meshes, enabled);
    EnableAll(Outside_meshes, enabled);
    return;
  }
  SimpleSetMeshes(inside, enabled);
}

// The wheels belong to neither set but are written by both branches, in opposite senses, so that
// paired calls agree: cabin on then body off gives wheels off twice, cabin off then body on gives
// wheels on twice. A call for one set alone moves the wheels as well.
void AxisCarController::SimpleSetMeshes(bool inside, bool enabled) {
  if (inside) {
    EnableAll(Inside_meshes, enabled);
    ActivateAll(Inside_Object, enabled);
    EnableAll(AllWheelsRenderers, !enabled);  // no wheels seen from the seat
  } else {
    for (const auto& renderer : Outside_meshes) {
      if (renderer) renderer->SetEnabled(enabled && !(IsSeatedDriver(*renderer) && racerOut));
    }
    ActivateAll(OutSide_Object, enabled);
    EnableAll(AllWheelsRenderers, enabled);
  }
  // Low-detail wheels are off after a switch; for a remote car UpdateRemoteDetail sets them again
  // by distance in its next update.
  EnableAll(AllWheelsLowPolyRenderers, false);
}

void AxisCarController::SetCabinMeshes() {
  SetMeshes(true, true);
  SetMeshes(false, false);
}

void AxisCarController::SetOutsideViewMeshes() {
  SetMeshes(true, false);
  SetMeshes(false, true);
}

void AxisCarController::AddMeshRendererToAll(platform::MeshRenderer& renderer) {
  AllWheelsRenderers.emplace_back(renderer);
}

void AxisCarController::AddMeshLowPolyRendererToAll(platform::MeshRenderer& renderer) {
  AllWheelsLowPolyRenderers.emplace_back(renderer);
}

void AxisCarController::RefreshHands(bool inside) {
  if (Hands) Hands->object().SetActive(inside && useHands && !netshadow);
}

// --- Views ---

void AxisCarController::SwitchView() {
  if (!cam) return;
  CarCamera& camera = *cam;
  camera.NeedSwitchView = false;
  const float now = static_cast<float>(world().time().timeSinceLevelLoad);
  // The seat, the outside view and the orbit form a ring in which each step starts a flight; the
  // resting mode at its end is not set here. The two views of the driver on foot just swap and
  // leave the meshes and the volume alone.
  switch (camera.camMode) {
    case CameraMode::InsideCar:
      camera.SwitchViewTime = now;
      camera.SwitchMode(CameraMode::FlyOutside);
      SetOutsideViewMeshes();
      SetMufflerVolume(muffler_vol_out_car);
      DisableMirrorCamera();
      break;
    case CameraMode::Outside:
      camera.SwitchViewTime = now;
      SetOutsideViewMeshes();
      camera.SwitchMode(CameraMode::OutSideMoveToRotator);
      SetMufflerVolume(muffler_vol_out_car);
      break;
    case CameraMode::Rotator:
      // The cabin, its volume and the mirror come back when the camera lands inside.
      camera.SwitchViewTime = now;
      SetOutsideViewMeshes();
      camera.SwitchMode(CameraMode::FlyInside);
      SetMufflerVolume(muffler_vol_out_car);
      break;
    case CameraMode::LookAtRacer:
      camera.SwitchViewTime = now;
      camera.SwitchMode(CameraMode::RacerFPS);
      break;
    case CameraMode::RacerFPS:
      camera.SwitchViewTime = now;
      camera.SwitchMode(CameraMode::LookAtRacer);
      break;
    default:
      break;  // a flight under way, the garage or the dynamometer: the request is dropped
  }
  // The front and back lamp objects depend on whether the camera is inside, so they are worked out
  // again after the mode change, from the unchanged lightMode.
  UpdateLightFromMode();
}

void AxisCarController::CheckMufflerVolume() {
  const bool inside = cam && cam->camMode == CameraMode::InsideCar;
  SetMufflerVolume(inside ? muffler_vol_in_car : muffler_vol_out_car);
}

void AxisCarController::SetMufflerVolume(float volume) {
  if (sc) sc->mufflerVolume = volume;
}

void AxisCarController::DisableMirrorCamera() {
  if (!mirror || mirror->childCount() == 0) return;
  if (auto* camera = mirror->child(0).object().GetComponent<platform::Camera>()) camera->SetEnabled(false);
}

// --- Remote cars ---

void AxisCarController::UpdateRemoteDetail() {
  const platform::Camera* main = platform::RenderScene::Of(world()).mainCamera();
  // Without a main camera the car camera's transform stands in; with neither, the detail shown
  // last stays.
  const platform::Transform* viewer = main ? &main->transform() : mainCamTransfrom.get();
  if (!viewer) return;
  const glm::vec3 offset = viewer->position() - transform().position();
  sqrDistanceToMainCamera = glm::dot(offset, offset);
  // Squared lengths are compared to spare the root. An offset of (20, 0, 25) gives 400 + 625 =
  // 1025, which is far; exactly 30 m gives 900 and stays detailed.
  const bool far = sqrDistanceToMainCamera > kLowPolySqrDistance;
  isFarEnoughToLowPoly = far;
  // A car without low-detail meshes keeps its body at every distance; only its wheels change
  // below.
  if (!LowPolyFar_ShowMesh.empty()) {
    for (const auto& renderer : LowPolyFar_ShowMesh) {
      if (renderer && !IsNamedRacer(*renderer)) renderer->SetEnabled(far);
    }
    for (const auto& renderer : LowPolyFar_HideMesh) {
      // The renderer named exactly "racer" goes by racerOut here, not by distance. For one that is
      // also in Outside_meshes the loop below has the last word, and there a far car hides it too.
      if (renderer) renderer->SetEnabled(!(IsNamedRacer(*renderer) ? racerOut : far));
    }
    for (const auto& renderer : Outside_meshes) {
      if (renderer) renderer->SetEnabled(!far && !(IsNamedRacer(*renderer) && racerOut));
    }
  }
  EnableAll(AllWheelsRenderers, !far);
  EnableAll(AllWheelsLowPolyRenderers, far);
}

}  // namespace talvyn
