/*
 * Sets the projector's world pose afresh each frame from its parent's; without a parent it is left
 * where it is.
 */
#include "vehicle/parts/blob_shadow_controller.h"

#include "platform/scene/transform.h"

namespace talvyn {

void BlobShadowController::Awake() { mTranform = transform(); }

void BlobShadowController::Update() {
  if (!mTranform) return;
  const platform::Transform* parent = mTranform->parent();
  if (!parent) return;
  const glm::vec3 above = parent->position() + glm::vec3(0, kHeight, 0);
  mTranform->SetPosition(above);
  // The parent's forward serves as the up reference, since the world's up would lie parallel to
  // the view.
  mTranform->LookAt(above - glm::vec3(0, 1, 0), parent->forward());
}

}  // namespace talvyn
