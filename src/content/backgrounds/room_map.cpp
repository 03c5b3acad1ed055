/*
 * Turns a map's plain data into what a room needs at run time: colliders, numbered start markers,
 * two calibration marks and two pictures. The builders hang named children under the given root
 * and keep no state of their own. The pictures go through the world's resources instead, which
 * take a drawing function and run it when the asset is made. NavigatorArea::Pixel is the mapping
 * behind the calibration marks, so the navigator's picture must be drawn for the same area.
 */
#include "content/backgrounds/room_map.h"

#include <memory>
#include <string>

#include "content/game/layers.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {

// Cars are dropped onto their start points from this high, so that their wheels settle on the ground.
constexpr float kStartDrop = 0.6f;  // m

SolidBox SolidBetween(glm::vec2 min, glm::vec2 max, float height, float base) {
  // The corners must be ordered, min below max on both axes, or the size turns negative. Corners
  // (10, 20) and (14, 30) with height 3 and base 0 give size (4, 3, 10) and centre (12, 1.5, 25).
  const glm::vec2 middle = (min + max) / 2.0f, size = max - min;
  return {.size = {size.x, height, size.y}, .centre = {middle.x, base + height / 2, middle.y}};
}

void AddSolidBoxes(platform::Object& root, const char* name, std::span<const SolidBox> boxes) {
  platform::World& world = root.world();
  platform::Object& group = world.CreateObject(name, &root.transform());
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    platform::Object& solid = world.CreateObject(std::string(name) + std::to_string(k), &group.transform());
    solid.SetLayer(kTerrainLayer);
    solid.transform().SetLocalPositionAndRotation(boxes[k].centre, platform::AngleAxis(boxes[k].yaw, {0, 1, 0}));
    // The collider takes only the size; place and yaw sit on its object's transform.
    solid.AddComponent<platform::BoxCollider>().SetSize(boxes[k].size);
  }
}

void AddStartPoints(platform::Object& root, std::span<const StartPoint, kStartPoints> points) {
  for (int i = 0; i < kStartPoints; ++i) {
    platform::Object& at = root.world().CreateObject("StartPos" + std::to_string(i), &root.transform());
    const StartPoint& point = points[static_cast<std::size_t>(i)];
    at.transform().SetLocalPositionAndRotation(point.at + glm::vec3(0, kStartDrop, 0),
                                               platform::AngleAxis(point.heading, {0, 1, 0}));
  }
}

glm::vec2 NavigatorArea::Pixel(float x, float z) const {
  // Shifts the area's low corner to 0 and scales its far corner to 1. With centre 0, half 400 and
  // 512 pixels, x = 100 gives 500 / 800 = 0.625, so pixel 320. Points outside the area are not
  // clamped.
  const glm::vec2 place = (glm::vec2(x, z) - centre + glm::vec2(half)) / (2 * half);
  return place * static_cast<float>(pixels);
}

// The navigator reads a reference's x and z scales as the picture's u and v there, v counted downwards.
void AddNavigatorReferences(platform::Object& root, const NavigatorArea& area) {
  platform::World& world = root.world();
  auto reference = [&](const char* name, glm::vec2 xz) {
    platform::Object& mark = world.CreateObject(name, &root.transform());
    mark.transform().SetLocalPosition({xz.x, 0, xz.y});
    const glm::vec2 uv = area.Pixel(xz.x, xz.y) / static_cast<float>(area.pixels);
    mark.transform().SetLocalScale({uv.x, 1, -uv.y});
  };
  // The centre gives u and v of 0.5 and the far corner 1, whatever the area's size, so the two
  // marks differ on both axes.
  reference("ZeroRef", area.centre);
  reference("NavRef", area.centre + glm::vec2(area.half));
}

void FillRect(kit::Picture& picture, glm::vec2 a, glm::vec2 b, const platform::Color& colour) {
  kit::Draw(picture, kit::RoundedRect(glm::min(a, b), glm::max(a, b)), kit::Solid(colour));
}

void RegisterMapPictures(platform::World& world, std::string_view map, std::function<kit::Picture()> navigator,
                         std::function<kit::Picture()> list_picture) {
  platform::Resources& resources = world.resources();
  const std::string navi = "Materials/" + std::string(map) + "navi";
  if (!resources.HasAsset<platform::Material>(navi)) {
    // The closure owns the drawing function, as it may run after this call has returned.
    resources.AddAsset<platform::Material>(navi, [draw = std::move(navigator)] {
      std::string error;
      auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("unlit", &error));
      material->SetMainTexture(kit::ToTexture(draw(), {.wrap = platform::WrapMode::kClamp}));
      return material;
    });
  }
  const std::string listed = "GUI/Maps/" + std::string(map);
  if (!resources.HasAsset<platform::Texture>(listed)) {
    resources.AddAsset<platform::Texture>(listed, [draw = std::move(list_picture)] {
      return kit::ToTexture(
          draw(), {.mipmaps = true, .filter = platform::FilterMode::kTrilinear, .wrap = platform::WrapMode::kClamp});
    });
  }
}

}  // namespace talvyn::content::backgrounds
