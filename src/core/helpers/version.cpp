/*
 * Converts the build's version text to whole hundredths and back, so that versions compare as
 * integers.
 */
#include <optional>

#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "core/helpers/t4c.h"
#include "platform/log/log.h"
#include "platform/math/number_format.h"
#include "platform/math/number_parse.h"
#include "platform/math/rounding.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr float kVersionScale = 100;  // two decimals of the version text become whole numbers
}  // namespace

int T4C::Version() { return VersionNumber(GameScope::World().build().version); }

int T4C::VersionNumber(std::string_view version_text) {
  const std::optional<float> version = platform::ParseFloat(version_text);
  if (!version) {
    platform::log::Error("the build version \"{}\" is no decimal number", version_text);
    return 0;
  }
  // Rounding absorbs the float error of texts such as "1.62", whose product may not be exactly
  // 162.
  return platform::RoundToInt(*version * kVersionScale);
}

// Goes through the number, so a third decimal is rounded away: "1.629" becomes 163 and then 1.63.
std::string T4::VersionText() { return platform::FormatShortest(static_cast<float>(T4C::Version()) / kVersionScale); }

}  // namespace talvyn
