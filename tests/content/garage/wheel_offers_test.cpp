#include "content/garage/wheel_offers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/cars/wheel_set_content.h"

namespace {

using namespace talvyn;

// The upgrade screen offers every wheel set there is, each once and in the sets' own order, so that every
// button's template and picture exist; and each has a price and both descriptions.
TEST(WheelOffers, OfferEverySetOnceWithAPriceAndBothDescriptions) {
  auto offers = content::ReadWheelOffers();
  ASSERT_TRUE(offers);
  std::vector<std::string> names;
  for (const WheelDescription& offer : *offers) {
    names.push_back(offer.model);
    EXPECT_GT(offer.price, 0) << offer.model;
    EXPECT_FALSE(offer.en_desc.empty()) << offer.model;
    EXPECT_FALSE(offer.ru_desc.empty()) << offer.model;
  }
  EXPECT_EQ(names, content::OfferedWheelSets());
}

}  // namespace
