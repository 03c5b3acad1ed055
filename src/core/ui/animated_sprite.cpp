/*
 * Plays numbered sprites by accumulating frame time, and separately passes a given or
 * texture-derived ratio to an aspect-ratio fitter.
 */
#include "core/ui/animated_sprite.h"

#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/sprite.h"
#include "platform/ui/layout/fitters.h"

namespace talvyn {

void AnimatedSprite::Start() {
  platform::Resources& resources = world().resources();
  // Numbering must have no gaps: the first missing number ends the list.
  for (int index = 0;; ++index) {
    const std::string path = location + "/" + std::to_string(index);
    if (!resources.HasAsset<platform::Sprite>(path)) break;
    sprites_.push_back(resources.Load<platform::Sprite>(path));
  }
  image_ = GetComponent<platform::Image>();
}

void AnimatedSprite::Update() {
  if (sprites_.empty() || frameSeconds <= 0) return;
  const int last = static_cast<int>(sprites_.size()) - 1;
  clock_ += world().time().deltaTime;
  // One slow frame can pass several sprites: 0.35 s at 0.1 s each advances three and carries about
  // 0.05 s over. The check above for a positive frameSeconds keeps this loop finite.
  while (clock_ >= frameSeconds) {
    clock_ -= frameSeconds;
    frame_ = frame_ < last ? frame_ + 1 : (loop ? 0 : last);
  }
  if (image_) image_->sprite = sprites_[frame_];
}

void AutoAspectRatio::UpdateAspectRatio(float ratio) {
  auto* fitter = GetComponent<platform::AspectRatioFitter>();
  if (!fitter) return;
  if (ratio == 0) {
    auto* image = GetComponent<platform::RawImage>();
    // Without a usable height there is no ratio to compute, so the fitter stays as it was.
    if (!image || !image->texture || image->texture->height() <= 0) return;
    ratio = static_cast<float>(image->texture->width()) / static_cast<float>(image->texture->height());
  }
  fitter->aspectRatio = ratio;
  fitter->Apply();
}

}  // namespace talvyn
