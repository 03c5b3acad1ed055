/*
 * Builds the small world in which the HUD tests run: flat ground, a box car with four wheels, a
 * camera, a test level and a canvas with the HUD and an element for each kind. The constructor
 * registers the car and the canvas as templates, instantiates both and runs a first frame. The HUD
 * is not loaded yet at that point, so a test can still store settings or add objects before it
 * calls Bind. Afterwards the pointer helpers act on elements by kind and run a frame after each
 * action, so the HUD has reacted by the time they return.
 */
#include "hud_world.h"

#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/parts/steering_wheel.h"
#include "vehicle/wheel/wheel.h"

namespace hud_test {

using namespace talvyn;
using platform::Object;

namespace {

// With the screen as large as the scaler's reference, one canvas unit is one pixel, so sizes and
// finger movements can be compared directly.
constexpr glm::vec2 kScreen{1280, 720};  // px, the canvas's reference too
constexpr float kGroundHalfSize = 2000;  // m
constexpr float kWheelMaxAngle = 450;    // degrees of the cabin wheel at full lock

struct Spot {
  glm::vec2 at;    // fractions of the canvas
  glm::vec2 size;  // canvas units
};

// Where each kind sits in every scheme of the fixture.
Spot SpotOf(ceType kind) {
  switch (kind) {
    case ceType::ceAccelerator:
      // The point is multiplied by the canvas size: 0.92 * 1280 = 1177.6 and 0.2 * 720 = 144. With
      // 140 units of width the pedal spans about 1108 to 1248, clear of the brake, which ends near
      // 1081, so a finger on one cannot hit the other.
      return {{0.92f, 0.2f}, {140, 200}};
    case ceType::ceBrake:
      return {{0.79f, 0.17f}, {140, 160}};
    case ceType::ceRule:
      return {{0.16f, 0.3f}, {260, 260}};
    case ceType::ceCamera:
      return {{0.5f, 0.92f}, {90, 90}};
    case ceType::ceLight:
      return {{0.58f, 0.92f}, {90, 90}};
    case ceType::ceExit:
      return {{0.05f, 0.92f}, {90, 90}};
    case ceType::ceHandbrake:
      return {{0.66f, 0.12f}, {110, 110}};
    case ceType::ceGearBoxUp:
      return {{0.4f, 0.32f}, {100, 100}};
    case ceType::ceGearBoxDown:
      return {{0.4f, 0.13f}, {100, 100}};
    case ceType::ceGearboxAll:
      return {{0.58f, 0.42f}, {240, 240}};
    case ceType::ceIgnitionKey:
      return {{0.3f, 0.92f}, {90, 90}};
    case ceType::ceEvacuate:
      return {{0.14f, 0.92f}, {90, 90}};
    case ceType::ceLeft:
      // This spot and that of the right button overlap the wheel's 260-unit square, so a scheme
      // should hold either the wheel or the buttons, or a press may reach the wrong one.
      return {{0.07f, 0.15f}, {130, 130}};
    case ceType::ceRight:
      return {{0.2f, 0.15f}, {130, 130}};
    case ceType::ceChat:
      return {{0.8f, 0.92f}, {90, 90}};
    case ceType::ceCarExit:
      return {{0.7f, 0.92f}, {90, 90}};
    case ceType::ceCarEnter:
      return {{0.75f, 0.5f}, {120, 120}};
    default:
      return {{0.5f, 0.5f}, {60, 60}};
  }
}

// The gearbox handle is not in the list, because it is made separately as a child of the gate;
// every other kind the tests use must be here, or it has no handler.
constexpr ceType kAllKinds[] = {ceType::ceManControl,  ceType::ceAccelerator, ceType::ceBrake,
                                ceType::ceRule,        ceType::ceTilt,        ceType::ceCamera,
                                ceType::ceLight,       ceType::ceExit,        ceType::ceHandbrake,
                                ceType::ceGearBoxUp,   ceType::ceGearBoxDown, ceType::ceGearboxAll,
                                ceType::ceIgnitionKey, ceType::ceEvacuate,    ceType::ceAutomaticGearbox,
                                ceType::ceLeft,        ceType::ceRight,       ceType::ceChat,
                                ceType::ceCarExit,     ceType::ceCarEnter};

platform::RectTransform& Rect(Object& object, glm::vec2 size) {
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  // With both anchors in the same corner the size delta is the size itself. Under stretched
  // anchors it would be added to the parent's size.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetSizeDelta(size);
  return rect;
}

void AddGround(platform::World& world) {
  auto& collider = world.CreateObject("ground").AddComponent<platform::MeshCollider>();
  const float s = kGroundHalfSize;
  // Two triangles share the diagonal from corner 1 to corner 2. Both are wound the same way, with
  // their normals pointing up, so the wheels' rays meet the same side everywhere.
  collider.SetMesh({{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
}

void AddSaloonDrivetrain(Object& root, bool electric) {
  auto& dt = root.AddComponent<Drivetrain>();
  dt.perfomance = {{450, 60},   {1050, 100}, {2050, 128}, {3050, 140},
                   {4050, 146}, {5050, 139}, {5850, 126}, {6550, 100}};
  dt.minRPM = 850;
  dt.maxRPM = 6500;
  dt.shiftUpRPM = 6300;
  dt.engineInertia = 0.2f;
  dt.nozzle_limit = 170;
  dt.nozzle_count = 4;
  // The index is the gear number: 0 is reverse, 1 neutral and 2 first gear, which is why the tests
  // expect 1 at rest and 2 after shifting into first. First gear's overall ratio is 3.45 * 4.1,
  // about 14.1.
  dt.gearRatios = {-3.3f, 0, 3.45f, 1.95f, 1.36f, 1.03f, 0.82f};
  dt.finalDriveRatio = 4.1f;
  dt.transmission = Transmissions::FWD;
  dt.automatic = false;  // as every car template: the HUD's scheme switches it on
  dt.electric = electric;
}

void AddBoxCar(platform::World& world, bool electric) {
  // This function runs only when the template is instantiated, after AddBoxCar has returned. So
  // the flag is captured by value, and only the world, which outlives the template, by reference.
  world.resources().AddTemplate("Cars/Box", [electric, &world](Object& root) {
    constexpr float kTrack = 1.6f, kWheelBase = 2.6f, kWheelDrop = 0.25f;  // m
    constexpr int kCarLayer = 8;  // the wheels' rays skip the car's own layer, so not the ground's
    root.SetLayer(kCarLayer);
    root.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(1.6f, 0.4f, 4));
    root.AddComponent<platform::Rigidbody>().SetMass(1200);
    auto& axles = root.AddComponent<Axles>();
    root.AddComponent<CarDynamics>().controller = CarDynamics::Controller::axis;
    auto& ax = root.AddComponent<AxisCarController>();
    ax.inputProfile = InputProfile::kDevice;  // only the HUD drives
    AddSaloonDrivetrain(root, electric);
    const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    Wheel* wheels[4];
    for (int i = 0; i < 4; ++i) {
      Object& wheel = world.CreateObject(names[i], &root.transform());
      wheel.SetLayer(kCarLayer);
      // Even numbers are left and the first two are front: wheel 0 sits at (-0.8, -0.25, 1.3) and
      // wheel 3 at (0.8, -0.25, -1.3). The axle assignments below rely on this order.
      wheel.transform().SetLocalPosition(
          {(i % 2 == 0 ? -0.5f : 0.5f) * kTrack, -kWheelDrop, (i < 2 ? 0.5f : -0.5f) * kWheelBase});
      wheels[i] = &wheel.AddComponent<Wheel>();
      wheels[i]->radius = 0.31f;
    }
    axles.frontAxle.leftWheel = wheels[0];
    axles.frontAxle.rightWheel = wheels[1];
    axles.rearAxle.leftWheel = wheels[2];
    axles.rearAxle.rightWheel = wheels[3];
    // Only the front axle is given a steering angle, so the car turns by its front wheels.
    axles.frontAxle.maxSteeringAngle = 30;  // degrees
    world.CreateObject("steering_wheel", &root.transform()).AddComponent<SteeringWheel>().maxSteeringAngle =
        kWheelMaxAngle;
  });
}

void AddCamera(platform::World& world) {
  // The tests look the camera up by this name to read its mode, so it has to stay as it is.
  Object& cam = world.CreateObject("Cam");
  cam.SetTag("MainCamera");
  cam.AddComponent<platform::Camera>().fieldOfView = 45;
  cam.AddComponent<CarCamera>();
}

ControlEventHandler& AddElement(platform::World& world, Object& parent, ceType kind, const char* name) {
  Object& element = world.CreateObject(name, &parent.transform());
  Rect(element, SpotOf(kind).size);
  // These three kinds have no picture. They all share the fallback spot in the middle of the
  // screen, which lies on the gate, where an image could catch touches meant for it.
  if (kind != ceType::ceTilt && kind != ceType::ceAutomaticGearbox && kind != ceType::ceManControl) {
    element.AddComponent<platform::Image>();
  }
  auto& handler = element.AddComponent<ControlEventHandler>();
  handler.eType = kind;
  return handler;
}

std::string NameOf(ceType kind) {
  // The gate alone has a fixed name; the others are told apart by their kind's number.
  if (kind == ceType::ceGearboxAll) return "imGearbox";
  return "el" + std::to_string(static_cast<int>(kind));
}

}  // namespace

HudWorld::HudWorld(HudSetUp setUp) {
  platform::UiSystem::Of(world).SetScreenSize(kScreen);
  // A negative number leaves the key unset, which is not the same as storing a bad one; the
  // fallback test covers both.
  if (setUp.storedScheme >= 0) world.settings().SetInt("ActiveSchemeIndex", setUp.storedScheme);
  AddGround(world);
  AddBoxCar(world, setUp.electric);
  AddCamera(world);
  Object& level_object = world.CreateObject("GameControl");
  level = &level_object.AddComponent<TestLevel>();

  // Built as a template, so that the elements wake once their kinds are set.
  world.resources().AddTemplate("HudCanvas", [this, &setUp](Object& canvas) {
    canvas.AddComponent<platform::Canvas>();
    auto& scaler = canvas.AddComponent<platform::CanvasScaler>();
    scaler.uiScaleMode = platform::CanvasScaler::ScaleMode::kScaleWithScreenSize;
    scaler.referenceResolution = kScreen;
    scaler.matchWidthOrHeight = 1;
    Object& control = world.CreateObject(Control::kObjectName, &canvas.transform());
    platform::RectTransform& stretched = platform::RectTransform::Of(control);
    stretched.SetAnchors({0, 0}, {1, 1});
    // Stretched over the whole canvas with nothing added, so the fractions in Spot refer to the
    // full screen.
    stretched.SetSizeDelta({0, 0});
    hud = &control.AddComponent<Control>();
    for (const std::vector<ceType>& kinds : setUp.schemes) {
      // The reference is used only until the next scheme is added, since growing the vector may
      // move its elements.
      ControlScheme& scheme = hud->shemes.emplace_back();
      for (ceType kind : kinds) {
        const Spot spot = SpotOf(kind);
        scheme.element.push_back({.type = kind, .position = {spot.at.x, spot.at.y, 0.5f, 0.5f}});
      }
    }
    // Elements are made for all kinds, not just those in the schemes, so that tests can check that
    // the rest stay inactive.
    for (ceType kind : kAllKinds) elements[kind] = &AddElement(world, control, kind, NameOf(kind).c_str());
    Object& front = world.CreateObject("imChatFront", &Element(ceType::ceChat).transform());
    Rect(front, {90, 90}).SetAnchors({0, 0}, {1, 1});
    front.AddComponent<platform::Image>().type = platform::Image::Type::kFilled;
    Object& gate = Element(ceType::ceGearboxAll);
    Object& handle = world.CreateObject("imGearboxHandle", &gate.transform());
    // Anchored to the gate's centre, the handle's anchored position is its offset from neutral:
    // negative x is the left slot, positive y the upper row.
    Rect(handle, {60, 60}).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    handle.AddComponent<platform::Image>();
    auto& handle_handler = handle.AddComponent<ControlEventHandler>();
    handle_handler.eType = ceType::ceGearBoxHandle;
    elements[ceType::ceGearBoxHandle] = &handle_handler;
  });
  // The canvas function holds setUp by reference, and setUp ends with this constructor, so
  // HudCanvas must not be instantiated again later.
  world.Instantiate("HudCanvas");
  // The wheels reach 0.25 + 0.31 = 0.56 m below the root, so a start at 0.7 m puts them 0.14 m
  // above the ground and the car settles instead of starting inside it.
  car = world.Instantiate("Cars/Box", {0, 0.7f, 0}, glm::quat(1, 0, 0, 0));
  ax = car->GetComponent<AxisCarController>();
  dt = car->GetComponent<Drivetrain>();
  // Given before the first frame, so the level already has its car when everything starts.
  level->car = car;
  Frames();  // everything starts
}

// Kept out of the constructor because whatever a test prepares must come first. The HUD is
// activated before its elements are loaded, and the frame lets them take effect.
void HudWorld::Bind() {
  hud->Activate(true);
  hud->LoadElementsForGame();
  Frames();
}

void HudWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) world.RunFrame(kStep);
}

bool HudWorld::Press(ceType kind, int finger) {
  const bool reached = pointer.Press(Element(kind), finger);
  Frames();
  // Tells whether the finger reached the element, as found before the frame ran; the frame may
  // hide the element or even the whole HUD.
  return reached;
}

void HudWorld::Move(int finger, glm::vec2 pixels) {
  // The offset counts from where the finger is now, so a target on the screen is passed as the
  // difference of two ScreenPoint results.
  pointer.MoveBy(finger, pixels);
  Frames();
}

void HudWorld::Release(int finger) {
  pointer.Release(finger);
  Frames();
}

bool HudWorld::Tap(ceType kind, int finger) {
  const bool reached = Press(kind, finger);
  // The finger goes up a frame after it went down, and it does so even when the press missed, so
  // no finger stays down for the next call.
  Release(finger);
  return reached;
}

glm::vec2 HudWorld::ScreenPoint(ceType kind, glm::vec2 fraction) {
  // The layout is brought up to date first, or the rectangle could still be the one from before
  // the last change. Fractions run from the lower left, so (0.15, 0.85) is near the top left.
  platform::UiSystem::Of(world).UpdateLayout();
  return platform::RectTransform::Of(Element(kind)).ScreenRect().PointAt(fraction);
}

float HudWorld::ForwardSpeed() const {
  // The velocity's share along the car's nose: negative in reverse, and sideways sliding does not
  // count.
  return glm::dot(car->GetComponent<platform::Rigidbody>()->velocity(), car->transform().forward());
}

}  // namespace hud_test
