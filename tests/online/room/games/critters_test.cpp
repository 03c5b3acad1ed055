// The room map's chickens, ball and catch sounds on small fixtures: a floor, a wall, a body.

#include <gtest/gtest.h>

#include <set>

#include "online/room/games/audio_manager.h"
#include "online/room/games/chicken.h"
#include "online/room/games/soccer_ball.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"

namespace talvyn::testing {
namespace {

constexpr float kFrame = 1.0f / 60;  // s
constexpr int kTerrain = 10;

class Critters : public ::testing::Test {
 protected:
  Critters() {
    world.physics().SetLayerName(kTerrain, "Terrain");
    platform::Object& floor = world.CreateObject("Floor");
    floor.SetLayer(kTerrain);
    // The box is 1 m high and centred at -0.5, so the floor's top is at y = 0.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<platform::BoxCollider>().SetSize({40, 1, 40});
  }

  // A wall across the way ahead (+z) whose face is `distance` m from the origin.
  void Wall(float distance) {
    platform::Object& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({0, 1, distance + 0.5f});
    wall.AddComponent<platform::BoxCollider>().SetSize({20, 2, 1});
  }

  // An offline chicken at `at` facing +z, started, with both of its clocks just restarted.
  Chicken& AddChicken(glm::vec3 at, Chicken::ChickenMode mode = Chicken::ChickenMode::Offline) {
    platform::Object& hen = world.CreateObject("chicken0");
    hen.transform().SetPosition(at);
    Chicken& chicken = hen.AddComponent<Chicken>();
    chicken.mode = mode;
    // The first frame starts the component. Setting both clocks after it holds off jumps and steps
    // until an interval has passed or JumpDue or StepDue winds a clock back.
    world.RunFrame(kFrame);
    chicken.last_jumping_time = chicken.last_step_time = Now();
    return chicken;
  }

  float Now() const { return static_cast<float>(world.time().time); }
  // Makes the chicken's next jump or step decision due.
  void JumpDue(Chicken& c) { c.last_jumping_time = Now() - c.JUMPING_TIME_INTERVAL - 1; }
  void StepDue(Chicken& c) { c.last_step_time = Now() - c.STEP_TIME_INTERVAL - 1; }

