#include "content/garage/web_pictures.h"

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "online/web/clan_record.h"
#include "online/web/user_record.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

constexpr int kSize = 128;  // px; drawn larger than the 80 px rows show, so they stay smooth
constexpr glm::vec2 kCentre{kSize / 2.0f, kSize / 2.0f};
const platform::Color kBackdropTop{0.36f, 0.45f, 0.58f, 1};
const platform::Color kBackdropBottom{0.20f, 0.26f, 0.36f, 1};
const platform::Color kFigure{0.86f, 0.90f, 0.95f, 1};

// The gradient runs from the top edge down, so its stop 0 is the lighter colour at the top.
kit::Paint Backdrop() { return kit::LinearGradient({0, kSize}, {0, 0}, {{0, kBackdropTop}, {1, kBackdropBottom}}); }

// A head and shoulders on a round backdrop.
kit::Picture NoAvatar() {
  kit::Picture picture(kSize, kSize);
  // The radius is 63 px, which leaves a pixel free at each edge of the picture.
  const kit::Shape disc = kit::Circle(kCentre, kSize * 0.5f - 1);
  kit::Draw(picture, disc, Backdrop());
  const kit::Shape head = kit::Circle({kCentre.x, kSize * 0.62f}, kSize * 0.17f);
  // The shoulders are the top of a large circle centred near the bottom edge, cut to the disc so
  // that they do not stick out of it. They reach y = 56.3 and the head starts at 57.6, which
  // leaves a thin gap between them.
  const kit::Shape shoulders = kit::Intersect(kit::Circle({kCentre.x, kSize * 0.08f}, kSize * 0.36f), disc);
  kit::Draw(picture, kit::Union(head, shoulders), kit::Solid(kFigure));
  return picture;
}

// A white ring at the picture's edge; the row tints it with the status colour.
kit::Picture Halo() {
  kit::Picture picture(kSize, kSize);
  // The radius and the thickness add up to half the picture: 55.04 + 8.96 = 64 px. Change them
  // together.
  constexpr float kThickness = kSize * 0.07f;
  kit::Draw(picture, kit::Ring(kCentre, kSize * 0.5f - kThickness, kThickness), kit::Solid({1, 1, 1, 1}));
  return picture;
}

// A shield with a star on a rounded square.
kit::Picture NoClanAvatar() {
  kit::Picture picture(kSize, kSize);
  kit::Draw(picture, kit::RoundedRect({1, 1}, {kSize - 1.0f, kSize - 1.0f}, kSize * 0.16f), Backdrop());
  const kit::Shape shield = kit::Polygon({{kSize * 0.26f, kSize * 0.80f},
                                          {kSize * 0.74f, kSize * 0.80f},
                                          {kSize * 0.74f, kSize * 0.48f},
                                          {kCentre.x, kSize * 0.16f},
                                          {kSize * 0.26f, kSize * 0.48f}});
  kit::Draw(picture, shield, kit::Solid(kFigure));
  std::vector<glm::vec2> star;
  constexpr int kPoints = 10;
  for (int i = 0; i < kPoints; ++i) {
    // Ten corners, 36 degrees apart, alternate between radius 19.2 and 7.68 px, which gives five
    // points. Starting at 90 degrees makes the first one point straight up.
    const float angle = glm::radians(90.0f + 36.0f * static_cast<float>(i));
    const float radius = (i % 2 == 0 ? 0.15f : 0.06f) * kSize;
    star.push_back(glm::vec2(kCentre.x, kSize * 0.53f) + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  kit::Draw(picture, kit::Polygon(std::move(star)), kit::Solid(kBackdropBottom));
  return picture;
}

void Register(platform::World& world, const char* path, kit::Picture (*draw)()) {
  platform::Resources& resources = world.resources();
  // A path that already has a texture is left alone, so repeated calls are harmless and a picture
  // registered earlier wins.
  if (resources.HasAsset<platform::Texture>(path)) return;
  resources.AddAsset<platform::Texture>(path, [draw] {
    // Mipmaps with trilinear filtering keep the picture smooth when a row shows it smaller, and
    // clamping keeps opposite edges from bleeding into each other.
    return kit::ToTexture(
        draw(), {.mipmaps = true, .filter = platform::FilterMode::kTrilinear, .wrap = platform::WrapMode::kClamp});
  });
}

}  // namespace

void RegisterWebPictures(platform::World& world) {
  Register(world, UserRecord::kDefaultPicture, NoAvatar);
  Register(world, UserRecord::kHaloPicture, Halo);
  Register(world, ClanRecord::kDefaultPicture, NoClanAvatar);
}

}  // namespace talvyn::content
