/*
 * Keeps a marker on the canvas over a point of the car and eases its colours toward a target frame
 * by frame. Init gathers the camera, the canvas, the car's marker object and the screen; until
 * `point` is set, Update does nothing. SetActive changes only the touch flags and the target
 * colour, and the visible fade comes from later Update calls through SetColor. A click passes the
 * name of the car's marker object to the screen as the point code.
 */
#include "garage/upgrades/upgrade_point.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "core/helpers/t4.h"
#include "core/ui/canvas_ext.h"
#include "core/ui/rect_transform_extensions.h"
#include "garage/upgrades/garage_upgrades.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

namespace {

constexpr std::string_view kIconPrefix = "icon";
constexpr float kFadeRate = 2;  // share of the way to the target per second
constexpr platform::Color kSelectedTint{1, 0, 0, 1};

platform::Color Toward(const platform::Color& from, const platform::Color& to, float factor) {
  return {from.r + (to.r - from.r) * factor, from.g + (to.g - from.g) * factor, from.b + (to.b - from.b) * factor,
          from.a + (to.a - from.a) * factor};
}

}  // namespace

void UpgradePoint::Init(platform::Transform& marker_object) {
  platform::World& w = world();
  active = true;
  frontColor = {1, 1, 1, 1};
  backColor = {1, 1, 1, 0.05f};
  if (const platform::Camera* camera = platform::RenderScene::Of(w).mainCamera()) cam = camera->transform();
  if (auto* found = w.Find<platform::Canvas>("Canvas")) canvas = *found;
  rt = platform::RectTransform::Of(object());
  if (platform::Object* points_parent = w.Find("upPtsParent")) {
    parent = points_parent->transform();
    transform().SetParent(&points_parent->transform(), false);
  }
  point = marker_object;
  if (auto* screen = w.Find<GarageUpgrades>("garageUpgrades")) gu = *screen;

  const std::string& code = marker_object.object().name();
  if (lblUpgrade) lblUpgrade->SetText(T4::GetUpgradePointCaption(code));
  ShowOwnIcon(code);

  const auto* scaler = transform().root().object().GetComponent<platform::CanvasScaler>();
  // A canvas scale factor of 2 gives a marker scale of 1; without a scaler it is 0.5.
  scale = (scaler ? scaler->scaleFactor : 1.0f) * 0.5f;
  transform().SetLocalScale(glm::vec3(scale));
}

// Icons are named "icon" + point code; a marker shows only its own point's.
void UpgradePoint::ShowOwnIcon(const std::string& code) {
  const std::string own = std::string(kIconPrefix) + code;
  for (const auto& image : images) {
    if (!image) continue;
    const std::string& name = image->object().name();
    // Images without "icon" in their name keep their state. The others need the exact name: for
    // the point "Wheel" only "iconWheel" is switched on.
    if (name.find(kIconPrefix) == std::string::npos) continue;
    image->object().SetActive(name == own);
  }
}

void UpgradePoint::Update() {
  if (!point) return;
  const glm::vec3 at = point->position();
  if (cam) camDistance = glm::distance(cam->position(), at);
  if (canvas && rt) rt->SetAnchoredPosition(CanvasExt::WorldToCanvas(*canvas, at));
  // Taken after the move above, so that the rectangle belongs to the new position; taps are
  // matched against its centre.
  if (rt) worldRect = RectTransformExtensions::GetWorldRect(*rt);
  SetColor(goColor);
}

void UpgradePoint::Blend(platform::Graphic& graphic, const platform::Color& target, float factor) const {
  graphic.color = Toward(graphic.color, target, factor);
}

void UpgradePoint::SetColor(const platform::Color& target) {
  // At 0.1 s per frame the factor is 0.2, so a channel going from 0 to 1 reaches 0.2, then 0.36.
  // The clamp keeps a frame longer than 0.5 s from overshooting the target.
  const float factor = std::clamp(kFadeRate * world().time().deltaTime, 0.0f, 1.0f);
  platform::Color tint = target;
  // Only the hue is replaced; the target's alpha stays, so a chosen marker still fades with the
  // rest.
  if (selected) tint = {kSelectedTint.r, kSelectedTint.g, kSelectedTint.b, target.a};
  for (const auto& image : images) {
    if (image) Blend(*image, tint, factor);
  }
  for (const auto& label : labels) {
    if (label) Blend(*label, tint, factor);
  }
  // The backing takes the untinted target and so does not turn red.
  if (textBack) Blend(*textBack, target, factor);
}

void UpgradePoint::SetRaycastTarget(bool receives) {
  for (const auto& image : images) {
    if (image) image->raycastTarget = receives;
  }
  for (const auto& label : labels) {
    if (label) label->raycastTarget = receives;
  }
}

void UpgradePoint::SetActive(bool visible) {
  SetRaycastTarget(visible);
  goColor = visible ? frontColor : backColor;
  // Hide() and Show() merely set this factor; it reaches the target colour at the next SetActive
  // call.
  goColor.a *= ka_hidden;
  active = visible;
}

void UpgradePoint::OnClick() {
  if (!gu) return;
  // Clearing must come first, or it would undo this marker's own selection.
  gu->UnselAllPoints();
  selected = true;
  if (active && point) gu->ButtonClick(point->object().name());
}

}  // namespace talvyn
