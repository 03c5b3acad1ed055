/*
 * Drives the real hub through its car stand: stepping through the car list, pricing and buying a
 * car, a stored name that has no template, and a departure for a scene that does not exist. The
 * tests start on the menu, and the choice of a car travels through the stored "CarName". Results
 * are read back from the settings, the star balance, the offer's labels and the car on the stand.
 */
#include <gtest/gtest.h>

#include "garage/hub/hub_fixture.h"
#include "garage/stars/local_user_r.h"
#include "platform/ui/graphics/text.h"
#include "support/logged_errors.h"

namespace talvyn::testing {
namespace {

class CarStandTest : public HubTest {
 protected:
  // The price offer's panel, button, note and price label.
  void WithOfferLabels(garage& g) {
    // HubOnMenu wires only the page roots, so a test that looks at the offer sets these labels
    // before it shows a car.
    g.carLabels.CarPrice = &world.CreateObject("CarPrice");
    g.carLabels.btnBuyCar = &world.CreateObject("btnBuyCar");
    g.carLabels.NotEnoughMoney = &world.CreateObject("NotEnoughMoney");
    g.carLabels.CarPriceText = &world.CreateObject("CarPriceText").AddComponent<platform::Text>();
  }
  // LoadPlayerCar takes its car from the stored name, so the name goes in first; the offer is
  // worked out last, for the car then on the stand.
  void ShowCar(garage& g, const char* name) {
    settings().SetString("CarName", name);
    g.LoadPlayerCar();
    g.CheckCarOffer();
  }
};

TEST_F(CarStandTest, StepsThroughTheCarListAndWrapsAtBothEnds) {
  garage& g = HubOnMenu();
  const std::string first(T4::CarNames.front()), last(T4::CarNames.back());
  ASSERT_EQ(g.SelCar, 0);
  // A step back from index 0 wraps to index size - 1, and the step forward from there returns to
  // 0.
  g.ButonClick("car-");
  EXPECT_EQ(settings().GetString("CarName"), last);
  EXPECT_EQ(settings().GetInt("SelCar"), static_cast<int>(T4::CarNames.size()) - 1);
  ASSERT_TRUE(g.car);
  EXPECT_EQ(g.car->name(), last);
  g.ButonClick("car+");
  EXPECT_EQ(settings().GetString("CarName"), first);
  EXPECT_EQ(g.SelCar, 0);
  // Only one car stands on the stand.
  int cars = 0;
  for (platform::Object* root : world.roots()) cars += root->name() == first || root->name() == last;
  EXPECT_EQ(cars, 1);
}

TEST_F(CarStandTest, TheOfferShowsThePriceAndTheBuyButtonOnlyWithEnoughStars) {
  garage& g = HubOnMenu();
  WithOfferLabels(g);
  const int price = T4::CarPrice("SamaraV1");
  // One star short of the price. UpdateR adds to the balance, so the single star given below makes
  // it exactly the price, which is enough.
  LocalUserR::UpdateR(price - 1);
  ShowCar(g, "SamaraV1");
  EXPECT_TRUE(g.carLabels.CarPrice->activeSelf());
  EXPECT_FALSE(g.carLabels.btnBuyCar->activeSelf());
  EXPECT_TRUE(g.carLabels.NotEnoughMoney->activeSelf());
  EXPECT_EQ(g.carLabels.CarPriceText->text(), std::to_string(price));
  LocalUserR::UpdateR(1);
  g.CheckCarOffer();
  EXPECT_TRUE(g.carLabels.btnBuyCar->activeSelf());
  EXPECT_FALSE(g.carLabels.NotEnoughMoney->activeSelf());
  ShowCar(g, "Uaz");  // never sold
  EXPECT_FALSE(g.carLabels.CarPrice->activeSelf());
}

TEST_F(CarStandTest, BuyingTakesThePriceAndTheCarBelongsToTheAccount) {
  garage& g = HubOnMenu();
  WithOfferLabels(g);
  g.saved_username = "ivan";
  LocalUserR::UpdateR(1000);
  ShowCar(g, "Skyline");
  ASSERT_TRUE(g.CanBuyCar());
  g.ButonClick("buy_car");
  EXPECT_EQ(LocalUserR::GetR(), 1000 - T4::CarPrice("Skyline"));
  // The ownership key is the car's name followed directly by the account's name.
  EXPECT_TRUE(settings().GetBool("Skylineivan"));
  EXPECT_FALSE(g.carLabels.CarPrice->activeSelf());
  g.ButonClick("buy_car");  // owned: nothing more is taken
  EXPECT_EQ(LocalUserR::GetR(), 1000 - T4::CarPrice("Skyline"));
  // Ownership belongs to the pair of car and account.
  g.saved_username = "";
  EXPECT_FALSE(g.PlayerOwnCar());
}

TEST_F(CarStandTest, AStoredCarWithoutATemplateLeavesTheStandEmpty) {
  garage& g = HubOnMenu();
  ShowCar(g, "NoSuchCar");
  EXPECT_FALSE(g.car);
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 2u);  // the missing template, and the stand that stays empty
  ShowCar(g, "Niva");
  EXPECT_TRUE(g.car);
}

TEST_F(CarStandTest, LeavingForASceneTheGameLacksKeepsTheGarageAndItsCar) {
  garage& g = HubOnMenu();
  // The fixture registers five scenes and "nowhere" is none of them, so the fader is given no
  // scene name.
  g.FadeOut("nowhere");
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
  EXPECT_TRUE(g.car);
  EXPECT_TRUE(fader->sceneName.empty());
}

}  // namespace
}  // namespace talvyn::testing
