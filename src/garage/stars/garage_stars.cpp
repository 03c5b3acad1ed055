/*
 * Runs the garage's star balance and its two advert requests. A request stores what was asked for
 * in a member and hands the advert service a callback, which later pays the stars or activates the
 * bonus. Payouts change the balance first and redraw afterwards, because the labels read the
 * balance anew.
 */
#include "garage/stars/garage_stars.h"

#include <string>

#include "core/ads/kor_ads.h"
#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "garage/stars/local_user_r.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {
namespace {

void RebuildLayout(platform::Object* panel) {
  // Reactivating the panel makes its layout measure its children again.
  if (!panel || !panel->activeSelf()) return;
  panel->SetActive(false);
  panel->SetActive(true);
}

}  // namespace

void GarageStars::UpdateRespectLabels() {
  const std::string balance = std::to_string(LocalUserR::GetR());
  for (platform::Text* label : ratings) {
    if (label) label->SetText(balance);
  }
  RebuildLayout(userPanel);
}

void GarageStars::ShowMyRating() {
  UpdateRespectLabels();
  if (CheckCarOffer) CheckCarOffer();
  // Repeated although UpdateRespectLabels has just done it, since the offer check in between may
  // change what the panel shows.
  RebuildLayout(userPanel);
}

void GarageStars::RequestStarsAdvert(int stars) {
  if (StarsAdLists) StarsAdLists->SetActive(false);
  if (AdTaskMessage) AdTaskMessage->SetActive(true);
  if (AdTaskLabel) AdTaskLabel->SetText(T4::LangStr("Ad is loading", "Реклама загружается"));
  AwardStarsCount = stars;
  // The callback holds a bare this, so the component must outlive the running task.
  if (ea) ea->StartTask([this] { GiveStarsAward(); });
}

void GarageStars::RequestBonusAdvert(AdBonusType kind) {
  // One member holds the kind until the callback runs, so a second request before then replaces
  // the first.
  current_bonus = kind;
  if (ea) ea->StartTask([this] { GiveBonusAward(); });
}

void GarageStars::GiveStarsAward() {
  const int id = userId ? userId() : 0;
  T4::Log("GiveStarsAward, id:" + std::to_string(id) + ", sratsCount:" + std::to_string(AwardStarsCount));
  LocalUserR::UpdateR(kStarsAdReward);
  ReturnDefaultStarAwardBackgrounds();
  ShowMyRating();
  if (GoToMenu) GoToMenu();
}

void GarageStars::GiveRandomStars30() {
  // The draw starts at 0, so the bonus can be no stars at all.
  AwardStarsCount = GameScope::World().random().Range(0, kRandomStarsEnd);
  LocalUserR::UpdateR(AwardStarsCount);
  ReturnDefaultStarAwardBackgrounds();
  ShowMyRating();
}

void GarageStars::GiveBonusAward() {
  if (ActivateBonus) ActivateBonus(current_bonus);
}

void GarageStars::ReturnDefaultStarAwardBackgrounds() {
  if (StarsAdLists) StarsAdLists->SetActive(true);
  if (AdTaskMessage) AdTaskMessage->SetActive(false);
}

}  // namespace talvyn
