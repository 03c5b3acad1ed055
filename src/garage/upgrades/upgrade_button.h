#pragma once
// What the part and wheel buttons of the upgrade screen share: the texts and groups they fill, the state or
// the two prices they show, their picture, and the order in which a tap pays: owned is free, then stage
// points, then stars, else the garage leads the player to earning stars.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class RawImage;
class Text;
class Texture;
}  // namespace platform

namespace talvyn {

class garage;
class KorExp;

enum class Payment { kOwned, kStagePoints, kStars, kNotEnough };

// How a tap pays. Parts take stage points when the price is at most what the player has; wheel sets only
// when it is strictly less.
enum class StagePriceTest { kAtMost, kBelow };
Payment ChoosePayment(bool owned, int stagePrice, int starsPrice, int stagePoints, int stars, StagePriceTest test);

class UpgradeButton : public platform::Component {
 public:
  static constexpr int kStagePointsPerStar = 50;
  static constexpr std::string_view kSet = "set", kDel = "del", kNone = "none";

  // --- Set in the template ---
  platform::Handle<platform::Text> partHeader;
  platform::Handle<platform::RawImage> partImage;
  platform::Handle<platform::Text> partStatus;
  platform::Handle<platform::Text> lbStarsPrice, lbStagePrice;
  platform::Handle<platform::Object> objStars, objStage;

  // --- Loaded ---
  std::int32_t starsPrice = 0, stagePrice = 0;
  bool has_it = false;
  std::shared_ptr<platform::Texture> tex;
  float ar = 1;  // the picture's width / height
  std::string action;

  // The completion of an online star update, `respect_updated` being the web backend's reply: installs on
  // success and shows the new balance, tells of a network error otherwise.
  virtual void UpdateRespectResult(int respect_updated);

 protected:
  // Fits the button's part or wheel set to the car, as the player's own change.
  virtual void Install() const = 0;
  // The state text instead of the prices.
  void ShowState(std::string_view english, std::string_view russian);
  // The two prices instead of the state.
  void ShowPrices(std::int32_t stage, std::int32_t stars);
  // A texture that does not exist leaves the picture empty.
  void LoadPicture(const std::string& path);

  // Stage points, recomputed when the driving progress changed since.
  int StagePoints() const;
  // Takes the price of the chosen payment, or sends "gotostars" when neither suffices; false then.
  bool Pay(Payment payment) const;
  garage* Garage() const;
  KorExp* Progress() const;
  void PlayClick() const;
  void RefreshButtons() const;
};

}  // namespace talvyn
