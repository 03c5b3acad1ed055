/*
 * Detaches a destroyed object from its manager, if it has one.
 */
#include "platform/net/net_identity.h"

#include "platform/net/net_manager.h"

namespace platform {

void NetIdentity::OnDestroy() {
  if (manager_) manager_->Forget(*this);
  manager_ = nullptr;
}

}  // namespace platform
