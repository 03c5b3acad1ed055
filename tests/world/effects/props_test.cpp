// The moving and animated props on small fixtures: a flipbook, a prop that fades near the camera, a timed
// path, a texture scroller, a plane with its trigger and a wire between two towers.
#include <gtest/gtest.h>

#include "core/graphics/quality_level.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/cameras/effect_controller.h"
#include "world/cameras/scene_fixtures.h"
#include "world/effects/animated_sprite.h"
#include "world/effects/heli_flyout.h"
#include "world/effects/moving_props.h"
#include "world/effects/plane_flight.h"
#include "world/effects/texture_scrollers.h"
#include "world/effects/transparent_radius.h"
#include "world/effects/wire.h"
#include "world/missions/mission_measure.h"

namespace world_test {
namespace {

using namespace talvyn;
using platform::Object;

TEST(HeliFlyout, WaitsForTenSecondsOnTheMissionClockAndThenClimbs) {
  platform::World world;
  // The test sets this clock by hand, so the climb depends on its value and not on the time the
  // world has run.
  auto& measure = world.CreateObject(MissionMeasure::kObjectName).AddComponent<MissionMeasure>();
  platform::Object& heli = world.CreateObject("Heli");
  heli.transform().SetPosition({5, 2, 0});
  heli.AddComponent<Heli_flyout>();
  world.RunFrame(0.5f);
  // Exactly ten is not enough: the clock has to be past it.
  measure.result_maxtime = 10;
  world.RunFrame(0.5f);
  EXPECT_FLOAT_EQ(heli.transform().position().y, 2) << "not yet past ten seconds";
  measure.result_maxtime = 10.5f;
  // Ten frames of 0.1 s at 0.3 m/s. The climb must begin in the very frame that sees 10.5, since a
  // start one frame late would give only 0.27 m.
  for (int i = 0; i < 10; ++i) world.RunFrame(0.1f);
  EXPECT_NEAR(heli.transform().position().y, 2 + 0.3f, 1e-4f) << "0.3 m in a second";
  EXPECT_FLOAT_EQ(heli.transform().position().x, 5);
}

TEST(HeliFlyout, WithoutAMissionStaysOnTheGround) {
  platform::World world;
  platform::Object& heli = world.CreateObject("Heli");
  heli.AddComponent<Heli_flyout>();
  // Thirty seconds go by in the world, but without a mission's clock they do not count.
  for (int i = 0; i < 30; ++i) world.RunFrame(1);
  EXPECT_FLOAT_EQ(heli.transform().position().y, 0);
}

TEST(AnimatedSprite, PlaysEachCellOfTheSheetOnceAndThenRemovesItself) {
  platform::World world;
  Object& cam = MainCamera(world, {0, 0, -10}).object();
  // The fields are set inside the template, so the sprite already knows its grid when it is
  // instantiated.
  world.resources().AddTemplate("Effects/smoke", [](Object& root) {
    root.AddComponent<platform::MeshRenderer>().SetSharedMaterial(AnyMaterial());
    auto& sheet = root.AddComponent<KorAnimatedSprite>();
    sheet.Xframes = 4;
    sheet.Yframes = 2;
    sheet.destroy_ = true;
  });
  Object& sprite = *world.Instantiate("Effects/smoke");
  auto& sheet = *sprite.GetComponent<KorAnimatedSprite>();
  platform::Material& material = *sprite.GetComponent<platform::MeshRenderer>()->material();
  // One cell of a sheet of 4 by 2 is a quarter wide and half high. The scale is there before any
  // frame has run.
  EXPECT_EQ(material.GetTextureScale("_MainTex"), glm::vec2(0.25f, 0.5f));

  world.RunFrame(0.15f);
  EXPECT_EQ(material.GetTextureOffset("_MainTex"), glm::vec2(0, 0)) << "nothing plays before it is started";
  sheet.StartAnimation();
  std::vector<glm::vec2> shown;
  // Eight cells less the first one make seven steps, and each frame of 0.15 s takes one.
  for (int frame = 0; frame < 7; ++frame) {
    world.RunFrame(0.15f);
    shown.push_back(material.GetTextureOffset("_MainTex"));
  }
  // The top row's first cell is never written: the material's own offset shows until the first step.
  const std::vector<glm::vec2> expected{{0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}, {0, 0},
                                        {0.25f, 0},    {0.5f, 0},    {0.75f, 0}};
  // Quarters and halves are exact in binary, so the offsets can be compared without a tolerance.
  EXPECT_EQ(shown, expected);
  EXPECT_NEAR(glm::dot(sprite.transform().forward(), cam.transform().forward()), -1, 1e-5) << "faces the camera";
  // The references to the sprite and its parts dangle once it is destroyed. The handle turns empty
  // instead, so it alone may be asked after the next frame.
  platform::Handle<Object> handle(sprite);
  world.RunFrame(0.15f);
  EXPECT_FALSE(handle) << "the last cell shown, it goes";
}

TEST(TransparentRadius, FadesWithGroundDistanceAndHidesBeyondTheVisibleRadius) {
  struct Case {
    // Clear at 5 and solid at 25, with 15 halfway. At 100 the alpha is still 1, and the renderer
    // is switched off instead.
    float distance, alpha;
    bool shown;
  };
  for (const Case& c : {Case{5, 0, true}, Case{15, 0.5f, true}, Case{25, 1, true}, Case{100, 1, false}}) {
    // A fresh world for each distance, so no case starts from the fade of the one before.
    platform::World world;
    // For 15 the offsets are 9 and 6, which add up to 15. A straight line over the ground would
    // measure only 10.8, and one that took in the height would be longer than 30.
    MainCamera(world, {c.distance * 0.6f, 30, -c.distance * 0.4f});  // |dx| + |dz|; the height does not count
    Object& sign = world.CreateObject("sign");
    auto& renderer = sign.AddComponent<platform::MeshRenderer>();
    auto& fade = sign.AddComponent<KorTransparentRadius>();
    fade.TransparentMaterial = AnyMaterial();
    // Starts solid, so an alpha of 0 or 0.5 can only come from the component.
    fade.TransparentMaterial->SetColor("_TintColor", {1, 1, 1, 1});
    world.RunFrame(0.02f);
    EXPECT_EQ(renderer.enabled(), c.shown) << c.distance;
    EXPECT_NEAR(fade.TransparentMaterial->GetColor("_TintColor").a, c.alpha, 1e-5) << c.distance;
  }
}

TEST(TimeMoving, PassesThePointsEvenlyAndThenKeepsItsLastStep) {
  platform::World world;
  Object& ferry = world.CreateObject("ferry");
  auto& path = ferry.AddComponent<KorTimeMoving>();
  for (int i = 0; i < 5; ++i) path.trajectory.push_back({{10.f * static_cast<float>(i), 0, 0}, {}});
  // The time is shared out by the number of points: 10 s over 5 points is 2 s for each stretch of
  // 10 m, or 5 m/s.
  path.trajectory_time = 10;
  // A frame before the start must not count: the 59 frames after it bring the ferry to exactly 5.9
  // s times 5 m/s, which is 29.5 m.
  world.RunFrame(0.1f);
  path.StartMove();
  for (int frame = 0; frame < 59; ++frame) world.RunFrame(0.1f);
  EXPECT_NEAR(ferry.transform().position().x, 29.5f, 1e-3) << "point 3 is reached at 6 s";
  world.RunFrame(0.1f);
  EXPECT_NEAR(ferry.transform().position().x, 30, 1e-3);
  // A step for each frame, not a speed for each second: 5 m/s over a frame of 0.1 s is 0.5 m.
  const glm::vec3 step = path.speed;
  EXPECT_NEAR(step.x, 0.5f, 1e-3);
  // From then on it goes on by that step each frame, whatever the frame's length.
  world.RunFrame(0.5f);
  // The two frames together last 0.51 s, yet each adds the same 0.5 m, from 30 to 31.
  world.RunFrame(0.01f);
  EXPECT_NEAR(ferry.transform().position().x, 31, 1e-3);
}

TEST(TextureScrollers, OneOffsetAdvancesOncePerMaterialAndStartsAgainAtMinusFive) {
  platform::World world;
  auto& scroller = world.CreateObject("river").AddComponent<KorMoveTexture>();
  scroller.moveTextureMaterials = {AnyMaterial()};
  // Each frame moves the offset by a third of its length, 0.0625. That is a power of two, so the
  // sum stays exact: 79 steps make -4.9375 and the 80th makes -5.
  for (int frame = 0; frame < 79; ++frame) world.RunFrame(0.1875f);
  EXPECT_EQ(scroller.moveTextureMaterials[0]->GetTextureOffset("_MainTex").x, -4.9375f);
  world.RunFrame(0.1875f);
  EXPECT_EQ(scroller.moveTextureMaterials[0]->GetTextureOffset("_MainTex").x, 0) << "-5 after 15 s starts again";

  // The offset is the scroller's own and carries on from 0. It moves by 0.1 for every material in
  // the list, so the second material is one step ahead of the first.
  scroller.moveTextureMaterials = {AnyMaterial(), AnyMaterial()};
  world.RunFrame(0.3f);
  EXPECT_NEAR(scroller.moveTextureMaterials[0]->GetTextureOffset("_MainTex").x, -0.1f, 1e-5);
  EXPECT_NEAR(scroller.moveTextureMaterials[1]->GetTextureOffset("_MainTex").x, -0.2f, 1e-5);

  // 4.9 + 0.2 goes past 5, and then both parts start again, even y, which had only reached 1.5.
  EXPECT_EQ(AdvanceScroll({4.9f, 1}, {0.2f, 0.5f}, ScrollWrap::kAtFive), glm::vec2(0, 0));
  EXPECT_EQ(AdvanceScroll({4.9f, 1}, {0.2f, 0.5f}, ScrollWrap::kNever), glm::vec2(5.1f, 1.5f));
}

// A gate that launches a plane from the origin towards a point 400 m ahead and 50 m up. The tests
// call the trigger themselves, so no body has to pass through the collider.
struct Airfield {
  Airfield() {
    world.resources().AddTemplate("Props/plane", [](Object& root) { root.AddComponent<KorPlane>(); });
    from = &world.CreateObject("from");
    to = &world.CreateObject("to");
    to->transform().SetPosition({0, 50, 400});
    Object& gate = world.CreateObject("gate");
    collider = &gate.AddComponent<platform::BoxCollider>();
    trigger = &gate.AddComponent<PlaneTrigger>();
    trigger->plane = "Props/plane";
    trigger->from = from->transform();
    trigger->to = to->transform();
  }
  std::vector<KorPlane*> Planes() { return world.FindObjectsOfType<KorPlane>(); }

