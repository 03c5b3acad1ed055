#include "content/roads/navigator_map.h"

#include <algorithm>

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/roads/course.h"
#include "content/roads/road_row.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

constexpr int kPicture = 512;   // px a side
constexpr float kMargin = 400;  // m of land round the course on the picture
constexpr platform::Color kLand{0.83f, 0.87f, 0.78f, 1};
constexpr platform::Color kCasing{0.3f, 0.27f, 0.25f, 1};
constexpr platform::Color kRoad{0.96f, 0.62f, 0.2f, 1};

Course PlanOf(const RoadRow& row) {
  return Course::Generate(row.seed, row.length, row.bends, [](float, float) { return 0.f; });
}

}  // namespace

glm::vec4 NavigatorArea(const RoadRow& row) {
  const Course course = PlanOf(row);
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (const glm::vec3& p : course.points()) {
    lo = glm::min(lo, glm::vec2(p.x, p.z));
    hi = glm::max(hi, glm::vec2(p.x, p.z));
  }
  // Square, so the picture keeps the land's proportions.
  const glm::vec2 middle = 0.5f * (lo + hi);
  const float half = 0.5f * std::max(hi.x - lo.x, hi.y - lo.y) + kMargin;
  return {middle.x - half, middle.y - half, middle.x + half, middle.y + half};
}

std::shared_ptr<platform::Material> NavigatorMaterial(const RoadRow& row) {
  const Course course = PlanOf(row);
  const glm::vec4 area = NavigatorArea(row);
  const float px_per_metre = kPicture / (area.z - area.x);
  auto to_picture = [&](const glm::vec3& p) { return glm::vec2(p.x - area.x, p.z - area.y) * px_per_metre; };
  kit::Picture picture(kPicture, kPicture);
  kit::Fill(picture, kit::Solid(kLand));
  for (const auto& [width, colour] : {std::pair{9.f, kCasing}, std::pair{5.f, kRoad}}) {
    const auto& points = course.points();
    for (std::size_t k = 0; k + 4 < points.size(); k += 4) {
      kit::Draw(picture,
                kit::Line(to_picture(points[k]), to_picture(points[std::min(k + 4, points.size() - 1)]), width),
                kit::Solid(colour));
    }
  }
  std::string error;
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("unlit", &error));
  material->SetMainTexture(kit::ToTexture(picture));
  return material;
}

void AddNavigatorReferences(platform::World& world, const RoadRow& row) {
  // The navigator reads u = ZeroRef.x + x·kx and v = −ZeroRef.z − z·kz, with k from the two points' scales.
  const glm::vec4 area = NavigatorArea(row);
  const float size = area.z - area.x;
  platform::Object& zero = world.CreateObject("ZeroRef");
  zero.transform().SetPosition({area.x, 0, area.y});
  zero.transform().SetLocalScale({-area.x / size, 1, area.y / size});
  platform::Object& far = world.CreateObject("NavRef");
  far.transform().SetPosition({area.z, 0, area.w});
  far.transform().SetLocalScale({1 - area.x / size, 1, area.y / size - 1});
}

}  // namespace talvyn::content
