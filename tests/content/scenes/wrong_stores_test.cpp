// Stores that hold what the game never wrote there. Every key the game reads on its way from the first start
// through the garage onto a highway is filled, in the store files it loads at start, with a value of the wrong
// kind or far out of range; the game still starts, reaches the garage and drives the highway.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "content/game/game_content.h"
#include "content/pilot/pilot.h"
#include "content/pilot/script.h"
#include "core/game/game_scope.h"
#include "platform/app/application.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_codec.h"
#include "platform/storage/settings_reads.h"
#include "platform/text/json.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace talvyn::content {
namespace {

using platform::Color;
using platform::SettingsMap;
using platform::SettingsValue;

constexpr float kLeastDriven = 20;  // m the car must cover along the highway

// The way a player goes at first: the garage, then the first highway, on which the car follows the road.
constexpr const char* kJourney =
    "start\nexpect-scene garage\nwait 2\n"
    "start way1\nwait 1\nexpect-scene way1\nstate\nfollow-road 60 12\nexpect-scene way1\nstate\n";

// One game on a data folder of its own, played by the pilot.
class Game {
 public:
  explicit Game(const std::filesystem::path& folder) {
    platform::ApplicationOptions options{.draw = false, .sound = false};
    options.world.dataFolder = folder;
    options.world.seed = 3;
    options.world.clock = [] { return std::chrono::system_clock::time_point{}; };
    app_ = platform::Application::Open(options, error_);
    if (!app_) return;
    scope_.emplace(app_->world());
    RegisterGame(app_->world());
    pilot_ = std::make_unique<pilot::Pilot>(*app_, out_);
  }

  platform::World& world() { return app_->world(); }
  const std::string& error() const { return error_; }

  // Plays the script; false with the failing step in error().
  bool Play(const std::string& script) {
    if (!pilot_) return false;
    const pilot::ParsedScript parsed = pilot::ParseScript(script);
    return !parsed.error && pilot_->Run(parsed.steps, error_) == 0;
  }

