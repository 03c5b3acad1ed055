/*
 * Fits a wheel set to the front or rear axle of a car and adapts radius, grip, suspension travel
 * and ride height to it. SetWheels calls LoadWheelModel for each wheel of the axle, copies the
 * set's figures to the axle and its wheels, and finally destroys its own object. LoadWheelModel
 * leaves the fitted radius in current_radius and returns the extra travel needed. When a
 * WheelFitAdditions is passed, added travel and spacer shifts are recorded there for TakeBack to
 * undo.
 */
#include "garage/wheels/upgrade_wheels.h"

#include <algorithm>
#include <string>

#include "garage/wheels/kor_car_description.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

using platform::Object;

constexpr float kArchRoom = 1.05f;           // a set fits when its smallest radius is within 5 % of the car's own
constexpr float kOversizeClearance = 0.05f;  // m of travel beyond the oversize

Object& CarOf(const platform::Component& component) { return component.transform().root().object(); }

float Sign(float x) { return static_cast<float>((x > 0) - (x < 0)); }

Axle* AxleAt(Axles& axles, int index) {
  if (index == 0) return &axles.frontAxle;
  if (index == 1) return &axles.rearAxle;
  // Index 2 is otherAxles[0]. A negative index wraps to a huge unsigned number, fails the bounds
  // test and gives null.
  const auto other = static_cast<std::size_t>(index - 2);
  return other < axles.otherAxles.size() ? &axles.otherAxles[other] : nullptr;
}

void GrowTravel(Axles& axles, int index, float extra, WheelFitAdditions* additions) {
  Axle* axle = AxleAt(axles, index);
  if (!axle || extra == 0) return;
  axle->suspensionTravel += extra;
  if (additions) additions->travel.push_back({index, extra, axle->suspensionTravel});
}

void RegisterRenderers(AxisCarController& controller, const Object& model) {
  for (platform::MeshRenderer* renderer : model.GetComponentsInChildren<platform::MeshRenderer>(true)) {
    if (renderer->object().name() == "wheel_lp") {
      controller.AddMeshLowPolyRendererToAll(*renderer);
    } else {
      controller.AddMeshRendererToAll(*renderer);
    }
  }
}

void ShowOnlyDynoSupport(const Wheel& wheel) {
  for (platform::MeshRenderer* renderer : wheel.object().GetComponentsInChildren<platform::MeshRenderer>(true)) {
    if (renderer->object().name() != "dyno_support") renderer->SetEnabled(false);
  }
}

}  // namespace

void WheelFitAdditions::TakeBack(Axles& axles) {
  for (const Travel& added : travel) {
    Axle* axle = AxleAt(axles, added.axle);
    // The exact comparison leaves a travel alone if it no longer has the value recorded with the
    // addition.
    if (axle && axle->suspensionTravel == added.left_at) axle->suspensionTravel -= added.added;
  }
  for (const Shift& shift : shifts) {
    // Subtracting the offset, rather than restoring an old position, keeps other moves made in the
    // meantime.
    if (shift.wheel) shift.wheel->SetLocalPosition(shift.wheel->localPosition() - shift.offset);
  }
  // With both lists emptied, a second call takes nothing back twice.
  travel.clear();
  shifts.clear();
}

void UpgradeWheels::UpdateHeight(Wheel& wheel, const UpgradeWheels& set) {
  platform::Transform& root = wheel.transform().root();
  // The car is lifted when the set's radius exceeds the wheel centre's height above the root: 0.40
  // against 0.34 raises it by 0.06. It is not lowered here.
  const float h = set.radius - (wheel.transform().position().y - root.position().y);
  if (h > 0) root.SetPosition(root.position() + glm::vec3(0, h, 0));
}

