#pragma once
// The engine's stages of one physics step and its start-up figures, on the drivetrain's engine fields. The
// drivetrain calls them at fixed points of its step; each reads only what it is given.

#include <optional>

#include "vehicle/drivetrain/engine_fields.h"

namespace talvyn {

// --- Evaluations ---

// Engine torque (N·m) at `at_rpm`, with boost, the injector cap at the engine's current speed and the final
// factor. `dip_sample` is a uniform draw in 0..1 for the injector cap's dip.
float CalcEngineTorque(const EngineFields& engine, float at_rpm, float dip_sample);
float CalcEngineFrictionTorque(const EngineFields& engine, float factor, float at_rpm);
float GetMaxRPM(const EngineFields& engine);  // the curve's last rpm; 0 without a curve

// --- Start-up ---

void CalcengineMaxTorque(EngineFields& engine, float powerMultiplier, bool setMax);
void CalcIdleThrottle(EngineFields& engine);
void CalcValues(EngineFields& engine);
void StartEngine(EngineFields& engine);
void SetMaxRPMFromPerfomance(EngineFields& engine);
void SetMaxPRMFromPerfomance(EngineFields& engine);

// --- One step ---

struct EngineStepInputs {
  float now = 0;     // s, game time
  float dt = 0.02f;  // s, this step
  float fixed_dt = 0.02f;
  float throttle = 0;
  float ratio = 0;  // gear ratio × final drive
  float velo = 0;   // m/s, forward speed of the body
  int gear = 1;
  bool accelerating = false;  // the driver's accelerator is down
  bool changingGear = false;
  // Whether some fuel tank still has fuel; empty when the car carries no tank.
  std::optional<bool> tanks_have_fuel;
  float dip_sample = 1;
};

void UpdateIdleThrottle(EngineFields& engine);
void UpdateFuel(EngineFields& engine, const EngineStepInputs& in);
// The target boost of the turbo's curve at the present rpm (the part's curve when one is fitted).
void CalcBoostPressure(EngineFields& engine);
void CalcBoost(EngineFields& engine, const EngineStepInputs& in);
void UpdateTorque(EngineFields& engine, const EngineStepInputs& in);
void UpdateStarter(EngineFields& engine, const EngineStepInputs& in);
void LimitEngineSpeed(EngineFields& engine, const EngineStepInputs& in);
void IntegrateEngineSpeed(EngineFields& engine, const EngineStepInputs& in, float clutchDragImpulse);
void UpdateRevLimiterTiming(EngineFields& engine, float dt);

// Stages from fuel to the new rpm, in their order.
void RunEngineStep(EngineFields& engine, const EngineStepInputs& in);

}  // namespace talvyn
