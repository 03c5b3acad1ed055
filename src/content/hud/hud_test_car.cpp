/*
 * Registers a builder that turns a root object into a complete drivable car. BuildCar puts the
 * physics, drivetrain and control components on the root, then hangs the wheels, steering wheel,
 * visible boxes and camera points below it through Child, which puts them on the car's layer.
 * Axles is added before the wheels are built, because AddWheels links the four wheels into it.
 */
#include "content/hud/hud_test_car.h"

#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/mesh/wheel.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/steering_wheel.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

constexpr int kCarLayer = 9;                   // the player's car: a free layer, so its wheels' rays find the ground
constexpr float kMass = 1200;                  // kg
constexpr glm::vec3 kBody{1.7f, 0.6f, 4.2f};   // m
constexpr glm::vec3 kCabin{1.5f, 0.5f, 2.1f};  // m
// With the wheels at their mounts, their lowest point is 0.25 + 0.31 = 0.56 m below the root,
// while the body's collider ends 0.3 m below it. That leaves 0.26 m of clearance, which shrinks if
// the drop or the radius does.
constexpr float kTrack = 1.5f, kWheelBase = 2.6f, kWheelDrop = 0.25f;  // m
constexpr float kWheelRadius = 0.31f;                                  // m
constexpr float kCabinWheelLock = 450;                                 // degrees of the cabin wheel

std::shared_ptr<platform::Material> MaterialOf(const char* shader, platform::Color color) {
  std::string error;
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile(shader, &error));
  material->SetColor(color);
  return material;
}

Object& Child(World& world, Object& parent, const char* name, glm::vec3 at) {
  Object& child = world.CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(at);
  child.SetLayer(kCarLayer);
  return child;
}

void Show(Object& object, const kit::MeshData& mesh, const char* name, std::shared_ptr<platform::Material> material) {
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = kit::ToMesh(mesh, name);
  renderer.SetSharedMaterials({std::move(material)});
}

void AddDrivetrain(Object& root) {
  auto& dt = root.AddComponent<Drivetrain>();
  dt.perfomance = {{450, 60},   {1050, 100}, {2050, 128}, {3050, 140},
                   {4050, 146}, {5050, 139}, {5850, 126}, {6550, 100}};
  dt.minRPM = 850;
  dt.maxRPM = 6500;
  // Kept below maxRPM, so that the upshift point is reached before the limit.
  dt.shiftUpRPM = 6300;
  dt.engineInertia = 0.2f;
  dt.nozzle_limit = 170;
  dt.nozzle_count = 4;
  // The negative ratio is reverse, 0 is neutral and the five forward gears follow, so first gear
  // is at index 2. With the final drive, first turns the engine 3.45 * 4.1 = 14.1 times per turn
  // of the wheels, and fifth 0.82 * 4.1 = 3.4 times.
  dt.gearRatios = {-3.3f, 0, 3.45f, 1.95f, 1.36f, 1.03f, 0.82f};
  dt.finalDriveRatio = 4.1f;
  dt.transmission = Transmissions::FWD;
  dt.automatic = false;  // the HUD's scheme switches it on
  dt.canStall = true;
}

void AddWheels(World& world, Object& root, Axles& axles) {
  // The order carries meaning: even indices are left and the first two are front, both for the
  // positions and for the axle links below. Index 2, for example, is the rear left wheel at
  // (-0.75, -0.25, -1.3).
  const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  const kit::WheelShape shape{.radius = kWheelRadius};
  const kit::MeshData wheel_mesh = kit::BuildWheel(shape);
  auto tyre = MaterialOf("lit", {0.07f, 0.07f, 0.075f, 1});
  Wheel* wheels[4];
  for (int i = 0; i < 4; ++i) {
    const bool left = i % 2 == 0;
    Object& wheel = Child(world, root, names[i],
                          {(left ? -0.5f : 0.5f) * kTrack, -kWheelDrop, (i < 2 ? 0.5f : -0.5f) * kWheelBase});
    wheels[i] = &wheel.AddComponent<Wheel>();
    wheels[i]->radius = kWheelRadius;
    // The visible wheel is a child of its own, so that the half turn given to the left ones leaves
    // the axes of the Wheel object alone.
    Object& model = Child(world, wheel, "model", glm::vec3(0));
    if (left) model.transform().SetLocalEulerAngles({0, 180, 0});  // the outer face looks out on both sides
    Show(model, wheel_mesh, "hud_box_wheel", tyre);
    wheels[i]->model = model;
  }
  axles.frontAxle.leftWheel = wheels[0];
  axles.frontAxle.rightWheel = wheels[1];
  axles.rearAxle.leftWheel = wheels[2];
  axles.rearAxle.rightWheel = wheels[3];
  axles.frontAxle.maxSteeringAngle = 32;  // degrees
}

