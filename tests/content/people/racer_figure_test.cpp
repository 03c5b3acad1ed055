// The driver figure on flat ground, carried by its own on-foot controller.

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
#include "vehicle/onfoot/racer_controller.h"
#include "world/water/talvyn_physics.h"

namespace talvyn::content {
namespace {

constexpr float kFrame = 1.0f / 60;  // s

struct Figure : ::testing::Test {
  Figure() {
    constexpr float s = 200;  // m
    world.CreateObject("ground").AddComponent<platform::MeshCollider>().SetMesh(
        {{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
    world.CreateObject("TalvynPhysics").AddComponent<TalvynPhysics>();
    RegisterRacer(world);
    racer = world.Instantiate(kRacerTemplate);
    rc = racer->GetComponent<RacerController>();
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
  RacerController* rc = nullptr;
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

// The stride alone carries the driver, at the speed the gait was built for, and the planted foot stays put;
// let go of the input and he stops where he is.
TEST_F(Figure, TheDriverStandsWalksAndRunsOnHisPlantedFeetAndStops) {
  using State = RacerController::AnimationState;
  ASSERT_TRUE(rc);
  Run(0.5f);
  EXPECT_EQ(rc->mode, State::Stand);
  EXPECT_NEAR(racer->transform().position().y, 0, 1e-3f);  // resting on the floor

  const struct {
    float input;
    State state;
    float speed;  // m/s
  } gaits[] = {{0.01f, State::Walk, racer::kWalkSpeed}, {0.1f, State::Run, racer::kRunSpeed}};
  for (const auto& gait : gaits) {
    rc->dy = gait.input;
    Run(1);  // into the stride
    EXPECT_EQ(rc->mode, gait.state);
    const float from = racer->transform().position().z;
    float worst_slide = 0;
    glm::vec3 planted{0};
    const Foot* last = nullptr;
    for (float t = 0; t < 3; t += kFrame) {
      world.RunFrame(kFrame);
      const Foot* support = nullptr;
      for (const char* side : {"R", "L"}) {
        const Foot* foot = racer->transform().Find(racer::FootBone(side))->object().GetComponent<Foot>();
        if (foot->on_ground) support = foot;
      }
      if (!support) continue;
      const glm::vec3 now = support->transform().position();
      if (support != last) planted = now;  // a new step: from here this foot must hold
      worst_slide = std::max(worst_slide, glm::length(glm::vec2(now.x - planted.x, now.z - planted.z)));
      last = support;
    }
    const float speed = (racer->transform().position().z - from) / 3;
    EXPECT_NEAR(speed, gait.speed, 0.1f * gait.speed) << static_cast<int>(gait.state);
    EXPECT_LT(worst_slide, 0.03f) << static_cast<int>(gait.state);  // m over a whole step
  }

  rc->dy = 0;
  Run(0.5f);
  EXPECT_EQ(rc->mode, State::Stand);
  const glm::vec3 stopped = racer->transform().position();
  Run(1);
  EXPECT_LT(glm::distance(racer->transform().position(), stopped), 0.01f);
}

TEST_F(Figure, TheClimbHoldsTheEdgeFromAQuarterInUntilTheBodyIsUp) {
  rc->SetEnabled(false);  // the clip alone: the controller's own hold on the ledge is not part of it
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
