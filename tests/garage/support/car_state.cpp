/*
 * Flattens a garage car into a plain vector of floats, written in a fixed order: drivetrain,
 * axles, wheels, drag and masses, controller and lamps, intake, dashboard, sound. Three small
 * helpers append a vector, an axle or a lamp to the list that CarState hands them, and CarState
 * returns it. The list carries no labels or separators, so a figure is known by its place alone.
 * Two lists match place by place as long as the torque curve, the gear ratios and the wheels keep
 * their counts; an added curve point shifts what follows by two places.
 */
#include "car_state.h"

#include "garage/wheels/kor_car_description.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/sound/sound_controller.h"
#include "vehicle/wheel/wheel.h"

namespace garage_test {

using namespace talvyn;

namespace {

void Add(std::vector<float>& s, glm::vec3 v) { s.insert(s.end(), {v.x, v.y, v.z}); }

void AddAxle(std::vector<float>& s, const Axle& a) {
  s.insert(s.end(), {a.suspensionTravel, a.suspensionRate, a.bumpRate, a.reboundRate, a.fastBumpFactor,
                     a.fastReboundFactor, a.forwardGripFactor, a.sidewaysGripFactor});
}

// The lamp is given by its transform, and its object must carry a Light, which is dereferenced at
// once. Alpha is left out of the colour.
void AddLamp(std::vector<float>& s, const platform::Handle<platform::Transform>& lamp) {
  const auto& light = *lamp->object().GetComponent<platform::Light>();
  s.insert(s.end(), {light.intensity, light.color.r, light.color.g, light.color.b});
}

}  // namespace

std::vector<float> CarState(const GarageCar& car) {
  std::vector<float> s;
  const Drivetrain& d = *car.drivetrain;
  for (glm::vec2 p : d.perfomance) s.insert(s.end(), {p.x, p.y});
  s.insert(s.end(), d.gearRatios.begin(), d.gearRatios.end());
  // Counts and flags are turned into floats so that they fit the same list; a flag becomes 1 or 0.
  s.insert(s.end(),
           {d.maxRPM, d.finalDriveRatio, d.shiftTime, d.engineInertia, d.turboPressureMax,
            d.turbo_engine_capacity_for_3000rpm_start, d.turbo_spool_speed, d.turbo_loss, d.custom_turbo ? 1.0f : 0.0f,
            static_cast<float>(d.nozzle_count), d.nozzle_limit, d.nozzles_max_power, d.ActualCapacity});
  AddAxle(s, car.axles->frontAxle);
  AddAxle(s, car.axles->rearAxle);
  for (const auto& handle : car.axles->allWheels) {
    const Wheel& w = *handle;
    Add(s, w.transform().localPosition());
    s.insert(s.end(), {w.razval, w.down, w.suspensionTravel, w.suspensionRate, w.bumpRate, w.radius, w.mass});
  }
  // The body's mass and the description's mass are separate values, so both go in.
  s.insert(s.end(), {car.aero->Cx, car.aero->Area, car.body->mass(), car.description->mass});
  const AxisCarController& c = *car.controller;
  s.insert(s.end(), {c.veloLimit, c.muffler_vol_out_car, c.muffler_vol_in_car});
  AddLamp(s, c.Spotlight);
  AddLamp(s, c.SpotlightFar);
  // Found by name in the whole world, so an object called "Intake" must exist. Its position is
  // local: moving the car leaves it unchanged, moving the intake on the car does not.
  Add(s, car.world.Find("Intake")->transform().localPosition());
  const DashBoard& b = *car.dash;
  s.insert(s.end(), {b.RPMFactor, b.speedoMeterFactor, b.speedoMeterNeedleAngle, b.tachoMeterNeedleAngle, b.RPMFactor2,
                     b.tachoMeterNeedleAngle2, b.tachoMeterNeedleOnBoard2 ? 1.0f : 0.0f,
                     b.boost_gauge_arrow ? 1.0f : 0.0f, b.tachoMeterNeedleOnBoard ? 1.0f : 0.0f});
  const SoundController& sound = *car.car->GetComponent<SoundController>();
  // The exhaust gain counts only while an exhaust source is there; any view change sets it.
  s.insert(s.end(), {sound.turbo_k, sound.muffler ? sound.mufflerVolume : 0.0f, sound.muffler ? 1.0f : 0.0f});
  return s;
}

}  // namespace garage_test
