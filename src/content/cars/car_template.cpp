#include "content/cars/car_template.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/game/surface_materials.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/body/physic_materials.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr float kGravity = 9.81f;  // m/s²
// Soft off-road tyres weave at top speed unless the body's turning is damped this much.
constexpr float kOffRoadAngularDrag = 0.3f;
// Where the driver's eyes sit, as shares of the car's height, of its width (left of the middle) and of the
// wheelbase behind the front axle, by kind.
constexpr float kEyeHeightShare = 0.78f;
constexpr float kEyeLeftShare = 0.21f;

float EyeBehindFrontAxle(CarKind kind) {  // share of the wheelbase
  switch (kind) {
    case CarKind::kLorry: return -0.03f;  // cab over the engine
    case CarKind::kVan: return 0.2f;
    case CarKind::kOffRoader: return 0.45f;
    default: return 0.52f;
  }
}

// Each axle's share of the car's weight: the front axle against the rest, whose axles share alike.
std::vector<float> AxleLoadShares(const CarRow& row) {
  const std::size_t n = row.axles.size();
  float rear_z = 0;
  for (std::size_t i = 1; i < n; ++i) rear_z += row.axles[i].z / static_cast<float>(n - 1);
  const float front_z = row.axles[0].z;
  const float front = std::clamp((row.centre_of_mass.z - rear_z) / (front_z - rear_z), 0.05f, 0.95f);
  std::vector<float> shares(n, (1 - front) / static_cast<float>(n - 1));
  shares[0] = front;
  return shares;
}

// The tyre's radial stiffness as the wheel computes it from its size and pressure (N/m).
float TyreStiffness(const CarRow& row, float pressure) {
  const float r = row.measures.wheel_radius;
  return (r / row.rim_radius) * 0.25f * row.measures.wheel_width * pressure * 1000 / (r - row.rim_radius);
}

struct CarLayers {
  int body = kCarLayerFallback;
  int wheel = kWheelLayerFallback;
};

CarLayers LayersOf(platform::World& world) {
  CarLayers layers;
  if (const int player = world.physics().NameToLayer("Player"); player >= 0) layers.body = player;
  if (const int wheel = world.physics().NameToLayer("Wheel"); wheel >= 0) layers.wheel = wheel;
  return layers;
}

Object& Child(Object& parent, const char* name, glm::vec3 position, int layer) {
  Object& child = parent.world().CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(position);
  child.SetLayer(layer);
  return child;
}

void AddBody(Object& root, const CarRow& row, int layer) {
  const CarDimensions& m = row.measures;
  root.SetLayer(layer);
  auto& body = root.AddComponent<platform::Rigidbody>();
  body.SetMass(row.mass);
  body.SetAngularDrag(row.axles[0].tyres == CarDynamics::Tires::offroad_front ? kOffRoadAngularDrag : 0);
  body.SetInterpolation(platform::RigidbodyInterpolation::kInterpolate);
  // The lower box from the sills to the waist, the upper one the glasshouse; the wheels are rays, not shapes.
  const float front_z = m.front_axle_z() + m.front_overhang;
  const float middle_z = front_z - m.length * 0.5f;
  const float waist = m.ground_clearance + (m.height - m.ground_clearance) * 0.5f;
  Object& lower = Child(root, "ColliderDown", {0, (m.ground_clearance + waist) * 0.5f, middle_z}, layer);
  lower.SetTag("Player");
  lower.AddComponent<platform::BoxCollider>().SetSize({m.width, waist - m.ground_clearance, m.length});
  const bool boxy = row.kind == CarKind::kVan || row.kind == CarKind::kLorry;
  const float cabin_length = m.length * (boxy ? 0.75f : 0.5f);
  const float cabin_z = boxy ? front_z - cabin_length * 0.5f : middle_z - m.length * 0.05f;
  Object& upper = Child(root, "ColliderUp", {0, (waist + m.height) * 0.5f, cabin_z}, layer);
  upper.SetTag("Player");
  upper.AddComponent<platform::BoxCollider>().SetSize({m.width * 0.9f, m.height - waist, cabin_length});
}

void FitWheel(Wheel& wheel, const CarRow& row) {
  wheel.radius = row.measures.wheel_radius;
  wheel.rimRadius = row.rim_radius;
  wheel.width = row.measures.wheel_width;
  wheel.mass = row.wheel_mass;
}

void FitAxle(Axle& axle, const AxleRow& a) {
  axle.powered = a.powered;
  axle.suspensionTravel = a.travel;
  axle.suspensionRate = a.spring;
  axle.bumpRate = a.bump;
  axle.reboundRate = a.rebound;
  axle.antiRollBarRate = a.anti_roll;
  axle.brakeFrictionTorque = a.brake;
  axle.handbrakeFrictionTorque = a.handbrake;
  axle.maxSteeringAngle = a.steer_angle;
  axle.tires = a.tyres;
  axle.tiresPressure = a.pressure;
  axle.optimalTiresPressure = a.pressure;
}

