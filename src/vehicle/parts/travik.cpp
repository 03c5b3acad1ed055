/*
 * Assembles a car in the running game's world, step by step, under a root that stays inactive
 * until the end. The steps share their results through the class's static handles, so they depend
 * on their order: MakeRoot creates the components, MakeWheels fills the axles' slots, and
 * SetUpAxles finishes the axles. A second car overwrites the handles of the first.
 */
#include "vehicle/parts/travik.h"

#include <array>

#include "core/game/game_scope.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/found_or_added.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr float kMass = 1000;  // kg
constexpr int kCarLayer = 1;
// The lower box; the upper one, two thirds as tall and half as long, rests on it.
constexpr glm::vec3 kLowerBox{1.5f, 0.5f, 4};                                          // m
constexpr glm::vec3 kUpperBox{kLowerBox.x, kLowerBox.y * 0.666f, kLowerBox.z * 0.5f};  // m
// The centre lies at 0.5 − 0.167 / 2 = 0.4165 m. Less half the upper box's height of 0.333 m, its
// underside is at 0.25 m, which is the lower box's top.
constexpr glm::vec3 kUpperBoxAt{0, kLowerBox.y - (kLowerBox.y - 0.333f) * 0.5f, 0};    // m
constexpr float kWheelDrop = 0.1f;                           // m of the wheel centres below the origin
// On the 4 m body this puts the axles 1.5 m from the middle, a wheelbase of 3 m.
constexpr float kAxleShareOfLength = 0.375f;                 // the axles' distance from the middle, per body length
constexpr float kFrontHandbrake = 0, kRearHandbrake = 1000;  // N·m
constexpr float kFrontLock = 33;                             // degrees

struct WheelPlace {
  const char* wheel;
  const char* model;
  WheelPos pos;
  float side;   // −1 left, +1 right
  float front;  // +1 front, −1 rear
};
// The signs do double duty in MakeWheels: they mirror the wheel's position and choose its axle and
// side.
constexpr std::array<WheelPlace, 4> kWheels = {{{"wheelFL", "modelFL", WheelPos::FRONT_LEFT, -1, 1},
                                                {"wheelFR", "modelFR", WheelPos::FRONT_RIGHT, 1, 1},
                                                {"wheelRL", "modelRL", WheelPos::REAR_LEFT, -1, -1},
                                                {"wheelRR", "modelRR", WheelPos::REAR_RIGHT, 1, -1}}};

// Gives null when the shader cannot be loaded; Shape then leaves the renderer's material alone.
std::shared_ptr<platform::Material> Painted(platform::Color color) {
  std::shared_ptr<platform::Shader> lit = platform::Shader::FromFile("lit");
  if (!lit) return nullptr;
  auto material = std::make_shared<platform::Material>(std::move(lit));
  material->SetColor(color);
  return material;
}

// A drawn shape without a collider.
platform::Object& Shape(platform::World& world, const char* name, platform::Transform& parent,
                        std::shared_ptr<platform::Mesh> mesh, std::shared_ptr<platform::Material> material,
                        glm::vec3 at, glm::vec3 scale) {
  platform::Object& shape = world.CreateObject(name, &parent);
  shape.transform().SetLocalPositionAndRotation(at, glm::quat(1, 0, 0, 0));
  shape.transform().SetLocalScale(scale);
  auto& renderer = shape.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  if (material) renderer.SetSharedMaterial(std::move(material));
  return shape;
}

// The collider gets no size of its own here: the box's dimensions come from the holder's scale.
platform::BoxCollider& BoxColliderObject(platform::World& world, const char* name, platform::Transform& parent,
                                         glm::vec3 at, glm::vec3 scale) {
  platform::Object& holder = world.CreateObject(name, &parent);
  holder.transform().SetLocalPosition(at);
  holder.transform().SetLocalScale(scale);
  return holder.AddComponent<platform::BoxCollider>();
}

}  // namespace

platform::Object* Travik::CreateNewCar() {
  platform::World& world = GameScope::World();
  MakeRoot(world);
  // MakeRoot returns nothing; the root is reached through the component it has just stored.
  platform::Object& root = carDynamics->object();
  MakeBody(world, root);
  MakeWheels(world, root);
  SetUpAxles();
  // Both are enabled while the root is still inactive, so they are already on when the car wakes.
  drivetrain->SetEnabled(true);
  axisCarController->SetEnabled(true);
  // The whole car wakes at once, in the car's wake order, as a template's objects do.
  root.SetActive(true);
  return &root;
}

