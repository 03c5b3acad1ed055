// The garage's screen thumbnail ("screenshot"): the screen without the interface, read back once drawn and
// scaled to 100 pixels high.

#include <cmath>

#include "garage/hub/garage.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr const char* kInterfaceRoot = "UI Root";
constexpr int kThumbnailHeight = 100;  // px

}  // namespace

int garage::ThumbnailWidth(int screen_width, int screen_height) {
  if (screen_height <= 0) return 0;
  // Rounded half to even, as the screen's proportions give it.
  return static_cast<int>(std::nearbyint(static_cast<double>(kThumbnailHeight) / screen_height * screen_width));
}

platform::Texture garage::ScaleTexture(const platform::Texture& source, int width, int height) {
  platform::Texture scaled(std::max(width, 1), std::max(height, 1), source.options());
  for (int y = 0; y < scaled.height(); ++y) {
    for (int x = 0; x < scaled.width(); ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(scaled.width());
      const float v = static_cast<float>(y) / static_cast<float>(scaled.height());
      scaled.SetPixel(x, y, source.GetPixelBilinear(u, v));
    }
  }
  return scaled;
}

platform::Routine garage::TakeAndUploadScreenshot() {
  platform::Object* root = world().Find(kInterfaceRoot);
  if (!root) co_return;  // nothing to hide, nothing is captured
  const platform::Handle<platform::Object> interface(root);
  interface->SetActive(false);
  co_await platform::wait::EndOfFrame();
  if (const std::shared_ptr<platform::Texture> screen = platform::RenderScene::Of(world()).ReadScreen()) {
    const platform::Texture thumbnail =
        ScaleTexture(*screen, ThumbnailWidth(screen->width(), screen->height()), kThumbnailHeight);
    screenshotPng = thumbnail.EncodePng();
  }
  if (interface) interface->SetActive(true);
}

}  // namespace talvyn
