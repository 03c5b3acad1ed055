/*
 * Chooses how a tap is paid for, takes the price and redraws the screen, while subclasses supply
 * Install(). ShowPrices stores the two prices in the button, and Pay later deducts whatever those
 * fields hold. UpdateRespectResult installs first and then refreshes the rating, the buttons and
 * the tuning level. The garage, the progress, the screen and the sound are looked up by name at
 * each use instead of being kept.
 */
#include "garage/upgrades/upgrade_button.h"

#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "garage/stars/local_user_r.h"
#include "garage/upgrades/garage_upgrades.h"
#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "world/level/kor_exp.h"

namespace talvyn {

namespace {

constexpr const char* kGotoStars = "gotostars";
constexpr const char* kClickSound = "click_tuning";

}  // namespace

Payment ChoosePayment(bool owned, int stagePrice, int starsPrice, int stagePoints, int stars, StagePriceTest test) {
  if (owned) return Payment::kOwned;
  // At a price of 100 with 100 stage points, kAtMost pays in stage points, while kBelow goes on to
  // the stars test.
  const bool stage_suffices = test == StagePriceTest::kAtMost ? stagePrice <= stagePoints : stagePrice < stagePoints;
  if (stage_suffices) return Payment::kStagePoints;
  if (starsPrice <= stars) return Payment::kStars;
  return Payment::kNotEnough;
}

void UpgradeButton::ShowState(std::string_view english, std::string_view russian) {
  platform::SetActiveIfAny(objStars, false);
  platform::SetActiveIfAny(objStage, false);
  // The price groups are already hidden here, so a template without a status label still stops
  // showing prices.
  if (!partStatus) return;
  partStatus->object().SetActive(true);
  partStatus->SetText(T4::LangStr(english, russian));
}

void UpgradeButton::ShowPrices(std::int32_t stage, std::int32_t stars) {
  stagePrice = stage;
  starsPrice = stars;
  if (partStatus) partStatus->object().SetActive(false);
  platform::SetActiveIfAny(objStars, true);
  platform::SetActiveIfAny(objStage, true);
  if (lbStagePrice) lbStagePrice->SetText(std::to_string(stagePrice));
  if (lbStarsPrice) lbStarsPrice->SetText(std::to_string(starsPrice));
}

void UpgradeButton::LoadPicture(const std::string& path) {
  platform::Resources& resources = world().resources();
  if (partImage) partImage->SetEnabled(false);  // drawn only with a picture
  if (!resources.HasAsset<platform::Texture>(path)) return;
  tex = resources.Load<platform::Texture>(path);
  // A zero height would break the division below; the picture then stays disabled.
  if (!tex || tex->height() == 0) return;
  ar = static_cast<float>(tex->width()) / static_cast<float>(tex->height());
  if (!partImage) return;
  // The fitter gets the new ratio before the image is enabled; a 200 by 100 texture gives 2.
  if (auto* fitter = partImage->object().GetComponent<platform::AspectRatioFitter>()) {
    fitter->aspectRatio = ar;
    fitter->Apply();
  }
  partImage->texture = tex;
  partImage->SetEnabled(true);
}

garage* UpgradeButton::Garage() const { return world().Find<garage>("garage"); }

KorExp* UpgradeButton::Progress() const { return world().Find<KorExp>("KorExp"); }

int UpgradeButton::StagePoints() const {
  KorExp* progress = Progress();
  if (!progress) return 0;
  // `stage` is read only after this check, so a result marked as out of date is recomputed first.
  if (!progress->calculated_exp) progress->CalculateExp();
  return progress->stage;
}

bool UpgradeButton::Pay(Payment payment) const {
  switch (payment) {
    case Payment::kOwned:
      return true;
    case Payment::kStagePoints:
      // The price is passed as a negative change: a stagePrice of 150 becomes UpdateStage(-150).
      if (KorExp* progress = Progress()) progress->UpdateStage(-stagePrice);
      return true;
    case Payment::kStars:
      LocalUserR::UpdateR(-starsPrice);
      return true;
    case Payment::kNotEnough:
      if (garage* hub = Garage()) hub->ButonClick(kGotoStars);
      return false;
  }
  return false;
}

void UpgradeButton::UpdateRespectResult(int respect_updated) {
  garage* hub = Garage();
  // Exactly 1 counts as success; with any other reply nothing is installed and the buttons stay as
  // they were.
  if (respect_updated != 1) {
    if (hub) hub->ShowMessageModal("Возникла ошибка сети", "There is network error", nullptr);
    return;
  }
  // Installing precedes the refresh, so the buttons and the tuning level are redrawn after the car
  // has changed.
  Install();
  PlayClick();
  if (hub) hub->stars.ShowMyRating();
  RefreshButtons();
}

void UpgradeButton::PlayClick() const {
  if (auto* sound = world().Find<platform::AudioSource>(kClickSound)) sound->Play();
}

// The tuning level beside the list counts the installed parts, so it follows every change too.
void UpgradeButton::RefreshButtons() const {
  if (auto* screen = world().Find<GarageUpgrades>("garageUpgrades")) screen->RefreshUpgradeBtns();
  if (garage* hub = Garage(); hub && hub->tuning) hub->tuning->ShowTuningLevel();
}

}  // namespace talvyn
