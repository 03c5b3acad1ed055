#pragma once
// Pictures that the web rows download: a fresh 80 by 80 texture to download into, the PNG bytes of a reply put
// into it, and the default pictures of the game's resources.

#include <memory>
#include <string_view>

#include "platform/http/http_request.h"

namespace platform {
class RawImage;
class Texture;
class World;
}  // namespace platform

namespace talvyn {

class garage;

// The texture a picture goes into, `size` pixels square until the picture arrives.
std::shared_ptr<platform::Texture> NewPictureTexture(int size, bool mipmaps);
// The reply's PNG into `texture`, which takes the picture's size. False (logged, the texture as it was) for a
// failed request or bytes that are no picture.
bool LoadPicture(const platform::HttpReply& reply, platform::Texture& texture);
// A picture of the game's resources; null (logged) when there is none.
std::shared_ptr<platform::Texture> ResourcePicture(platform::World& world, std::string_view path);
// The garage's default picture `chosen` (`no_avatar`, `no_clan_avatar`) while the scene holds a garage that has
// one, else the resource at `path`.
std::shared_ptr<platform::Texture> GarageDefaultPicture(platform::World& world,
                                                        std::shared_ptr<platform::Texture> garage::*chosen,
                                                        std::string_view path);
// The image's aspect-ratio fitter, when it has one, takes the texture's aspect.
void FitAspect(platform::RawImage& image, const platform::Texture& texture);

}  // namespace talvyn
