/*
 * Applies and takes back the parts that change what the driver hears and sees: exhaust sound,
 * headlamps, gauges and the intake's position. Each effect finds the car's component and the
 * part's data, and skips what is absent. Removal draws on two stores: `remembered` for exhaust
 * volumes, lamps and intake, and SwitchDash's own fields for the dashboard. Both must be filled
 * before the fitting changes the car.
 */
#include "garage/effects/car_effects.h"
#include "garage/effects/part_data.h"
#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {

namespace {

using platform::Object;

constexpr float kInCarMufflerShare = 0.5f;  // the exhaust heard from the driver's seat

// Serves fitting and removal alike: the setting is either the part's or the remembered one.
void SetLamp(const platform::Handle<platform::Transform>& lamp, const LampSetting& setting) {
  if (!lamp) return;
  if (auto* light = lamp->object().GetComponent<platform::Light>()) {
    light->intensity = setting.intensity;
    light->color = setting.color;
  }
}

platform::Transform* TransformOf(const platform::Handle<Object>& object) {
  return object ? &object->transform() : nullptr;
}

}  // namespace

// The part's data matters only for fitting; removal works from `remembered` and needs no
// UpgradeMuffler on the part.
void CarEffects::InstallMuffler(Object& part, bool bSetup) {
  Object& car = Car();
  auto* sound = car.GetComponent<SoundController>();
  auto* controller = car.GetComponent<AxisCarController>();
  auto* muffler = part.GetComponent<UpgradeMuffler>();
  if (bSetup && muffler) {
    if (sound) {
      // A part without a sound object leaves the source null, and then nothing is played.
      sound->muffler = muffler->sound ? muffler->sound->GetComponent<platform::AudioSource>() : nullptr;
      sound->mufflerVolume = muffler->sound_volume;
      if (sound->muffler) sound->muffler->Play();
    }
    if (controller) {
      // A part volume of 0.8 gives 0.8 outside the car and 0.4 inside.
      controller->muffler_vol_out_car = muffler->sound_volume;
      controller->muffler_vol_in_car = muffler->sound_volume * kInCarMufflerShare;
    }
  } else if (!bSetup) {
    if (sound) {
      // Stop has to come before the reset, which drops the handle used to reach the playing
      // source.
      if (sound->muffler) sound->muffler->Stop();
      sound->muffler.reset();
      sound->mufflerVolume = 0;
    }
    // The car's own exhaust volumes come back too, so that the view change sets what the car had.
    if (controller) {
      controller->muffler_vol_out_car = remembered.mufflerOutside;
      controller->muffler_vol_in_car = remembered.mufflerInside;
    }
  }
  // Comes last on both paths, so that the check runs with the new or restored volumes already in
  // place.
  if (controller) controller->CheckMufflerVolume();
}

// Fitting gives both beams one setting, while removal restores each beam from its own memory,
// since the two may have differed before.
void CarEffects::InstallXenon(Object& part, bool bSetup) {
  auto* controller = Car().GetComponent<AxisCarController>();
  if (!controller) return;
  if (bSetup) {
    auto* xenon = part.GetComponent<UpgradeXenon>();
    if (!xenon) return;
    const LampSetting setting{xenon->XenonBrightness, xenon->XenonColor};
    SetLamp(controller->Spotlight, setting);
    SetLamp(controller->SpotlightFar, setting);
    return;
  }
  if (remembered.nearBeam) SetLamp(controller->Spotlight, *remembered.nearBeam);
  if (remembered.farBeam) SetLamp(controller->SpotlightFar, *remembered.farBeam);
}

// Removal clears only the arrow and needs no data from the part. The start angle and factor keep
// their last values until the next gauge overwrites them.
void CarEffects::InstallBoostGauge(Object& part, bool bSetup) {
  DashBoard* dash = Dash();
  if (!dash) return;
  if (!bSetup) {
    dash->boost_gauge_arrow.reset();
    return;
  }
  auto* gauge = part.GetComponent<UpgradeBoostGauge>();
  if (!gauge) return;
  dash->boost_gauge_arrow = TransformOf(gauge->boost_arrow);
  dash->boost_gauge_arrow_start = gauge->start_angle_boost_arrow;
  dash->boost_gauge_factor = gauge->boost_arrow_factor;
}

