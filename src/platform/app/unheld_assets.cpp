/*
 * Sweeps the registry one asset type at a time, ordered so that a material and its texture can
 * both go in a single call.
 */
#include "platform/app/unheld_assets.h"

#include "platform/audio/audio_clip.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace platform {

void ForgetUnheldAssets(Resources& resources) {
  resources.ForgetUnheld<Material>();
  resources.ForgetUnheld<Texture>();
  resources.ForgetUnheld<Mesh>();
  resources.ForgetUnheld<AudioClip>();
}

}  // namespace platform