void Travik::MakeRoot(platform::World& world) {
  platform::Object& root = world.CreateObject("Travik");
  // Inactive from the start, so that no component added below wakes before the body, wheels and
  // axles are in place.
  root.SetActive(false);
  platform::Rigidbody* body = root.GetComponent<platform::Rigidbody>();
  // Mass, drag and interpolation are set only on a body added here; one already on the root keeps
  // its own figures.
  if (!body) {
    body = &root.AddComponent<platform::Rigidbody>();
    body->SetMass(kMass);
    body->SetAngularDrag(0);
    body->SetInterpolation(platform::RigidbodyInterpolation::kInterpolate);
  }
  mrigidbody = body;
  carDynamics = FoundOrAdded<CarDynamics>(root);
  drivetrain = FoundOrAdded<Drivetrain>(root);
  axisCarController = FoundOrAdded<AxisCarController>(root);
  axles = FoundOrAdded<Axles>(root);
  platform::Object& cog = world.CreateObject("COG", &root.transform());
  cog.transform().SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
  centerOfMassObject = cog;
  // Needs the CarDynamics found or added above. The marker starts at the root's origin, the middle
  // of the lower box.
  carDynamics->centerOfMass = cog.transform();
  root.SetLayer(kCarLayer);
}

void Travik::MakeBody(platform::World& world, platform::Object& root) {
  platform::Transform& car = root.transform();
  // Both boxes bear the name Body, so this one test, made before either exists, decides for the
  // pair.
  if (!car.Find("Body")) {
    const auto paint = Painted(platform::Color{0.62f, 0.64f, 0.68f, 1});
    bodyDown = Shape(world, "Body", car, platform::Cube(), paint, glm::vec3(0), kLowerBox);
    bodyUp = Shape(world, "Body", car, platform::Cube(), paint, kUpperBoxAt, kUpperBox);
  }
  if (!car.Find("Collider")) {
    boxColliderDown = BoxColliderObject(world, "ColliderDown", car, glm::vec3(0), kLowerBox);
    boxColliderUp = BoxColliderObject(world, "ColliderUp", car, kUpperBoxAt, kUpperBox);
    mcollider = boxColliderUp.get();
  }
}

void Travik::MakeWheels(platform::World& world, platform::Object& root) {
  // A negative number means that there is no such layer; the wheels then keep the layer they have.
  const int wheelLayer = world.physics().NameToLayer("Wheel");
  const auto rubber = Painted(platform::Color{0.08f, 0.08f, 0.09f, 1});
  for (const WheelPlace& place : kWheels) {
    platform::Transform* existing = root.transform().Find(place.wheel);
    platform::Object& holder = existing ? existing->object() : world.CreateObject(place.wheel, &root.transform());
    // Added before the holder is placed, because the position and the model's size are worked out
    // from the wheel's own width and radius.
    Wheel& made = holder.AddComponent<Wheel>();
    // Brings the wheel's outer face flush with the body's side: a wheel 0.2 m wide has its centre
    // 0.75 − 0.1 = 0.65 m from the middle line.
    const float x = place.side * (kLowerBox.x / 2 - made.width / 2);
    holder.transform().SetLocalPosition(glm::vec3(x, -kWheelDrop, place.front * kAxleShareOfLength * kLowerBox.z));
    made.wheelPos = place.pos;
    made.showForces = false;
    // The width goes across the car and the diameter along the other two axes, which flattens the
    // sphere into a wheel.
    const glm::vec3 size(made.width, 2 * made.radius, 2 * made.radius);
    model = Shape(world, place.model, holder.transform(), platform::Sphere(), rubber, glm::vec3(0), size);
    made.model = model;
    // This slot is what ties the wheel to the car: SetUpAxles and the four named handles below
    // work from the axles, not from the table.
    Axle& axle = place.front > 0 ? axles->frontAxle : axles->rearAxle;
    (place.side < 0 ? axle.leftWheel : axle.rightWheel) = made;
    if (wheelLayer >= 0) holder.SetLayer(wheelLayer);
    wheel = made;
  }
  wheelFL = axles->frontAxle.leftWheel;
  wheelFR = axles->frontAxle.rightWheel;
  wheelRL = axles->rearAxle.leftWheel;
  wheelRR = axles->rearAxle.rightWheel;
}

// Only the front wheels steer and only the rear ones are held by the handbrake.
void Travik::SetUpAxles() {
  Axle& front = axles->frontAxle;
  front.handbrakeFrictionTorque = kFrontHandbrake;
  front.maxSteeringAngle = kFrontLock;
  front.tires = CarDynamics::Tires::competition_front;
  Axle& rear = axles->rearAxle;
  rear.handbrakeFrictionTorque = kRearHandbrake;
  rear.maxSteeringAngle = 0;
  rear.tires = CarDynamics::Tires::competition_rear;
  // Comes last, when both axles have their wheels and their figures.
  axles->SetWheels();
}

}  // namespace talvyn