// The wheels' objects are named as the garage's wheel sensors and wheel placement expect ("WheelF..." in
// front; "R" of the right side in "FR" and "RR").
void AddWheels(Object& root, const CarRow& row, Axles& axles, int layer) {
  static constexpr std::array<std::array<const char*, 2>, 3> kNames{{
      {"WheelFL", "WheelFR"},
      {"WheelRL", "WheelRR"},
      {"WheelRL2", "WheelRR2"},
  }};
  axles.otherAxles.resize(row.axles.size() - 2);
  for (std::size_t i = 0; i < row.axles.size(); ++i) {
    const AxleRow& a = row.axles[i];
    Axle& axle = i == 0 ? axles.frontAxle : i == 1 ? axles.rearAxle : axles.otherAxles[i - 2];
    FitAxle(axle, a);
    const float y = WheelMountHeight(row, i);
    for (int side = 0; side < 2; ++side) {
      const float x = (side == 0 ? -0.5f : 0.5f) * a.track;
      Object& object = Child(root, kNames[std::min<std::size_t>(i, 2)][side], {x, y, a.z}, layer);
      Child(object, "dyno_support", {0, 0, 0}, layer);  // what the dynamometer's rollers show of the wheel
      auto& wheel = object.AddComponent<Wheel>();
      FitWheel(wheel, row);
      (side == 0 ? axle.leftWheel : axle.rightWheel) = wheel;
    }
  }
}

void AddDrivetrain(Object& root, const CarRow& row) {
  auto& dt = root.AddComponent<Drivetrain>();
  const EngineRow& e = row.engine;
  const GearboxRow& g = row.gearbox;
  dt.perfomance = e.torque_curve;
  dt.minRPM = e.idle_rpm;
  dt.maxRPM = e.max_rpm;
  dt.shiftUpRPM = e.shift_up_rpm;
  dt.shiftDownRPM = e.shift_down_rpm;
  dt.disengageRPM = e.clutch_opens_rpm;
  dt.engageRPM = e.clutch_closes_rpm;
  dt.engineInertia = e.inertia;
  dt.nozzle_limit = e.injector_flow;
  dt.nozzle_count = e.injector_count;
  dt.EngineCapacity = e.capacity;
  dt.ActualCapacity = e.capacity;
  dt.turboPressureMax = e.turbo_bar;
  dt.electric = e.electric;
  dt.canStall = row.can_stall;
  dt.gearRatios = g.gears;
  dt.finalDriveRatio = g.final_drive;
  dt.shiftTime = g.shift_time;
  dt.transmission = g.drive;
  dt.drivetrainInertia = g.drivetrain_inertia;
  dt.automatic = row.automatic;
}

void AddSurfaces(Object& root) {
  auto& surfaces = root.AddComponent<PhysicMaterials>();
  platform::Resources& resources = root.world().resources();
  surfaces.track = resources.Load<platform::PhysicMaterial>(kAsphalt);
  surfaces.grass = resources.Load<platform::PhysicMaterial>(kGrass);
  surfaces.sand = resources.Load<platform::PhysicMaterial>(kSand);
  surfaces.offRoad = resources.Load<platform::PhysicMaterial>(kGravel);
  surfaces.DirtTrack = resources.Load<platform::PhysicMaterial>(kDirt);
}

glm::quat Pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }

// The driver's seat and eyes, the chase point, the start point and the orbit's arm.
void AddCameraPoints(Object& root, const CarRow& row, int layer) {
  const CarDimensions& m = row.measures;
  const glm::vec3 eye{-kEyeLeftShare * m.width, kEyeHeightShare * m.height,
                      m.front_axle_z() - EyeBehindFrontAxle(row.kind) * m.wheelbase};
  Object& cameras = Child(root, "Cameras", {0, 0, 0}, layer);
  Child(cameras, "CarCam", eye, layer);
  Child(root, "CamP1", eye, layer);
  const bool big = row.kind == CarKind::kLorry || row.kind == CarKind::kVan;
  const float rear_bumper_z = m.front_axle_z() + m.front_overhang - m.length;
  Object& chase = Child(root, "CamP2", {0, m.height + (big ? 1.4f : 0.9f), rear_bumper_z - (big ? 6.5f : 4.5f)}, layer);
  chase.transform().SetLocalRotation(Pitch(10));  // looking down over the roof
  Child(root, "CamP3", {-(m.width + 2.5f), m.height, m.front_axle_z() + m.front_overhang + 2.5f}, layer);
  Object& pivot = Child(root, "CamPivot", {0, m.height * 0.6f, 0}, layer);
  Object& arm = Child(pivot, "CamRotator", {0, 0.6f, -(m.length * 0.5f + 3.5f)}, layer);
  arm.transform().SetLocalRotation(Pitch(8));
}

