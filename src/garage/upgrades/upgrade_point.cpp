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
#include "platform/ui/layout/layout_group.h"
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
  scale = (scaler ? scaler->scaleFactor : 1.0f) * 0.5f;
  transform().SetLocalScale(glm::vec3(scale));
}

// Icons are named "icon" + point code; a marker shows only its own point's.
void UpgradePoint::ShowOwnIcon(const std::string& code) {
  const std::string own = std::string(kIconPrefix) + code;
  for (const auto& image : images) {
    if (!image) continue;
    const std::string& name = image->object().name();
    if (name.find(kIconPrefix) == std::string::npos) continue;
    image->object().SetActive(name == own);
  }
}

void UpgradePoint::Update() {
  if (!point) return;
  const glm::vec3 at = point->position();
  if (cam) camDistance = glm::distance(cam->position(), at);
  if (canvas && rt) rt->SetAnchoredPosition(CanvasExt::WorldToCanvas(*canvas, at));
  if (rt) worldRect = RectTransformExtensions::GetWorldRect(*rt);
  SetColor(goColor);
}

float UpgradePoint::PixelsPerUnit() const {
  const float width = dot ? dot->rect().width : 0;
  return width > 0 ? dot->ScreenRect().width / width : 1;
}

MarkerShape UpgradePoint::Shape() const {
  MarkerShape shape;
  if (!dot || !textBack) return shape;
  const float unit = PixelsPerUnit();
  shape.dot = dot->ScreenRect();
  shape.caption = textBack->rectTransform().rect().size() * unit;
  shape.gap = captionGap * unit;
  shape.camDistance = camDistance;
  return shape;
}

void UpgradePoint::PlaceCaption(const CaptionPlace& place) {
  if (!dot || !textBack || !rt) return;
  platform::RectTransform& caption = textBack->rectTransform();
  // The text keeps clear of the dot, which stands over the backing's near end.
  if (auto* row = caption.object().GetComponent<platform::HorizontalLayoutGroup>()) {
    const float under_dot = std::max(row->padding.left, row->padding.right);
    const float far_end = std::min(row->padding.left, row->padding.right);
    const bool right = place.side == CaptionSide::kRight;
    row->padding.left = right ? under_dot : far_end;
    row->padding.right = right ? far_end : under_dot;
  }
  // In units across the dot's middle.
  const glm::vec2 dot_size = dot->rect().size(), caption_size = caption.rect().size();
  const float unit = PixelsPerUnit();
  const float near = captionGap + place.push / unit;
  const float caption_left = place.side == CaptionSide::kRight ? near : -near - caption_size.x;
  const float left = std::min(-dot_size.x / 2, caption_left);
  const float right = std::max(dot_size.x / 2, caption_left + caption_size.x);
  const float caption_bottom = (dot_size.y - caption_size.y) / 2 + place.lift / unit;
  const float bottom = std::min(0.0f, caption_bottom);
  const float top = std::max(dot_size.y, caption_bottom + caption_size.y);
  rt->SetSizeDelta({right - left, top - bottom});
  rt->SetPivot({-left / (right - left), (dot_size.y / 2 - bottom) / (top - bottom)});
  dot->SetAnchoredPosition({-dot_size.x / 2 - left, -bottom});
  caption.SetAnchoredPosition({caption_left - left, caption_bottom - bottom});
}

void UpgradePoint::Blend(platform::Graphic& graphic, const platform::Color& target, float factor) const {
  graphic.color = Toward(graphic.color, target, factor);
}

void UpgradePoint::SetColor(const platform::Color& target) {
  const float factor = std::clamp(kFadeRate * world().time().deltaTime, 0.0f, 1.0f);
  platform::Color tint = target;
  if (selected) tint = {kSelectedTint.r, kSelectedTint.g, kSelectedTint.b, target.a};
  for (const auto& image : images) {
    if (image) Blend(*image, tint, factor);
  }
  for (const auto& label : labels) {
    if (label) Blend(*label, tint, factor);
  }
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
  goColor.a *= ka_hidden;
  active = visible;
}

void UpgradePoint::OnClick() {
  if (!gu) return;
  gu->UnselAllPoints();
  selected = true;
  if (active && point) gu->ButtonClick(point->object().name());
}

}  // namespace talvyn
