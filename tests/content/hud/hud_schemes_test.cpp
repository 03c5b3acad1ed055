// Each of the game's six control schemes drives the test scene's car (the Uaz) through real pointer events: the
// accelerator held by one finger while the other steers (the wheel, a steering button, or the keyboard
// standing in for tilt on the desktop) and the scheme's gearbox is worked.

#include "content/hud/hud_schemes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/game/game_content.h"
#include "content/hud/hud_scene.h"
#include "core/game/game_scope.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "platform/ui/events/pointer_driver.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/hud/control.h"
#include "world/hud/control_event_handler.h"
#include "world/hud/scheme_choice.h"

namespace talvyn::content {
namespace {

constexpr float kFrame = 1.0f / 60;  // s

enum class Steering { kWheel, kTilt, kButtons };
enum class Gearbox { kAutomatic, kSequential, kGate };

// One row of the driving test: the scheme number that goes into the settings, and the steering and
// gearbox that choose which branches of the test work it.
struct SchemeCase {
  int scheme;
  Steering steering;
  Gearbox gearbox;
};

// A freshly loaded HUD scene running one control scheme. The world is declared before the scope
// and the pointer because both are built on it, and so it also outlives them. Each case makes its
// own scene, so fingers and keys still held at the end of one case do not reach the next.
class HudScene {
 public:
  explicit HudScene(int scheme) {
    platform::UiSystem::Of(world).SetScreenSize({1280, 720});
    // Stored before the scene is loaded, so that the HUD comes up with this scheme in place.
    world.settings().SetInt("ActiveSchemeIndex", scheme);
    RegisterGame(world);
    world.LoadScene(kHudSceneName);
    Frames(3);
    car = world.FindObjectOfType<AxisCarController>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  // The half rounds to the nearest frame: 2.5 s is 150 frames, and a quotient a hair below 150
  // would otherwise be cut to 149.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Gives the first element of the kind. A scheme without one throws, which fails the test instead
  // of handing back a reference to nothing.
  platform::Object& Element(ceType kind) {
    for (ControlEventHandler* element : world.FindObjectsOfType<ControlEventHandler>()) {
      if (element->eType == kind) return element->object();
    }
    throw std::runtime_error("no element of that kind");
  }
  // Turns a fraction of the element's rectangle into a screen point. The layout is brought up to
  // date first, since the rectangle is read from it.
  glm::vec2 Point(ceType kind, glm::vec2 fraction) {
    platform::UiSystem::Of(world).UpdateLayout();
    return platform::RectTransform::Of(Element(kind)).ScreenRect().PointAt(fraction);
  }
  // The frames between press and release let the game see the finger down before it lifts. False
  // means that the press did not take.
  bool Tap(ceType kind, int finger) {
    if (!pointer.Press(Element(kind), finger)) return false;
    Frames(2);
    pointer.Release(finger);
    Frames(2);
    return true;
  }

  platform::World world;
  GameScope scope{world};
  platform::PointerDriver pointer{world};
  AxisCarController* car = nullptr;
};

// The schemes that the garage and its missions' note count as shifting by themselves are those whose elements
// hold the automatic gearbox.
TEST(HudSchemes, TheAutomaticSchemesAreThoseWithTheAutomaticGearbox) {
  const std::vector<ControlScheme> schemes = HudSchemes();
  ASSERT_EQ(schemes.size(), 6u);
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    const auto& elements = schemes[i].element;
    const bool automatic = std::any_of(elements.begin(), elements.end(), [](const ControlElement& element) {
      return element.type == ceType::ceAutomaticGearbox;
    });
    // The position in the list serves as the scheme number, so reordering the schemes without
    // changing ShiftsByItself fails here.
    EXPECT_EQ(ShiftsByItself(static_cast<int>(i)), automatic) << schemes[i].name;
  }
}

TEST(HudSchemes, EverySchemeDrivesTheCarAwayAndIntoARightTurnWithTwoFingers) {
  for (const SchemeCase& c :
       {SchemeCase{0, Steering::kWheel, Gearbox::kAutomatic}, SchemeCase{1, Steering::kWheel, Gearbox::kGate},
        SchemeCase{2, Steering::kButtons, Gearbox::kSequential}, SchemeCase{3, Steering::kTilt, Gearbox::kAutomatic},
        SchemeCase{4, Steering::kButtons, Gearbox::kAutomatic}, SchemeCase{5, Steering::kTilt, Gearbox::kSequential}}) {
    HudScene h(c.scheme);
    ASSERT_NE(h.car, nullptr);
    auto& dt = *h.car->GetComponent<Drivetrain>();
    EXPECT_EQ(dt.automatic, c.gearbox == Gearbox::kAutomatic) << c.scheme;

    if (c.gearbox == Gearbox::kSequential) {
      // One tap upwards has to bring the sequential box into first gear, which is checked below.
      ASSERT_TRUE(h.Tap(ceType::ceGearBoxUp, 0)) << c.scheme;
    }
    if (c.gearbox == Gearbox::kGate) {
      h.pointer.PressAt(h.Point(ceType::ceGearboxAll, {0.5f, 0.5f}), 0);
      h.Frames(2);
      // MoveBy takes an offset, hence the difference of two points: from the middle of the gate,
      // 0.36 of its width to the left and 0.36 of its height along y, to the place of first gear.
      h.pointer.MoveBy(0, h.Point(ceType::ceGearboxAll, {0.14f, 0.86f}) - h.Point(ceType::ceGearboxAll, {0.5f, 0.5f}));
      h.Frames(2);
      h.pointer.Release(0);
      h.Frames(2);
    }
    h.Seconds(1);
    // The automatic gearbox picks first gear itself once the accelerator is down.
    if (c.gearbox != Gearbox::kAutomatic) {
      EXPECT_EQ(dt.gear, dt.first) << c.scheme;
    }

    // Finger 0 has let go of the gearbox by now and holds the accelerator until the case ends, so
    // the steering has to use finger 1.
    ASSERT_TRUE(h.pointer.Press(h.Element(ceType::ceAccelerator), 0)) << c.scheme;
    h.Seconds(2.5f);
    // Kept as the mark for the turn: the car must first run straight along +z, then gain at least
    // 3 more while swinging towards +x.
    const glm::vec3 straight = h.car->transform().position();
    EXPECT_GT(straight.z, 5) << c.scheme;
    EXPECT_NEAR(straight.x, 0, 0.2f) << c.scheme;
    switch (c.steering) {
      case Steering::kWheel:
        // Grips the wheel near its top and drags right and down, which follows the rim clockwise.
        h.pointer.PressAt(h.Point(ceType::ceRule, {0.5f, 0.95f}), 1);
        h.Frames(2);
        h.pointer.MoveBy(1, {110, -110});
        break;
      case Steering::kButtons:
        ASSERT_TRUE(h.pointer.Press(h.Element(ceType::ceRight), 1)) << c.scheme;
        break;
      case Steering::kTilt:
        h.world.input().Feed(platform::InputEvent::KeyDown("D"));
        break;
    }
    h.Seconds(1);
    EXPECT_GT(h.car->transform().forward().x, 0.1f) << c.scheme << ": turned right";
    EXPECT_GT(h.car->transform().position().z, straight.z + 3) << c.scheme;
    EXPECT_TRUE(h.car->throttle_pedal) << c.scheme << ": the pedal's finger stayed down";
  }
}

}  // namespace
}  // namespace talvyn::content