  platform::World world;
};

TEST_F(Critters, AChickenFacingAWallTurnsEveryFrameADecisionIsDueUntilItsWayIsFree) {
  // At 0.8 m the wall is inside the metre that forces a turn but beyond the 0.6 m that stops the
  // move, so the turn is what gets tested.
  Wall(0.8f);
  Chicken& hen = AddChicken({0, 0, 0});
  hen.speed = {0, 0, 0.5f};
  StepDue(hen);
  // A turn leaves this clock alone, so the decision stays due and the next frame turns again; a
  // changed clock means a step was taken.
  const float step_clock = hen.last_step_time;
  std::set<float> headings;
  int blocked = 0;
  for (; blocked < 200; ++blocked) {
    world.RunFrame(kFrame);
    if (hen.last_step_time != step_clock) break;  // its way was free: it stepped
    headings.insert(hen.transform().eulerAngles().y);
    // Stopped by the turn; only the frame's drag along the new heading is left.
    EXPECT_NEAR(glm::length(glm::vec2(hen.speed.x, hen.speed.z)), 0.05f * kFrame, 1e-6f);
  }
  EXPECT_GT(blocked, 0) << "the wall stands within a metre: the first due step is a turn";
  EXPECT_LT(blocked, 200) << "it never turned away";
  EXPECT_EQ(static_cast<int>(headings.size()), blocked) << "a new heading each blocked frame";
  EXPECT_GT(hen.obstacle_distance, 1);
  EXPECT_LT(hen.transform().position().z, 0.8f);
}

TEST_F(Critters, AWallNearerThanSixTenthsStopsTheHorizontalMoveOnly) {
  struct Row {
    float wall;
    bool moves;
  };
  // The limit lies between these two distances. At 2 m/s one frame covers about 0.03 m, so neither
  // hen reaches its wall.
  for (const Row row : {Row{0.5f, false}, Row{0.7f, true}}) {
    SCOPED_TRACE(row.wall);
    Wall(row.wall);
    Chicken& hen = AddChicken({0, 0.3f, 0});  // in the air, falling
    hen.speed = {0, 0, 2};
    world.RunFrame(kFrame);
    EXPECT_EQ(hen.transform().position().z > 0, row.moves);
    EXPECT_LT(hen.transform().position().y, 0.3f) << "it still falls";
    // Removed at once, so that the second row measures its own wall and not the nearer one left
    // from the first.
    world.DestroyImmediate(hen.object());
    world.DestroyImmediate(*world.Find("Wall"));
  }
}

TEST_F(Critters, AChickenInTheAirTakesNoStepButJumpsWhenTheJumpIsDue) {
  Chicken& hen = AddChicken({0, 0.5f, 0});
  world.RunFrame(kFrame);  // measures its height
  ASSERT_GE(hen.altitude, 0.1f);
  StepDue(hen);
  const float step_clock = hen.last_step_time;
  // Taken before two more frames run: each adds 0.981 x 1/60 of fall, about 0.033 in all, and the
  // jump adds 1 upwards, which is the sum checked at the end.
  const float fall = hen.speed.y;
  world.RunFrame(kFrame);
  EXPECT_EQ(hen.last_step_time, step_clock);
  EXPECT_LE(hen.speed.z, 0) << "no step ahead, only the drag";
  JumpDue(hen);
  world.RunFrame(kFrame);
  EXPECT_NEAR(hen.speed.y, fall + 1 - 2 * 0.981f * kFrame, 1e-4f);
  EXPECT_EQ(hen.last_step_time, step_clock);
}

TEST_F(Critters, AChickenOnTheGroundStepsAheadAndIsHeldOnTheFloor) {
  Chicken& hen = AddChicken({0, 0, 0});
  StepDue(hen);
  world.RunFrame(kFrame);
  EXPECT_NEAR(hen.speed.z, 0.2f, 0.01f);
  for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
  EXPECT_GT(hen.transform().position().z, 0.1f);
  EXPECT_NEAR(hen.transform().position().y, 0, 0.03f) << "lifted back each time it sinks below the floor";
}

TEST_F(Critters, AChickenRunningOnOpenGroundKeepsToASprint) {
  platform::Object& field = world.CreateObject("Field");
  field.SetLayer(kTerrain);
  // This ground's top is at -0.1, a tenth of a metre under the first floor, which ends 20 m from
  // the middle. A minute at 3 m/s is at most 180 m, so the hen cannot run off a field that reaches
  // 1000 m each way.
  field.transform().SetPosition({0, -0.6f, 0});
  field.AddComponent<platform::BoxCollider>().SetSize({2000, 1, 2000});
  Chicken& hen = AddChicken({0, 0, 0});
  float fastest = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    world.RunFrame(kFrame);
    fastest = std::max(fastest, glm::length(glm::vec2(hen.speed.x, hen.speed.z)));
  }
  EXPECT_GT(fastest, 2.5f) << "it runs";
  EXPECT_LE(fastest, 3.0f) << "and no faster than a hen";
}

TEST_F(Critters, TheAwardGrowsWithTheTimeSinceTheLastCatchUpTo49) {
  struct Row {
    float since;
    int lowest, highest;
  };
  platform::Random random(3);
  // 30 s pays at most 29 and 2.5 s still 1: the top award stays below the whole seconds passed,
  // but not under 1 nor over 49.
  for (const Row row : {Row{1000, 1, 49}, Row{30, 1, 29}, Row{1.5f, 1, 1}, Row{2.5f, 1, 1}, Row{0, 1, 1}}) {
    SCOPED_TRACE(row.since);
    std::set<int> paid;
    // The seed is fixed, and 3000 draws over at most 49 values leave about 60 for each if drawn
    // evenly, so both ends turn up.
    for (int i = 0; i < 3000; ++i) paid.insert(ChickenAward(row.since, random));
    EXPECT_EQ(*paid.begin(), row.lowest);
    EXPECT_EQ(*paid.rbegin(), row.highest);
  }
}

TEST_F(Critters, AShadowEasesTowardsTheMasterFacingItsWayAndStandsStillOnARepeat) {
  Chicken& hen = AddChicken({0, 0, 0}, Chicken::ChickenMode::OnlineShadow);
  world.RunFrame(kFrame);
  EXPECT_EQ(hen.transform().position(), glm::vec3(0)) << "a shadow does not move by itself";
  hen.LerpTo({1, 0, 0}, {1, 0, 0}, 0);
  const glm::vec3 first = hen.transform().position();
  // One call covers 5 x 1/60 = 0.083 of the way to the target, which is 1 m off.
  EXPECT_NEAR(first.x, 5 * kFrame, 1e-5f);
  EXPECT_NEAR(hen.transform().forward().x, 1, 1e-5f) << "facing its way, not the heading it was sent";
  // The repeat names the place where the shadow already stands, with a zero first vector, so
  // neither place nor heading may change.
  hen.LerpTo({0, 0, 0}, first, 90);
  EXPECT_NEAR(glm::distance(hen.transform().position(), first), 0, 1e-6f);
  EXPECT_NEAR(hen.transform().forward().x, 1, 1e-5f);
}

// --- The ball ---

class Ball : public Critters {
 protected:
  Ball() {
    // With no gravity, a body that starts to move does so because the ball pulls it.
    world.physics().SetGravity({0, 0, 0});
    world.resources().AddTemplate("Test/BallModel", [](platform::Object&) {});
    platform::Object& level = world.CreateObject(GameControl::kObjectName);
    level.SetActive(false);  // the garage keeps it so until room play starts
    control = &level.AddComponent<GameControl>();
    // Made inactive, as a template's objects wait for the whole template before they wake.
    platform::Object& holder = world.CreateObject("SoccerBall");
    holder.SetActive(false);
    holder.transform().SetPosition({0, 5, 0});
    holder.AddComponent<platform::Rigidbody>();
    holder.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
    ball = &holder.AddComponent<SoccerBall>();
    ball->model = "Test/BallModel";
    // The rigidbody, the collider and the model name are in place before the object wakes, and the
    // next frame starts the ball. No car is set here, so each test decides whether the level has
    // one.
    holder.SetActive(true);
    world.RunFrame(kFrame);
  }
  glm::vec3 Body() const { return ball->transform().position(); }
  glm::vec3 Shown() const { return ball->model_tr->position(); }

