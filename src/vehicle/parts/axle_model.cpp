/*
 * Start measures the mesh and the gap between the wheels once; Update then places the beam anew
 * each frame from the wheels' present positions, while its stretch keeps the distance taken at the
 * start.
 */
#include "vehicle/parts/axle_model.h"

#include "platform/math/rotation.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace talvyn {

namespace {
constexpr float kHubs = 0.2f;  // m of the wheel-to-wheel distance that the hubs take
}

void AxleModel::Start() {
  tr = transform();
  const auto* renderer = object().GetComponentInChildren<platform::MeshRenderer>();
  // A missing or flat mesh leaves the default width of 1, so Update does not divide by zero.
  if (renderer && renderer->sharedMesh && renderer->sharedMesh->bounds().size().x > 0) {
    model_default_width = renderer->sharedMesh->bounds().size().x;
  }
  if (wheel1 && wheel2) wheels_x_distance = glm::distance(wheel1->position(), wheel2->position()) - kHubs;
}

void AxleModel::Update() {
  if (!wheel1 || !wheel2) return;
  const glm::vec3 a = wheel1->position();
  const glm::vec3 b = wheel2->position();
  const glm::vec3 forward = tr->root().forward();
  // The cross product gives the beam's up direction, so the order of the wheels matters: with
  // wheel1 toward -x and forward along +z it comes out as +y.
  tr->SetPositionAndRotation((a + b) / 2.0f, platform::LookRotation(forward, glm::cross(a - b, forward)));
  tr->SetLocalScale({wheels_x_distance / model_default_width, 1, 1});
}

}  // namespace talvyn
