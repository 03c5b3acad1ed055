#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/world.h"
#include "support/logged_errors.h"

namespace {

using platform::ControllerAxis;
using platform::ControllerButton;
using platform::Input;
using platform::InputEvent;
using platform::MouseButton;
using platform::TouchPhase;

constexpr float kFrame = 0.1f;  // s

TEST(InputKeys, DownAndUpLastOneFrameAndNamesIgnoreCase) {
  Input input;
  input.Feed(InputEvent::KeyDown("Space"));
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.GetKeyDown("space"));
  EXPECT_TRUE(input.GetKey("SPACE"));
  EXPECT_TRUE(input.anyKeyDown());

  input.BeginFrame(kFrame);
  EXPECT_FALSE(input.GetKeyDown("Space"));
  EXPECT_TRUE(input.GetKey("Space"));

  input.Feed(InputEvent::KeyUp("Space"));
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.GetKeyUp("Space"));
  EXPECT_FALSE(input.GetKey("Space"));
  input.BeginFrame(kFrame);
  EXPECT_FALSE(input.GetKeyUp("Space"));
}

TEST(InputKeys, APressAndReleaseBetweenTwoFramesIsSeenAsBoth) {
  Input input;
  input.Feed(InputEvent::KeyDown("Up"));
  input.Feed(InputEvent::KeyUp("Up"));
  input.Feed(InputEvent::Text("ж"));
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.GetKeyDown("Up"));
  EXPECT_TRUE(input.GetKeyUp("Up"));
  EXPECT_FALSE(input.GetKey("Up"));
  EXPECT_TRUE(input.GetButtonDown("ShiftUp"));
  EXPECT_EQ(input.inputString(), "ж");
}

TEST(InputKeys, AnInputFieldWithTheKeyboardKeepsKeysFromTheGame) {
  Input input;
  input.Feed(InputEvent::KeyDown("W"));
  input.BeginFrame(kFrame);
  input.SetKeyboardTaken(true);
  input.Feed(InputEvent::KeyDown("S"));
  input.Feed(InputEvent::Text("s"));
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.GetKeyUp("W"));
  EXPECT_FALSE(input.GetKey("S"));
  EXPECT_EQ(input.GetAxisRaw("Brake"), 0.0f);
  EXPECT_EQ(input.inputString(), "s");

  input.SetKeyboardTaken(false);
  input.Feed(InputEvent::KeyDown("S"));
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.GetKey("S"));
}

TEST(InputKeys, LosingFocusReleasesEverything) {
  Input input;
  input.Feed(InputEvent::KeyDown("W"));
  input.Feed(InputEvent::FingerDown(7, {10, 10}));
  input.BeginFrame(kFrame);
  input.Feed(InputEvent::ReleaseAll());
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.GetKeyUp("W"));
  EXPECT_FALSE(input.GetKey("W"));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::kCanceled);
}

TEST(InputAxes, KeysEaseInAndOutWhileTheRawValueJumps) {
  Input input;
  input.Feed(InputEvent::KeyDown("D"));
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-6f);  // 3 units/s
  for (int i = 0; i < 5; ++i) input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);

  input.Feed(InputEvent::KeyUp("D"));
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.7f, 1e-6f);

  // The opposite key starts from rest, not from where the value was.
  input.Feed(InputEvent::KeyDown("A"));
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-6f);

  input.Feed(InputEvent::KeyDown("D"));  // both held: back to rest
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
}

TEST(InputAxes, TheDesktopKeysDriveTheCar) {
  struct Case {
    const char* key;
    const char* axis;
    float raw;
  };
  for (const Case& c : {Case{"W", "Throttle", 1}, Case{"S", "Brake", 1}, Case{"A", "Horizontal", -1},
                        Case{"Space", "Handbrake", 1}, Case{"S", "Vertical", -1}}) {
    Input input;
    input.Feed(InputEvent::KeyDown(c.key));
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.GetAxisRaw(c.axis), c.raw) << c.key << " " << c.axis;
  }
  Input input;
  input.Feed(InputEvent::KeyDown("E"));
  input.Feed(InputEvent::KeyDown("Down"));
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.GetButton("StartEngine"));
  EXPECT_TRUE(input.GetButtonDown("ShiftDown"));
  EXPECT_FALSE(input.GetButton("ShiftUp"));
  EXPECT_EQ(input.GetAxisRaw("Clutch"), 0.0f);  // no pedal without a wheel set
  EXPECT_FALSE(input.GetButton("first"));
}

