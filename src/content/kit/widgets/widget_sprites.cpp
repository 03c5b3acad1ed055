/*
 * Turns a face or an icon kind into a key, a size and a paint function, and passes them to
 * SharedSprite. That registers two linked assets with the world's resources: a texture that is
 * painted when it is loaded, and a sprite that names the texture by its key. Later calls with the
 * same key skip the registration and load the sprite, so whatever changes the picture has to show
 * in the key.
 */
#include "content/kit/widgets/widget_sprites.h"

#include <cassert>
#include <string>
#include <utility>

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/panels.h"
#include "content/kit/widgets/style.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/sprite.h"

namespace talvyn::kit {
namespace {

// Drawn at two pixels a canvas unit, so that edges stay crisp on screens up to twice the reference.
constexpr float kPixelsPerUnit = 200;
constexpr int kIconPixels = 96;

struct FaceLook {
  const char* name;
  PanelStyle style;
};

// Sizes are pixels of the painted picture. A face need not be as large as its widget, since the
// middle stretches.
FaceLook LookOf(Face face) {
  switch (face) {
    case Face::kPanel:
      return {"panel",
              {.width = 96,
               .height = 96,
               .corner_radius = 28,
               .face = style::kPanelFace,
               .shading = 0.06f,
               .border = 0,
               .shadow = 0}};
    case Face::kRaised:
      return {"raised", {.width = 80, .height = 80, .corner_radius = 20, .face = style::kRaised, .shading = 0.16f}};
    case Face::kAccent:
      return {"accent", {.width = 80, .height = 80, .corner_radius = 20, .face = style::kAccent, .shading = 0.2f}};
    case Face::kField:
      return {"field",
              {.width = 80,
               .height = 80,
               .corner_radius = 16,
               .face = style::kField,
               .shading = 0.04f,
               .border = 3,
               .shadow = 0}};
    case Face::kKnob:
      // A radius of 31 on a 64-pixel square makes the knob all but round.
      return {"knob",
              {.width = 64,
               .height = 64,
               .corner_radius = 31,
               .face = style::kField,
               .shading = 0.1f,
               .border = 1,
               .shadow = 3}};
  }
  // The switch returns for each named face, so only a value outside the enum gets here.
  return {"raised", {}};
}

}  // namespace

std::shared_ptr<const platform::Sprite> SharedSprite(platform::World& world, const std::string& key, glm::ivec2 size,
                                                     std::function<Picture()> draw, float border) {
  platform::Resources& resources = world.resources();
  const std::string sprite_key = key + "/sprite";
  // The sprite's key answers for both assets, as they are registered together. On a repeat call
  // `draw`, `size` and `border` go unused.
  if (!resources.HasAsset<platform::Sprite>(sprite_key)) {
    // Painting may happen long after this call, so the function owns its copies of `draw` and
    // `size`.
    resources.AddAsset<platform::Texture>(key, [draw = std::move(draw), size] {
      Picture picture = draw();
      // The sprite is given `size` without seeing the picture; a picture of another size would not
      // fit its rectangle.
      assert(picture.width == size.x && picture.height == size.y);
      return ToTexture(picture, {.mipmaps = false, .wrap = platform::WrapMode::kClamp});
    });
    resources.AddAsset<platform::Sprite>(sprite_key, [key, size, border] {
      const glm::vec2 pixels(size);
      return std::make_shared<platform::Sprite>(platform::Sprite{.texture = key,
                                                                 .textureSize = pixels,
                                                                 .rect = {0, 0, pixels.x, pixels.y},
                                                                 .border = glm::vec4(border),
                                                                 .pixelsPerUnit = kPixelsPerUnit});
    });
  }
  return resources.Load<platform::Sprite>(sprite_key);
}

std::shared_ptr<const platform::Sprite> FaceSprite(platform::World& world, Face face, bool pressed) {
  FaceLook look = LookOf(face);
  // Set before the border is worked out, so that border and picture come from the same style.
  look.style.pressed = pressed;
  const std::string key = std::string("Kit/Widgets/") + look.name + (pressed ? "-pressed" : "");
  const auto border = static_cast<float>(PanelSliceBorder(look.style));
  return SharedSprite(
      world, key, {look.style.width, look.style.height}, [style = look.style] { return Panel(style); }, border);
}

std::shared_ptr<const platform::Sprite> IconSprite(platform::World& world, IconKind kind) {
  const std::string key = "Kit/Icons/" + std::to_string(static_cast<int>(kind));
  return SharedSprite(world, key, glm::ivec2(kIconPixels), [kind] { return Icon(kind, kIconPixels); });
}

}  // namespace talvyn::kit
