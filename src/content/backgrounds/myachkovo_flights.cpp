/*
 * Gives the airfield its aircraft in motion: AddAirfieldFlights registers the trainer's template,
 * sets two trigger boxes that carry its name and the points it flies between, and stands a
 * helicopter on the apron. Spinning parts are child objects of their own, because they turn while
 * the body's mesh stays still. The meshes are built in the aircraft's own frame, nose along +z and
 * ground at y = 0, and share one slot numbering with Finishes. AddAirfieldSolids reads the same
 * place and heading as the helicopter, so its box follows when those constants change.
 */
#include "content/backgrounds/myachkovo_flights.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "content/backgrounds/myachkovo_planes.h"
#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/primitives.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "world/effects/moving_props.h"
#include "world/effects/plane_flight.h"

namespace talvyn::content::backgrounds {

namespace {

constexpr const char* kTrainerTemplate = "Props/plane_trainer";
constexpr glm::vec3 kHelicopterAt{70, 0, 205};
constexpr float kHelicopterHeading = 215;  // degrees
// Half of the trainer's 7.8 m length, while the height below equals the fuselage's middle in
// LightPlane. Change them together with that shape, or the spinning propeller leaves the nose.
constexpr float kTrainerNose = 3.9f;       // m ahead of the trainer's middle
constexpr float kPropellerHeight = 1.35f;  // m, the engine's axis above the wheels

// The values index the vector from Finishes and kSlots is its size, so a new slot goes before
// kSlots and needs an entry there.
enum Slot { kWhite, kRed, kGlass, kDark, kOlive, kSlots };
constexpr PlaneSlots kTrainerSlots{.body = kWhite, .trim = kRed, .glass = kGlass, .dark = kDark};

std::vector<Finish> Finishes() {
  std::vector<Finish> f(kSlots);
  f[kWhite] = {.colour = {0.95f, 0.95f, 0.96f, 1}, .gloss = 0.6f, .shininess = 80};
  f[kRed] = {.colour = {0.8f, 0.12f, 0.1f, 1}, .gloss = 0.6f, .shininess = 80};
  f[kGlass] = {.colour = {0.2f, 0.3f, 0.4f, 1}, .gloss = 0.85f, .shininess = 110};
  f[kDark] = {.colour = {0.1f, 0.1f, 0.11f, 1}, .gloss = 0.2f};
  f[kOlive] = {.colour = {0.32f, 0.38f, 0.24f, 1}, .gloss = 0.35f};
  return f;
}

kit::MeshData TrainerMesh() {
  Scenery s;
  LightPlane(s, kTrainerSlots, PlaneKind::kTrainer, {0, 0, 0}, 0);
  return std::move(s.mesh());
}

// Blades about the hub in its x and z, so that it spins about its own up.
kit::MeshData BladesMesh(float length, float chord) {
  Scenery s;
  // One bar centred on the hub makes two opposite blades, so length is the full diameter: 2.1
  // gives blades that reach 1.05 m.
  s.Box(kDark, {length, 0.05f, chord}, {0, 0, 0});
  s.Post(kDark, 0.12f, 0.3f, {0, -0.15f, 0}, 8);
  return std::move(s.mesh());
}
kit::MeshData PropellerMesh() { return BladesMesh(2.1f, 0.16f); }
kit::MeshData MainRotorMesh() { return BladesMesh(11.5f, 0.35f); }
kit::MeshData TailRotorMesh() { return BladesMesh(2.2f, 0.2f); }

// A light utility helicopter standing on its skids, nose along +z.
kit::MeshData HelicopterMesh() {
  Scenery s;
  s.Add(kOlive, kit::Sphere(1, 18, 10), glm::scale(glm::translate(glm::mat4(1), {0, 1.6f, 0.6f}), {1.1f, 1.1f, 2.3f}));
  s.Add(kGlass, kit::Sphere(1, 14, 8), glm::scale(glm::translate(glm::mat4(1), {0, 1.9f, 2.1f}), {0.9f, 0.75f, 0.9f}));
  // The upright cylinder is tipped 92 degrees about x, not 90, so the boom rises slightly to the
  // rear: over its 5.5 m the tail end is about 0.2 m higher than the front.
  s.Add(kOlive, kit::Cylinder(0.28f, 5.5f, 10),
        glm::rotate(glm::translate(glm::mat4(1), {0, 2.0f, -3.6f}), glm::radians(92.f), {1, 0, 0}));
  s.Box(kOlive, {0.1f, 1.3f, 0.9f}, {0, 2.6f, -6.2f});
  s.Box(kDark, {0.5f, 0.6f, 0.8f}, {0, 2.85f, 0.4f});
  s.Post(kDark, 0.1f, 0.5f, {0, 3.1f, 0.4f}, 8);
  for (float x : {-1.0f, 1.0f}) {
    s.Box(kDark, {0.1f, 0.1f, 3.4f}, {x, 0.08f, 0.5f});
    for (float z : {-0.4f, 1.4f}) s.Box(kDark, {0.08f, 0.7f, 0.08f}, {x * 0.85f, 0.45f, z});
  }
  return std::move(s.mesh());
}

void BuildTrainer(platform::Object& root) {
  AddScenery(root, "Body", "Meshes/Props/trainer", TrainerMesh, Finishes());
  platform::Object& propeller =
      AddScenery(root, "Propeller", "Meshes/Props/trainer_propeller", PropellerMesh, Finishes(), false);
  // Turning 90 degrees about x lays the blades' up along the nose, which makes them spin across
  // the flight direction. At 3.9 + 0.25 = 4.15 m they sit 0.15 m ahead of the fixed blade that
  // LightPlane draws.
  propeller.transform().SetLocalPositionAndRotation({0, kPropellerHeight, kTrainerNose + 0.25f},
                                                    platform::Euler(90, 0, 0));
  propeller.AddComponent<vint_rotator>();
  root.AddComponent<KorPlane>();
}

// A trigger that launches a trainer from `from` towards `to` when a car first enters `area`.
void Flight(platform::Object& root, const char* name, glm::vec3 centre, glm::vec3 size, glm::vec3 from, glm::vec3 to) {
  platform::World& world = root.world();
  platform::Object& gate = world.CreateObject(name, &root.transform());
  gate.SetLayer(kExitLayer);
  gate.transform().SetPosition(centre);
  // The box is centred on the gate, so a height of 8 at y = 3 spans -1 to 7 and a car on ground at
  // zero passes through it.
  auto& area = gate.AddComponent<platform::BoxCollider>();
  area.SetSize(size);
  area.SetIsTrigger(true);
  auto& trigger = gate.AddComponent<PlaneTrigger>();
  trigger.plane = kTrainerTemplate;
  // Each tuple points at the trigger's own field, so one body makes both ends, named for instance
  // RunwayFlightFrom and RunwayFlightTo. The points hang under root, beside the gate.
  for (auto [end, at, field] : {std::tuple{"From", from, &trigger.from}, std::tuple{"To", to, &trigger.to}}) {
    platform::Object& point = world.CreateObject(std::string(name) + end, &root.transform());
    point.transform().SetPosition(at);
    *field = point.transform();
  }
}

}  // namespace

platform::Object& AddHelicopter(platform::Object& root, glm::vec3 at, float heading) {
  platform::World& world = root.world();
  platform::Object& heli = world.CreateObject("Helicopter", &root.transform());
  heli.transform().SetPositionAndRotation(at, platform::AngleAxis(heading, {0, 1, 0}));
  AddScenery(heli, "Body", "Meshes/Props/helicopter", HelicopterMesh, Finishes());
  platform::Object& rotor =
      AddScenery(heli, "MainRotor", "Meshes/Props/helicopter_rotor", MainRotorMesh, Finishes(), false);
  rotor.transform().SetLocalPosition({0, 3.4f, 0.4f});
  rotor.AddComponent<vint_rotator>();
  // Set 0.2 m to the side, clear of the fin, which is only 0.1 m thick.
  platform::Object& tail =
      AddScenery(heli, "TailRotor", "Meshes/Props/helicopter_tail_rotor", TailRotorMesh, Finishes(), false);
  // Its up across the boom, so that it spins in the tail fin's plane.
  tail.transform().SetLocalPositionAndRotation({0.2f, 2.7f, -6.3f}, platform::Euler(0, 0, 90));
  tail.AddComponent<vint_rotator>();
  return heli;
}

void AddAirfieldFlights(platform::Object& root) {
  platform::Resources& resources = root.world().resources();
  // Registered once, so a second call in the same world reuses the template. The triggers refer to
  // it by this name.
  if (!resources.FindTemplate(kTrainerTemplate)) resources.AddTemplate(kTrainerTemplate, BuildTrainer);
  // A low pass along the runway from the east, climbing away west over the forest.
  Flight(root, "RunwayFlight", {0, 3, 0}, {1200, 8, 30}, {1500, 28, -6}, {-1700, 70, -6});
  // Low across the field from the east, beyond the apron, in front of a car on the taxiway.
  Flight(root, "TaxiwayFlight", {200, 3, 120}, {16, 8, 16}, {900, 22, 335}, {-1500, 40, 320});
  AddHelicopter(root, kHelicopterAt, kHelicopterHeading);
}

void AddAirfieldSolids(platform::Object& root) {
  // The centre is raised by 1.3, half the box's height, so that it stands on the ground. It
  // reaches 2.5 m fore and aft of the helicopter's place, round the cabin and not the whole boom.
  const std::vector<SolidBox> helicopter{
      {.size = {2.4f, 2.6f, 5}, .centre = kHelicopterAt + glm::vec3(0, 1.3f, 0), .yaw = kHelicopterHeading}};
  AddSolidBoxes(root, "HelicopterSolid", helicopter);
}

}  // namespace talvyn::content::backgrounds
