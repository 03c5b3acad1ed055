#pragma once
// The garage's star side: the labels that show the balance, the reward of a watched stars advert and of the
// random-stars bonus, and the start of the stars and bonus adverts. The garage's component owns one.

#include <functional>
#include <string>
#include <vector>

#include "core/ads/ad_bonus_type.h"

namespace platform {
class Object;
class Text;
}  // namespace platform

namespace talvyn {

class KorAds;

class GarageStars {
 public:
  static constexpr int kStarsAdReward = 500;  // stars a watched stars advert pays, whatever its button says
  static constexpr int kRandomStarsEnd = 30;  // the random-stars bonus pays 0 to this, less one

  AdBonusType current_bonus = AdBonusType::abRandomUpgrade;
  int AwardStarsCount = 0;
  KorAds* ea = nullptr;
  std::vector<platform::Text*> ratings;
  platform::Object* userPanel = nullptr;
  platform::Object* StarsAdLists = nullptr;
  platform::Object* AdTaskMessage = nullptr;
  platform::Text* AdTaskLabel = nullptr;  // the label of AdTaskMessage
  // The garage's steps that follow a balance change: its car offer check and the menu page.
  std::function<void()> CheckCarOffer;
  std::function<void()> GoToMenu;
  // The account id for the in-game log line of a stars award.
  std::function<int()> userId;
  // Pays the bonus of current_bonus: the object "AdBonus"'s ActivateBonus.
  std::function<void(AdBonusType)> ActivateBonus;

  void UpdateRespectLabels();
  void ShowMyRating();
  // A stars page button ("getstars" with `stars`): hides the list, shows the loading notice, starts the advert.
  void RequestStarsAdvert(int stars);
  // A bonus button: keeps the kind and starts the advert.
  void RequestBonusAdvert(AdBonusType kind);
  void GiveStarsAward();
  void GiveRandomStars30();
  void GiveBonusAward();
  void ReturnDefaultStarAwardBackgrounds();
};

}  // namespace talvyn