float UpgradeWheels::LoadWheelModel(Wheel& wheel, std::string_view model, bool useSpacers,
                                    WheelFitAdditions* additions) {
  platform::World& world = wheel.object().world();
  if (Object* old = wheel.model.get()) world.Destroy(*old);
  Object* fitted = world.Instantiate("Wheels/" + std::string(model));
  if (!fitted) return 0;
  const UpgradeWheels* u = fitted->GetComponent<UpgradeWheels>();
  if (!u) {
    world.Destroy(*fitted);
    return 0;
  }
  UpdateHeight(wheel, *u);

  fitted->transform().SetParent(&wheel.transform(), false);
  fitted->transform().SetLocalPosition({0, 0, 0});
  wheel.model = fitted;
  wheel.UpdateModelTransform();
  wheel.ShowCaliper(!u->hide_calipers);

  Object& car = CarOf(wheel);
  if (auto* controller = car.GetComponent<AxisCarController>()) {
    RegisterRenderers(*controller, *fitted);
    if (!u->hide_calipers && wheel.caliperModel) {
      for (platform::MeshRenderer* renderer :
           wheel.caliperModel->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        controller->AddMeshRendererToAll(*renderer);
      }
    }
  }

  const auto* description = car.GetComponent<KorCarDescription>();
  const float r = description ? description->default_wheel_radius : u->radius;
  // The car's own radius, held within what the set allows. The inner max keeps the bounds in order
  // when max_radius is below min_radius, since std::clamp is undefined otherwise.
  const float c = std::clamp(r, u->min_radius, std::max(u->min_radius, u->max_radius));
  // A model built at radius 0.40 and fitted at 0.32 is scaled by 0.8; a set without a radius keeps
  // scale 1.
  fitted->transform().SetLocalScale(glm::vec3(u->radius > 0 ? c / u->radius : 1));
  current_radius = c;

  float extra = 0;
  if (u->min_radius > r * kArchRoom) {
    if (useSpacers) {
      platform::Transform& t = wheel.transform();
      // The sign of local x points outward: a wheel at -0.8 with a wheel_width of 0.2 moves to
      // -1.0.
      const glm::vec3 offset{Sign(t.localPosition().x) * u->wheel_width, 0, 0};
      t.SetLocalPosition(t.localPosition() + offset);
      if (additions) additions->shifts.push_back({t, offset});
    } else {
      // For a car radius of 0.32 the limit is 0.336, so a smallest radius of 0.36 asks for 0.36 +
      // 0.05 - 0.336 = 0.074 m.
      extra = u->min_radius + kOversizeClearance - r * kArchRoom;
    }
  }
  // Done once the new model is attached, so that its renderers are switched off too.
  if (wheel.onDyno) ShowOnlyDynoSupport(wheel);
  return extra;
}

void UpgradeWheels::SetWheels(std::string_view model, bool useSpacers, WheelUpgradeAxle which,
                              WheelFitAdditions* additions) {
  Object& car = CarOf(*this);
  auto* axles = car.GetComponent<Axles>();
  if (!axles) return;
  const bool front = which == WheelUpgradeAxle::frontAxle;
  Axle& axle = front ? axles->frontAxle : axles->rearAxle;
  axle.tires = front ? tiresFront : tiresRear;

  float extra = 0;
  for (const auto& handle : axle.wheels) {
    Wheel* wheel = handle.get();
    if (!wheel) continue;
    extra = LoadWheelModel(*wheel, model, useSpacers, additions);
    wheel->rimRadius = rim_radius;
    // Read after LoadWheelModel, which sets it to the radius fitted to this car, not the set's
    // nominal one.
    wheel->radius = current_radius;
    wheel->mass = wheel_mass;
    wheel->width = wheel_width;
  }
  if (front) axles->SetWheels();

  GrowTravel(*axles, front ? 0 : 1, extra, additions);
  // Further axles grow by the same amount whichever axle was fitted; i + 2 is their index in
  // AxleAt.
  for (int i = 0; i < static_cast<int>(axles->otherAxles.size()); ++i) GrowTravel(*axles, i + 2, extra, additions);

  axle.forwardGripFactor = forwardGripFactor;
  axle.sidewaysGripFactor = sidewaysGripFactor;
  // A second pass over the wheels, because the axle's travel is final only after GrowTravel.
  for (const auto& handle : axle.wheels) {
    if (Wheel* wheel = handle.get()) {
      wheel->forwardGripFactor = forwardGripFactor;
      wheel->sidewaysGripFactor = sidewaysGripFactor;
      wheel->suspensionTravel = axle.suspensionTravel;
    }
  }
  if (auto* dynamics = car.GetComponent<CarDynamics>()) dynamics->SetTiresType();
  // Stays last, as the steps above still read this component's own fields.
  object().world().Destroy(object());
}

}  // namespace talvyn
