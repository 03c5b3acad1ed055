/*
 * Holds tables of expected answers from T4's static lookups for car trading, online map captions
 * and play styles, and points for finished races. The calls take plain arguments, so no world is
 * needed. Many rows sit on a limit or use a near-miss name, because the lookups match exact
 * spellings.
 */
#include <gtest/gtest.h>

#include "core/helpers/t4.h"

namespace talvyn {
namespace {

TEST(CarShop, PricesAndWhatMustBeBoughtOrMayBeSold) {
  struct Case {
    const char* car;
    int price;
    bool buyable, sellable;
  };
  for (const Case& c : {
           Case{"Vaz2107V2", 999, true, true},  // priced with the top cars despite its V2
           Case{"GrantaV2", 750, true, true}, Case{"SamaraV1", 400, true, true},
           Case{"PrioraV4", 850, true, false},  // bought, never sold back
           Case{"ZilV3", 850, true, true}, Case{"VolgaV8", 999, true, true}, Case{"Supra", 999, true, true},
           Case{"Uaz", 100, false, false}, Case{"supra", 100, false, false},  // names are matched exactly
       }) {
    EXPECT_EQ(T4::CarPrice(c.car), c.price) << c.car;
    EXPECT_EQ(T4::CarIsBuyable(c.car), c.buyable) << c.car;
    EXPECT_EQ(T4::IsCarSellable(c.car), c.sellable) << c.car;
  }
  // The price of SamaraV1 is 400, so having exactly the price is enough and one less is not.
  EXPECT_FALSE(T4::EnoughMoneyToBuy(399, "SamaraV1"));
  EXPECT_TRUE(T4::EnoughMoneyToBuy(400, "SamaraV1"));
}

TEST(OnlineMaps, CaptionsAndStylesKeepTheirOwnSpellingsOfTheMaps) {
  EXPECT_EQ(T4::GetFullMapName("mrw", "RU"), "Moskow Raceway");
  EXPECT_EQ(T4::GetFullMapName("rs", "EN"), "Moscow, Red Square");
  EXPECT_EQ(T4::GetFullMapName("rs", "en"), "Красная пл.");  // only "EN" is English
  // Captions and play styles know some maps by different keys: "rs" has a caption but no allowed
  // style 0, while "red_square" is the reverse. Unifying the keys in one lookup would break the
  // other.
  EXPECT_EQ(T4::GetFullMapName("red_square", "EN"), "Info not available");
  EXPECT_EQ(T4::GetFullMapName("polygon", "RU"), "Информация не доступна");
  EXPECT_EQ(T4::GetFullMapName("polygon_online", "RU"), "Полигон");

  struct Case {
    const char* map;
    int style;
    bool allowed;
  };
  for (const Case& c : {
           Case{"polygon", 0, false},
           Case{"polygon", 2, true},
           Case{"polygon_online", 1, false},
           Case{"red_square", 0, true},
           Case{"rs", 0, false},
           Case{"village", 0, false},
           Case{"sochi", 3, true},
           Case{"sochi", 2, false},
           Case{"bridge", 2, true},
           Case{"mrw", 7, true},
           Case{"myachkovo", 40, true},
           Case{"blackhole", 40, false},
           Case{"smotra", -1, false},
       }) {
    EXPECT_EQ(T4::IsPlayStyleForMapAvialable(c.map, c.style), c.allowed) << c.map << ' ' << c.style;
  }
}

// The arguments are the number of runners and the place. First of 8 has 7 behind and earns 10,
// first of 32 has 31 behind and earns 150, and more runners add nothing. A place beyond the field,
// such as 3 of 2, earns 0.
TEST(RacePoints, DragZonePointsGrowWithTheRunnersBehindAndStopAtTheTableEnd) {
  EXPECT_EQ(T4::GetWinPointsInDZ(1, 1), 0);  // the only runner, and so the last
  EXPECT_EQ(T4::GetWinPointsInDZ(5, 5), 0);
  EXPECT_EQ(T4::GetWinPointsInDZ(8, 1), 10);
  EXPECT_EQ(T4::GetWinPointsInDZ(32, 1), 150);
  EXPECT_EQ(T4::GetWinPointsInDZ(40, 1), 150);  // beyond the table: its last entry
  EXPECT_EQ(T4::GetWinPointsInDZ(2, 3), 0);
  // The race table ends sooner: a winner among 13 already gets the 100 that a winner among 20
  // gets.
  EXPECT_EQ(T4::GetWinPointsInRace(13, 1), 100);
  EXPECT_EQ(T4::GetWinPointsInRace(20, 1), 100);
}

}  // namespace
}  // namespace talvyn
