// The driver on foot on a small test ground: dry land ending at x = 0 in a wall down into a pool 3 m deep
// whose surface is at y = 0. The figure is a stand-in with the driver's body points at a grown man's heights
// and an animator with one state per on-foot state; its climb lasts 1 s and carries it 1 m forward.
#include "vehicle/onfoot/racer_controller.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/animation/animator.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace vehicle_test {
namespace {

using namespace talvyn;
using platform::Object;
using platform::Transform;
using State = RacerController::AnimationState;

constexpr float kFrame = 1.0f / 50;  // s
constexpr int kTerrain = 10;
constexpr float kPoolDepth = 3;  // m

// Water where the test says, the floor wherever the rays find it.
class WaterStub : public platform::Component, public WorldWaterQuery {
 public:
  void Init() override { ++inits; }
  WhatAroundInfo WhatAround(glm::vec3 point) const override {
    platform::RaycastHit hit;
    const float floor = world().physics().Raycast(point, {0, -1, 0}, hit, 20000, platform::LayerBit(kTerrain))
                            ? hit.point.y
                            : kNothingBelow;
    const float water = surface(point);
    WhatAroundInfo info(water >= floor && water > kNothingBelow, water - floor, water);
    info.floorHeight = floor;
    return info;
  }
  std::function<float(glm::vec3)> surface = [](glm::vec3 p) { return p.x > 0 ? 0.0f : kNothingBelow; };
  int inits = 0;
};

class FootStub : public platform::Component, public RacerFoot {
 public:
  float SoleHeight() const override { return transform().position().y - 0.13f; }
  void SetSupportFoot(bool supports) override { support = supports; }
  void SetNetShadow(bool shadow) override { netshadow = shadow; }
  void ResetDeltaPos() override { ++resets; }
  bool support = false, netshadow = false;
  int resets = 0;
};

std::shared_ptr<platform::AnimatorController> StandInStates() {
  auto states = std::make_shared<platform::AnimatorController>();
  states->AddParameter("state", platform::ParameterType::kInt);
  auto climb = std::make_shared<platform::AnimationClip>("climb", 1.0f);
  climb->Motion(0, {0, 0, 0}).Motion(1, {0, 0, 1});
  const char* names[] = {"Stand", "Walk", "Run", "Right", "Left", "Dive", "Float", "Freestyle", "Grab", "Fall"};
  for (int state = 0; state < 10; ++state) {
    const std::string name = state == 8 ? "VerticalLedgeGrab" : names[state];
    states->AddState(name, state == 8 ? climb : nullptr);
    states->AddAnyStateTransition(
        name, {.conditions = {{"state", platform::ConditionMode::kEquals, static_cast<float>(state)}}, .duration = 0});
  }
  return states;
}

struct TestGround {
  explicit TestGround(glm::vec3 at, float heading = 90) {
    world.physics().SetLayerName(kTerrain, "Terrain");
    Solid("land", {-50, -5, 0}, {100, 10, 100});
    Solid("pool floor", {50, -kPoolDepth - 5, 0}, {100, 10, 100});
    water = &world.CreateObject("TalvynPhysics").AddComponent<WaterStub>();
    MakeFigure(at, heading);
  }

  void Solid(const char* name, glm::vec3 centre, glm::vec3 size) {
    Object& box = world.CreateObject(name);
    box.SetLayer(kTerrain);
    box.transform().SetPosition(centre);
    box.AddComponent<platform::BoxCollider>().SetSize(size);
  }

  Transform& Point(const char* name, glm::vec3 local) {
    Object& point = world.CreateObject(name, &root->transform());
    point.transform().SetLocalPosition(local);
    return point.transform();
  }

  void MakeFigure(glm::vec3 at, float heading) {
    root = &world.CreateObject("racer");
    root->transform().SetPositionAndRotation(at, platform::Euler(0, heading, 0));
    root->AddComponent<platform::Animator>().SetController(StandInStates());
    Transform& foot1 = Point("foot.L", {-0.1f, 0.1f, 0});
    Transform& foot2 = Point("foot.R", {0.1f, 0.1f, 0});
    feet[0] = &foot1.object().AddComponent<FootStub>();
    feet[1] = &foot2.object().AddComponent<FootStub>();
    rc = &root->AddComponent<RacerController>();
    rc->foot1 = foot1;
    rc->foot2 = foot2;
    rc->hips = Point("hips", {0, 1.0f, 0});
    rc->spine = Point("spine", {0, 1.3f, 0});
    rc->neck = Point("neck", {0, 1.55f, 0});
    rc->r_hand = Point("hand.R", {0.25f, 1.0f, 0.3f});
    rc->l_hand = Point("hand.L", {-0.25f, 1.0f, 0.3f});
    rc->SetHead(Point("head_top", {0, 1.8f, 0}), Point("head_bottom", {0, 1.6f, 0}));
  }