// Drives the dashboard's second tachometer needle, so the first one and its factor stay untouched.
// Unlike the boost gauge, removal also needs the part's UpgradeTacho, and it zeroes the factor and
// angle.
void CarEffects::InstallTacho(Object& part, bool bSetup) {
  DashBoard* dash = Dash();
  auto* tacho = part.GetComponent<UpgradeTacho>();
  if (!dash || !tacho) return;
  dash->tachoMeterNeedleOnBoard2 = bSetup ? TransformOf(tacho->tacho_needle) : nullptr;
  dash->RPMFactor2 = bSetup ? tacho->RPMFactor : 0;
  dash->tachoMeterNeedleAngle2 = bSetup ? tacho->tacho_needle_start_angle : 0;
}

void CarEffects::InstallSwitchDash(Object& part, bool bSetup) {
  auto* dash = part.GetComponent<SwitchDash>();
  if (!dash) return;
  if (bSetup) {
    // The order matters: setting first would save the part's values as the old ones. For the same
    // reason a second fitting needs a removal in between.
    dash->RememberOldDashboardValues();
    dash->SetNewValuesToDashBoard();
  } else {
    dash->ReturnOldValuesToDashboard();
  }
}

// The old values live in the part itself, so each dashboard part remembers what it replaced. If
// two are fitted in turn, they have to come off in reverse order to end at the first values.
void SwitchDash::RememberOldDashboardValues() {
  if (!db) return;
  old_RPMfactor = db->RPMFactor;
  old_speedoFactor = db->speedoMeterFactor;
  old_speedoAngle = db->speedoMeterNeedleAngle;
  old_tachoAngle = db->tachoMeterNeedleAngle;
  old_tacho_arrow = db->tachoMeterNeedleOnBoard;
  old_speedo_arrow = db->speedoMeterNeedleOnBoard;
}

void SwitchDash::SetNewValuesToDashBoard() {
  if (!db) return;
  db->RPMFactor = new_RPMfactor;
  db->speedoMeterFactor = new_speedoFactor;
  db->speedoMeterNeedleAngle = new_speedoAngle;
  db->tachoMeterNeedleAngle = new_tachoAngle;
  db->tachoMeterNeedleOnBoard = new_tacho_arrow;
  db->speedoMeterNeedleOnBoard = new_speedo_arrow;
}

// Relies on an earlier RememberOldDashboardValues; it writes back whatever the old_ fields hold.
void SwitchDash::ReturnOldValuesToDashboard() {
  if (!db) return;
  db->RPMFactor = old_RPMfactor;
  db->speedoMeterFactor = old_speedoFactor;
  db->speedoMeterNeedleAngle = old_speedoAngle;
  db->tachoMeterNeedleAngle = old_tachoAngle;
  db->tachoMeterNeedleOnBoard = old_tacho_arrow;
  db->speedoMeterNeedleOnBoard = old_speedo_arrow;
}

// The part itself is not read: the new place comes from the car's own "SnorkelIntake" child.
// Without that child the intake stays where it is.
void CarEffects::InstallSnorkel(Object&, bool bSetup) {
  Object& car = Car();
  Object* intake = FindCarChild(car, "Intake");
  if (!intake) return;
  if (bSetup) {
    if (Object* snorkel = FindCarChild(car, "SnorkelIntake")) {
      // Copies a local position, so the intake meets the marker only if both are placed in the
      // same parent space.
      intake->transform().SetLocalPosition(snorkel->transform().localPosition());
    }
  } else if (remembered.intakePosition) {
    intake->transform().SetLocalPosition(*remembered.intakePosition);
  }
}

}  // namespace talvyn
