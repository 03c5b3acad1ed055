#include "content/cars/car_template.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/cars/car_looks.h"
#include "content/cars/car_mirror.h"
#include "content/cars/car_paints.h"
#include "content/cars/car_parts.h"
#include "content/cars/car_plates.h"
#include "content/cars/car_reflections.h"
#include "content/cars/part_pictures.h"
#include "content/cars/running_gear.h"
#include "content/cars/wheel_set_content.h"
#include "content/decals/car_decal_objects.h"
#include "content/decals/decal_pictures.h"
#include "content/game/surface_materials.h"
#include "content/people/seated_hands.h"
#include "content/sounds/car_sounds.h"
#include "garage/parts/upgradable.h"
#include "garage/wheels/kor_car_description.h"
#include "online/room/net_physic.h"
#include "online/room/net_player.h"
#include "platform/net/net_body_sync.h"
#include "platform/net/net_identity.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/body/physic_materials.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/parts/brake_lights.h"
#include "vehicle/parts/kor_intake.h"
#include "vehicle/parts/steering_wheel.h"
#include "vehicle/sound/sound_controller.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr float kGravity = 9.81f;  // m/s²
// Soft off-road tyres weave at top speed unless the body's turning is damped this much.
constexpr float kOffRoadAngularDrag = 0.3f;
// The arches leave room for a wheel this much larger than the car's own.
constexpr float kArchRoomForWheels = 1.05f;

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
  // Both boxes sit on the root itself, so that only the body's own pose is handed to the physics engine.
  root.SetTag("Player");
  auto& lower = root.AddComponent<platform::BoxCollider>();
  lower.SetCenter({0, (m.ground_clearance + waist) * 0.5f, middle_z});
  lower.SetSize({m.width, waist - m.ground_clearance, m.length});
  const bool boxy = row.kind == CarKind::kVan || row.kind == CarKind::kLorry;
  const float cabin_length = m.length * (boxy ? 0.75f : 0.5f);
  const float cabin_z = boxy ? front_z - cabin_length * 0.5f : middle_z - m.length * 0.05f;
  auto& upper = root.AddComponent<platform::BoxCollider>();
  upper.SetCenter({0, (waist + m.height) * 0.5f, cabin_z});
  upper.SetSize({m.width * 0.9f, m.height - waist, cabin_length});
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

// The looks' table, read once; a car it lacks takes the looks' defaults.
const std::vector<CarLooksRow>& LooksRows() {
  static const std::vector<CarLooksRow> rows = ReadCarLooksTable().value_or(std::vector<CarLooksRow>{});
  return rows;
}

CarLooksRow LooksRowOf(const CarRow& row) {
  if (const CarLooksRow* looks = FindCarLooks(LooksRows(), row.name)) return *looks;
  CarLooksRow fallback;
  fallback.name = row.name;
  return fallback;
}

// What the garage knows of the car: its name in the stored keys, its own wheels and its card's mass.
void AddDescription(Object& root, const CarRow& row) {
  auto& description = root.AddComponent<KorCarDescription>();
  description.car_name = row.name;
  description.mass = row.mass;
  description.default_wheel_radius = row.measures.wheel_radius;
  description.default_wheels = StockWheelSetName(row.name);
  description.transparent_windows = true;
}

// Each wheel turns and springs its own model: the looks' models go under the wheel objects.
void FitWheelModels(Axles& axles, const CarLooks& looks, std::vector<platform::MeshRenderer*>& renderers,
                    std::vector<platform::MeshRenderer*>& low_poly) {
  const std::array<Wheel*, 4> corners{axles.frontAxle.leftWheel.get(), axles.frontAxle.rightWheel.get(),
                                      axles.rearAxle.leftWheel.get(), axles.rearAxle.rightWheel.get()};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (!corners[i] || !looks.wheel_models[i]) continue;
    looks.wheel_models[i]->transform().SetParent(&corners[i]->transform());
    corners[i]->model = *looks.wheel_models[i];
    renderers.insert(renderers.end(), looks.wheel_renderers[i].begin(), looks.wheel_renderers[i].end());
    if (looks.wheel_low_poly[i]) low_poly.push_back(looks.wheel_low_poly[i]);
  }
  for (Axle& axle : axles.otherAxles) {  // the lorry's third axle
    for (int side = 0; side < 2; ++side) {
      Wheel* wheel = (side == 0 ? axle.leftWheel : axle.rightWheel).get();
      if (!wheel) continue;
      const WheelModel model = AddWheelModel(looks, wheel->object(), glm::vec3(0), side == 0);
      if (!model.model) continue;
      wheel->model = *model.model;
      renderers.insert(renderers.end(), model.renderers.begin(), model.renderers.end());
      if (model.low_poly) low_poly.push_back(model.low_poly);
    }
  }
}

template <class T>
std::vector<platform::Handle<T>> Handles(const std::vector<T*>& items) {
  std::vector<platform::Handle<T>> handles;
  for (T* item : items) {
    if (item) handles.emplace_back(item);
  }
  return handles;
}