  void Run(float seconds, std::function<void()> each = {}) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      if (each) each();
      world.RunFrame(kFrame);
    }
  }
  // Runs until the driver reaches the state, at most `seconds`; false when he never does.
  bool RunUntil(State state, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      world.RunFrame(kFrame);
      if (rc->mode == state) return true;
    }
    return false;
  }
  glm::vec3 at() const { return root->transform().position(); }
  int animatorState() const { return root->GetComponent<platform::Animator>()->GetInteger("state"); }

  platform::World world;
  Object* root = nullptr;
  RacerController* rc = nullptr;
  WaterStub* water = nullptr;
  std::array<FootStub*, 2> feet{};
};

TEST(RacerController, TheDragChoosesTheLandStateAndTheAnimatorFollows) {
  struct Case {
    float dx, dy;
    State expected;
  };
  for (const Case c : {Case{0, 0, State::Stand}, Case{0, 0.004f, State::Walk}, Case{0, 0.06f, State::Run},
                       Case{0.01f, 0, State::Right}, Case{-0.01f, 0, State::Left}, Case{0.01f, 0.004f, State::Walk}}) {
    TestGround g({-10, 0, 0});
    g.rc->dx = c.dx;
    g.rc->dy = c.dy;
    g.Run(0.1f);
    EXPECT_EQ(g.rc->mode, c.expected) << "dx " << c.dx << " dy " << c.dy;
    EXPECT_EQ(g.animatorState(), static_cast<int>(c.expected));
  }
}

TEST(RacerController, InWaistDeepWaterHeWalksButCannotRun) {
  TestGround g({-10, 0, 0});
  g.water->surface = [](glm::vec3) { return 1.2f; };  // over the hips, under the neck
  g.rc->dy = 0.06f;
  g.Run(0.2f);
  EXPECT_EQ(g.rc->mode, State::Walk);
  g.water->surface = [](glm::vec3 p) { return p.x > 0 ? 0.0f : kNothingBelow; };
  g.Run(0.1f);
  EXPECT_EQ(g.rc->mode, State::Run);
}

TEST(RacerController, OnDryLandHeFallsAtTheWeightOfHisBodyAndRestsOnTheFloor) {
  TestGround g({-10, 2, 0});
  g.Run(kFrame);
  EXPECT_NEAR(g.at().y, 2 - 9.8f * 0.976f * kFrame, 1e-4f);
  g.Run(1);
  EXPECT_NEAR(g.at().y, 0, 1e-4f);
  EXPECT_FLOAT_EQ(g.rc->water_height, kNothingBelow);
}

TEST(RacerController, AWallAheadStopsHimWhateverTheInput) {
  TestGround g({-10, 0, 0});  // facing +x
  g.Solid("wall", {-9.3f, 1, 0}, {0.2f, 2, 4});
  g.rc->dy = 0.06f;
  g.Run(0.2f);
  EXPECT_TRUE(g.rc->obstacle_ahead);
  EXPECT_EQ(g.rc->mode, State::Stand);
}

TEST(RacerController, OnlyAForwardStrideCarriesHimOnLand) {
  TestGround g({-10, 0, 0});
  g.Run(0.1f);
  g.rc->dy = 0.004f;
  g.Run(kFrame, [&] { g.rc->MoveByFoot({0, 0, -0.05f}); });
  EXPECT_NEAR(g.at().x, -10, 1e-4f);
  g.Run(kFrame, [&] { g.rc->MoveByFoot({0, 0, 0.05f}); });
  EXPECT_NEAR(g.at().x, -9.95f, 1e-4f);  // his forward is +x
  // The lower foot carries him; the other only follows.
  g.feet[1]->transform().SetLocalPosition({0.1f, 0.2f, 0});
  g.Run(kFrame);
  EXPECT_TRUE(g.feet[0]->support);
  EXPECT_FALSE(g.feet[1]->support);
}