// The seat, the chase point behind and above, and the orbit's pivot.
void AddCameraPoints(World& world, Object& root) {
  const glm::vec3 seat{-0.35f, 1.05f, 0.2f};
  Child(world, root, "CamP1", seat);
  // This holder sits at the root's origin, so CarCam ends up at the same point as CamP1.
  Object& cameras = Child(world, root, "Cameras", glm::vec3(0));
  Child(world, cameras, "CarCam", seat);
  for (const char* name : {"CamP2", "CamP3"}) {
    Object& chase = Child(world, root, name, {0, 2.3f, -7});
    // Looks forward and down by atan(0.25), about 14 degrees. CamP2 and CamP3 get the same pose.
    chase.transform().SetLocalRotation(platform::LookRotation(glm::vec3(0, -0.25f, 1)));
  }
  // CamRotator hangs below the pivot, so turning the pivot swings it round the car at a distance
  // of about 6.1 m. Unturned, it is 1 + 1.2 = 2.2 m above the root.
  Object& pivot = Child(world, root, "CamPivot", {0, 1, 0});
  Child(world, pivot, "CamRotator", {0, 1.2f, -6});
}

void BuildCar(World& world, Object& root) {
  root.SetLayer(kCarLayer);
  root.SetTag("Player");
  auto& collider = root.AddComponent<platform::BoxCollider>();
  // Covers the painted body's size alone, centred on the root; the cabin and the other parts built
  // here get no collider.
  collider.SetSize({kBody.x, kBody.y, kBody.z});
  root.AddComponent<platform::Rigidbody>().SetMass(kMass);
  auto& axles = root.AddComponent<Axles>();
  root.AddComponent<CarDynamics>().controller = CarDynamics::Controller::axis;
  root.AddComponent<AxisCarController>();
  AddDrivetrain(root);
  AddWheels(world, root, axles);
  Child(world, root, "steering_wheel", {-0.35f, 0.9f, 0.7f}).AddComponent<SteeringWheel>().maxSteeringAngle =
      kCabinWheelLock;

  Object& body = Child(world, root, "body", {0, 0.05f, 0});
  Show(body, kit::Box(kBody), "hud_box_body", MaterialOf("paint", {0.1f, 0.36f, 0.78f, 1}));
  // The centre height is 0.3 + 0.25 + 0.05 = 0.6 m, which puts the cabin's underside at 0.35 m,
  // exactly on top of the body that is itself raised by 0.05 m.
  Object& cabin = Child(world, root, "cabin", {0, kBody.y / 2 + kCabin.y / 2 + 0.05f, -0.2f});
  Show(cabin, kit::Box(kCabin), "hud_box_cabin", MaterialOf("glass", {0.1f, 0.13f, 0.16f, 0.6f}));
  AddCameraPoints(world, root);
}

}  // namespace

void RegisterHudTestCar(World& world) {
  // Makes a repeated call harmless. The builder registered below holds the world by reference, so
  // it must not be run after that world is gone.
  if (world.resources().FindTemplate(kHudTestCar)) return;
  world.resources().AddTemplate(kHudTestCar, [&world](Object& root) { BuildCar(world, root); });
}

}  // namespace talvyn::content
