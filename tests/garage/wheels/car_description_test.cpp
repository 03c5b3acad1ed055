#include <gtest/gtest.h>

#include "core/helpers/game_fixture.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn::testing {
namespace {

using CarDescriptionTest = GameTest;

// The driver who gets out leaves his seat empty where the glass lets one see it, and only there.
TEST_F(CarDescriptionTest, TheSeatedDriverBehindClearGlassIsHiddenWhileHeIsOut) {
  world.resources().AddTemplate("Props/racer2", [](platform::Object&) {});  // the figure he walks as
  for (const bool clear : {true, false}) {
    platform::Object& car = world.CreateObject("car");
    car.AddComponent<KorCarDescription>().transparent_windows = clear;
    auto& seated = world.CreateObject("racer", &car.transform()).AddComponent<platform::MeshRenderer>();
    auto& controller = car.AddComponent<AxisCarController>();
    controller.ShowRacer(true);
    EXPECT_EQ(seated.enabled(), !clear) << "clear glass: " << clear;
    controller.ShowRacer(false);
    EXPECT_TRUE(seated.enabled()) << "clear glass: " << clear;
  }
}

}  // namespace
}  // namespace talvyn::testing