platform::Handle<platform::Transform> TransformOf(Object* object) {
  return object ? platform::Handle<platform::Transform>(object->transform()) : nullptr;
}

// The player's controller switches the cabin and the body with the view, lights the lamps by mode and shows
// far remote cars in low detail.
void WireController(AxisCarController& controller, const CarLooks& looks,
                    const std::vector<platform::MeshRenderer*>& wheel_renderers,
                    const std::vector<platform::MeshRenderer*>& wheel_low_poly) {
  controller.Inside_meshes = Handles(looks.inside_meshes);
  controller.Inside_Object = Handles(looks.inside_objects);
  controller.Outside_meshes = Handles(looks.outside_meshes);
  controller.OutSide_Object = Handles(looks.outside_objects);
  controller.LowPolyFar_ShowMesh = Handles(looks.far_show_meshes);
  controller.LowPolyFar_HideMesh = Handles(looks.far_hide_meshes);
  controller.AllWheelsRenderers = Handles(wheel_renderers);
  controller.AllWheelsLowPolyRenderers = Handles(wheel_low_poly);
  controller.lightMaterials = looks.dash_glow_materials;
  controller.lightMaterials.push_back(looks.tail_lamp_material);
  controller.lightMaterials2 = {looks.head_lamp_material};
  controller.Spotlight = TransformOf(looks.spotlight);
  controller.SpotlightFar = TransformOf(looks.spotlight_far);
  if (looks.front_lights) controller.front_lights = {*looks.front_lights};
  if (looks.back_lights) controller.back_lights = {*looks.back_lights};
  controller.Hands = TransformOf(looks.hands);
  controller.mirror = TransformOf(looks.mirror);
}

// The digital speed and gear read in small light digits on the dials' faces.
constexpr float kDigitHeight = 0.015f;  // m
const platform::Color kDigitColour{0.85f, 0.95f, 1, 1};

// A text reads the right way round for a camera looking along its +z; the looks' digit points face the
// driver, so the text stands turned about under them.
platform::Object* AddDigits(platform::Object* at) {
  if (!at) return nullptr;
  Object& digits = at->world().CreateObject("Digits", &at->transform());
  digits.transform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  auto& text = digits.AddComponent<platform::TextMesh>();
  text.SetCharacterSize(kDigitHeight);
  text.SetColor(kDigitColour);
  text.SetAnchor(platform::typeset::TextAnchor::kMiddleCenter);
  text.SetAlignment(platform::TextAlignment::kCenter);
  return &digits;
}

void AddGauges(const CarLooks& looks) {
  if (!looks.dashboard) return;
  auto& dash = looks.dashboard->AddComponent<DashBoard>();
  dash.tachoMeterNeedleOnBoard = looks.tacho_needle;
  dash.speedoMeterNeedleOnBoard = looks.speedo_needle;
  dash.tachoMeterNeedleAngle = looks.tacho_zero_angle;
  dash.RPMFactor = looks.tacho_degrees_per_10rpm;
  dash.speedoMeterNeedleAngle = looks.speedo_zero_angle;
  dash.speedoMeterFactor = looks.speedo_degrees_per_kmh;
  dash.digitalSpeedoOnBoard = AddDigits(looks.digital_speed);
  dash.digitalGearOnBoard = AddDigits(looks.digital_gear);
  dash.boost_gauge_arrow = TransformOf(looks.boost_needle);
  dash.boost_gauge_arrow_start = looks.boost_zero_angle;
  dash.boost_gauge_factor = looks.boost_degrees_per_bar;
}

// The steering wheel turns three quarters of a turn each way, and a lorry's almost a whole turn: as far as the
// driver's hands follow it round the rim, regripping as they go.
constexpr float kSteeringWheelLock = 270;  // degrees
constexpr float kLorrySteeringWheelLock = 340;
// No fuel tank: a tank is a body of its own, tied to the car by a joint, and doubled the cost of the car's
// physics step; without one the engine never runs dry.
void AddCarParts(Object& root, const CarRow& row, const CarLooks& looks) {
  if (looks.steering_wheel) {
    auto& wheel = looks.steering_wheel->AddComponent<SteeringWheel>();
    wheel.maxSteeringAngle = row.lorry() ? kLorrySteeringWheelLock : kSteeringWheelLock;
    if (looks.hands) ConnectSeatedHands(*looks.hands, wheel);
  }
  root.AddComponent<BrakeLights>().brakeLights = looks.brake_lamp_material;
}

EngineSound EngineSoundOf(const CarRow& row) {
  if (row.engine.electric) return EngineSound::kElectric;
  if (row.lorry()) return EngineSound::kDieselLorry;
  if (row.engine.injector_count >= 8) return EngineSound::kV8;
  if (row.engine.injector_count == 6) return EngineSound::kInlineSix;
  return EngineSound::kInlineFour;
}

// How far along the car its engine sits, m: in the nose, or over the rear axle when the weight lies behind.
float EngineZ(const CarRow& row) {
  const CarDimensions& m = row.measures;
  const bool rear_engine = row.centre_of_mass.z < 0 && !row.lorry();
  return rear_engine ? m.front_axle_z() + m.front_overhang - m.length + 0.6f
                     : m.front_axle_z() + m.front_overhang - 0.7f;
}

