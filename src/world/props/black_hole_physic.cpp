/*
 * Each frame Update takes the vector from the car to the hole and turns its length into two
 * nearness values, one for gravity and one for colour. The distance then picks PullFar or
 * PullNear, which push the car's body and set the camera and the moon. The world's gravity is
 * written last; without a car the frame is skipped and gravity stays as it was.
 */
#include "world/props/black_hole_physic.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/level/game_control.h"

namespace talvyn {

namespace {

constexpr glm::vec3 kNormalGravity{0, -9.8f, 0};  // m/s²
constexpr float kNearAngularDrag = 10;            // times the gravity proportion

}  // namespace

float HoleProportion(float r, float reach) { return std::clamp(1 - r / reach, 0.0f, 1.0f); }

std::optional<platform::Color> GradientColor(const std::vector<ColorPoint>& gradient, float x) {
  for (std::size_t i = 0; i + 1 < gradient.size(); ++i) {
    const ColorPoint& a = gradient[i];
    const ColorPoint& b = gradient[i + 1];
    // The half-open test passes over two points with equal x, so the division cannot meet zero.
    // Points at 0.2 and 0.6 with x = 0.3 give t = 0.25.
    if (a.x <= x && x < b.x) {
      const float t = std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f);
      return a.color + (b.color - a.color) * t;
    }
  }
  return std::nullopt;
}

glm::vec3 HoleGravity(float proportion, glm::vec3 d) {
  const float p = std::clamp(proportion, 0.0f, 1.0f);
  // d keeps its length in metres, so with the 1200 m reach the hole's share peaks midway: 0.5 ×
  // 600 = 300 m/s² at 600 m, but 225 at 300 m.
  return p * d + (1 - p) * kNormalGravity;
}

// Dividing by the cube cancels the length of d, so r must not be zero; Update calls this only
// beyond 400 m. At 1000 m the pull is 1500 N.
glm::vec3 FarPull(glm::vec3 d, float r) { return d * (BlackHolePhysic::kFarPull / (r * r * r)); }

void BlackHolePhysic::Start() {
  gc = world().Find<GameControl>(GameControl::kObjectName);
  tr = transform();
}

void BlackHolePhysic::Update() {
  GameControl* level = gc.get();
  platform::Object* car = level ? level->car.get() : nullptr;
  if (!car) return;
  const glm::vec3 d = transform().position() - car->transform().position();
  const float r = glm::length(d);
  gravity_proportion = HoleProportion(r, kGravityReach);
  color_gravity_proportion = HoleProportion(r, kColorReach);
  Tint();
  if (r > kEventHorizon) PullFar(*car, d, r);
  if (r < kEventHorizon) PullNear(*car, d);
  // The engine_broken test lets each engine break once. With maxRPM at 7000 it breaks above 8500.
  if (auto* drivetrain = car->GetComponent<Drivetrain>();
      drivetrain && !drivetrain->engine_broken && drivetrain->rpm > drivetrain->maxRPM + kOverRev) {
    brokeEngine(*drivetrain);
  }
  // Looked up again each frame until found; PullNear has already run by then, so its view switch
  // can start a frame later.
  if (!cam) {
    if (platform::Camera* main = platform::RenderScene::Of(world()).mainCamera()) {
      cam = main->object().GetComponent<CarCamera>();
    }
  }
  world().physics().SetGravity(HoleGravity(gravity_proportion, d));
}

void BlackHolePhysic::Tint() const {
  for (const MaterialForBH& entry : materials) {
    if (!entry.material || entry.gradient.size() < 2) continue;
    if (auto colour = GradientColor(entry.gradient, color_gravity_proportion)) {
      entry.material->SetColor("_TintColor", *colour);
    }
  }
}

void BlackHolePhysic::PullFar(platform::Object& car, glm::vec3 d, float r) {
  if (auto* body = car.GetComponent<platform::Rigidbody>()) body->AddForce(FarPull(d, r));
  if (platform::Camera* main = platform::RenderScene::Of(world()).mainCamera()) main->fieldOfView = kFieldOfView;
  ShowMoon(true);
}

void BlackHolePhysic::PullNear(platform::Object& car, glm::vec3 d) {
  ShowMoon(false);
  if (platform::Camera* main = platform::RenderScene::Of(world()).mainCamera()) {
    // Adds to the angle PullFar last set: from 60 degrees, five seconds inside give 80.
    main->fieldOfView += kWidening * world().time().deltaTime;
  }
  // Asked only while the view is InsideCar, so the switching stops once the mode has changed.
  if (CarCamera* camera = cam.get(); camera && camera->camMode == CameraMode::InsideCar) {
    if (AxisCarController* controller = camera->ax.get()) controller->SwitchView();
  }
  if (auto* body = car.GetComponent<platform::Rigidbody>()) {
    body->AddForce(d);
    body->SetDrag(gravity_proportion);
    body->SetAngularDrag(kNearAngularDrag * gravity_proportion);
  }
}

void BlackHolePhysic::ShowMoon(bool shown) const {
  for (const auto& renderer : moon) {
    if (platform::MeshRenderer* each = renderer.get()) each->SetEnabled(shown);
  }
}

void BlackHolePhysic::brokeEngine(Drivetrain& drivetrain) {
  drivetrain.disengageRPM = 0;
  drivetrain.engageRPM = drivetrain.maxRPM;
  drivetrain.rpm = -1;
  for (glm::vec2& point : drivetrain.perfomance) point.y = 0;
  drivetrain.engine_broken = true;
}

}  // namespace talvyn