// The places the garage shows its upgrade points at, each a direct child named by the point's code, and the
// other children the garage and the cabin look for.
void AddNamedChildren(Object& root, const CarRow& row, int layer) {
  const CarDimensions& m = row.measures;
  const float front_z = m.front_axle_z() + m.front_overhang;
  const float rear_z = front_z - m.length;
  // The engine sits in front except in the rear-engined car, whose mass lies behind the middle.
  const bool rear_engine = row.centre_of_mass.z < 0 && row.kind != CarKind::kLorry;
  const float engine_z = rear_engine ? rear_z + 0.6f : front_z - 0.7f;
  const float bonnet_y = m.height * 0.6f;
  struct Point {
    const char* code;
    glm::vec3 at;
  };
  const Point points[] = {
      {"Engine", {0, bonnet_y, engine_z}},
      {"Intake", {0.25f * m.width, bonnet_y, engine_z}},
      {"Manifold", {-0.25f * m.width, bonnet_y - 0.15f, engine_z}},
      {"Exhaust", {-0.3f * m.width, m.ground_clearance, rear_z + 0.1f}},
      {"Wheel", {-0.5f * m.width, m.wheel_radius, m.front_axle_z()}},
      {"Suspension", {0.5f * m.width, m.wheel_radius + 0.2f, m.rear_axle_z()}},
      {"Brakes", {0.5f * m.width, m.wheel_radius, m.front_axle_z()}},
      {"Xenon", {-0.35f * m.width, m.height * 0.45f, front_z}},
      {"Gearbox", {0, m.ground_clearance + 0.2f, m.front_axle_z() - 0.6f}},
      {"Lightening", {0, m.height * 0.7f, 0}},
      {"Styling", {0, m.height, -0.2f * m.length}},
      {"Emotor", {0, bonnet_y, engine_z}},
      {"Wires", {0, m.ground_clearance + 0.1f, 0}},
      {"Battery", {0, m.ground_clearance + 0.15f, -0.3f * m.wheelbase}},
  };
  for (const Point& point : points) Child(root, point.code, point.at, layer);
  Child(root, "Upgradable", {0, 0, 0}, layer);
  const float eye_z = m.front_axle_z() - EyeBehindFrontAxle(row.kind) * m.wheelbase;
  // The driver's hands hold the wheel; the mirror hangs at the top of the windscreen.
  Child(root, "Hands", {-kEyeLeftShare * m.width, m.height * 0.6f, eye_z + 0.45f}, layer);
  Child(root, "mirror", {0, m.height * 0.85f, eye_z + 0.7f}, layer);
}

}  // namespace

float WheelMountHeight(const CarRow& row, std::size_t axle) {
  const AxleRow& a = row.axles[axle];
  const float corner_load = row.mass * kGravity * AxleLoadShares(row)[axle] * 0.5f;  // N
  const float sag = std::min(corner_load / a.spring, a.travel * 0.9f);
  const float tyre_deflection = corner_load / TyreStiffness(row, a.pressure);
  return row.measures.wheel_radius - tyre_deflection + a.travel - sag;
}

void BuildCarTemplate(Object& root, const CarRow& row, const CarTemplateOptions& options) {
  const CarLayers layers = LayersOf(root.world());
  AddBody(root, row, layers.body);
  auto& axles = root.AddComponent<Axles>();
  auto& dynamics = root.AddComponent<CarDynamics>();
  dynamics.inertiaFactor = row.inertia_factor;
  Object& cog = Child(root, "COG", row.centre_of_mass, layers.body);
  dynamics.centerOfMass = cog.transform();
  AddWheels(root, row, axles, layers.wheel);
  AddDrivetrain(root, row);
  auto& air = root.AddComponent<AerodynamicResistance>();
  air.Cx = row.drag_coefficient;
  air.Area = row.frontal_area;
  AddSurfaces(root);
  AddCameraPoints(root, row, layers.body);
  AddNamedChildren(root, row, layers.body);
  AxisCarController& controller =
      options.add_controller ? options.add_controller(root) : root.AddComponent<AxisCarController>();
  controller.TCSThreshold = row.tcs_threshold;
}

void RegisterCarTemplates(platform::World& world) {
  RegisterSurfaceMaterials(world);
  for (const CarRow& row : CarRows()) {
    world.resources().AddTemplate(row.name, [&row](Object& root) { BuildCarTemplate(root, row); });
  }
}

}  // namespace talvyn::content
