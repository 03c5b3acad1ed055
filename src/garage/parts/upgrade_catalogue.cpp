/*
 * Answers questions about the titles, descriptions and prices of tuning parts from the rows of
 * T4::upgrades. The lookups go through FindRow with the part's code, and a code without a row
 * gives an empty text or a fixed price instead of failing. A part's Upgrade component may override
 * the caption or the stage price, which only the functions given the car or the component can see.
 */
#include <charconv>

#include "core/helpers/t4.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/log/log.h"
#include "platform/math/rounding.h"
#include "platform/scene/object.h"

namespace talvyn {

namespace {

constexpr float kStarsPerBase = 1.5f;
constexpr int kStagePointsPerBase = 50;
constexpr int kUnknownPartPrice = 5;  // stars or stage points

using Row = std::array<std::string_view, 6>;

// Rows are scanned first to last; codes are unique, so at most one matches.
const Row* FindRow(std::string_view code) {
  for (const Row& row : T4::upgrades) {
    if (row[T4::kUpgradeCode] == code) return &row;
  }
  return nullptr;
}

std::string Cell(std::string_view code, T4::UpgradeColumn column) {
  const Row* row = FindRow(code);
  return row ? std::string((*row)[column]) : std::string();
}

std::string InLanguage(std::string_view code, T4::UpgradeColumn english, T4::UpgradeColumn russian) {
  return Cell(code, T4::english() ? english : russian);
}

// The base stays 0 when the cell does not start with a number or the number overflows an int.
// Parsing stops at the first other character, so "12a" gives 12.
int PriceBase(const Row& row) {
  std::string_view text = row[T4::kPriceBase];
  int base = 0;
  std::from_chars(text.data(), text.data() + text.size(), base);
  return base;
}

}  // namespace

std::string T4::GetUpgradeTitle(std::string_view name) { return InLanguage(name, kTitleEng, kTitleRus); }

std::string T4::GetUpgradeTitle(std::string_view name, const Upgradable& u) {
  for (platform::Transform* child : u.transform().children()) {
    if (child->object().name() != name) continue;
    const Upgrade* upgrade = child->object().GetComponent<Upgrade>();
    if (upgrade && upgrade->custom_caption) return LangStr(upgrade->cap_eng, upgrade->cap_rus);
    // The first child with the name decides, even if it has no custom caption, and the catalogue
    // title is used then.
    break;
  }
  return GetUpgradeTitle(name);
}

std::string T4::GetUpgradeDescription(std::string_view name) {
  return InLanguage(name, kDescriptionEng, kDescriptionRus);
}

std::string T4::GetUpgradeInfo(std::string_view upgrade, std::string_view lang) {
  // The caller's language counts here, not the player's setting. The match is exact: "en" gets the
  // Russian title.
  return Cell(upgrade, lang == "EN" ? kTitleEng : kTitleRus);
}

int T4::UpgradePriceStars(std::string_view name) {
  const Row* row = FindRow(name);
  if (!row) return kUnknownPartPrice;
  // An odd base lands on a half and needs the rounding; a base of 4 costs 4 * 1.5 = 6 stars.
  return platform::RoundToInt(static_cast<float>(PriceBase(*row)) * kStarsPerBase);
}

int T4::UpgradePriceStage(std::string_view name) {
  const Row* row = FindRow(name);
  if (!row) {
    platform::log::Warning("Name not found while sorting:{}", name);
    return kUnknownPartPrice;
  }
  return PriceBase(*row) * kStagePointsPerBase;
}

int T4::FullUpgradePriceStage(const Upgrade& upgrade) {
  // A custom price is a base, not a final price: 3 becomes 3 * 50 = 150 stage points. It also
  // skips the lookup, so a part without a row causes no warning here.
  if (upgrade.custom_price != 0) return upgrade.custom_price * kStagePointsPerBase;
  return UpgradePriceStage(upgrade.object().name());
}

}  // namespace talvyn
