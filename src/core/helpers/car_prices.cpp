#include <algorithm>

#include "core/helpers/t4.h"

namespace talvyn {

namespace {

// Cars sold in the shop carry a tuning tag in their name; a few named cars are sold without one.
constexpr std::array<std::string_view, 5> kNamedShopCars = {"Skyline", "Supra", "EvoX", "Impreza", "FocusRS"};
constexpr std::array<std::string_view, 4> kSellableTags = {"V1", "V2", "V3", "V8"};
constexpr std::string_view kUnsellableTag = "V4";  // bought, never sold back

constexpr int kTopPrice = 999, kV3V4Price = 850, kV2Price = 750, kV1Price = 400, kBasicPrice = 100;  // stars

bool Has(std::string_view name, std::string_view tag) { return name.find(tag) != std::string_view::npos; }

template <std::size_t n>
bool HasAny(std::string_view name, const std::array<std::string_view, n>& tags) {
  return std::any_of(tags.begin(), tags.end(), [&](std::string_view tag) { return Has(name, tag); });
}

bool IsNamedShopCar(std::string_view name) {
  return std::find(kNamedShopCars.begin(), kNamedShopCars.end(), name) != kNamedShopCars.end();
}

}  // namespace

int T4::CarPrice(std::string_view car_name) {
  // "Vaz2107V2" is priced with the top cars although its tag is V2.
  if (Has(car_name, "V8") || IsNamedShopCar(car_name) || car_name == "Vaz2107V2") return kTopPrice;
  if (Has(car_name, "V3") || Has(car_name, "V4")) return kV3V4Price;
  if (Has(car_name, "V2")) return kV2Price;
  if (Has(car_name, "V1")) return kV1Price;
  return kBasicPrice;
}

bool T4::EnoughMoneyToBuy(int money, std::string_view car_name) { return money >= CarPrice(car_name); }

bool T4::CarIsBuyable(std::string_view car_name) { return IsCarSellable(car_name) || Has(car_name, kUnsellableTag); }

bool T4::IsCarSellable(std::string_view car_name) {
  return HasAny(car_name, kSellableTags) || IsNamedShopCar(car_name);
}

}  // namespace talvyn
