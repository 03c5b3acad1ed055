/*
 * Checks how a named wheel set is fitted to a car and how the wheels are then placed against the
 * body. InstallWheels takes the set's template, writes its values to the wheels and axles, and
 * makes room for a set too large for the arches by extra suspension travel or, with spacers, by
 * moving the wheels outwards. A local fit also stores the set's name under the car's name, and
 * LoadWheels reads that back. ApplySettings and LoadCarSettings handle offset and ride height.
 * Many tests repeat a call, because a second fit or placement must not add to the first.
 */
#include "garage/wheels/wheel_sets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../support/garage_car.h"
#include "garage/wheels/kor_car_description.h"
#include "garage/wheels/upgrade_wheels.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/storage/settings_store.h"
#include "vehicle/body/axles.h"
#include "vehicle/wheel/wheel.h"

namespace {

using namespace talvyn;
using garage_test::GarageCar;
using platform::Object;

constexpr float kOwnRadius = GarageCar::kWheelRadius;  // m
// The "stock" set's smallest radius, 0.30, stays under this limit, while 0.38 of "big" exceeds it
// and needs room.
constexpr float kArch = 1.05f * kOwnRadius;            // m, the largest smallest-radius the arches take

// The tests fill this by position, so the order of the fields matters: {0.40f, 0.38f, 0.42f,
// 0.25f, 24} is radius, smallest, largest, width, mass.
struct SetValues {
  float radius, min_radius, max_radius, width, mass;
  bool two_part = false;
};

void AddSet(platform::World& world, const std::string& name, SetValues v) {
  // The values are copied but the world is held by reference, so it has to outlive the template,
  // which runs when a set is created.
  world.resources().AddTemplate("Wheels/" + name, [&world, v](Object& root) {
    auto& set = root.AddComponent<UpgradeWheels>();
    set.radius = v.radius;
    set.min_radius = v.min_radius;
    set.max_radius = v.max_radius;
    set.wheel_width = v.width;
    set.wheel_mass = v.mass;
    set.rim_radius = 0.7f * v.radius;
    set.forwardGripFactor = 1.1f;
    set.sidewaysGripFactor = 1.2f;
    set.has_2_part = v.two_part;
    for (const char* part : {"rim", "wheel_lp", "dyno_support"}) {
      world.CreateObject(part, &root.transform()).AddComponent<platform::MeshRenderer>();
    }
  });
}

struct WheelCar {
  WheelCar() {
    AddSet(car.world, "stock", {0.32f, 0.30f, 0.35f, 0.2f, 18});
    AddSet(car.world, "big", {0.40f, 0.38f, 0.42f, 0.25f, 24});
    AddSet(car.world, "duo", {0.33f, 0.30f, 0.36f, 0.22f, 19, true});
    // The rear half of "duo", found by the "_2" ending; it is a plain set itself, without the
    // two-part flag.
    AddSet(car.world, "duo_2", {0.34f, 0.30f, 0.36f, 0.26f, 23});
    sets.car_name = "testcar";
    sets.default_wheels = "stock";
    car.Frame();
  }
  Axle& Front() { return car.axles->frontAxle; }
  Axle& Rear() { return car.axles->rearAxle; }
  // Indices 0 and 1 are front left and right, 2 and 3 rear left and right; left wheels lie towards
  // negative x.
  talvyn::Wheel& W(int i) { return *car.axles->allWheels[static_cast<std::size_t>(i)]; }
  glm::vec3 At(int i) { return W(i).transform().localPosition(); }
  platform::SettingsStore& Store() { return car.world.settings(); }

