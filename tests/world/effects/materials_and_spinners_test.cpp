// The material animators and spinning props that no scene carries, on small fixtures: three groups of
// sliding materials, a renderer's sliding picture and bump map, a material's own draw queue, and the things
// that turn at fixed rates.
#include <gtest/gtest.h>

#include <functional>

#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/cameras/camera_helpers.h"
#include "world/cameras/desktop_cameras.h"
#include "world/cameras/scene_fixtures.h"
#include "world/effects/moving_props.h"
#include "world/effects/scene_markers.h"
#include "world/effects/texture_scrollers.h"

namespace world_test {
namespace {

using namespace talvyn;
using platform::Object;

TEST(KorAnimateMaterial, EachGroupSlidesItsOwnWayAndNeverStartsAgain) {
  platform::World world;
  auto& animator = world.CreateObject("signs").AddComponent<KorAnimateMaterial>();
  animator.materialsGroup1 = {AnyMaterial(), AnyMaterial()};
  animator.materialsGroup2 = {AnyMaterial()};
  animator.Group1_AnimationDirection = {0.5f, 0};
  animator.Group2_AnimationDirection = {-0.25f, 1};
  animator.Group3_AnimationDirection = {3, 3};  // a group without materials
  for (int frame = 0; frame < 80; ++frame) world.RunFrame(0.25f);
  // 20 s: well past the ±5 at which the other scrollers start again.
  for (const auto& material : animator.materialsGroup1) {
    EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 10, 1e-4) << "one offset for the whole group";
    EXPECT_EQ(material->GetTextureOffset("_MainTex").y, 0);
  }
  EXPECT_NEAR(animator.materialsGroup2[0]->GetTextureOffset("_MainTex").x, -5, 1e-4);
  EXPECT_NEAR(animator.materialsGroup2[0]->GetTextureOffset("_MainTex").y, 20, 1e-4);
}

TEST(MovingTexture, SlidesItsRenderersPictureAndBumpMapTogetherAndStartsAgainAtMinusFive) {
  platform::World world;
  Object& river = world.CreateObject("river");
  auto water = AnyMaterial();
  river.AddComponent<platform::MeshRenderer>().SetSharedMaterial(water);
  river.AddComponent<MovingTexture>().speed = 2;
  // Two fiftieths of a unit a second, leftwards: -5 is reached after 125 s.
  for (int frame = 0; frame < 499; ++frame) world.RunFrame(0.25f);
  EXPECT_NEAR(water->GetTextureOffset("_MainTex").x, -4.99f, 1e-3);
  EXPECT_EQ(water->GetTextureOffset("_BumpMap"), water->GetTextureOffset("_MainTex"));
  world.RunFrame(0.25f);
  EXPECT_EQ(water->GetTextureOffset("_MainTex").x, 0);
  EXPECT_EQ(water->GetTextureOffset("_BumpMap").x, 0);
}

TEST(RenderQ, PutsItsMaterialInADrawQueueOfItsOwnWhenItWakes) {
  platform::World world;
  auto glass = AnyMaterial();
  auto& queue = world.CreateObject("glass").AddComponent<RenderQ>();
  EXPECT_EQ(queue.Queue, 4000);
  platform::Object& late = world.CreateObject("late glass");
  late.SetActive(false);
  auto& later = late.AddComponent<RenderQ>();
  later.mat = glass;
  later.Queue = 3100;
  late.SetActive(true);
  EXPECT_EQ(glass->renderQueue(), 3100);
}

// How far an object has turned between two poses, and about which world axis.
struct Turn {
  float degrees;
  glm::vec3 axis;
};
Turn TurnBetween(glm::quat before, glm::quat after) {
  const glm::quat delta = after * glm::inverse(before);
  return {glm::degrees(glm::angle(delta)), glm::axis(delta)};
}

TEST(Spinners, TurnAtTheirRatesAboutTheirOwnAxesOrTheWorldsVertical) {
  struct Case {
    const char* name;
    std::function<void(Object&)> add;
    float frame;  // s
    int frames;
    float degrees;
    glm::vec3 local_axis;  // about the object's own axes; the world's up when `world_up`
    bool world_up = false;
  };
  const Case cases[] = {
      {"fan",
       [](Object& o) {
         o.AddComponent<KorRotator>().rotation = {0, 0, 90};
       },
       0.1f,
       3,
       27,
       {0, 0, 1}},
      {"rotor", [](Object& o) { o.AddComponent<vint_rotator>(); }, 0.001f, 1, 10.00005f, {0, 1, 0}},
      // Each physics step of 0.02 s: 10 degrees a second.
      {"test spinner", [](Object& o) { o.AddComponent<TestRotarion>(); }, 0.02f, 5, 1, {0, 1, 0}},
      // By the frame, whatever its length.
      {"turntable", [](Object& o) { o.AddComponent<GRCamRotate>(); }, 0.25f, 4, 1.2f, {0, 1, 0}, true},
  };
  for (const Case& c : cases) {
    platform::World world;
    Object& prop = world.CreateObject(c.name);
    prop.transform().SetEulerAngles({0, 0, 90});  // on its side, so its own axes are not the world's
    const glm::quat before = prop.transform().rotation();
    c.add(prop);
    for (int frame = 0; frame < c.frames; ++frame) world.RunFrame(c.frame);
    const Turn turn = TurnBetween(before, prop.transform().rotation());
    EXPECT_NEAR(turn.degrees, c.degrees, 1e-3) << c.name;
    const glm::vec3 axis = c.world_up ? glm::vec3(0, 1, 0) : before * c.local_axis;
    EXPECT_NEAR(std::abs(glm::dot(turn.axis, axis)), 1, 1e-3) << c.name;
  }
}

TEST(KorWheel, FlipsItsCounterBetweenZeroAndOneEveryFrame) {
  platform::World world;
  auto& wheel = world.CreateObject("wheel").AddComponent<KorWheel>();
  std::vector<int> counts;
  for (int frame = 0; frame < 4; ++frame) {
    world.RunFrame(0.02f);
    counts.push_back(wheel.counter);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 0, 1, 0}));
}

// The information lines logged while it lives.
struct LogLines : platform::log::Sink {
  LogLines() : scope(*this) {}
  void Receive(platform::log::Level level, std::string_view line) override {
    if (level == platform::log::Level::kInfo) lines.emplace_back(line);
  }
  platform::log::ScopedSink scope;
  std::vector<std::string> lines;
};

TEST(TestComponents, TellTheLogThatTheSceneStartedAndWhatTheChatFilterMakesOfItsPhrase) {
  LogLines log;
  platform::World world;
  world.CreateObject("test").AddComponent<TestScript>();
  world.CreateObject("chat test").AddComponent<char_test>();
  world.RunFrame(0.02f);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find('3'), std::string::npos);
  EXPECT_NE(log.lines[1].find("ты *"), std::string::npos) << log.lines[1];
  EXPECT_EQ(log.lines[1].find("козел"), std::string::npos);
}

}  // namespace
}  // namespace world_test
