// The older picker made of colliders: what a point inside its boxes gives, and where its marker and thumb go.

#include "garage/tuning/collider_picker.h"

#include <gtest/gtest.h>

#include "core/helpers/game_fixture.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/object.h"

namespace {

using namespace talvyn;

TEST(ColliderPicker, APointStrictlyInsideTheBoxGivesItsShareAcrossAndUp) {
  // The box is 4 wide and 2 high, starting at x -1 and y 0. For the point (2.9, 1.9) the shares
  // are (2.9 + 1) / 4 = 0.975 and 1.9 / 2 = 0.95.
  const platform::Bounds box = platform::Bounds::FromMinMax({-1, 0, 4}, {3, 2, 6});
  struct Row {
    glm::vec3 point;
    std::optional<glm::vec2> share;
  };
  const Row rows[] = {
      {{1, 1, 5}, glm::vec2{0.5f, 0.5f}}, {{2.9f, 1.9f, 0}, glm::vec2{0.975f, 0.95f}},  // depth does not matter
      {{-1, 1, 5}, std::nullopt},  // on the left edge: the test is strict
      {{1, 2, 5}, std::nullopt},   // on the top edge
      {{4, 1, 5}, std::nullopt},
  };
  for (const Row& row : rows) {
    const auto share = StrictlyInside01(box, row.point);
    // A mismatch ends the test here, so the row's share is known to hold a value wherever the
    // result does.
    ASSERT_EQ(share.has_value(), row.share.has_value()) << row.point.x << ", " << row.point.y;
    if (share) {
      EXPECT_NEAR(share->x, row.share->x, 1e-5f);
      EXPECT_NEAR(share->y, row.share->y, 1e-5f);
    }
  }
}

class ColliderPickerTest : public talvyn::testing::GameTest {
 protected:
  // Sets up a hue bar with its thumb and rail, and a square with its marker, then links the two
  // pickers. The objects stand at different depths and heights so that a test can tell which of
  // them a coordinate was taken from.
  ColliderPickerTest() {
    platform::Object& bar = world.CreateObject("HueBar");
    bar.transform().SetPosition({0, -1, 5});
    bar.AddComponent<platform::BoxCollider>().SetSize({4, 0.5f, 0.1f});  // x from -2 to 2
    thumb = &world.CreateObject("Thumb").transform();
    thumb->SetPosition({0, -3, 4.9f});
    hidden = &world.CreateObject("Rail").transform();
    // The rail's height, -1.1, differs from the thumb's -3 and the bar's -1, so the thumb's later
    // height shows that it comes from here.
    hidden->SetPosition({0, -1.1f, 0});
    draggable = &bar.AddComponent<Draggable>();
    draggable->thumb = *thumb;
    draggable->hidden = *hidden;

    platform::Object& square = world.CreateObject("Square");
    square.transform().SetPosition({0, 1, 5});
    square.AddComponent<platform::BoxCollider>().SetSize({2, 2, 0.1f});  // x -1..1, y 0..2
    marker = &world.CreateObject("Marker").transform();
    marker->SetPosition({0, 0, 4.8f});
    picker = &square.AddComponent<ColorSaturationBrightnessPicker>();
    picker->square = *marker;
    picker->draggable = *draggable;
    // One frame passes with the links already set, before a test moves anything.
    world.RunFrame(0.02f);
  }
  platform::Transform* thumb = nullptr;
  platform::Transform* hidden = nullptr;
  platform::Transform* marker = nullptr;
  Draggable* draggable = nullptr;
  ColorSaturationBrightnessPicker* picker = nullptr;
};

TEST_F(ColliderPickerTest, TheThumbRunsFromHueOneAtTheLeftToZeroAtTheRightOnItsRail) {
  // Hue runs against x: the bar spans -2 to 2, so x is 2 - 4 * hue, which gives -2 for hue 1. The
  // height comes from the rail and the depth stays the thumb's own.
  draggable->SetHue(1);
  EXPECT_NEAR(thumb->position().x, -2, 1e-5f);
  EXPECT_NEAR(thumb->position().y, -1.1f, 1e-5f);
  EXPECT_NEAR(thumb->position().z, 4.9f, 1e-5f);
  draggable->SetHue(0);
  EXPECT_NEAR(thumb->position().x, 2, 1e-5f);
  draggable->fixX = true;
  // With fixX set the asked x of -1 is ignored and the thumb stays at 2. The asked height and
  // depth of 7 would take it off the rail, yet y remains -1.1.
  draggable->SetThumbPosition({-1, 7, 7});
  EXPECT_NEAR(thumb->position().x, 2, 1e-5f) << "held still across";
  EXPECT_NEAR(thumb->position().y, -1.1f, 1e-5f);
}

TEST_F(ColliderPickerTest, TheMarkerStandsAtTheColoursSaturationAndBrightness) {
  // Saturation goes across and brightness up: x is -1 + 0.25 * 2 = -0.5 and y is 0 + 0.75 * 2 =
  // 1.5. The depth is still the marker's own 4.8, not the square's 5.
  picker->Set({0.25f, 0.75f});
  EXPECT_NEAR(marker->position().x, -0.5f, 1e-5f);
  EXPECT_NEAR(marker->position().y, 1.5f, 1e-5f);
  EXPECT_NEAR(marker->position().z, 4.8f, 1e-5f);
  // A quarter hue puts the thumb at 2 - 4 * 0.25 = 1.
  picker->color.h = 0.25f;
  picker->GetColor();  // no paint page: the colour stays, the thumb follows its hue
  EXPECT_NEAR(thumb->position().x, 1, 1e-5f);
}

}  // namespace
