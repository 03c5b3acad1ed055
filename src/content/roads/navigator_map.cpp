#include "content/roads/navigator_map.h"

#include <algorithm>

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/shapes.h"
#include "content/roads/course.h"
#include "content/roads/forest.h"
#include "content/roads/highway.h"
#include "content/roads/road_row.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

constexpr int kPicture = 1024;  // px a side
constexpr float kMargin = 400;  // m of land round the course on the picture
constexpr float kCasingPx = 7, kRoadPx = 4.5f, kShorePx = 2;
constexpr std::size_t kPointsPerStroke = 3;  // course points joined by one straight stroke
constexpr platform::Color kLand{0.9f, 0.91f, 0.85f, 1};
constexpr platform::Color kForest{0.7f, 0.83f, 0.64f, 1};
constexpr platform::Color kWater{0.55f, 0.74f, 0.92f, 1};
constexpr platform::Color kShore{0.45f, 0.62f, 0.82f, 1};
constexpr platform::Color kHouse{0.78f, 0.72f, 0.68f, 1};
constexpr platform::Color kCasing{0.55f, 0.4f, 0.2f, 1};
constexpr platform::Color kRoad{0.99f, 0.78f, 0.32f, 1};

Course PlanOf(const RoadRow& row, glm::vec3 origin) {
  return Course::Generate(
      row.seed, row.length, row.bends, [](float, float) { return 0.f; }, origin);
}

}  // namespace

glm::vec4 NavigatorArea(const RoadRow& row, glm::vec3 origin) {
  const Course course = PlanOf(row, origin);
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

std::shared_ptr<platform::Material> NavigatorMaterial(const RoadRow& row, glm::vec3 origin) {
  const Highway highway(row, origin);
  const glm::vec4 area = NavigatorArea(row, origin);
  const float px_per_metre = kPicture / (area.z - area.x);
  auto to_picture = [&](glm::vec2 p) { return (p - glm::vec2(area.x, area.y)) * px_per_metre; };
  auto plan = [](const glm::vec3& p) { return glm::vec2(p.x, p.z); };
  kit::Picture picture(kPicture, kPicture);
  kit::Fill(picture, kit::Solid(kLand));
  for (const Grove& grove : PlanGroves(highway)) {
    kit::Draw(picture, kit::Circle(to_picture(grove.centre), grove.radius * px_per_metre), kit::Solid(kForest));
  }
  for (const Lake& lake : highway.ground.lakes()) {
    const float radius = lake.radius * px_per_metre;
    kit::Draw(picture, kit::Circle(to_picture(lake.centre), radius + kShorePx), kit::Solid(kShore));
    kit::Draw(picture, kit::Circle(to_picture(lake.centre), radius), kit::Solid(kWater));
  }
  for (const House& house : highway.houses) {
    const glm::vec2 middle = to_picture(plan(house.position));
    const glm::vec2 half = 0.5f * glm::vec2(house.size.x, house.size.z) * px_per_metre;
    kit::Draw(picture, kit::Rotated(kit::RoundedRect(middle - half, middle + half, 1), middle, -house.yaw),
              kit::Solid(kHouse));
  }
  const auto& points = highway.course.points();
  for (const auto& [width, colour] : {std::pair{kCasingPx, kCasing}, std::pair{kRoadPx, kRoad}}) {
    for (std::size_t k = 0; k + 1 < points.size(); k += kPointsPerStroke) {
      const std::size_t next = std::min(k + kPointsPerStroke, points.size() - 1);
      kit::Draw(picture, kit::Line(to_picture(plan(points[k])), to_picture(plan(points[next])), width),
                kit::Solid(colour));
    }
  }
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("unlit"));
  // Beyond the picture's edge the land's colour goes on, rather than the far side of the map.
  material->SetMainTexture(kit::ToTexture(picture, {.wrap = platform::WrapMode::kClamp}));
  return material;
}

void AddNavigatorReferences(platform::World& world, const RoadRow& row, glm::vec3 origin) {
  // The navigator reads u = ZeroRef.x + x·kx and v = −ZeroRef.z − z·kz, with k from the two points' scales,
  // and turns picture places back into world ones from ZeroRef's own place: both hold when ZeroRef stands at
  // the world's origin with the picture's coordinates there.
  const glm::vec4 area = NavigatorArea(row, origin);
  const float size = area.z - area.x;
  auto picture_at = [&](float x, float z) { return glm::vec2(x - area.x, z - area.y) / size; };
  platform::Object& zero = world.CreateObject("ZeroRef");
  const glm::vec2 at_origin = picture_at(0, 0);
  zero.transform().SetLocalScale({at_origin.x, 1, -at_origin.y});
  platform::Object& far = world.CreateObject("NavRef");
  far.transform().SetPosition({area.z, 0, area.w});
  const glm::vec2 at_far = picture_at(area.z, area.w);
  far.transform().SetLocalScale({at_far.x, 1, -at_far.y});
}

}  // namespace talvyn::content
