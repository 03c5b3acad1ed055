/*
 * Turns downloaded PNG replies into textures and finds the pictures shown in their stead. A caller
 * makes a texture, waits for its transfer, lets LoadPicture fill that same object in place, and
 * then gives it to an image, whose shape FitAspect adjusts.
 */
#include "online/web/web_picture.h"

#include "core/ui/animated_sprite.h"
#include "garage/hub/garage.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"

namespace talvyn {

std::shared_ptr<platform::Texture> NewPictureTexture(int size, bool mipmaps) {
  platform::TextureOptions options;
  options.mipmaps = mipmaps;
  // Clamping keeps filtering at the picture's border from blending in the opposite edge.
  options.wrap = platform::WrapMode::kClamp;
  return std::make_shared<platform::Texture>(size, size, options);
}

bool LoadPicture(const platform::HttpReply& reply, platform::Texture& texture) {
  if (!reply.ok) {
    platform::log::Warning("picture download failed: {}", reply.error);
    return false;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply.body.data());
  std::string error;
  // Decoding goes into a separate texture, so the caller's one is touched only once the bytes have
  // proved readable.
  std::optional<platform::Texture> picture = platform::Texture::FromPng({bytes, reply.body.size()}, &error);
  if (!picture) {
    platform::log::Warning("downloaded picture unreadable: {}", error);
    return false;
  }
  // The size is changed first so that the pixel array fits the texture.
  texture.Reinitialize(picture->width(), picture->height());
  texture.SetPixels(picture->pixels());
  texture.Apply();
  return true;
}

std::shared_ptr<platform::Texture> ResourcePicture(platform::World& world, std::string_view path) {
  return world.resources().Load<platform::Texture>(path);
}

// The member pointer lets one function serve each default picture the garage holds.
std::shared_ptr<platform::Texture> GarageDefaultPicture(platform::World& world,
                                                        std::shared_ptr<platform::Texture> garage::*chosen,
                                                        std::string_view path) {
  const auto* hub = world.Find<garage>(garage::kObjectName);
  if (hub && hub->*chosen) return hub->*chosen;
  return ResourcePicture(world, path);
}

void FitAspect(platform::RawImage& image, const platform::Texture& texture) {
  if (auto* fitter = image.object().GetComponent<AutoAspectRatio>()) {
    // A 160 by 80 picture gives 2.0; a height of 0 is divided as 1.
    fitter->UpdateAspectRatio(static_cast<float>(texture.width()) / static_cast<float>(std::max(texture.height(), 1)));
  }
}

}  // namespace talvyn
