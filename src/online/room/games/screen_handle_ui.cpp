/*
 * Keeps a lock's handle over the lock on the canvas and passes taps to it. Each frame Update
 * measures how far the camera's target is from the lock, and ComputeStatusAndAlpha turns that into
 * a status and a goal alpha, which UpdateColors approaches step by step. Init must supply the
 * lock's transform, as Update does nothing without it or the car camera.
 */
#include "online/room/games/screen_handle_ui.h"

#include <algorithm>

#include "core/ui/canvas_ext.h"
#include "online/room/games/lock.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn {

void ScreenHandleUI::Init(platform::Transform& lockTransform, Lock& lock) {
  tr = &lockTransform;
  _lock = &lock;
}

void ScreenHandleUI::Start() {
  platform::World& game = world();
  if (platform::Object* eye = game.Find("Cam")) {
    cam = &eye->transform();
    cc = eye->GetComponent<CarCamera>();
    camera = eye->GetComponent<platform::Camera>();
  }
  if (platform::Object* screen = game.Find("Canvas")) canvas = screen->GetComponent<platform::Canvas>();
  rt = &platform::RectTransform::Of(object());
  platform::Object* parent = game.Find(kParentName);
  if (!parent && canvas) parent = &canvas->object();
  if (parent) transform().SetParent(&parent->transform(), false);
  object().SetName(kNamePrefix + std::to_string(object().creation()));
  // Later changes come just with a change of status, so the starting state is set here.
  SetRaycastTarget(false);
  UpdateColors();
}

void ScreenHandleUI::Update() {
  if (!cc || !tr) return;
  const glm::vec3 offset = cc->target - tr->position();
  // Left squared to save the root; the limits it is compared with are squared distances too, so 10
  // m counts as 100.
  SquareCamDistance = glm::dot(offset, offset);
  // A hidden handle is no longer placed and fades out where it last stood.
  if (status == ScreenHandleStatus::shVisible || status == ScreenHandleStatus::shActive) {
    Place();
    UpdateColors();
  }
  ComputeStatusAndAlpha();
  UpdateColors();
}

void ScreenHandleUI::Place() {
  if (!canvas || !rt) return;
  rt->SetAnchoredPosition(CanvasExt::WorldToCanvas(*canvas, tr->position(), camera.get()));
}

bool ScreenHandleUI::LockBehindCamera() const {
  // A depth of zero or less lies at or behind the camera, where a projected point would mislead.
  // Without a camera, distance alone decides.
  return camera && tr && camera->WorldToViewportPoint(tr->position()).z <= 0;
}

// At exactly kActiveWithin no branch applies and the status and goal stay as they were.
void ScreenHandleUI::ComputeStatusAndAlpha() {
  const ScreenHandleStatus before = status;
  if (SquareCamDistance > kHiddenBeyond || LockBehindCamera()) {
    status = ScreenHandleStatus::shHidden;
    goAlpha = 0;
  } else if (SquareCamDistance > kActiveWithin) {
    status = ScreenHandleStatus::shVisible;
    goAlpha = kFaintAlpha;
  } else if (SquareCamDistance < kActiveWithin) {
    status = ScreenHandleStatus::shActive;
    goAlpha = 1;
  }
  if (status != before) SetRaycastTarget(status != ScreenHandleStatus::shHidden);
}

void ScreenHandleUI::UpdateColors() {
  // Covers a share of the remaining way each call: from 0 towards 1 at 0.02 s it gives 0.02, then
  // 0.0396. The clamp makes a frame longer than a second land on the goal instead of overshooting.
  alpha += (goAlpha - alpha) * std::clamp(world().time().deltaTime, 0.0f, 1.0f);
  for (platform::RawImage* image : images) {
    if (image) image->color = {1, 1, 1, alpha};
  }
  for (platform::Text* label : labels) {
    if (label) label->color = {1, 1, 1, alpha};
  }
  if (textBack) textBack->color = {0, 0, 0, alpha};
}

void ScreenHandleUI::SetRaycastTarget(bool value) {
  for (platform::RawImage* image : images) {
    if (image) image->raycastTarget = value;
  }
  for (platform::Text* label : labels) {
    if (label) label->raycastTarget = value;
  }
}

void ScreenHandleUI::SetLabel(const std::string& text) {
  for (platform::Text* label : labels) {
    if (label) label->SetText(text);
  }
}

void ScreenHandleUI::OnClick() {
  // False means the switch is not kept from the room server, as this tap is the local player's
  // own.
  if (_lock) _lock->Switch(false);
}

}  // namespace talvyn
