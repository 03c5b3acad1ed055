/*
 * Moves the model to its lower joint each frame and scales its z by the distance between the
 * joints.
 */
#include "vehicle/parts/spring_model.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace talvyn {

void SpringModel::Start() {
  tr = transform();
  startScale = tr->localScale();
  const auto* renderer = object().GetComponentInChildren<platform::MeshRenderer>();
  // A missing renderer or a flat mesh keeps the default of 1, so the division in Update never
  // meets a zero height.
  if (renderer && renderer->bounds().size().y > 0) model_default_height = renderer->bounds().size().y;
}

void SpringModel::Update() {
  if (!jointDown || !jointUp) return;
  actual_joints_distance = glm::distance(jointUp->position(), jointDown->position());
  tr->SetPosition(jointDown->position());
  tr->SetLocalScale({startScale.x, startScale.y, actual_joints_distance / model_default_height});
}

}  // namespace talvyn