  platform::World world;
  // The world owns all that these point to.
  Object *from, *to;
  platform::BoxCollider* collider;
  PlaneTrigger* trigger;
};

TEST(PlaneTrigger, LaunchesOnePlaneThatFliesToItsEndAndGoesWithinFourteenMetres) {
  Airfield field;
  field.trigger->OnTriggerEnter(*field.collider);
  field.trigger->OnTriggerEnter(*field.collider);
  // Stops the test here if there is no plane, since the next line takes the first one.
  ASSERT_EQ(field.Planes().size(), 1u) << "a trigger fires once";
  KorPlane& plane = *field.Planes()[0];
  EXPECT_TRUE(plane.valid);
  EXPECT_NEAR(glm::dot(plane.transform().forward(), glm::normalize(glm::vec3(0, 50, 400))), 1, 1e-5);
  // Tells when the plane has been destroyed; the reference `plane` must not be used from then on.
  platform::Handle<Object> flying(plane.object());
  float travelled = 0;
  // The limit ends the loop after 250 frames of 4 m, should the plane never go.
  while (flying && travelled < 1000) {
    const glm::vec3 before = flying->transform().position();
    field.world.RunFrame(0.05f);
    // Asked again because the frame just run may have removed the plane.
    if (flying) {
      EXPECT_NEAR(glm::distance(before, flying->transform().position()), 4, 1e-3) << "80 m/s";
      // A plane still flying is at least the root of 200, about 14.14 m, from its end.
      EXPECT_GE(glm::distance(flying->transform().position(), glm::vec3(0, 50, 400)), std::sqrt(200.f) - 1e-3);
    }
    travelled += 4;
  }
  EXPECT_FALSE(flying) << "gone near its end";
  // The way is about 403 m long. After 97 steps of 4 m some 15 m are left and after 98 only 11, so
  // the plane goes at 392.
  EXPECT_GT(travelled, 380);
}

TEST(Wire, HangsFromOneTowersOutPointToTheNextTowersInPointAndStretchesToFit) {
  platform::World world;
  Object& first = world.CreateObject("tower1");
  Object& second = world.CreateObject("tower2");
  second.transform().SetPosition({0, 0, 60});
  // The points are children of their tower, so `at` is relative to it: left_in ends up at z = 59.5
  // in the world.
  auto point = [&](Object& tower, const char* name, glm::vec3 at) {
    Object& p = world.CreateObject(name, &tower.transform());
    p.transform().SetLocalPosition(at);
  };
  point(first, "left_out", {-3, 20, 0.5f});
  point(second, "left_in", {-3, 20, -0.5f});
  point(first, "left", {-3, 19, 0});
  point(second, "left", {-3, 21, 0});
  auto& wire = world.CreateObject("wire").AddComponent<Provod>();
  // How long the wire is at scale 1. The points are 59 m apart, so it is scaled by 59 / 100 = 0.59
  // and centred between them at z = 30.
  wire.length = 100;
  wire.tower1 = first.transform();
  wire.tower2 = second.transform();
  wire.place = "left";
  // A request that the next frame carries out and clears again.
  wire.set = true;
  world.RunFrame(0.02f);
  EXPECT_FALSE(wire.set);
  EXPECT_NEAR(glm::distance(wire.transform().position(), glm::vec3(-3, 20, 30)), 0, 1e-4);
  EXPECT_NEAR(wire.transform().forward().z, 1, 1e-5);
  EXPECT_NEAR(wire.transform().localScale().x, 0.59f, 1e-5);
  wire.UseInOut = false;  // the points named `place` itself
  ASSERT_TRUE(wire.Lay());
  // The plain points stand 60 m apart with 2 m between their heights, which makes about 60.03 m
  // and a scale near 0.6.
  EXPECT_NEAR(wire.transform().localScale().y, std::sqrt(60.f * 60.f + 4.f) / 100, 1e-5);
  wire.place = "right";
  EXPECT_FALSE(wire.Lay()) << "no such point";
}

// A renderer's quality level that the test sets.
struct FixedQuality : platform::Component, QualityLevel {
  int level = 0;
  int CurrentQualityLevel() const override { return level; }
  void SetQualityLevel(int l, bool) override { level = l; }
};

TEST(EffectController, SwitchesTheEffectsItHasWithTheQualityLevel) {
  platform::World world;
  Object& cam = MainCamera(world).object();
  auto& blur = cam.AddComponent<KorRotator>();  // any component stands for an effect
  auto& controller = cam.AddComponent<EffectController>();
  controller.motionBlur = blur;
  // There is no graphics object yet, and the blur must stay as it was.
  world.RunFrame(0.02f);
  EXPECT_TRUE(blur.enabled()) << "without a renderer's level nothing changes";
  // Made only after the controller has run a frame, so the controller must not settle for having
  // found no quality level the first time.
  auto& quality = world.CreateObject(std::string(kGraphicsObjectName)).AddComponent<FixedQuality>();
  // The levels cross the threshold of 3 in both directions, so the blur goes off, on, off and on
  // again.
  for (int level : {2, 3, 0, 6}) {
    quality.level = level;
    world.RunFrame(0.02f);
    EXPECT_EQ(blur.enabled(), level >= 3) << level;
  }
}

}  // namespace
}  // namespace world_test
