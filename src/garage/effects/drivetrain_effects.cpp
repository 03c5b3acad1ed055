/*
 * Fits and removes the engine, gearbox, turbo, injector and flywheel parts, mostly by writing into
 * the Drivetrain on the root object above the part. In the Install functions bSetup true applies
 * the part and false takes it off. Some effects multiply a value and later divide it by the same
 * factor, which must be non-zero and unchanged in between; others replace values and put back what
 * the part's component saved, or fixed defaults. A removal therefore has to follow one fitting of
 * the same part.
 */
#include "garage/effects/car_effects.h"
#include "garage/effects/engine_curve.h"
#include "garage/effects/part_data.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {

namespace {

using platform::Object;

constexpr float kShifterSpeedUp = 5;           // a quick shifter shifts five times as fast
constexpr float kShortGearFactor = 1.25f;      // a shorter final drive without a whole gear set
constexpr float kNozzlePowerPerFlow = 0.195f;  // metric hp per unit of injector flow
constexpr float kStockSpoolSpeed = 2;          // 1/s, the built-in turbo's

// Climbs from the part to the root of its hierarchy, so the part must still hang under the car
// when its effect is removed. Null when the root carries no Drivetrain, which the callers check.
Drivetrain* DrivetrainOf(Object& part) { return part.transform().root().object().GetComponent<Drivetrain>(); }

// Only the pressure (y) is scaled and the rpm stays. With k 1.25 a point (3000, 0.8) becomes
// (3000, 1.0), and the removal divides it back to 0.8.
void ScaleBoost(std::vector<glm::vec2>& curve, float k, bool install) {
  for (glm::vec2& point : curve) point.y = install ? point.y * k : point.y / k;
}

}  // namespace

void UpgradeEngine::InstallEngineUpgrade(Object& part, bool bSetup) {
  Drivetrain* drivetrain = DrivetrainOf(part);
  if (!drivetrain) return;
  if (new_volume) drivetrain->ActualCapacity = bSetup ? engine_v : drivetrain->EngineCapacity;
  ScaleEngineCurve(drivetrain->perfomance, perfomance_k, bSetup);
}

void CarEffects::InstallShifter(Object& part, bool bSetup) {
  Drivetrain* drivetrain = DrivetrainOf(part);
  if (!drivetrain) return;
  drivetrain->shiftTime = bSetup ? drivetrain->shiftTime / kShifterSpeedUp : drivetrain->shiftTime * kShifterSpeedUp;
}

void CarEffects::InstallShortGear(Object& part, bool bSetup) {
  // A short gear that carries a whole gear set goes through InstallGearbox instead of the 1.25
  // factor. Its name keeps it out of the plain gearbox step, so the set is fitted once.
  if (part.GetComponent<UpgradeGearbox>()) {
    InstallGearbox(part, bSetup);
    return;
  }
  Drivetrain* drivetrain = DrivetrainOf(part);
  if (!drivetrain) return;
  float& ratio = drivetrain->finalDriveRatio;
  ratio = bSetup ? ratio * kShortGearFactor : ratio / kShortGearFactor;
}

void CarEffects::InstallGearbox(Object& part, bool bSetup) {
  auto* gearbox = part.GetComponent<UpgradeGearbox>();
  Drivetrain* drivetrain = DrivetrainOf(part);
  if (!gearbox || !drivetrain) return;
  std::vector<float>& gears = drivetrain->gearRatios;
  if (!bSetup) {
    // A set refused at fitting saved nothing, so its removal must leave the car's gears alone.
    if (!gearbox->fitted) return;
    drivetrain->shiftTime = gearbox->old_shift_time;
    drivetrain->finalDriveRatio = gearbox->old_final_drive;
    std::copy_n(gearbox->old_gears.begin(), gears.size(), gears.begin());
    gearbox->fitted = false;
    return;
  }
  // The copy below reads as many ratios as the car has, so a shorter list would be read past its
  // end. A longer one is accepted and its extra ratios are ignored: with seven for a car of six,
  // the first six are used.
  if (gearbox->new_gears.size() < gears.size()) {
    platform::log::Error("Gearbox part \"{}\" has {} gears for a car of {}: not fitted", part.name(),
                         gearbox->new_gears.size(), gears.size());
    return;
  }
  gearbox->old_shift_time = drivetrain->shiftTime;
  gearbox->old_gears = gears;
  gearbox->old_final_drive = drivetrain->finalDriveRatio;
  std::copy_n(gearbox->new_gears.begin(), gears.size(), gears.begin());
  drivetrain->finalDriveRatio = gearbox->new_final_drive;
  drivetrain->shiftTime = gearbox->new_shift_time;
  gearbox->fitted = true;
}

void CarEffects::InstallUpgradeEngine(Object& part, bool bSetup) {
  if (auto* engine = part.GetComponent<UpgradeEngine>()) engine->InstallEngineUpgrade(part, bSetup);
}

void CarEffects::InstallPerfomance(Object& part, bool bSetup) {
  auto* curve = part.GetComponent<NewPerfomance>();
  Drivetrain* drivetrain = DrivetrainOf(part);
  if (!curve || !drivetrain) return;
  if (bSetup) {
    curve->old_perfomance = drivetrain->perfomance;
    drivetrain->perfomance = curve->perfomance;
  } else {
    drivetrain->perfomance = curve->old_perfomance;
  }
  drivetrain->SetMaxPRMFromPerfomance();
}