void AddSounds(Object& root, const CarRow& row) {
  auto& sounds = root.AddComponent<SoundController>();
  FitCarSounds(sounds, {.engine = EngineSoundOf(row),
                        .idleRpm = row.engine.idle_rpm,
                        .maxRpm = row.engine.max_rpm,
                        .turbo = row.engine.turbo_bar > 0,
                        .engineAt = {0, row.measures.height * 0.45f, EngineZ(row)}});
}

// The engine breathes at the car's "Intake", under the bonnet's edge, so a lorry or an off-roader wades
// deeper than a saloon before it stalls. It is also the garage's intake point, and the one object a snorkel
// moves up to its mouth. A car without that point breathes from an air box at the height of its waist.
// Online the room spawns the car with these and the owner's copy sends its state and its body's motion;
// offline the networked car takes them off again when it starts.
void AddNetworking(Object& root, const CarRow& row) {
  root.AddComponent<platform::NetIdentity>().assetName = row.name;
  root.AddComponent<NetPlayer>().syncDirection = platform::SyncDirection::kClientToServer;
  root.AddComponent<platform::NetBodySync>().syncDirection = platform::SyncDirection::kClientToServer;
  root.AddComponent<NetPhysic>();
}

void AddIntake(Object& root, const CarRow& row, const CarLooks& looks, int layer) {
  if (looks.intake) {
    looks.intake->AddComponent<KorIntake>();
    return;
  }
  const CarDimensions& m = row.measures;
  const float waist = m.ground_clearance + (m.height - m.ground_clearance) * 0.5f;
  Child(root, "Intake", {0, waist, EngineZ(row)}, layer).AddComponent<KorIntake>();
}

}  // namespace

float WheelMountHeight(const CarRow& row, std::size_t axle) {
  const AxleRow& a = row.axles[axle];
  const float corner_load = row.mass * kGravity * AxleLoadShares(row)[axle] * 0.5f;  // N
  const float sag = std::min(corner_load / a.spring, a.travel * 0.9f);
  const float tyre_deflection = corner_load / row.TyreStiffness(a.pressure);
  return row.measures.wheel_radius - tyre_deflection + a.travel - sag;
}

void BuildCarTemplate(Object& root, const CarRow& row, const CarTemplateOptions& options) {
  const CarLayers layers = LayersOf(root.world());
  AddBody(root, row, layers.body);
  if (!options.looks) {
    Child(root, "Upgradable", {0, 0, 0}, layers.body).AddComponent<Upgradable>().default_wheels =
        StockWheelSetName(row.name);
    AddDescription(root, row);
    AddNetworking(root, row);
    return;
  }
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
  Object& upgradable = Child(root, "Upgradable", {0, 0, 0}, layers.body);  // the parts the car can take hang here
  const CarLooksRow looks_row = LooksRowOf(row);
  const CarLooks looks = BuildCarLooks(root, row.measures, row.kind, looks_row);
  std::vector<platform::MeshRenderer*> wheel_renderers, wheel_low_poly;
  FitWheelModels(axles, looks, wheel_renderers, wheel_low_poly);
  AddRunningGear(root, row, looks, axles);
  AxisCarController& controller =
      options.add_controller ? options.add_controller(root) : root.AddComponent<AxisCarController>();
  controller.TCSThreshold = row.tcs_threshold;
  WireController(controller, looks, wheel_renderers, wheel_low_poly);
  AddCarMirror(root, looks, controller);
  AddCarReflections(root, looks);
  AddGauges(looks);
  AddCarParts(root, row, looks);
  AddSounds(root, row);
  AddIntake(root, row, looks, layers.body);
  AddDescription(root, row);
  AddCarPaints(looks);
  const PartLooks pieces = BuildPartLooks(root, looks, row.measures, looks_row);
  BuildCarParts(root, upgradable, row, looks, pieces, PartsOf(PartRows(), row),
                CarSounds(EngineSoundOf(row)).overrun.clip);
  upgradable.GetComponent<Upgradable>()->default_wheels = StockWheelSetName(row.name);
  AddCarDecals(root, upgradable, row, looks);
  AddNumberPlates(root, row, looks_row);
  AddNetworking(root, row);
}

void MakeCarSoundsAhead(std::string_view car_name) {
  if (const CarRow* row = FindCarRow(car_name)) MakeCarSoundsAhead(EngineSoundOf(*row));
}

void RegisterCarTemplates(platform::World& world, const CarTemplateOptions& options) {
  RegisterSurfaceMaterials(world);
  RegisterWheelSets(world);
  RegisterMirrorCamera(world);
  RegisterPartPictures(world);
  RegisterDecalPictures(world);
  for (const CarRow& row : CarRows()) {
    world.resources().AddTemplate(row.name, [&row, options](Object& root) { BuildCarTemplate(root, row, options); });
  }
}

}  // namespace talvyn::content
