// Hover mode on flat ground: the throttle lifts the craft, the gear sets where it flies, and with no ground
// below it keeps its height.

#include "vehicle/hover/wraith_fly.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game/game_scope.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {
namespace {

constexpr int kCarLayer = 8;
constexpr float kFrame = 1.0f / 60;  // s

// A craft on a root of its own with a drivetrain that the test drives by hand (it does not step), over a
// square of ground 20 km across at height 0, or over nothing.
struct Craft {
  explicit Craft(bool withGround = true) {
    if (withGround) {
      constexpr float s = 10000;  // m
      world.CreateObject("ground").AddComponent<platform::MeshCollider>().SetMesh(
          {{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
    }
    platform::Object& root = world.CreateObject("car");
    root.SetLayer(kCarLayer);
    root.transform().SetPosition({0, 1, 0});
    dt = &root.AddComponent<Drivetrain>();
    dt->SetEnabled(false);
    fly = &root.AddComponent<WraithFly>();
    tr = &root.transform();
  }
  void Run(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) world.RunFrame(kFrame);
  }
  platform::World world;
  GameScope scope{world};
  Drivetrain* dt = nullptr;
  WraithFly* fly = nullptr;
  platform::Transform* tr = nullptr;
};

TEST(WraithFly, FullThrottleInFirstLiftsItToTenMetresNoseDownTwentyDegreesAndFliesForwardWithTheEngineIdling) {
  Craft craft;
  craft.dt->gear = craft.dt->first;
  craft.dt->throttle = 3;  // more than full counts as full
  craft.Run(30);
  EXPECT_LE(craft.fly->power, 1.0f);
  EXPECT_GT(craft.fly->power, 0.99f);
  EXPECT_TRUE(craft.fly->hasGround);
  // 10.3 m wanted, bobbing by 0.3 m either way; the root trails its moving target a little.
  EXPECT_NEAR(craft.fly->delta(), 10.3f, 0.7f);
  EXPECT_GT(craft.tr->position().z, 500.0f);  // 50 m/s per unit of the 2.66 ratio at full power
  EXPECT_NEAR(craft.tr->position().x, 0, 1e-3f);
  EXPECT_NEAR(std::remainder(craft.tr->localEulerAngles().x, 360.0f), 20, 0.1f);
  EXPECT_NEAR(craft.tr->forward().y, -std::sin(glm::radians(20.0f)), 2e-3f);  // the nose leans down
  EXPECT_EQ(craft.dt->rpm, 1000);
}

TEST(WraithFly, TheGearSetsTheWay) {
  struct Row {
    const char* name;
    int gear;
    float sign;  // of the distance flown along the nose
  };
  for (const Row& row : {Row{"neutral", 1, 0}, Row{"reverse", 0, -1}, Row{"top", 6, 1}}) {
    Craft craft;
    craft.dt->gear = row.gear;
    craft.dt->throttle = 1;
    craft.Run(5);
    const float along = craft.tr->position().z;
    if (row.sign == 0) {
      EXPECT_NEAR(along, 0, 1e-4f) << row.name;
    } else {
      EXPECT_GT(along * row.sign, 10.0f) << row.name;
    }
    EXPECT_GT(craft.tr->position().y, 1.5f) << row.name << ": it rises whatever the gear";
  }
}

TEST(WraithFly, WithNoGroundBelowItKeepsItsHeightAndStillFliesAndTurns) {
  Craft craft(false);
  AxisCarController& ac = craft.tr->object().AddComponent<AxisCarController>();
  ac.SetEnabled(false);
  craft.Run(kFrame);  // the craft finds its parts when it starts
  ASSERT_EQ(craft.fly->ac.get(), &ac);
  ac.si = 1;
  craft.dt->gear = craft.dt->first;
  craft.dt->throttle = 1;
  craft.Run(2);
  EXPECT_FALSE(craft.fly->hasGround);
  EXPECT_FLOAT_EQ(craft.tr->position().y, 1);
  EXPECT_GT(glm::length(glm::vec2(craft.tr->position().x, craft.tr->position().z)), 5.0f);
  EXPECT_NEAR(craft.tr->localEulerAngles().y, 60, 1);  // 30 degrees a second at full lock
}

}  // namespace
}  // namespace talvyn
