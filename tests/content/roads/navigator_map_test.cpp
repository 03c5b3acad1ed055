// The navigator's map pictures and the navigator on a car: where the calibration points say a place of the
// road lies on the picture, the picture shows road, and a car with the part fitted carries every piece of
// the navigator.

#include "content/roads/navigator_map.h"

#include <gtest/gtest.h>

#include "content/roads/course.h"
#include "content/roads/road_row.h"
#include "content/roads/test_ground.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content {
namespace {

// The place on the picture that the navigator reads for a world place, from the two calibration points.
glm::vec2 PictureAt(platform::World& world, float x, float z) {
  const platform::Transform& zero = world.Find("ZeroRef")->transform();
  const platform::Transform& far = world.Find("NavRef")->transform();
  const float kx = (far.localScale().x - zero.localScale().x) / (far.position().x - zero.position().x);
  const float kz = (far.localScale().z - zero.localScale().z) / (far.position().z - zero.position().z);
  return {zero.localScale().x + x * kx, -zero.localScale().z - z * kz};
}

bool LooksLikeRoad(const platform::Color& c) { return c.r > 0.9f && c.g > 0.6f && c.b < 0.5f; }

void ExpectRoadUnderTheCourse(const RoadRow& row, glm::vec3 origin) {
  platform::World world;
  AddNavigatorReferences(world, row, origin);
  // Calibrated from ZeroRef's own place too: it stands at the origin.
  EXPECT_EQ(world.Find("ZeroRef")->transform().position(), glm::vec3(0));
  const auto material = NavigatorMaterial(row, origin);
  const auto picture = material->GetTexture("_MainTex");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->wrapMode(), platform::WrapMode::kClamp);
  const Course course = Course::Generate(
      row.seed, row.length, row.bends, [](float, float) { return 0.f; }, origin);
  for (const float share : {0.05f, 0.3f, 0.5f, 0.8f, 0.95f}) {
    const glm::vec3 p = course.At(share * row.length).position;
    const glm::vec2 uv = PictureAt(world, p.x, p.z);
    ASSERT_GT(uv.x, 0);
    ASSERT_LT(uv.x, 1);
    ASSERT_GT(uv.y, 0);
    ASSERT_LT(uv.y, 1);
    const glm::ivec2 px(uv * glm::vec2(picture->width(), picture->height()));
    EXPECT_TRUE(LooksLikeRoad(picture->GetPixel(px.x, px.y))) << row.name << " at " << share;
    // 60 m off to the side there is no road.
    const glm::vec2 aside = PictureAt(world, p.x + 60 * course.At(share * row.length).right.x,
                                      p.z + 60 * course.At(share * row.length).right.z);
    const glm::ivec2 off(aside * glm::vec2(picture->width(), picture->height()));
    EXPECT_FALSE(LooksLikeRoad(picture->GetPixel(off.x, off.y))) << row.name << " beside " << share;
  }
}

TEST(NavigatorMap, TheCalibrationPutsTheRoadWhereThePictureDrawsIt) {
  const RoadRow* bendy = FindRoadRow("way1");
  ASSERT_NE(bendy, nullptr);
  ExpectRoadUnderTheCourse(*bendy, glm::vec3(0));
  ExpectRoadUnderTheCourse(TestGroundRow(), kTestGroundOrigin);
}

}  // namespace
}  // namespace talvyn::content
