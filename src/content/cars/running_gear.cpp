#include "content/cars/running_gear.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>

#include "content/cars/car_looks.h"
#include "content/cars/car_looks_materials.h"
#include "content/cars/car_rows.h"
#include "content/kit/mesh/extrude.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/axle_model.h"
#include "vehicle/parts/cardan_model.h"
#include "vehicle/parts/spring_model.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr float kBeamThickness = 0.09f;  // m
constexpr float kShaftRadius = 0.035f;   // m
constexpr float kSpringRadius = 0.075f;  // m, of the coil
constexpr float kSpringWire = 0.014f;    // m, half the wire's thickness
constexpr int kSpringTurns = 6;
constexpr float kSpringLength = 0.34f;        // m between its seats at rest
constexpr float kSpringInboard = 0.42f;       // of the beam's half length, from the middle out
constexpr float kShaftDrop = 0.12f;           // m below the beam's centre line at the gearbox end
constexpr float kGearboxBehindEngine = 1.0f;  // m
constexpr float kHubs = 0.2f;                 // m of the track that the beam leaves to the hubs

// One coil spring at rest, along +z from its foot.
kit::MeshData Coil() {
  constexpr int kPerTurn = 12;
  kit::SweepPath path;
  for (int i = 0; i <= kSpringTurns * kPerTurn; ++i) {
    const float turn = static_cast<float>(i) / kPerTurn;
    const float angle = turn * glm::two_pi<float>();
    path.points.emplace_back(kSpringRadius * std::cos(angle), kSpringLength * turn / kSpringTurns,
                             kSpringRadius * std::sin(angle));
  }
  kit::SweepShape wire{.closed = true};
  for (int k = 0; k < 6; ++k) {
    const float a = static_cast<float>(k) * glm::two_pi<float>() / 6;
    wire.points.emplace_back(kSpringWire * std::cos(a), kSpringWire * std::sin(a));
  }
  return kit::Transformed(kit::Extrude(wire, path), glm::rotate(glm::mat4(1), glm::half_pi<float>(), {1, 0, 0}));
}

struct GearMeshes {
  std::shared_ptr<platform::Mesh> beam, spring;
};

// Shared by every car: the beam is one metre long and stretched to each car's wheels.
const GearMeshes& Meshes() {
  static const GearMeshes meshes{
      .beam = kit::ToMesh(kit::Box({1, kBeamThickness, kBeamThickness}), "axle_beam"),
      .spring = kit::ToMesh(Coil(), "coil_spring"),
  };
  return meshes;
}

// A shaft as long as this car's, along z: it scales evenly, so it is drawn at its own length.
std::shared_ptr<platform::Mesh> Shaft(float length) {
  return kit::ToMesh(kit::Transformed(kit::Cylinder(kShaftRadius, length, 10),
                                      glm::rotate(glm::mat4(1), glm::half_pi<float>(), {1, 0, 0})),
                     "drive_shaft");
}

Object& Piece(Object& parent, const char* name, const glm::vec3& at, int layer) {
  Object& piece = parent.world().CreateObject(name, &parent.transform());
  piece.transform().SetLocalPosition(at);
  piece.SetLayer(layer);
  return piece;
}

glm::vec3 InCar(const Object& root, const Object& part) {
  return root.transform().InverseTransformPoint(part.transform().position());
}

// A point that rides up and down with the wheel but does not spin: the wheel moves its caliper mount so, and
// the wheel model itself is replaced whenever another set of wheels goes on.
Object& Hub(Wheel& wheel, const Object& model) {
  Object& hub = Piece(wheel.object(), "Hub", wheel.transform().InverseTransformPoint(model.transform().position()),
                      wheel.object().layer());
  if (!wheel.caliperModel) wheel.caliperModel = hub;
  return hub;
}

void Draw(Object& piece, const std::shared_ptr<platform::Mesh>& mesh,
          const std::shared_ptr<platform::Material>& material) {
  auto& renderer = piece.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = mesh;
  renderer.SetSharedMaterial(material);
}

