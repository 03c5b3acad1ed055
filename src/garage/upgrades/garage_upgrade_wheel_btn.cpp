/*
 * Runs one wheel set's button from loading to tap. Loading keeps the set's name and the car's
 * parts, asks TuningEffects whether the set is owned or fitted, and shows a state or prices
 * accordingly. A tap pays if needed, fits the set through the same TuningEffects and refreshes the
 * buttons. Unlike a part, a fitted set cannot be removed here: its button takes no action, and the
 * wheels change by fitting another set.
 */
#include "garage/upgrades/garage_upgrade_wheel_btn.h"

#include "garage/effects/tuning_effects.h"
#include "garage/hub/garage.h"
#include "garage/parts/upgradable.h"
#include "garage/stars/local_user_r.h"
#include "garage/upgrades/button_texts.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

namespace {

constexpr const char* kPictures = "GUI/Wheels/";

}  // namespace

std::string GarageUpgradeWheelBtn::CheckRadiusResult(const WheelDescription& wd, const KorCarDescription& cd) {
  return WheelFitText(wd.radius, cd.default_wheel_radius);
}

void GarageUpgradeWheelBtn::LoadButtonForWHeelUpgrade(const WheelDescription& wd, const std::string& txt,
                                                      platform::Object& car, Upgradable& parts) {
  wheelName = wd.model;
  ua = parts;
  std::string header = "<size=12>" + txt + "</size>";
  auto* effects = parts.GetComponent<TuningEffects>();
  // Without TuningEffects the set counts as neither owned nor fitted, so the prices are shown.
  has_it = effects && effects->HasWheels(parts, wheelName);
  const bool installed_now = effects && effects->WheelsInstalled(parts, wheelName);
  // The fit line appears only when the car has a description, and it does not affect what a tap
  // does.
  if (const auto* description = car.GetComponent<KorCarDescription>()) {
    header += " \n" + CheckRadiusResult(wd, *description);
  }
  if (partHeader) partHeader->SetText(header);

  if (installed_now) {
    action = kNone;
    ShowState("Installed", "Установлено");
  } else {
    action = kSet;
    if (has_it) {
      ShowState("Install free", "Установить бесплатно");
    } else {
      // The set's price is in stars; the stage-point price is derived from it.
      ShowPrices(wd.price * kStagePointsPerStar, wd.price);
    }
  }
  LoadPicture(kPictures + wd.model);
}

void GarageUpgradeWheelBtn::Install() const {
  auto* effects = ua ? ua->GetComponent<TuningEffects>() : nullptr;
  // The spacer setting is read at the moment of fitting, so a change made after the button was
  // loaded still counts.
  if (effects) effects->InstallWheels(*ua, wheelName, ua->useSpacers != 0, false);
  if (garage* hub = Garage()) hub->installed_wheels_string = wheelName;
}

void GarageUpgradeWheelBtn::OnClick() {
  const int stage = StagePoints();
  // A set already on the car has the action kNone, so tapping it ends here.
  if (action != kSet) return;
  const Payment payment =
      ChoosePayment(has_it, stagePrice, starsPrice, stage, LocalUserR::GetR(), StagePriceTest::kBelow);
  if (!Pay(payment)) return;
  Install();
  PlayClick();
  garage* hub = Garage();
  if (hub && payment == Payment::kStars) hub->stars.ShowMyRating();
  RefreshButtons();
  if (hub && payment == Payment::kStagePoints) hub->UpdExp();
}

}  // namespace talvyn