TEST(RacerController, AtTheEdgeOfDeepWaterHeDivesWithoutTurningAndSwimsOnceUnder) {
  TestGround g({-0.3f, 0, 0});
  g.rc->dx = 0.02f;
  g.Run(2 * kFrame);
  ASSERT_EQ(g.rc->mode, State::Dive);
  const glm::quat heading = g.root->transform().rotation();
  float highest = 0;
  bool swam = false;
  for (int i = 0; i < 150 && !swam; ++i) {
    g.Run(kFrame);
    highest = std::max(highest, g.at().y);
    if (g.rc->mode == State::Dive) {
      EXPECT_EQ(g.root->transform().rotation(), heading);
    }
    swam = g.rc->mode == State::Freestyle;
  }
  ASSERT_TRUE(swam);
  EXPECT_GT(highest, 0.1f);   // the jump lifts him a little before he drops
  EXPECT_GT(g.at().x, 0.5f);  // out over the pool
  EXPECT_FALSE(g.rc->cant_rotate);
}

TEST(RacerController, DeepWaterHoldsHimWithHisHeadAtTheSurface) {
  TestGround g({10, -2.5f, 0});
  g.Run(5);
  EXPECT_EQ(g.rc->mode, State::Float);
  EXPECT_NEAR(g.rc->head_pos().y, 0, 0.1f);
  // Swimming pushes him along his forward axis at 1.3 m/s.
  const float from = g.at().x;
  g.rc->dy = 0.01f;
  g.Run(1);
  EXPECT_EQ(g.rc->mode, State::Freestyle);
  EXPECT_NEAR(g.at().x - from, 1.3f, 0.05f);
}

TEST(RacerController, AtTheWallOfThePoolHeGrabsTheLedgeAndClimbsOut) {
  TestGround g({1.2f, -1.7f, 0}, -90);  // floating, facing the wall at x = 0
  g.Run(1);
  g.rc->dy = 0.01f;  // a stroke toward the wall finds the ledge within reach
  ASSERT_TRUE(g.RunUntil(State::Float, 1));
  EXPECT_TRUE(g.rc->want_jump_in);
  g.rc->dy = 0;  // released: he takes hold
  ASSERT_TRUE(g.RunUntil(State::fmGrab, 0.5f));
  EXPECT_NEAR(g.rc->hangPos.x, 0.06f, 1e-3f);
  EXPECT_NEAR(g.rc->hangPos.y, 0.05f, 1e-3f);
  ASSERT_TRUE(g.RunUntil(State::Stand, 2));
  EXPECT_EQ(g.feet[0]->resets, 1);
  g.Run(1);
  EXPECT_LT(g.at().x, 0);  // on the land
  EXPECT_NEAR(g.at().y, 0, 1e-4f);
}

TEST(RacerController, ALedgeOutOfReachIsNotClimbable) {
  // The land's top at the neck's height or a full metre above it leaves him floating.
  for (const float above : {0.0f, 1.0f}) {
    TestGround g({1.2f, -1.7f, 0}, -90);
    g.Run(1);
    const float neck = g.rc->neck->position().y;
    g.rc->aroundInfo1m = WhatAroundInfo(false, 0, neck + above);
    EXPECT_FALSE(g.rc->CanJumpOutWater()) << above;
  }
}

TEST(RacerController, ANetworkShadowNeitherSensesNorMoves) {
  TestGround g({-10, 2, 0});
  g.rc->UpdateNetShadow(true);
  g.rc->dy = 0.06f;
  g.Run(0.5f);
  EXPECT_EQ(g.at(), glm::vec3(-10, 2, 0));
  EXPECT_TRUE(g.feet[0]->netshadow && g.feet[1]->netshadow);
  // A state received from the owner still reaches the animator.
  g.rc->ChangeAnimationState(State::fmFall);
  EXPECT_EQ(g.animatorState(), 9);
}

TEST(RacerController, StartingCollectsTheWaterVolumesAgain) {
  TestGround g({-10, 0, 0});
  g.Run(kFrame);
  EXPECT_EQ(g.water->inits, 1);
}

}  // namespace
}  // namespace vehicle_test
