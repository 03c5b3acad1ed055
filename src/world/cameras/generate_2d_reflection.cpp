/*
 * Keeps the material's "_Cube" slot filled, either with the fixed cube or with one drawn each
 * frame from the main camera's pose. LateUpdate makes the texture and the cube camera when first
 * needed and reuses them after that. OnDisable drops the texture but keeps the camera, so drawing
 * can resume later with a new texture.
 */
#include "world/cameras/generate_2d_reflection.h"

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

void Generate2DReflection::Start() {
  if (reflectingMaterial) reflectingMaterial->SetTexture("_Cube", staticCubemap);
}

void Generate2DReflection::LateUpdate() {
  if (!useRealtimeReflection) return;
  platform::Camera* main = platform::RenderScene::Of(world()).mainCamera();
  if (!main) return;
  if (!rtex) {
    rtex = std::make_shared<platform::Texture>(
        textureSize, textureSize, platform::TextureOptions{.mipmaps = false, .renderTarget = true, .cube = true});
    rtex->SetName("reflection cube");
    // The material is bound only when the texture is made, since later frames draw into that same
    // texture; OnDisable's reset is what brings control back here.
    if (reflectingMaterial) reflectingMaterial->SetTexture("_Cube", rtex);
  }
  if (!cam) MakeCubeCamera();
  cam->transform().SetPositionAndRotation(main->transform().position(), main->transform().rotation());
  cam->RenderToCubemap(rtex);
}

void Generate2DReflection::OnDisable() {
  rtex.reset();
  if (reflectingMaterial) reflectingMaterial->SetTexture("_Cube", staticCubemap);
}

// A camera of its own that draws only when asked for the cube.
void Generate2DReflection::MakeCubeCamera() {
  platform::Object& holder = world().CreateObject("CubemapCamera");
  auto& camera = holder.AddComponent<platform::Camera>();
  camera.farClipPlane = kFarClip;
  camera.cullingMask = mask;
  camera.SetEnabled(false);
  cam = camera;
}

}  // namespace talvyn
