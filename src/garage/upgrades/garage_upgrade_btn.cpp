/*
 * Runs one part's button from loading to tap. Loading stores the part and settles two things,
 * whether it is already owned and which action a tap performs, and shows a state or prices to
 * match. A tap then acts on that stored action: it removes the part, or picks a payment, pays and
 * installs. The part's holder is looked up again each time through the stored handle. After a
 * change the buttons are refreshed, since one part can meet or break another's requirements.
 */
#include "garage/upgrades/garage_upgrade_btn.h"

#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "garage/stars/local_user_r.h"
#include "garage/upgrades/button_texts.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

namespace {

constexpr const char* kPictures = "GUI/Upgrades/";

}  // namespace

// A part's own price is kept in stars and converted here: a custom price of 3 costs 3 *
// kStagePointsPerStar stage points. Zero means that the part has no price of its own, and T4 is
// asked by the part's name.
std::int32_t GarageUpgradeBtn::GetUpgradePriceStage(const Upgrade& upgrade) {
  if (upgrade.custom_price != 0) return upgrade.custom_price * kStagePointsPerStar;
  return T4::UpgradePriceStage(upgrade.object().name());
}

std::int32_t GarageUpgradeBtn::GetUpgradePriceStars(const Upgrade& upgrade) {
  if (upgrade.custom_price != 0) return upgrade.custom_price;
  return T4::UpgradePriceStars(upgrade.object().name());
}

std::string GarageUpgradeBtn::GetTexName(const Upgrade& upgrade) {
  // A custom image name shorter than two characters counts as not set.
  return upgrade.custom_image.size() > 1 ? upgrade.custom_image : upgrade.object().name();
}

// Null when the part is gone, has no parent, or its parent carries no Upgradable; callers must
// check.
Upgradable* GarageUpgradeBtn::Parts() const {
  if (!upgrade_o) return nullptr;
  platform::Transform* holder = upgrade_o->transform().parent();
  return holder ? holder->object().GetComponent<Upgradable>() : nullptr;
}

void GarageUpgradeBtn::LoadButtonForUpgrade(Upgrade& upgrade, platform::Object& /*car*/) {
  upgrade_o = upgrade;
  const Upgradable* parts = Parts();
  has_it = parts && parts->HasPart(upgrade);

  if (upgrade.installed) {
    action = kDel;
    ShowState("Deinstall", "Снять");
  } else {
    action = kSet;
    if (has_it) {
      ShowState("Install free", "Установить бесплатно");
    } else {
      ShowPrices(GetUpgradePriceStage(upgrade), GetUpgradePriceStars(upgrade));
    }
  }
  const bool has_requirements = !upgrade.requireList.empty() || !upgrade.requireAll.empty();
  if (partHeader) partHeader->SetText(PartHeaderText(upgrade) + RequirementsText(upgrade));
  // Has to come after the state is chosen above, because it replaces both the action and the text.
  if (has_requirements && !upgrade.CanBeInstalledNow()) Block();
  LoadPicture(kPictures + GetTexName(upgrade));
}

void GarageUpgradeBtn::Block() {
  action = kNone;
  ShowState("Cant install: need other autoparts", "Нельзя поставить, нужны детали еще");
}

void GarageUpgradeBtn::Install() const {
  if (Upgradable* parts = Parts(); parts && upgrade_o) parts->InstallUpgrade(upgrade_o->object(), false);
}

void GarageUpgradeBtn::AfterChange() const {
  RefreshButtons();
  if (garage* hub = Garage()) hub->CheckLedInstalled();
}

void GarageUpgradeBtn::OnClick() {
  if (!upgrade_o) return;
  const int stage = StagePoints();
  // Removal involves no payment and returns before the purchase path.
  if (action == kDel) {
    if (Upgradable* parts = Parts()) parts->UnistallUpgrade(upgrade_o->object(), false);
    AfterChange();
    return;
  }
  if (action != kSet) return;
  const Payment payment =
      ChoosePayment(has_it, stagePrice, starsPrice, stage, LocalUserR::GetR(), StagePriceTest::kAtMost);
  // Nothing is installed unless the payment goes through.
  if (!Pay(payment)) return;
  Install();
  PlayClick();
  AfterChange();
  garage* hub = Garage();
  if (!hub) return;
  // Only the display of the currency just spent is updated; a free install needs neither.
  if (payment == Payment::kStagePoints) hub->UpdExp();
  if (payment == Payment::kStars) hub->stars.UpdateRespectLabels();
}

void GarageUpgradeBtn::UpdateRespectResult(int respect_updated) {
  platform::log::Info("UpdateRespectResult");
  UpgradeButton::UpdateRespectResult(respect_updated);
}

}  // namespace talvyn