TEST(InputAxes, AControllerIsReadAsItStandsPastItsDeadZone) {
  Input input;
  input.Feed(InputEvent::Axis(ControllerAxis::kRightTrigger, 0.6f));
  input.Feed(InputEvent::Axis(ControllerAxis::kLeftX, 0.1f));  // resting stick noise
  input.Feed(InputEvent::ButtonDown(ControllerButton::kRightShoulder));
  input.Feed(InputEvent::ButtonDown(ControllerButton::kB));
  input.BeginFrame(kFrame);
  EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), 0.6f);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Throttle"), 0.6f);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(input.GetButtonDown("ShiftUp"));
  EXPECT_EQ(input.GetAxisRaw("Handbrake"), 1.0f);

  input.Feed({.type = InputEvent::Type::kControllerRemoved});
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetAxis("Throttle"), 0.0f);
  EXPECT_TRUE(input.GetButtonUp("ShiftUp"));
}

TEST(InputAxes, AnUnknownNameReadsZeroAndIsReportedOnce) {
  Input input;
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetAxis("Nitro"), 0.0f);
  EXPECT_FALSE(input.GetButton("Nitro"));
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
}

TEST(InputMouse, MovesAndTheWheelFeedTheMouseAxesForOneFrame) {
  Input input;
  input.Feed(InputEvent::MouseMove({100, 100}));
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);  // where the pointer first shows up is no movement
  input.Feed(InputEvent::MouseMove({130, 90}));
  input.Feed(InputEvent::Wheel({0, 2}));
  input.BeginFrame(kFrame);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3.0f);  // 0.1 a pixel
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(input.mousePosition(), glm::vec2(130, 90));
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST(InputMouse, TheLeftButtonIsAFinger) {
  Input input;
  input.Feed(InputEvent::MouseDown(MouseButton::kLeft, {50, 60}));
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::kBegan);

  input.Feed(InputEvent::MouseMove({70, 60}));
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::kMoved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(20, 0));

  input.Feed(InputEvent::MouseUp(MouseButton::kLeft, {70, 60}));
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::kEnded);
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.touchCount(), 0);

  input.SetMouseIsFinger(false);
  input.Feed(InputEvent::MouseDown(MouseButton::kLeft, {50, 60}));
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.touchCount(), 0);
}

struct Haptics : platform::HapticDevice {
  std::vector<platform::HapticImpact> pulses;
  void Pulse(platform::HapticImpact impact) override { pulses.push_back(impact); }
};

TEST(InputHaptics, PulsesReachTheDeviceWhenThereIsOne) {
  Input input;
  input.HapticPulse();  // no device: nothing happens
  Haptics device;
  input.SetHapticDevice(&device);
  input.HapticPulse(platform::HapticImpact::kHeavy);
  EXPECT_EQ(device.pulses, std::vector{platform::HapticImpact::kHeavy});
  input.SetHapticDevice(nullptr);
}

TEST(InputTilt, IsSettableOnTheDesktopAndFedByASensor) {
  Input input;
  EXPECT_EQ(input.acceleration(), glm::vec3(0, 0, -1));  // lying face up
  input.SetAcceleration({0.5f, 0, -0.8f});
  EXPECT_EQ(input.acceleration().x, 0.5f);
  input.Feed(InputEvent::Acceleration({-0.25f, 0, -1}));
  input.BeginFrame(kFrame);
  EXPECT_EQ(input.acceleration().x, -0.25f);
}

// What a component sees during a frame of the world.
struct Reader : platform::Component {
  std::vector<bool> throttle_down;
  std::vector<int> touches;
  void Update() override {
    throttle_down.push_back(world().input().GetKeyDown("W"));
    touches.push_back(world().input().touchCount());
  }
};

TEST(InputInTheWorld, EventsFedBetweenFramesAreSeenByTheNextFrameOnly) {
  platform::World world;
  auto& reader = world.CreateObject("reader").AddComponent<Reader>();
  world.RunFrame(0.02f);
  world.input().Feed(InputEvent::KeyDown("W"));
  world.input().Feed(InputEvent::FingerDown(1, {1, 1}));
  world.input().Feed(InputEvent::FingerDown(2, {2, 2}));
  world.RunFrame(0.02f);
  world.RunFrame(0.02f);
  EXPECT_EQ(reader.throttle_down, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(reader.touches, (std::vector<int>{0, 2, 2}));
}

}  // namespace
