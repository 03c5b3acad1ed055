// The driver figure on flat ground, with a stand-in for the on-foot controller that takes the supporting
// foot's forward slide as the body's movement, as the real one does.

#include "content/people/racer_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/people/racer_clips.h"
#include "content/people/racer_rig.h"
#include "core/game/game_scope.h"
#include "platform/animation/animator.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "vehicle/driver/foot.h"

namespace talvyn::content {
namespace {

constexpr float kFrame = 1.0f / 60;  // s

struct StrideDriver : platform::Component, FootCarrier {
  float FootStandHeight() const override { return 0.16f; }
  void MoveByFoot(glm::vec3 slide) override {
    if (slide.z > 0) transform().Translate({0, 0, slide.z});
  }
  void RotateByFoot(glm::vec3) override {}
  // After the pose of the frame: the lower foot supports, and none in the water states.
  void LateUpdate() override {
    constexpr int kFirstWaterState = 5;
    const bool on_land = GetComponent<platform::Animator>()->GetInteger("state") < kFirstWaterState;
    Foot* feet[2] = {Find("R"), Find("L")};
    const bool right_lower = feet[0]->transform().position().y <= feet[1]->transform().position().y;
    feet[0]->isSupportFoot = on_land && right_lower;
    feet[1]->isSupportFoot = on_land && !right_lower;
  }
  Foot* Find(const char* side) const { return transform().Find(racer::FootBone(side))->object().GetComponent<Foot>(); }
};

struct Figure : ::testing::Test {
  Figure() {
    constexpr float s = 200;  // m
    world.CreateObject("ground").AddComponent<platform::MeshCollider>().SetMesh(
        {{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
    RegisterRacer(world);
    racer = world.Instantiate(kRacerTemplate);
    racer->AddComponent<StrideDriver>();
    animator = racer->GetComponent<platform::Animator>();
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.RunFrame(kFrame);
  }
  glm::vec3 At(const std::string& path) const { return racer->transform().Find(path)->position(); }

  platform::World world;
  GameScope scope{world};
  platform::Object* racer = nullptr;
  platform::Animator* animator = nullptr;
};

TEST_F(Figure, EveryOnFootStateHasItsOwnClip) {
  ASSERT_TRUE(animator);
  const char* names[] = {"Stand", "Walk", "Run", "Right", "Left", "Dive", "Float", "Freestyle", "VerticalLedgeGrab",
                         "fmFall"};
  for (int state = 9; state >= 0; --state) {
    animator->SetInteger("state", state);
    Run(0.3f);
    EXPECT_EQ(animator->currentStateName(), names[state]);
  }
}

TEST_F(Figure, StandsOnTheFloorWithTheHeadAboveTheShoulders) {
  Run(0.5f);
  for (const char* side : {"L", "R"}) EXPECT_NEAR(At(racer::FootBone(side)).y, racer::kAnkleHeight, 0.02f) << side;
  EXPECT_GT(At(racer::kHeadTop).y, 1.7f);
  EXPECT_LT(At(racer::kHeadTop).y, 1.9f);
}

// The stride alone carries the figure, at the speed the gait was built for, and the planted foot stays put.
TEST_F(Figure, TheWalkAndTheRunCarryTheBodyWhileThePlantedFootHoldsStill) {
  const struct {
    int state;
    float speed;
  } gaits[] = {{1, racer::kWalkSpeed}, {2, racer::kRunSpeed}};
  for (const auto& gait : gaits) {
    animator->SetInteger("state", gait.state);
    Run(1);  // into the stride
    const float from = racer->transform().position().z;
    float worst_slide = 0;
    glm::vec3 planted{0};
    Foot* last = nullptr;
    for (float t = 0; t < 3; t += kFrame) {
      world.RunFrame(kFrame);
      Foot* support = racer->GetComponent<StrideDriver>()->Find("R");
      if (!support->on_ground) support = racer->GetComponent<StrideDriver>()->Find("L");
      if (!support->on_ground) continue;
      const glm::vec3 now = support->transform().position();
      if (support != last) planted = now;  // a new step: from here this foot must hold
      worst_slide = std::max(worst_slide, std::fabs(now.z - planted.z));
      last = support;
    }
    const float speed = (racer->transform().position().z - from) / 3;
    EXPECT_NEAR(speed, gait.speed, 0.1f * gait.speed) << gait.state;
    EXPECT_LT(worst_slide, 0.03f) << gait.state;  // m over a whole step  // m from one frame to the next
  }
}

TEST_F(Figure, TheClimbHoldsTheEdgeFromAQuarterInUntilTheBodyIsUp) {
  animator->SetInteger("state", 8);
  Run(0.2f);
  auto hands = [this] { return 0.5f * (At(racer::HandBone("L")) + At(racer::HandBone("R"))); };
  glm::vec3 travelled{0};
  glm::vec3 held{0};
  bool holding = false;
  float worst = 0;
  while (animator->normalizedTime() < 0.78f) {
    world.RunFrame(kFrame);
    travelled += animator->deltaPosition();
    const glm::vec3 grip = hands() + travelled;  // where the hands would be with the body carried
    if (animator->normalizedTime() >= 0.26f && !holding) {
      holding = true;
      held = grip;
      EXPECT_GT(grip.y, At(racer::kHeadTop).y) << "the hands reach above the head";
    }
    if (holding) worst = std::max(worst, glm::distance(grip, held));
  }
  EXPECT_GT(travelled.y, 0.8f);
  EXPECT_LT(worst, 0.08f);
}

}  // namespace
}  // namespace talvyn::content
