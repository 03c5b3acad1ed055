/*
 * Checks how stars and random bonuses are paid, from the advert request to the balance, the label
 * and the bonus lock. GarageStars takes the request and later gives the award; for a bonus it
 * hands the kind through its ActivateBonus callback to AdBonus. AdBonus draws at random and acts
 * through the garage, the car's parts and the fader. Small recorders stand in for the garage,
 * parts and wheel sets, and the clock and seeds are fixed, so that the draws can be repeated.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/ads/btn_bonus_check.h"
#include "core/console/part_installer.h"
#include "core/helpers/game_fixture.h"
#include "core/helpers/t4c.h"
#include "core/ui/fader_ui.h"
#include "garage/stars/ad_bonus.h"
#include "garage/stars/garage_stars.h"
#include "garage/stars/local_user_r.h"
#include "platform/ui/graphics/text.h"

namespace talvyn::testing {
namespace {

constexpr ClockHour kNoon{20000, 12};

class TestGarage : public platform::Component, public BonusGarage {
 public:
  GarageStars stars;
  platform::Object* car = nullptr;
  std::vector<std::string> names = {"Uaz", "Niva", "Volga"};
  // Starts at -1, as 0 is the index of a real car.
  int selected = -1;
  int refreshed = 0;
  platform::Object* bonusCar() override { return car; }
  const std::vector<std::string>& bonusCarNames() override { return names; }
  void SelectBonusCar(int index) override { selected = index; }
  GarageStars& bonusStars() override { return stars; }
  void RefreshCarParams() override { ++refreshed; }
};

class TestParts : public platform::Component, public PartInstaller, public BonusWheelFitter {
 public:
  std::vector<std::string> installed, wheels;
  void InstallUpgrade(platform::Object& part, bool) override { installed.push_back(part.name()); }
  void UnistallUpgrade(platform::Object&, bool) override {}
  // Keeps the model and the spacer choice in one string, so that a test sees whether the award
  // passed on what useSpacers() answered.
  void InstallWheels(const std::string& model, bool spacers, bool) override {
    wheels.push_back(model + (spacers ? "+spacers" : ""));
  }
  bool useSpacers() const override { return true; }
};

class TestWheelSets : public platform::Component, public BonusWheelSets {
 public:
  std::vector<std::string> wheelModels() override { return {"r14", "r17"}; }
};

// Builds a hub, a car with three parts, the wheel sets, a fader and the bonus object afresh for a
// test. The parts are plain children of "Upgradable" without a descriptor, so a random upgrade
// here is a draw among child objects.
class StarsTest : public GameTest {
 protected:
  StarsTest() {
    platform::Object& hub = world.CreateObject("garage");
    garage = &hub.AddComponent<TestGarage>();
    label = &world.CreateObject("stars label").AddComponent<platform::Text>();
    garage->stars.ratings = {label};
    lists = &world.CreateObject("StarsAdLists");
    message = &world.CreateObject("AdTaskMessage");
    garage->stars.StarsAdLists = lists;
    garage->stars.AdTaskMessage = message;
    // The two callbacks just count, which lets a test check that an award ends by looking at the
    // car offer and returning to the menu.
    garage->stars.CheckCarOffer = [this] { ++offers_checked; };
    garage->stars.GoToMenu = [this] { ++menus; };

    platform::Object& car = world.CreateObject("car");
    platform::Object& upgradable = world.CreateObject("Upgradable", &car.transform());
    parts = &upgradable.AddComponent<TestParts>();
    for (const char* part : {"turbo", "exhaust", "spoiler"}) world.CreateObject(part, &upgradable.transform());
    garage->car = &car;
    world.CreateObject("garageUpgrades").AddComponent<TestWheelSets>();
    fader = &world.CreateObject(FaderUI::kObjectName).AddComponent<FaderUI>();
    bonus = &world.CreateObject(AdBonus::kObjectName).AddComponent<AdBonus>();
    // The fixed hour makes the time stored with a paid bonus predictable.
    bonus->clock = [] { return kNoon; };
    world.RunFrame(0.02f);
  }

  // Pays `kind` with `seed` after another seed's draws, and says what it picked through `picked`.
  template <class Picked>
  std::set<std::string> PicksOver(AdBonusType kind, int runs, Picked picked) {
    std::set<std::string> seen;
    // Seeds 1 to `runs` give a repeatable series of draws. The set drops repeats, so it shows
    // which picks can occur and not how often.
    for (int seed = 1; seed <= runs; ++seed) {
      world.random().Seed(static_cast<std::uint64_t>(seed));
      // The fader is put back to idle with no scene name, so that `picked` reads the name set in
      // this pass and not one left by the pass before.
      fader->mode = FaderUI::UIFaderMode::fmOff;
      fader->sceneName.clear();
      bonus->ActivateBonus(kind);
      seen.insert(picked());
    }
    return seen;
  }

  TestGarage* garage;
  platform::Text* label;
  platform::Object *lists, *message;
  TestParts* parts;
  FaderUI* fader;
  AdBonus* bonus;
  int offers_checked = 0, menus = 0;
};

TEST_F(StarsTest, AWatchedStarsAdvertPaysFiveHundredWhateverItsButtonSaid) {
  settings().SetInt("offline_stars", 7);
  for (int asked : {20, 100}) {
    garage->stars.RequestStarsAdvert(asked);
    EXPECT_FALSE(lists->activeSelf());
    EXPECT_TRUE(message->activeSelf());
    // AwardStarsCount keeps the number asked for, although the payment does not follow it.
    EXPECT_EQ(garage->stars.AwardStarsCount, asked);
    garage->stars.GiveStarsAward();
    EXPECT_TRUE(lists->activeSelf());
    EXPECT_FALSE(message->activeSelf());
  }
  // The sum is 7 + 500 + 500 = 1007; paying what was asked would give 7 + 20 + 100 = 127.
  EXPECT_EQ(LocalUserR::GetR(), 1007);
  EXPECT_EQ(label->text(), "1007");
  EXPECT_EQ(offers_checked, 2);
  EXPECT_EQ(menus, 2);
}

TEST_F(StarsTest, TheLoadingNoticeOfAStarsAdvertSpeaksThePlayersLanguage) {
  auto& notice = world.CreateObject("AdTaskLabel", &message->transform()).AddComponent<platform::Text>();
  garage->stars.AdTaskLabel = &notice;
  for (const auto& [lang, text] : {std::pair{"EN", "Ad is loading"}, std::pair{"RU", "Реклама загружается"}}) {
    plainSettings().SetString("Lang", lang);
    // The language changes between requests, so the notice has to be written anew at a request and
    // not once at the start.
    garage->stars.RequestStarsAdvert(20);
    EXPECT_EQ(notice.text(), text) << lang;
  }
}

TEST_F(StarsTest, TheBalanceMayGoNegativeAndIsEmptiedForANewAccount) {
  LocalUserR::UpdateR(-30);
  // UpdateR adds its argument to the stored balance, and nothing stops the sum at zero: 0 - 30 =
  // -30.
  EXPECT_EQ(settings().GetInt("offline_stars"), -30);
  LocalUserR::Fish();
  EXPECT_EQ(LocalUserR::GetR(), 0);
}

TEST_F(StarsTest, RandomStarsPayFromNoneToTwentyNine) {
  std::set<int> paid;
  for (int seed = 1; seed <= 400; ++seed) {
    world.random().Seed(static_cast<std::uint64_t>(seed));
    // The balance carries over from seed to seed, so a payment is measured as the difference from
    // here.
    const int before = LocalUserR::GetR();
    bonus->ActivateBonus(AdBonusType::abRandomStars);
    paid.insert(LocalUserR::GetR() - before);
    EXPECT_EQ(LocalUserR::GetR() - before, garage->stars.AwardStarsCount);
  }
  // The set is sorted, so its first and last entries are the smallest and largest payments. A
  // payment of 0 is a valid draw.
  EXPECT_EQ(*paid.begin(), 0);
  EXPECT_EQ(*paid.rbegin(), 29);
  EXPECT_EQ(label->text(), std::to_string(LocalUserR::GetR()));
}

TEST_F(StarsTest, ARandomRideCanBeAnyCarOfTheListAndGoesToTheTestGround) {
  const auto seen = PicksOver(AdBonusType::abRandomRide, 60, [this] {
    EXPECT_EQ(fader->sceneName, "polygon");
    // The stored index and the index given to the garage must name the same car; CarName stores
    // the choice by name as well.
    EXPECT_EQ(settings().GetInt("SelCar", -1), garage->selected);
    return settings().GetString("CarName");
  });
  EXPECT_EQ(seen, (std::set<std::string>{"Uaz", "Niva", "Volga"}));
}

TEST_F(StarsTest, ARandomMapStartsFromAnyPointOfTheHighway) {
  const auto seen = PicksOver(AdBonusType::abRandomMap, 600, [this] {
    // The scene must be the road that holds the drawn point, or the car would load into a scene
    // without its start.
    EXPECT_EQ(fader->sceneName, T4C::WayFromPoint(settings().GetString("PlayerPoint")));
    return settings().GetString("PlayerPoint");
  });
  // The sizes match when 600 seeds have drawn each listed point at least once.
  EXPECT_EQ(seen.size(), AdBonus::kRandomPoints.size());
  EXPECT_EQ(T4C::WayFromPoint("10"), "way5");
  EXPECT_EQ(T4C::WayFromPoint("P40"), "way19");
}

TEST_F(StarsTest, RandomPartsAndWheelsComeFromTheCarsOwnLists) {
  const auto upgrades = PicksOver(AdBonusType::abRandomUpgrade, 40, [this] { return parts->installed.back(); });
  EXPECT_EQ(upgrades, (std::set<std::string>{"turbo", "exhaust", "spoiler"}));
  EXPECT_EQ(parts->installed.size(), 40u);  // a part already fitted is installed again
  const auto wheels = PicksOver(AdBonusType::abRandomWheels, 30, [this] { return parts->wheels.back(); });
  // The wheel sets supply two models, and the suffix comes from useSpacers(), which answers true
  // here.
  EXPECT_EQ(wheels, (std::set<std::string>{"r14+spacers", "r17+spacers"}));
}

TEST_F(StarsTest, APaidBonusIsLockedAndItsButtonShowsNotReady) {
  platform::Object& page = world.CreateObject("bonus page");
  auto& button = page.AddComponent<BtnBonusCheck>();
  button.bonusKind = AdBonusType::abRandomMap;
  button.btn_bonus = &world.CreateObject("button", &page.transform());
  button.lb_not_ready = &world.CreateObject("not ready", &page.transform());
  ClockHour now = kNoon;
  button.clock = [&now] { return now; };
  world.RunFrame(0.02f);
  EXPECT_TRUE(button.btn_bonus->activeSelf());

  garage->stars.RequestBonusAdvert(AdBonusType::abRandomMap);
  // The award goes through this callback, so it must be set before GiveBonusAward; the request
  // before it fixes which kind is paid.
  garage->stars.ActivateBonus = [this](AdBonusType kind) { bonus->ActivateBonus(kind); };
  garage->stars.GiveBonusAward();
  // The hour of payment, 12, is stored under the kind's own name, so the kinds are locked apart
  // from each other.
  EXPECT_EQ(settings().GetInt("abRandomMap", -1), 12);
  // No frame runs between the award and this check, so the button is switched as part of the award
  // and not at a later update.
  EXPECT_FALSE(button.btn_bonus->activeSelf());
  EXPECT_TRUE(button.lb_not_ready->activeSelf());
  EXPECT_EQ(garage->refreshed, 1);
  // At hour 15, three hours after the payment, the map bonus is ready again. Random stars were not
  // paid in this test and are ready at noon.
  EXPECT_TRUE(BonusTakes(settings(), [] { return ClockHour{20000, 15}; }).IsReady(AdBonusType::abRandomMap));
  EXPECT_TRUE(BonusTakes(settings(), [] { return kNoon; }).IsReady(AdBonusType::abRandomStars));
}

}  // namespace
}  // namespace talvyn::testing
