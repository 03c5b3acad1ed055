/*
 * Drives doors and locks through simulated frames and checks where they end up. A switch on a lock
 * starts a run through its list of steps, which moves the doors it holds, reports the starting
 * position to a fake room channel and leaves the lock resting at the step for the next switch.
 * Positions told by the room, stop commands and bad programs go through the same fixture, which
 * later tests extend with an on-screen handle showing the lock's next action. Most effects need
 * frames to pass after a call, so the checks follow a timed run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/helpers/game_fixture.h"
#include "online/room/games/door.h"
#include "online/room/games/lock.h"
#include "online/room/games/scene_stable_id.h"
#include "online/room/games/screen_handle_ui.h"
#include "online/room/map_object_links.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "support/logged_errors.h"

namespace talvyn::testing {
namespace {

// Length of one simulated frame in seconds. The fade test also uses it as the expected size of a
// step, so changing it changes that result too.
constexpr float kFrame = 1.0f / 60;
using Action = Lock::LockAction;
using Status = Door::DoorStatus;

// An id is the sum of a parent part, a name part and a position part, as the first case spells
// out: 460 + 28 + 320 = 808. The cases at 2.5, 3.5 and -2.5 pin the rounding: halves away from
// zero would give 3, 4 and -3 instead of 2, 4 and -2.
TEST(SceneStableIdTest, FollowsNamesAndPositionInSinglePrecisionWithHalvesToEven) {
  const std::string_view gates = "Gates";      // 5 units: 460
  const std::string_view cyrillic = "Ворота";  // 6 units, 12 bytes: 552
  struct Case {
    // Null for an object without a parent, which then adds nothing to the id.
    const std::string_view* parent;
    std::string_view name;
    glm::vec3 at;
    std::int32_t id;
  };
  const Case cases[] = {
      {&gates, "Leaf", {1, 0, 2}, 460 + 28 + 320},
      {nullptr, "Leaf", {1, 0, 2}, 28 + 320},
      {&cyrillic, "Leaf", {0, 0, 0}, 552 + 28},
      {nullptr, "", {0, 0, 0.25f}, 2},    // v = 2.5
      {nullptr, "", {0, 0, 0.35f}, 4},    // v = 3.5 once the product is a float
      {nullptr, "", {0, 0, -0.25f}, -2},  // v = -2.5
      {nullptr, "", {0, 0.01f, 0}, 8},    // 0.01 × 800 = 8.0000001 in double, 8 in float
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SceneStableId(c.name, c.parent, c.at), c.id) << c.name << " at " << c.at.z;
  }
}

// Records what the locks tell the room.
class FakeChannel : public platform::Component, public RoomLockChannel {
 public:
  void SendLockActionToServer(int lockId, int actionPos) override { sent.emplace_back(lockId, actionPos); }
  // In the order sent: the lock's id, then the program position at which the run was started.
  std::vector<std::pair<int, int>> sent;
};

// A gate: its leaf under "Gates" swings 90 degrees open, and a lock beside it works it.
class DoorLockTest : public GameTest {
 protected:
  DoorLockTest() {
    channel = &world.CreateObject("TalvynNetworkManager").AddComponent<FakeChannel>();
    platform::Object& gates = world.CreateObject("Gates");
    platform::Object& leaf = world.CreateObject("Leaf", &gates.transform());
    // This place and the names Leaf and Gates decide the door's id, so moving or renaming the leaf
    // breaks the id test.
    leaf.transform().SetPosition({1, 0, 2});
    door = &leaf.AddComponent<Door>();
    door->status = Status::dsClosed;
    door->rotateLocalEulerDelta = {0, 90, 0};
    lock = &world.CreateObject("LockPost").AddComponent<Lock>();
    lock->doors = {door};
    // Positions 0 to 4. The first switch runs Open and rests at 2; the second runs Close, passes
    // the end at 3, and the command at 4 goes back four to 0, ready to open again.
    lock->program = {Action::Open, Action::endAction, Action::Close, Action::endAction, Action::cmdBack4pos};
  }

  // Runs whole frames until the summed time reaches the given seconds, so 0.5 is about 30 frames.
  // Rounding in the float sum can shift the count by one, so checks should stay clear of exact
  // moments.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.RunFrame(kFrame);
  }
  float Yaw() const { return door->transform().localEulerAngles().y; }

  FakeChannel* channel;
  Door* door;
  Lock* lock;
};

// 808 is 460 for Gates, 28 for Leaf and 320 for the place (1, 0, 2). The lock post has no parent,
// hence the null.
TEST_F(DoorLockTest, DoorTakesTheIdOfItsPlaceAndNames) {
  EXPECT_EQ(door->id(), 808);
  EXPECT_EQ(lock->id(), SceneStableId("LockPost", nullptr, {0, 0, 0}));
}

TEST_F(DoorLockTest, ProgramOpensThenClosesAndComesBackToItsStart) {
  Run(0.5f);
  EXPECT_EQ(lock->GetThisActionName(), "OPEN");
  lock->Switch(false);
  Run(1.5f);
  // The default opening is over within 1.5 s, which is why the tests wait that long after a
  // switch.
  EXPECT_EQ(door->status, Status::dsOpened);
  EXPECT_NEAR(Yaw(), 90, 1e-3f);
  EXPECT_FALSE(lock->isPlaying);
  EXPECT_EQ(lock->actionPos(), 2);
  EXPECT_EQ(lock->GetThisActionName(), "CLOSE");

  lock->Switch(false);
  Run(0.1f);
  EXPECT_EQ(door->status, Status::dsClosing);  // on its way, fast at first
  EXPECT_GT(Yaw(), 1);
  EXPECT_LT(Yaw(), 80);
  Run(1);
  EXPECT_EQ(door->status, Status::dsClosed);
  // The w of a rotation is the cosine of half its angle, so a value near 1 means the leaf is back
  // at rest, whichever way an Euler angle would wrap around zero.
  EXPECT_NEAR(door->transform().localRotation().w, 1, 1e-5f);
  EXPECT_EQ(lock->actionPos(), 0);
  EXPECT_EQ(lock->GetThisActionName(), "OPEN");
  // One message for each switch, carrying the position the run started from. The step back from 4
  // to 0 is not reported.
  EXPECT_EQ(channel->sent, (std::vector<std::pair<int, int>>{{lock->id(), 0}, {lock->id(), 2}}));
}

// Unlock and Open have no end step between them, so a single switch performs both. The locked door
// refuses a direct opening, and closing a door that is already closed leaves it closed.
TEST_F(DoorLockTest, LockedDoorRefusesUntilUnlockedInTheSameRun) {
  door->locked = true;
  EXPECT_FALSE(door->OpenDoor());
  door->CloseDoor();
  EXPECT_EQ(door->status, Status::dsClosed);

  lock->program = {Action::Unlock, Action::Open,      Action::endAction,  Action::Close,
                   Action::Lock,   Action::endAction, Action::cmdBack4pos};
  lock->Switch(false);
  Run(1.5f);
  EXPECT_FALSE(door->locked);
  EXPECT_EQ(door->status, Status::dsOpened);
  // Closing then waits for the closing time before it locks again.
  lock->Switch(false);
  // Half a second in, the door is still closing and Lock has not acted; it has by 1.5 s. Locking
  // at once would lock a door that still stands partly open.
  Run(0.5f);
  EXPECT_FALSE(door->locked);
  Run(1);
  EXPECT_TRUE(door->locked);
  EXPECT_EQ(door->status, Status::dsClosed);
}

// The call only takes effect in a frame, but a single one is enough: the leaf stands at the full
// 90 degrees at once, with no swing in between.
TEST_F(DoorLockTest, StateFromTheRoomIsReachedAtTheNextFrame) {
  Run(0.1f);
  door->SetImmeadiately(true);
  world.RunFrame(kFrame);
  EXPECT_EQ(door->status, Status::dsOpened);
  EXPECT_NEAR(Yaw(), 90, 1e-3f);
  door->SetImmeadiately(false);
  world.RunFrame(kFrame);
  EXPECT_EQ(door->status, Status::dsClosed);
}

TEST_F(DoorLockTest, OpenPoseOfAnotherObjectIsReachedFromAnyPose) {
  // Made under the door's own parent, so that the local position and angles of both objects can be
  // compared directly.
  platform::Object& pose = world.CreateObject("OpenPose", door->transform().parent());
  pose.transform().SetLocalPosition({3, 0.5f, 2});
  pose.transform().SetLocalEulerAngles({0, 45, 0});
  // A pose set here is used instead of the 90 degree turn from the fixture, so the leaf ends at
  // 45. Opening twice also shows that the turn is not added up.
  door->opened = &pose.transform();
  Run(0.1f);
  for (int run = 0; run < 2; ++run) {  // the second opening starts open and stays there
    EXPECT_TRUE(door->OpenDoor());
    Run(1.5f);
    EXPECT_EQ(door->status, Status::dsOpened);
    EXPECT_NEAR(glm::distance(door->transform().localPosition(), glm::vec3(3, 0.5f, 2)), 0, 1e-5f);
    EXPECT_NEAR(Yaw(), 45, 1e-3f);
  }
}

// The third switch comes 0.22 s after the first but only 0.12 s after the ignored one. It counts
// because the wait is measured from the last accepted switch.
TEST_F(DoorLockTest, SwitchesWithinAFifthOfASecondCountOnce) {
  Run(0.5f);
  lock->Switch(false);
  Run(0.1f);
  lock->Switch(false);  // ignored, and does not push the next allowed one back
  EXPECT_EQ(channel->sent.size(), 1u);
  Run(0.12f);
  lock->Switch(false);
  EXPECT_EQ(channel->sent.size(), 2u);
}

// A run started with the flag set moves the door and the position just as a switch does, from 0 to
// 2, but sends nothing, so a relayed action is not echoed to the room. In local mode an ordinary
// switch is silent too.
TEST_F(DoorLockTest, RelayedRunsAndLocalLocksTellTheRoomNothing) {
  Run(0.5f);
  lock->DoActionAtPos(0, true);
  Run(1.5f);
  EXPECT_EQ(door->status, Status::dsOpened);
  EXPECT_EQ(lock->actionPos(), 2);
  lock->OnlineMode = Lock::LockOnlineMode::Local;
  lock->Switch(false);
  Run(1.5f);
  EXPECT_EQ(door->status, Status::dsClosed);
  EXPECT_TRUE(channel->sent.empty());
}

// A command at the resting position is carried out without a switch, so frames alone are enough to
// stop this lock. Later switches neither move the door nor reach the room.
TEST_F(DoorLockTest, StopFirstStopsTheLockBeforeItEverRuns) {
  lock->program = {Action::cmdStop, Action::Open, Action::endAction};
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_TRUE(lock->stopped);
  lock->Switch(false);
  Run(1.5f);
  EXPECT_EQ(door->status, Status::dsClosed);
  EXPECT_TRUE(channel->sent.empty());
}

TEST_F(DoorLockTest, StopInARunLetsThatRunFinishAndTakesNoMoreSwitches) {
  // The last Open is there to give the stop away: a switch accepted after the run would start at
  // position 4 and open the door again.
  lock->program = {Action::Open, Action::cmdStop, Action::Close, Action::endAction, Action::Open};
  Run(0.5f);
  lock->Switch(false);
  Run(0.5f);
  EXPECT_TRUE(lock->stopped);
  Run(2.5f);
  EXPECT_EQ(door->status, Status::dsClosed);  // the steps after the stop still ran
  EXPECT_FALSE(lock->isPlaying);
  lock->Switch(false);
  Run(1.5f);
  EXPECT_EQ(door->status, Status::dsClosed);
  EXPECT_EQ(channel->sent.size(), 1u);
}

// A position outside the five steps, whether above or below, starts nothing and leaves the lock at
// 0, still usable. The second half reaches a bad position from within: after the end at 1 the run
// comes to 2, past a program of two steps, which logs an error and returns to 0 without stopping
// the lock.
TEST_F(DoorLockTest, PositionsOutsideTheProgramStopTheRun) {
  Run(0.5f);
  lock->DoActionAtPos(7, true);  // received
  lock->SetActionPos(-1);
  Run(1.5f);
  EXPECT_EQ(door->status, Status::dsClosed);
  EXPECT_EQ(lock->actionPos(), 0);
  EXPECT_FALSE(lock->isPlaying);

  lock->program = {Action::Open, Action::endAction};  // reached: the run ends past the last step
  lock->Switch(false);
  Run(0.5f);
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
  EXPECT_FALSE(lock->isPlaying);
  EXPECT_EQ(lock->actionPos(), 0);
  EXPECT_FALSE(lock->stopped);
}

// After the end at 1 the lock meets the command at 2, which leads back to 1 and so to 2 again
// without end. The lock has to notice this itself, or the frame would never return.
TEST_F(DoorLockTest, LoopOfCommandsStopsTheLockWithAnError) {
  lock->program = {Action::Open, Action::endAction, Action::cmdBack1pos};
  Run(0.5f);
  lock->Switch(false);
  Run(0.5f);  // returns: the game goes on
  EXPECT_TRUE(lock->stopped);
  EXPECT_FALSE(lock->isPlaying);
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
  EXPECT_EQ(door->status, Status::dsOpening);  // the door action before the loop still counts
}

TEST_F(DoorLockTest, CommandsRunFromTheRoomsPositionsAreNoLoop) {
  Run(0.5f);
  for (int told = 0; told < 4; ++told) {  // the room puts the lock on its back command, time after time
    lock->SetActionPos(4);
    world.RunFrame(kFrame);
    // The lock comes to rest at 2, as it does after a run from the start. Repeated jumps ordered
    // from outside must not add up to the loop error of the test above.
    EXPECT_EQ(lock->actionPos(), 2) << told;
  }
  EXPECT_FALSE(lock->stopped);
  EXPECT_TRUE(test_support::CurrentErrors().Take().empty());
}

// No frame runs between setting a position and reading its caption, so the caption follows the
// position directly. An end step has an empty one.
TEST_F(DoorLockTest, CaptionsFollowTheLanguage) {
  lock->program = {Action::Unlock, Action::Lock, Action::Close, Action::Open, Action::endAction};
  const char* russian[] = {"ОТПЕРЕТЬ ЗАМОК", "ОТКРЫТЬ ЗАМОК", "ЗАКРЫТЬ", "ОТКРЫТЬ", ""};
  plainSettings().SetString("Lang", "RU");
  for (int i = 0; i < 5; ++i) {
    lock->SetActionPos(i);
    EXPECT_EQ(lock->GetThisActionName(), russian[i]);
  }
}

// The handle: a template with one label, and the distance rule applied by hand.
class ScreenHandleTest : public DoorLockTest {
 protected:
  // The base constructor has already made the door and the first lock. The template and the parent
  // object must exist before the first frame, because that is when the lock builds its handle from
  // them.
  ScreenHandleTest() {
    world.resources().AddTemplate(ScreenHandleUI::kTemplate, [](platform::Object& root) {
      auto& handle = root.AddComponent<ScreenHandleUI>();
      handle.labels = {&root.world().CreateObject("Caption", &root.transform()).AddComponent<platform::Text>()};
    });
    world.CreateObject(ScreenHandleUI::kParentName);
    post = &world.CreateObject("LockPost2");
    lock2 = &post->AddComponent<Lock>();
    lock2->doors = {door};
    lock2->program = lock->program;
  }
  platform::Object* post;
  Lock* lock2;
};

TEST_F(ScreenHandleTest, LockMakesItsHandleWithTheCaptionAndTakesItAlong) {
  world.RunFrame(kFrame);
  ASSERT_TRUE(lock2->handleUI);
  ScreenHandleUI& handle = *lock2->handleUI;
  EXPECT_EQ(handle.labels[0]->text(), "OPEN");
  EXPECT_EQ(handle.transform().parent()->object().name(), ScreenHandleUI::kParentName);
  EXPECT_TRUE(handle.object().name().starts_with("screenHandle"));
  // A tap works like a switch: the door starts to open and the caption moves on to the next
  // action.
  handle.OnClick();
  Run(0.5f);
  EXPECT_EQ(handle.labels[0]->text(), "CLOSE");
  // Taken before the post is destroyed, because the plain reference above dangles afterwards while
  // this handle turns false. The handle sits under another parent, so it goes only if the lock
  // removes it.
  const platform::Handle<platform::Object> made = &handle.object();
  world.DestroyImmediate(*post);
  EXPECT_FALSE(made);
}

TEST_F(ScreenHandleTest, DistanceDecidesStatusOpacityAndTaps) {
  world.RunFrame(kFrame);
  ScreenHandleUI& handle = *lock2->handleUI;
  struct Case {
    float square_distance;  // m²
    ScreenHandleUI::ScreenHandleStatus status;
    float goAlpha;
  };
  using S = ScreenHandleUI::ScreenHandleStatus;
  // The order matters, since each case starts from the status the one before left. A value of 10
  // therefore gives active after 4 but hidden after 121.
  const Case cases[] = {
      {25, S::shVisible, 0.25f}, {4, S::shActive, 1},  {10, S::shActive, 1},  // exactly 10 keeps the state
      {121, S::shHidden, 0},     {10, S::shHidden, 0}, {99, S::shVisible, 0.25f},
  };
  for (const Case& c : cases) {
    handle.SquareCamDistance = c.square_distance;
    handle.ComputeStatusAndAlpha();
    EXPECT_EQ(handle.status, c.status) << c.square_distance;
    EXPECT_EQ(handle.goAlpha, c.goAlpha) << c.square_distance;
    // A faint handle still takes taps; only a hidden one lets them through.
    EXPECT_EQ(handle.labels[0]->raycastTarget, c.status != S::shHidden) << c.square_distance;
  }
  // Each fade step closes the frame's share of the gap.
  handle.alpha = 0;
  // The gap is 1, so one frame of 1/60 s brings the alpha to about 0.0167, in the field and in the
  // label's colour alike.
  handle.goAlpha = 1;
  handle.UpdateColors();
  EXPECT_NEAR(handle.alpha, kFrame, 1e-6f);
  EXPECT_NEAR(handle.labels[0]->color.a, kFrame, 1e-6f);
}

}  // namespace
}  // namespace talvyn::testing
