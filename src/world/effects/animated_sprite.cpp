/*
 * Steps a material's texture offset through a sheet of pictures while turning the object to the
 * camera. Awake works out the cell size, the last indices and the time per picture once, so later
 * changes to the public settings do not reach them. Update faces the camera even before
 * StartAnimation, then either takes a step or finishes.
 */
#include "world/effects/animated_sprite.h"

#include "platform/math/rotation.h"
#include "platform/math/rounding.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

void KorAnimatedSprite::Awake() {
  if (auto* renderer = GetComponent<platform::MeshRenderer>()) material_ = renderer->material();
  camera_ = platform::RenderScene::Of(world()).mainCamera();
  cell_size_ = {1 / Xframes, 1 / Yframes};
  last_column_ = platform::RoundToInt(Xframes - 1);
  last_row_ = platform::RoundToInt(Yframes - 1);
  // The top row's first picture; the material keeps its own offset until the first step.
  column_ = 0;
  // Texture offsets count up from the bottom, so reading top to bottom means starting at the
  // highest row and counting down.
  row_ = last_row_;
  if (material_) material_->SetTextureScale("_MainTex", cell_size_);
  frame_length_ = 1 / FPS;
  // Index of the last picture, counted from 0: a sheet of 4 by 2 gives 7.
  last_frame_ = platform::RoundToInt(Xframes * Yframes - 1);
}

void KorAnimatedSprite::StartAnimation() {
  last_frame_time_ = world().time().timeSinceLevelLoad;
  started_ = true;
}

void KorAnimatedSprite::Update() {
  FaceCamera();
  if (!started_) return;
  if (frame_ >= last_frame_) {
    Finish();
  } else if (world().time().timeSinceLevelLoad - last_frame_time_ > frame_length_) {
    Step();
  }
}

void KorAnimatedSprite::FaceCamera() {
  platform::Camera* camera = camera_.get();
  if (!camera) return;
  const platform::Transform& view = camera->transform();
  transform().SetRotation(platform::LookRotation(-view.forward(), view.up()));
}

void KorAnimatedSprite::Step() {
  ++frame_;
  if (++column_ > last_column_) {
    column_ = 0;
    --row_;
  }
  // Timed from now, not from when the step was due, so a long frame delays the pictures instead of
  // skipping them.
  last_frame_time_ = world().time().timeSinceLevelLoad;
  // On a 4 by 2 sheet the cell is (0.25, 0.5): the fourth step wraps to column 0, row 0, offset
  // (0, 0), and the fifth gives (0.25, 0).
  const glm::vec2 offset = cell_size_ * glm::vec2(static_cast<float>(column_), static_cast<float>(row_));
  if (material_) material_->SetTextureOffset("_MainTex", offset);
}

void KorAnimatedSprite::Finish() {
  started_ = false;
  if (destroy_) world().Destroy(object());
  if (destroy_root) world().Destroy(transform().root().object());
}

}  // namespace talvyn
