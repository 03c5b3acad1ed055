/*
 * Reads the wheel sets on offer from their table, one WheelDescription per row, leaving the radius
 * to WheelOfferSizes.
 */
#include "content/garage/wheel_offers.h"

#include "content/tables/table.h"

namespace talvyn::content {

namespace {

constexpr int kDearest = 100000;  // stars

WheelDescription OfferOf(TableRow& row) {
  WheelDescription offer;
  offer.model = row.String("name");
  offer.en_desc = row.String("en");
  offer.ru_desc = row.String("ru");
  offer.price = row.Integer("price", 0, kDearest);
  // Has to follow every read; a new column must be read above it.
  row.CheckAllFieldsRead();
  return offer;
}

}  // namespace

std::optional<std::vector<WheelDescription>> ReadWheelOffers() {
  return ReadTable<WheelDescription>(kWheelOffersTable, OfferOf);
}

}  // namespace talvyn::content
