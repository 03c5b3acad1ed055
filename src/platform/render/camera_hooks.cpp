/*
 * Collects the listeners and image effects on a camera's object, then passes each drawing stage on
 * to the listeners. The lists hold plain pointers to components the object owns, so they are valid
 * just as long as those components live.
 */
#include "platform/render/camera_hooks.h"

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace platform {

CameraHooks CameraHooks::Of(const Camera& camera) {
  CameraHooks hooks;
  for (const auto& component : camera.object().components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (auto* listener = dynamic_cast<CameraListener*>(component.get())) hooks.listeners.push_back(listener);
    // Cast separately from the listener above, since one component may be both.
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    if (effect && effect->changesPicture()) hooks.effects.push_back(effect);
  }
  return hooks;
}

void CameraHooks::PreCull(Camera& camera) const {
  for (CameraListener* listener : listeners) listener->OnPreCull(camera);
}

void CameraHooks::PreRender(Camera& camera) const {
  for (CameraListener* listener : listeners) listener->OnPreRender(camera);
}

void CameraHooks::PostRender(Camera& camera) const {
  for (CameraListener* listener : listeners) listener->OnPostRender(camera);
}

}  // namespace platform