// A beam between two wheels' hubs, with a spring standing on it under each side of the body.
Object& AddBeam(Object& root, Object& left, Object& right, const std::shared_ptr<platform::Material>& metal) {
  const int layer = root.layer();
  const glm::vec3 a = InCar(root, left);
  const glm::vec3 b = InCar(root, right);
  const float beam_length = std::fabs(a.x - b.x) - kHubs;
  Object& beam = Piece(root, "AxleBeam", (a + b) / 2.0f, layer);
  Draw(beam, Meshes().beam, metal);
  auto& model = beam.AddComponent<AxleModel>();
  model.wheel1 = left.transform();
  model.wheel2 = right.transform();
  for (const glm::vec3& wheel : {a, b}) {
    const float side = wheel.x < 0 ? -1.0f : 1.0f;
    // The beam is one unit long before it is stretched to the wheels, so its seats are set in its halves.
    Object& seat = Piece(beam, "SpringSeat", {side * 0.5f * kSpringInboard, kBeamThickness / 2, 0}, layer);
    const glm::vec3 top =
        (a + b) / 2.0f + glm::vec3(side * beam_length * 0.5f * kSpringInboard, kBeamThickness / 2 + kSpringLength, 0);
    Object& mount = Piece(root, "SpringMount", top, layer);
    Object& spring = Piece(root, "Spring", top - glm::vec3(0, kSpringLength, 0), layer);
    spring.transform().SetLocalRotation(platform::Euler(-90, 0, 0));  // the coil's length stands up
    Draw(spring, Meshes().spring, metal);
    auto& coil = spring.AddComponent<SpringModel>();
    coil.jointDown = seat.transform();
    coil.jointUp = mount.transform();
  }
  return beam;
}

}  // namespace

void AddRunningGear(Object& root, const CarRow& row, const CarLooks& looks, const Axles& axles) {
  if (row.kind != CarKind::kOffRoader && !row.lorry()) return;
  if (!looks.wheel_models[0] || !looks.wheel_models[3]) return;
  auto metal = std::make_shared<platform::Material>(SharedShader(root.world(), "lit"));
  metal->SetColor({0.09f, 0.09f, 0.1f, 1});
  Wheel* corners[4] = {axles.frontAxle.leftWheel.get(), axles.frontAxle.rightWheel.get(),
                       axles.rearAxle.leftWheel.get(), axles.rearAxle.rightWheel.get()};
  Object* hubs[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    if (!corners[i] || !looks.wheel_models[i]) return;
    hubs[i] = &Hub(*corners[i], *looks.wheel_models[i]);
  }
  AddBeam(root, *hubs[0], *hubs[1], metal);
  Object& rear = AddBeam(root, *hubs[2], *hubs[3], metal);

  // The shaft runs from under the gearbox back to the middle of the rear beam.
  const glm::vec3 at_rear = rear.transform().localPosition();
  const float gearbox_z = InCar(root, *looks.wheel_models[0]).z - kGearboxBehindEngine;
  const glm::vec3 at_gearbox{0, at_rear.y + kShaftDrop, gearbox_z};
  Object& gearbox = Piece(root, "ShaftFront", at_gearbox, root.layer());
  Object& shaft = Piece(root, "DriveShaft", (at_gearbox + at_rear) / 2.0f, root.layer());
  Draw(shaft, Shaft(glm::distance(at_gearbox, at_rear)), metal);
  auto& cardan = shaft.AddComponent<CardanModel>();
  cardan.dt = root.GetComponent<Drivetrain>();
  cardan.wheel1 = axles.rearAxle.leftWheel;
  cardan.wheel2 = axles.rearAxle.rightWheel;
  cardan.tr_from = gearbox.transform();
  cardan.tr_to = rear.transform();
  cardan.use_dinamic_scale = true;
  cardan.scaleK = 1;
}

}  // namespace talvyn::content