void CarEffects::InstallECU(Object& part, bool bSetup) {
  auto* ecu = part.GetComponent<UpgradeECU>();
  Object& car = Car();
  if (!ecu) return;
  if (auto* controller = car.GetComponent<AxisCarController>()) {
    // Both limits come from the part, so removal sets the part's default limit and not one read
    // from the car.
    controller->veloLimit = bSetup ? ecu->new_velo_limit_kmh : ecu->default_limit_kmh;
  }
  // An ECU changes boost in one of two ways: with this flag it scales the pressure curves of the
  // fitted turbo parts and returns, otherwise it scales the drivetrain's single turboPressureMax.
  if (ecu->turbo_graph_update) {
    // The removal divides exactly the curves the fitting multiplied, whatever is fitted by then.
    if (bSetup) {
      ecu->scaled_turbos.clear();
      const platform::Transform& parts = upgradable_->transform();
      for (int i = 0; i < parts.childCount(); ++i) {
        Object& other = parts.child(i).object();
        auto* turbo = other.GetComponent<UpgradeTurbo>();
        // Parts that are present but not fitted are passed over, and with no isInstalled callback
        // set no turbo counts as fitted.
        if (!turbo || !isInstalled || !isInstalled(other)) continue;
        ScaleBoost(*turbo->RPM_Pressure, ecu->boost_k, true);
        ecu->scaled_turbos.emplace_back(turbo);
      }
    } else {
      for (const auto& turbo : ecu->scaled_turbos) {
        if (turbo) ScaleBoost(*turbo->RPM_Pressure, ecu->boost_k, false);
      }
      ecu->scaled_turbos.clear();
    }
    return;
  }
  if (Drivetrain* drivetrain = car.GetComponent<Drivetrain>()) {
    float& pressure = drivetrain->turboPressureMax;
    pressure = bSetup ? pressure * ecu->boost_factor : pressure / ecu->boost_factor;
  }
}

void CarEffects::InstallTurbo(Object& part, bool bSetup) {
  auto* turbo = part.GetComponent<UpgradeTurbo>();
  Drivetrain* drivetrain = DrivetrainOf(part);
  if (!turbo || !drivetrain) return;
  auto* sound = Car().GetComponent<SoundController>();
  if (bSetup) {
    drivetrain->turboPressureMax = turbo->maxPressure;
    drivetrain->turbo_engine_capacity_for_3000rpm_start = turbo->engine_capacity_for_3000rpm_start;
    drivetrain->turbo_loss = turbo->turbo_loss;
    if (sound) {
      turbo->old_turbo_k = sound->turbo_k;
      sound->turbo_k = turbo->turbo_sound_k;
    }
    if (turbo->custom_graph) {
      drivetrain->custom_turbo = turbo->RPM_Pressure;
      drivetrain->turbo_spool_speed = turbo->spool_speed;
    }
    return;
  }
  if (sound) sound->turbo_k = turbo->old_turbo_k;
  // Unlike the sound factor, these go back to fixed values rather than to saved ones. Resetting
  // custom_turbo only drops the drivetrain's hold on the curve; the part keeps its own.
  drivetrain->turboPressureMax = 0;
  drivetrain->turbo_engine_capacity_for_3000rpm_start = 0;
  drivetrain->custom_turbo.reset();
  drivetrain->turbo_spool_speed = kStockSpoolSpeed;
  drivetrain->turbo_loss = 0;
}

void CarEffects::InstallUpgradeNozzles(Object& part, bool bSetup) {
  auto* nozzles = part.GetComponent<UpgradeNozzles>();
  Drivetrain* drivetrain = DrivetrainOf(part);
  if (!nozzles || !drivetrain) return;
  if (bSetup) {
    nozzles->old_nozzle_count = drivetrain->nozzle_count;
    nozzles->old_nozzle_perfomance = drivetrain->nozzle_limit;
    drivetrain->nozzle_count = nozzles->nozzle_count;
    drivetrain->nozzle_limit = static_cast<float>(nozzles->nozzle_perfomance);
  } else {
    drivetrain->nozzle_count = nozzles->old_nozzle_count;
    drivetrain->nozzle_limit = nozzles->old_nozzle_perfomance;
  }
  // Recomputed in both directions from the values now in force: 4 injectors with a flow of 300
  // give 300 * 4 * 0.195 = 234 hp.
  drivetrain->nozzles_max_power =
      drivetrain->nozzle_limit * static_cast<float>(drivetrain->nozzle_count) * kNozzlePowerPerFlow;
}

void CarEffects::InstallLPack(Object& part, bool bSetup) {
  auto* flywheel = part.GetComponent<UpgradeLPack>();
  Drivetrain* drivetrain = DrivetrainOf(part);
  if (!flywheel || !drivetrain) return;
  float& inertia = drivetrain->engineInertia;
  inertia = bSetup ? inertia * flywheel->k_engine_enercia : inertia / flywheel->k_engine_enercia;
}

}  // namespace talvyn
