/*
 * Enabling a light adds it to its world's render scene; disabling removes it.
 */
#include "platform/render/light.h"

#include "platform/render/render_scene.h"

namespace platform {

void Light::OnEnable() { RenderScene::Of(world()).Add(*this); }
void Light::OnDisable() { RenderScene::Of(world()).Remove(*this); }

}  // namespace platform