  // How far the car went between the first two `state` lines, m.
  float Driven() const {
    std::istringstream lines(out_.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    const auto at = [](const std::string& line) {
      const platform::Json state = platform::ParseJson(line).value_or(platform::Json::object());
      const platform::Json& position = state["car"]["position"];
      return glm::vec3(position[0].get<float>(), position[1].get<float>(), position[2].get<float>());
    };
    return glm::distance(at(first), at(second));
  }

 private:
  std::string error_;
  std::unique_ptr<platform::Application> app_;
  std::optional<GameScope> scope_;
  std::ostringstream out_;
  std::unique_ptr<pilot::Pilot> pilot_;
};

// Every key each store is read by on the journey, with the fallback its reader gave.
struct ReadKeys {
  SettingsMap settings, plain;
};

const ReadKeys& KeysTheJourneyReads() {
  static const ReadKeys keys = [] {
    ReadKeys read;
    test_support::TempFolder folder;
    Game game(folder.path());
    const platform::StoredSettings& settings = game.world().settings();
    const platform::SettingsReadRecorder recorder(
        [&](const platform::StoredSettings& store, std::string_view key, const SettingsValue& fallback) {
          (&store == &settings ? read.settings : read.plain).try_emplace(std::string(key), fallback);
        });
    EXPECT_TRUE(game.Play(kJourney)) << game.error();
    return read;
  }();
  return keys;
}

// A wrong value for a key whose reader asks for the kind of `fallback`.
struct Spoiling {
  const char* name;
  std::function<SettingsValue(const SettingsValue& fallback)> spoil;
};

void PrintTo(const Spoiling& spoiling, std::ostream* out) { *out << spoiling.name; }

// A value of this kind for each kind a reader asks for: int, float, double, bool, string, colour.
template <class Int, class Float, class Double, class Bool, class Text, class Paint>
std::function<SettingsValue(const SettingsValue&)> ByKind(Int i, Float f, Double d, Bool b, Text s, Paint c) {
  return [=](const SettingsValue& fallback) -> SettingsValue {
    switch (fallback.index()) {
      case 0:
        return i;
      case 1:
        return f;
      case 2:
        return d;
      case 3:
        return b;
      case 4:
        return s;
      default:
        return c;
    }
  };
}

const std::string kLongText(4000, 'W');
constexpr float kHuge = 1e30f;

const Spoiling kSpoilings[] = {
    {"WrongKind", ByKind(std::string("seven"), std::string("1.5"), true, std::string("yes"), 42, 0.5f)},
    {"JustOutOfRange", ByKind(-1, -1.0f, -1.0, 2, std::string("Nowhere"), Color{2, -1, 2, 2})},
    {"FarBelow", ByKind(INT_MIN, -kHuge, -1e300, INT_MIN, std::string(), Color{-kHuge, -kHuge, -kHuge, -kHuge})},
    {"FarAbove", ByKind(INT_MAX, kHuge, 1e300, INT_MAX, kLongText, Color{kHuge, kHuge, kHuge, kHuge})},
};

// A store file holding every key of `keys`, spoilt.
void WriteSpoilt(const std::filesystem::path& file, const SettingsMap& keys, const Spoiling& spoiling) {
  SettingsMap spoilt;
  for (const auto& [key, fallback] : keys) spoilt.emplace(key, spoiling.spoil(fallback));
  std::ofstream(file, std::ios::binary) << platform::EncodeSettings(spoilt);
}

// A stored car the game has no template for leaves the garage's stand empty, with its error in the log, until
// another car is chosen; the level drives the default car instead. Those errors are the garage's answer to the
// spoilt "CarName", and are taken; any other fails the test.
void TakeTheGaragesCarError(const ReadKeys& keys, const Spoiling& spoiling) {
  const auto stored = keys.settings.find("CarName");
  const SettingsValue spoilt = stored == keys.settings.end() ? SettingsValue() : spoiling.spoil(stored->second);
  const std::string* car = std::get_if<std::string>(&spoilt);
  std::vector<std::string> others;
  for (std::string& line : test_support::CurrentErrors().Take()) {
    const bool of_the_car =
        car && (line == "no template at \"" + *car + "\"" || line == "garage: no car template \"" + *car + "\"");
    if (!of_the_car) others.push_back(std::move(line));
  }
  for (const std::string& line : others) ADD_FAILURE() << "error logged: " << line.substr(0, 300);
}

// Whether the journey goes through with `keys` spoilt in a game of its own: it starts, reaches the garage and
// drives; `why` says what went wrong otherwise.
bool JourneyGoesThrough(const ReadKeys& keys, const Spoiling& spoiling, std::string& why) {
  test_support::TempFolder folder;
  std::filesystem::path settings, plain;
  {
    // The file names the stores use, from a game that is closed again before the spoilt files are written.
    Game namer(folder.path());
    settings = namer.world().settings().file();
    plain = namer.world().plainSettings().file();
  }
  WriteSpoilt(settings, keys.settings, spoiling);
  WriteSpoilt(plain, keys.plain, spoiling);
  Game game(folder.path());
  const bool played = game.Play(kJourney);
  TakeTheGaragesCarError(keys, spoiling);
  if (!played) {
    why = game.error();
    return false;
  }
  const float driven = game.Driven();
  why = "the car went " + std::to_string(driven) + " m along the highway";
  return driven > kLeastDriven;
}

// Half of the keys: the first (`first`) or the second.
ReadKeys Half(const ReadKeys& keys, bool first) {
  ReadKeys half;
  const std::size_t all = keys.settings.size() + keys.plain.size();
  std::size_t index = 0;
  for (const auto* store : {&keys.settings, &keys.plain}) {
    for (const auto& [key, fallback] : *store) {
      if ((index++ < all / 2) == first) (store == &keys.settings ? half.settings : half.plain).emplace(key, fallback);
    }
  }
  return half;
}

// The one key whose spoilt value alone stops the journey, found by halving; empty when it takes several.
std::string Culprit(ReadKeys keys, const Spoiling& spoiling) {
  std::string why;
  while (keys.settings.size() + keys.plain.size() > 1) {
    if (ReadKeys first = Half(keys, true); !JourneyGoesThrough(first, spoiling, why)) {
      keys = std::move(first);
    } else if (ReadKeys second = Half(keys, false); !JourneyGoesThrough(second, spoiling, why)) {
      keys = std::move(second);
    } else {
      return {};
    }
  }
  return keys.settings.empty() ? "plain store: " + keys.plain.begin()->first : keys.settings.begin()->first;
}

class WrongStores : public testing::TestWithParam<Spoiling> {};

TEST_P(WrongStores, StillLetTheGameStartReachTheGarageAndDriveAHighway) {
  const ReadKeys& keys = KeysTheJourneyReads();
  ASSERT_GT(keys.settings.size(), 10u) << "the journey reads hardly any settings: it did not get far";
  ASSERT_FALSE(keys.plain.empty());
  std::string why;
  if (JourneyGoesThrough(keys, GetParam(), why)) return;
  ADD_FAILURE() << why << "; the key that does it alone: " << Culprit(keys, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryKeyTheJourneyReads, WrongStores, testing::ValuesIn(kSpoilings),
                         [](const testing::TestParamInfo<Spoiling>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvyn::content
