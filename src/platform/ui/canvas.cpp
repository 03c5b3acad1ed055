/*
 * Registers a canvas with its world's interface system while it is enabled, and works out its
 * place among nested canvases by climbing the hierarchy on each call. Scale comes from the root
 * canvas, and so does the sorting order unless the canvas is drawn separately.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// The search starts at the parent, so a canvas does not find itself and the climb in `rootCanvas`
// comes to an end.
Canvas* CanvasAbove(const Object& object) {
  const Transform* parent = object.transform().parent();
  return parent ? parent->object().GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

void Canvas::Awake() { RectTransform::Of(object()); }

void Canvas::OnEnable() { UiSystem::Of(world()).AddCanvas(*this); }

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Find(world())) ui->RemoveCanvas(*this);
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(object()); }

bool Canvas::isRootCanvas() const { return CanvasAbove(object()) == nullptr; }

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  while (Canvas* above = CanvasAbove(root->object())) root = above;
  return *root;
}

int Canvas::effectiveSortingOrder() {
  if (drawsSeparately()) return sortingOrder;
  return rootCanvas().sortingOrder;
}

float Canvas::scaleFactor() {
  Canvas& root = rootCanvas();
  // Only the root's scaler is looked up; one on a nested canvas does not count here.
  const auto* scaler = root.GetComponent<CanvasScaler>();
  if (!scaler) return 1;
  const UiSystem& ui = UiSystem::Of(world());
  return scaler->ScaleFor(ui.screenSize(), ui.pixelDensity());
}

void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;
  RectTransform& rect = rectTransform();
  const glm::vec2 screen = UiSystem::Of(world()).screenSize();
  const float scale = scaleFactor();
  rect.anchor_min_ = rect.anchor_max_ = rect.pivot_ = glm::vec2(0.5f);
  rect.anchored_position_ = glm::vec2(0);
  // A 1920 by 1080 screen at scale 2 gives 960 by 540 units, which the local scale of 2 below
  // turns back into the full screen.
  rect.size_delta_ = screen / scale;
  Transform& t = transform();
  const glm::vec3 position(screen * 0.5f, 0);
  const glm::vec3 scaled(scale, scale, 1);
  // Each setter is called only when its value differs, so repeated fitting on an unchanged screen
  // leaves the transform alone.
  if (t.localPosition() != position) t.SetLocalPosition(position);
  if (t.localScale() != scaled) t.SetLocalScale(scaled);
  if (t.localRotation() != glm::quat(1, 0, 0, 0)) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace platform
