/*
 * FixedUpdate gathers the spin in physics steps, and Update turns it into a pose midway between
 * the two end points each frame. The two are independent: without the drivetrain or a wheel the
 * shaft stops turning but still follows its ends.
 */
#include "vehicle/parts/cardan_model.h"

#include <algorithm>

#include "platform/math/rotation.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {
constexpr float kDegreesPerUnit = 360;
}

float CardanModel::ShaftSpeed(float differentialSpeed, float wheel1Speed, float wheel2Speed) {
  return std::max({differentialSpeed, wheel1Speed, wheel2Speed});
}

void CardanModel::Start() {
  tr = transform();
  if (!use_dinamic_scale) return;
  const auto* renderer = object().GetComponentInChildren<platform::MeshRenderer>();
  // Only a positive length replaces the default of 1, which Update divides by.
  if (renderer && renderer->sharedMesh && renderer->sharedMesh->bounds().size().z > 0) {
    model_default_length = renderer->sharedMesh->bounds().size().z;
  }
}

void CardanModel::FixedUpdate() {
  if (!dt || !wheel1 || !wheel2) return;
  const float speed = ShaftSpeed(dt->deltaDifferentialSpeed, wheel1->angularVelocity, wheel2->angularVelocity);
  rot_angle += world().time().fixedDeltaTime * rotation_direction * speed;
}

void CardanModel::Update() {
  if (!tr_from || !tr_to) return;
  const glm::vec3 from = tr_from->position();
  const glm::vec3 along = tr_to->position() - from;
  // The scale is the same on all three axes, so the shaft thickens as it lengthens: 1.5 m between
  // the ends, a 0.5 m mesh and scaleK 1 give 3.
  if (use_dinamic_scale) tr->SetLocalScale(glm::vec3(scaleK * glm::length(along) / model_default_length));
  const glm::quat spin = platform::AngleAxis(rot_angle * kDegreesPerUnit, {0, 0, 1});
  // The spin stands on the right, so it turns the mesh about its own z before that axis is laid
  // along the shaft; swapped, it would turn about the world's z.
  tr->SetPositionAndRotation(from + along / 2.0f, platform::LookRotation(along) * spin);
}

}  // namespace talvyn