  GarageCar car;
  // Declared after the car because it is built from the car's upgradable, and members are
  // initialised in order of declaration.
  WheelSets sets{*car.upgradable};
};

TEST(WheelSets, ASetThatFitsTakesTheCarsRadiusInItsRangeWithNoExtraTravelOrShift) {
  WheelCar f;
  const float travel = f.Front().suspensionTravel;
  const glm::vec3 at = f.At(1);
  // The second argument asks for spacers, the third marks a remote fit.
  f.sets.InstallWheels("stock", false, false);
  EXPECT_FLOAT_EQ(f.W(1).radius, kOwnRadius);
  EXPECT_FLOAT_EQ(f.W(3).mass, 18);
  EXPECT_FLOAT_EQ(f.W(3).sidewaysGripFactor, 1.2f);
  EXPECT_FLOAT_EQ(f.Front().suspensionTravel, travel);
  EXPECT_EQ(f.At(1), at);
  // The model keeps the set's nominal 0.32 while the wheel itself runs on the car's own radius.
  EXPECT_EQ(f.W(1).model->GetComponent<UpgradeWheels>()->radius, 0.32f);
  EXPECT_EQ(f.sets.installed_wheel_name, "stock");
  EXPECT_EQ(f.Store().GetString("testcar_wheels"), "stock");
  EXPECT_TRUE(f.sets.HasWheels("stock"));
  EXPECT_TRUE(f.sets.WheelsInstalled("stock"));
  EXPECT_FALSE(f.sets.HasWheels("big"));
}

TEST(WheelSets, ALargerSetAddsItsTravelOnceAndTheNextFitTakesItBack) {
  WheelCar f;
  const float front = f.Front().suspensionTravel, rear = f.Rear().suspensionTravel;
  // The set's smallest radius plus 5 cm of clearance, less what the arches take already. Fitting
  // twice must give this once, so the earlier extra has to come off before the new one goes on.
  const float extra = 0.38f + 0.05f - kArch;  // m
  for (int fit = 0; fit < 2; ++fit) {
    f.sets.InstallWheels("big", false, false);
    EXPECT_FLOAT_EQ(f.Front().suspensionTravel, front + extra) << "fit " << fit;
    EXPECT_FLOAT_EQ(f.Rear().suspensionTravel, rear + extra) << "fit " << fit;
    EXPECT_FLOAT_EQ(f.W(2).suspensionTravel, rear + extra) << "fit " << fit;
    EXPECT_FLOAT_EQ(f.W(0).radius, 0.38f);  // the car's radius, raised to the set's smallest
  }
  f.sets.InstallWheels("stock", false, false);
  EXPECT_FLOAT_EQ(f.Front().suspensionTravel, front);
  EXPECT_FLOAT_EQ(f.Rear().suspensionTravel, rear);
}

TEST(WheelSets, WithSpacersALargerSetMovesTheWheelsOutOnceAndKeepsTheTravel) {
  WheelCar f;
  const float travel = f.Rear().suspensionTravel;
  const glm::vec3 left = f.At(2), right = f.At(3);
  for (int fit = 0; fit < 2; ++fit) {
    f.sets.InstallWheels("big", true, false);
    // The shift is 0.25 m outwards on either side, the same figure as the set's width, and the
    // second fit must not make it 0.5.
    EXPECT_FLOAT_EQ(f.At(2).x, left.x - 0.25f) << "fit " << fit;
    EXPECT_FLOAT_EQ(f.At(3).x, right.x + 0.25f) << "fit " << fit;
    EXPECT_FLOAT_EQ(f.Rear().suspensionTravel, travel);
  }
  // Spacers are still asked for, but this set fits the arches, so the wheels return to where they
  // began.
  f.sets.InstallWheels("x", true, false);  // a one-letter name: the car's own set
  EXPECT_EQ(f.sets.installed_wheel_name, "stock");
  EXPECT_FLOAT_EQ(f.At(2).x, left.x);
  EXPECT_FLOAT_EQ(f.At(3).x, right.x);
}

TEST(WheelSets, ATwoPartSetPutsItsSecondPartOnTheRearAndStoresOnlyItsName) {
  WheelCar f;
  f.sets.InstallWheels("duo", false, false);
  EXPECT_FLOAT_EQ(f.W(0).mass, 19);
  EXPECT_FLOAT_EQ(f.W(3).mass, 23);
  EXPECT_FLOAT_EQ(f.W(3).width, 0.26f);
  EXPECT_EQ(f.Store().GetString("testcar_wheels"), "duo");
  EXPECT_TRUE(f.sets.HasWheels("duo"));
  // The rear half gets no ownership key of its own, since it comes with "duo".
  EXPECT_FALSE(f.Store().HasKey("testcar_duo_2"));
}

TEST(WheelSets, ARemoteFitStoresNothingAndTheStoredSetIsFittedOncePerCar) {
  WheelCar f;
  f.Store().SetString("testcar_wheels", "duo");
  f.sets.InstallWheels("big", false, true);
  EXPECT_EQ(f.sets.installed_wheel_name, "");
  EXPECT_EQ(f.Store().GetString("testcar_wheels"), "duo");
  EXPECT_FALSE(f.sets.HasWheels("big"));
  f.sets.LoadWheels();  // a set is on already: nothing more
  // Mass 24 is that of "big"; loading the stored "duo" over it would have given 19.
  EXPECT_FLOAT_EQ(f.W(0).mass, 24);

  WheelCar fresh;
  fresh.Store().SetString("testcar_wheels", "duo");
  fresh.sets.LoadWheels();
  EXPECT_FLOAT_EQ(fresh.W(0).mass, 19);
  EXPECT_EQ(fresh.sets.installed_wheel_name, "duo");
}

TEST(WheelSets, OnTheDynamometerTheModelsShowOnlyTheirRollerSupport) {
  WheelCar f;
  // Set before the fit, because the renderers are checked right after it without a frame.
  for (const auto& wheel : f.car.axles->allWheels) wheel->onDyno = true;
  f.sets.InstallWheels("stock", false, true);
  for (auto* renderer : f.W(0).model->GetComponentsInChildren<platform::MeshRenderer>(true)) {
    EXPECT_EQ(renderer->enabled(), renderer->object().name() == "dyno_support") << renderer->object().name();
  }
}

TEST(WheelPlacement, OffsetAndRideHeightMoveFromTheTemplatePositionNotFromTheLastPlacement) {
  WheelCar f;
  const glm::vec3 fl = f.At(0), rr = f.At(3);
  f.sets.ApplySettings(0.03f, 0, 0);
  // The offset goes from 0.03 to 0.05 and the wheel must stand 0.05 out, not 0.08. The last two
  // arguments are the front and rear ride height, so the rear's -0.01 raises its wheels by 1 cm.
  f.sets.ApplySettings(0.05f, 0.02f, -0.01f);
  f.sets.ApplySettings(0.05f, 0.02f, -0.01f);  // the same again moves nothing
  EXPECT_FLOAT_EQ(f.At(0).x, fl.x - 0.05f);
  EXPECT_FLOAT_EQ(f.At(3).x, rr.x + 0.05f);
  EXPECT_FLOAT_EQ(f.At(0).y, fl.y - 0.02f);  // a positive ride height lowers the wheel against the body
  EXPECT_FLOAT_EQ(f.At(3).y, rr.y + 0.01f);
  f.sets.ApplySettings(0, 0, 0);
  EXPECT_FLOAT_EQ(f.At(0).x, fl.x);
  EXPECT_FLOAT_EQ(f.At(3).y, rr.y);
}

TEST(WheelPlacement, TheStoredPlacementIsInHundredthsOfAMetreAndIsPublished) {
  WheelCar f;
  const glm::vec3 fr = f.At(1);
  f.Store().SetFloat("testcar_et", 3);
  f.Store().SetFloat("testcar_front_sh", 2);
  // Starts at -1 so that the rear height, which has no stored value and is published as 0, shows
  // that the callback ran.
  glm::vec3 published{-1};
  f.sets.publishPlacement = [&](float et, float front, float rear) { published = {et, front, rear}; };
  f.sets.LoadCarSettings();
  EXPECT_FLOAT_EQ(f.sets.et, 0.03f);
  EXPECT_EQ(published, glm::vec3(0.03f, 0.02f, 0));
  EXPECT_FLOAT_EQ(f.At(1).x, fr.x + 0.03f);
  EXPECT_FLOAT_EQ(f.At(1).y, fr.y - 0.02f);
}

}  // namespace
