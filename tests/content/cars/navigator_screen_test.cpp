// The navigator that the part fits: every piece the navigator looks for stands under it, and the screen is
// the four-corner mesh whose first two corners lie opposite each other.

#include "content/cars/navigator_screen.h"

#include <gtest/gtest.h>

#include "car_world.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"
#include "world/navigator/kor_navigator.h"

namespace {

using talvyn::KorNavigator;

TEST(NavigatorScreen, TheFittedNavigatorHasEveryPieceItReads) {
  car_test::CarWorld t(*talvyn::content::FindCarRow("Priora"));
  platform::Transform* navi = t.car->transform().Find("Tuning/Navi");
  ASSERT_NE(navi, nullptr);
  ASSERT_NE(navi->object().GetComponent<KorNavigator>(), nullptr);
  for (const char* path :
       {KorNavigator::kHere, KorNavigator::kArrow, KorNavigator::kNorth, KorNavigator::kServiceIcon}) {
    EXPECT_NE(navi->Find(path), nullptr) << path;
  }
  for (const char* path : {KorNavigator::kSpeedText, KorNavigator::kTimeText, KorNavigator::kCaptionText}) {
    const platform::Transform* text = navi->Find(path);
    ASSERT_NE(text, nullptr) << path;
    EXPECT_NE(text->object().GetComponent<platform::TextMesh>(), nullptr) << path;
  }
  const auto* screen = navi->Find(KorNavigator::kScreen)->object().GetComponent<platform::MeshRenderer>();
  ASSERT_NE(screen, nullptr);
  const std::vector<glm::vec3>& corners = screen->sharedMesh->vertices();
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_EQ(corners[0], -corners[1]);
  // Its span is the one the service icon's placing assumes.
  EXPECT_NEAR(corners[1].x - corners[0].x, KorNavigator::kIconSpan.x, 1e-5f);
  EXPECT_NEAR(corners[1].y - corners[0].y, KorNavigator::kIconSpan.y, 1e-5f);
}

}  // namespace
