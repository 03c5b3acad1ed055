/*
 * Turns a held pointer into a colour. On each physics step the pointer is projected to the depth
 * of the component's own box, tested against the box's bounds and read as a fraction of them. The
 * square stores its fraction as saturation and brightness, the thumb stores its own as the
 * square's hue, and both finish in the square's UpdateColor, which recolours the active part and
 * moves the marker. GetColor goes the other way, from the part's colour to the thumb and marker.
 */
#include "garage/tuning/collider_picker.h"

#include "garage/hub/garage.h"
#include "garage/tuning/kor_tuning.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

std::optional<platform::Bounds> ColliderBounds(const platform::Object& object) {
  const auto* box = object.GetComponent<platform::BoxCollider>();
  if (!box) return std::nullopt;
  return platform::Bounds{box->center(), box->size() * 0.5f}.Transformed(object.transform().localToWorld());
}

// Depth is not tested. The strict comparisons also keep the divisions defined, since a box without
// width or height has no point inside. With x from 2 to 6, a point at x 3 gives (3 - 2) / 4 =
// 0.25.
std::optional<glm::vec2> StrictlyInside01(const platform::Bounds& box, glm::vec3 point) {
  const glm::vec3 min = box.min(), max = box.max();
  const bool inside = point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
  if (!inside) return std::nullopt;
  const glm::vec3 size = box.size();
  return glm::vec2{(point.x - min.x) / size.x, (point.y - min.y) / size.y};
}

std::optional<glm::vec2> HeldPointer(platform::World& world) {
  platform::Input& input = world.input();
  if (input.GetMouseButton(0)) return input.mousePosition();
  if (input.touchCount() > 0) return input.GetTouch(0).position;
  return std::nullopt;
}

glm::vec3 PointerInWorld(const platform::Camera& camera, glm::vec2 screen, glm::vec3 at) {
  const platform::Transform& eye = camera.transform();
  // The camera needs a distance along its view direction, not the straight distance to `at`: an
  // eye at z -10 looking along +z gives 10 for any point at z 0.
  const float depth = glm::dot(at - eye.position(), eye.forward());
  return camera.ScreenToWorldPoint({screen, depth});
}

// --- The square ---

void ColorSaturationBrightnessPicker::Start() {
  // A handle that is already set wins; the search by name only fills an empty one.
  if (!g) {
    if (auto* hub = world().Find<garage>(garage::kObjectName)) g = *hub;
  }
  if (!t) {
    if (auto* tuning = world().Find<KorTuning>("Tuning")) t = *tuning;
  }
}

void ColorSaturationBrightnessPicker::FixedUpdate() {
  const std::optional<glm::vec2> pointer = HeldPointer(world());
  const std::optional<platform::Bounds> box = ColliderBounds(object());
  if (!pointer || !box || !cam) return;
  const std::optional<glm::vec2> at = StrictlyInside01(*box, PointerInWorld(*cam, *pointer, box->center));
  if (!at) return;
  color.s = at->x;
  color.b = at->y;
  UpdateColor();
}

void ColorSaturationBrightnessPicker::GetColor() {
  if (t) color = t->GetActivePartColor();
  if (draggable) draggable->SetHue(color.h);
  UpdateColor();
}

void ColorSaturationBrightnessPicker::Set(glm::vec2 point) {
  color.s = point.x;
  color.b = point.y;
  UpdateColor();
}

void ColorSaturationBrightnessPicker::UpdateColor() {
  if (backgroundMaterial) backgroundMaterial->SetColor("_Color", platform::ToColor(platform::Hsb{color.h, 1, 1, 1}));
  if (t) t->SetActivePartColor(platform::ToColor(color));
  const std::optional<platform::Bounds> box = ColliderBounds(object());
  // The part has its colour by now, so a missing marker or box skips only the marker's move.
  if (!square || !box) return;
  const glm::vec3 min = box->min(), size = box->size();
  square->SetPosition({min.x + color.s * size.x, min.y + color.b * size.y, square->position().z});
}

// --- The hue thumb ---

void Draggable::Awake() {
  if (thumb) ty = thumb->position().y;
  platform::log::Info("awake. ty={}", ty);
}

void Draggable::Start() {
  if (thumb) ty = thumb->position().y;
  platform::log::Info("start. ty={}", ty);
}

void Draggable::FixedUpdate() {
  const std::optional<glm::vec2> pointer = HeldPointer(world());
  const std::optional<platform::Bounds> box = ColliderBounds(object());
  if (!pointer || !box || !cam || !thumb) return;
  const glm::vec3 point = PointerInWorld(*cam, *pointer, box->center);
  if (!StrictlyInside01(*box, point)) return;
  SetThumbPosition(glm::clamp(point, box->min(), box->max()));
  if (ColorSaturationBrightnessPicker* picker = sb.get()) {
    // Hue comes from the thumb, not the pointer, so under fixX it stays put. A thumb at 0.25 of
    // the width gives hue 0.75.
    picker->color.h = 1 - (thumb->position().x - box->min().x) / box->size().x;
    picker->UpdateColor();
  }
}

void Draggable::SetThumbPosition(glm::vec3 point) {
  if (!thumb) return;
  const glm::vec3 own = thumb->position();
  const float height = hidden ? hidden->position().y : own.y;
  thumb->SetPosition({fixX ? own.x : point.x, height, own.z});
}

// Inverse of the mapping in FixedUpdate: hue 0.75 puts the thumb at 0.25 of the width. Unlike
// SetThumbPosition, it moves the thumb even under fixX.
void Draggable::SetHue(float h) {
  const std::optional<platform::Bounds> box = ColliderBounds(object());
  if (!thumb || !box) return;
  const float height = hidden ? hidden->position().y : thumb->position().y;
  thumb->SetPosition({box->min().x + (1 - h) * box->size().x, height, thumb->position().z});
}

}  // namespace talvyn