  GameControl* control;
  SoccerBall* ball;
};

TEST_F(Ball, TheFirstServerPositionPlacesTheBodyAndLaterOnesOnlyPullIt) {
  control->car = &world.CreateObject("car");
  ball->GetModelPos({3, 5, 0});
  EXPECT_EQ(Body(), glm::vec3(3, 5, 0));
  ball->GetModelPos({3, 5, 6});
  EXPECT_EQ(Body(), glm::vec3(3, 5, 0));
  // Ends as soon as the body passes 5.5 on its way to 6, so the check does not depend on where the
  // pull settles; two seconds is the limit.
  for (int i = 0; i < 120 && Body().z < 5.5f; ++i) world.RunFrame(kFrame);
  EXPECT_GT(Body().z, 5.5f);
  for (int i = 0; i < 10; ++i) world.RunFrame(kFrame);
  EXPECT_NEAR(glm::distance(Shown(), Body()), 0, 1e-4f) << "the visible ball keeps up with the body";
}

TEST_F(Ball, BeforeAnyPositionTheBodyIsPulledToTheOriginWithTheVisibleBallOnIt) {
  control->car = &world.CreateObject("car");
  for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
  EXPECT_LT(Body().y, 5);
  EXPECT_LT(ball->rb->velocity().y, 0);
  EXPECT_EQ(Shown(), Body());
}

TEST_F(Ball, WithoutTheLevelsCarTheBallDoesNothingAndGoesWithItsVisibleBall) {
  ball->GetModelPos({3, 5, 0});
  ball->GetModelPos({3, 5, 6});
  // The first position still places the body without a car; the second, 6 m off, must not pull it
  // in half a second of frames.
  for (int i = 0; i < 30; ++i) world.RunFrame(kFrame);
  EXPECT_EQ(Body(), glm::vec3(3, 5, 0));
  // A handle, because it turns false once the object is destroyed, where a plain pointer would be
  // left dangling.
  const platform::Handle<platform::Object> shown = &ball->model_tr->object();
  ASSERT_NE(shown->transform().parent(), &ball->transform()) << "a separate object";
  EXPECT_EQ(shown->transform().position(), glm::vec3(0, 5, 0)) << "made where the ball woke, not moved since";
  world.Destroy(ball->object());
  // The visible ball is no child of the ball, so it does not go with a parent; it needs its own
  // removal, for which a second frame is allowed.
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_FALSE(shown);
}

TEST_F(Ball, WithoutAVisibleTemplateTheBallStillFollowsTheServer) {
  platform::Object& holder = world.CreateObject("ServerBall");
  holder.AddComponent<platform::Rigidbody>();
  auto& bare = holder.AddComponent<SoccerBall>();
  control->car = &world.CreateObject("car");
  world.RunFrame(kFrame);
  bare.GetModelPos({1, 2, 3});
  // The first position puts the body on its target, and with no gravity this frame leaves it
  // there.
  world.RunFrame(kFrame);
  EXPECT_FALSE(bare.model_tr);
  EXPECT_EQ(holder.transform().position(), glm::vec3(1, 2, 3));
}

// --- The catch sound ---

TEST_F(Critters, ACatchSoundPlaysOnItsOwnObjectThereUntilTheClipHasEnded) {
  platform::Object& holder = world.CreateObject(AudioManager::kObjectName);
  holder.transform().SetPosition({0, 0, 0});
  auto& manager = holder.AddComponent<AudioManager>();
  // 22050 samples at 44100 Hz last half a second.
  const std::vector<float> half_second(22050, 0.1f);
  manager.sounds = {platform::AudioClip::FromSamples("a", half_second, 44100),
                    platform::AudioClip::FromSamples("b", half_second, 44100)};
  manager.PlaySoundById({4, 0, 2}, 1);
  // Two clips give ids 0 and 1; id 2 must not leave an object behind, which the child count
  // checks.
  manager.PlaySoundById({4, 0, 2}, 2);  // no such clip
  ASSERT_EQ(holder.transform().childCount(), 1);
  platform::Object& audio = holder.transform().child(0).object();
  EXPECT_EQ(audio.name(), "audio");
  EXPECT_EQ(audio.transform().localPosition(), glm::vec3(4, 0, 2));
  auto* source = audio.GetComponent<platform::AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->clip, manager.sounds[1]);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->spatialBlend, 1);
  EXPECT_FALSE(source->loop);
  for (int i = 0; i < 45; ++i) world.RunFrame(kFrame);  // 0.75 s
  EXPECT_EQ(holder.transform().childCount(), 1) << "kept for the clip and a little after";
  // By the end of this loop 55 frames, about 0.92 s, have passed since the sound began; at 0.75 s
  // the object was still there.
  for (int i = 0; i < 10; ++i) world.RunFrame(kFrame);
  EXPECT_EQ(holder.transform().childCount(), 0);
}

}  // namespace
}  // namespace talvyn::testing
