#pragma once
// The helpers that every part of the game shares: the language and the choice between an English and a Russian
// text, the mode flags that scenes hand to each other through the stores, yes/no options, packed colours, the
// chat and name filters, car prices, the online maps, race points, status colours, the gravity of online rooms,
// clock texts, the numbers carried in menu commands and the in-game log.
//
// T4 has no state of its own; it reaches the running game through GameScope. The part catalogue that shares
// its name lives with the garage.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace platform {
class Graphic;
class Image;
class RawImage;
}  // namespace platform

namespace talvyn {

class Upgradable;
class Upgrade;

class T4 {
 public:
  T4() = delete;

  // --- Language (language.cpp) ---

  // True when the stored "Lang" is "EN"; a missing "Lang" counts as "EN".
  static bool english();
  static std::string LangStr(std::string_view english_text, std::string_view russian_text);
  static void LangStr(std::string_view english_text, std::string_view russian_text, std::string& chosen);

  // --- Mode flags, options and accounts (mode_flags.cpp) ---

  // Online play, and none of the factory, drift and championship modes.
  static bool IsOnline();
  static void SetOnline(bool online);
  // The room's network manager runs as a dedicated server with no local player; false without a manager.
  static bool IsServerOnly();
  // A stored yes/no option: the int under `key` (or `fallback`) is not 0.
  static bool GetOption(std::string_view key, int fallback);
  // The privileged accounts of the build settings.
  static bool IsMyID(int user_id);
  static bool IsMyAcc();  // the account logged in on this device
  static bool IsMyAcc(std::string_view account_name);

  // --- Colours (color_packing.cpp) ---

  // 0xAARRGGBB; each channel clamped, times 255, rounded halves to even. Alpha 128 and above packs negative.
  static std::int32_t ColorToInt(const platform::Color& color);
  // Bits 24-31 alpha, 16-23 red, 8-15 green, 0-7 blue, each divided by 255; higher bits are ignored.
  static platform::Color IntToColor(std::int64_t packed);
  // "RRGGBBAA" in upper-case hex, as the stores keep paint colours.
  static std::string ColorToHex(const platform::Color32& color);
  // The first eight characters read as "RRGGBBAA"; a shorter text or a non-hex digit is std::invalid_argument.
  static platform::Color HexToColor(std::string_view hex);
  // Status 1 light blue, 2 green, 3 red; any other fully transparent.
  static platform::Color GetStatusColor(int status);
  // Status 0 hides the image's object; any other shows it tinted with GetStatusColor. The two kinds of
  // interface picture: a sprite image and a raw image.
  static void SetImageFromStatus(platform::Image& image, int status);
  static void SetImageFromStatus(platform::RawImage& image, int status);

  // --- Chat and name filters (text_filters.cpp, filter_words.cpp) ---

  // Upper-case words matched against chat lines and names, in the order they are tested. The mixed-case
  // "HEADer" never matches an upper-cased line, and three words stand twice (so a second place of theirs is
  // replaced too); both quirks decide how chat is cleaned, and stay.
  static const std::array<std::string_view, 67> filterWords;

  // A chat line with runs of one character cut to two and the first place of each filter word, found in the
  // upper-cased line, replaced by one "*".
  static std::string GetValidMessageFrom(std::string_view text);
  // Every run of one character longer than `longest_run` cut to that length.
  static std::string RemoveRepeatedChars(std::string_view text, int longest_run);
  // A room or account name with every occurrence of each filter word, in exact case, removed.
  static std::string MakeRoomnameValid(std::string_view name);
  // The upper-cased line holds none of the filter words.
  static bool IsValidMessage(std::string_view text);

  // --- Cars (car_prices.cpp) ---

  static int CarPrice(std::string_view car_name);  // stars
  static bool EnoughMoneyToBuy(int money, std::string_view car_name);
  // Must be bought before it can be driven.
  static bool CarIsBuyable(std::string_view car_name);
  static bool IsCarSellable(std::string_view car_name);

  // --- Online maps (online_maps.cpp) ---

  // The caption of a map, English when `language_code` is "EN"; "Info not available" for an unknown map.
  static std::string GetFullMapName(std::string_view map_id, std::string_view language_code);
  // Whether the room-creation page's game style `style` may be played on the map.
  static bool IsPlayStyleForMapAvialable(std::string_view map_id, int style);

  // --- Points and rewards (race_points.cpp) ---

  // Points of a drag-zone run: the last finisher gets 0, more runners behind give more.
  static int GetWinPointsInDZ(int players, int position);
  // The same for an ordinary race.
  static int GetWinPointsInRace(int players, int position);
  // How many rewarded videos a star reward takes: 20 one, 50 two, 100 three, any other none.
  static int VideosForStars(int stars);

  // --- Gravity (gravity.cpp), clock text (clock_text.cpp), menu commands (menu_command.cpp) ---

  // Gravity of online rooms on (9.8 m/s² down) or off.
  static void TurnGravity(bool on);
  // "H:MM" of a time of day in hours: 7.0833 is "7:05", 23.995 is "0:00".
  static std::string FloatToDayTime(float hours);
  // The number after the first `separator` of a menu command ("getstars:50" with ":" is 50); 0 when the
  // separator is missing or first. A rest that is no whole number is std::invalid_argument.
  static int GetValue(std::string_view command, std::string_view separator);
  // The build version as a decimal text ("1.62"; version.cpp).
  static std::string VersionText();

  // --- In-game log (game_log.cpp) ---

  // Appends to the KorDebug of the object "KorDebug"; dropped when there is none.
  static void Log(std::string_view line);
  // Its lines joined by "\n", or "" without it.
  static std::string GetLog();

  // --- Part catalogue, car models and garage backgrounds (built by the garage, garage/parts) ---

  // The columns of a catalogue row. The row number matters: the six-bit form addresses a part by it.
  enum UpgradeColumn { kUpgradeCode, kTitleRus, kTitleEng, kDescriptionRus, kDescriptionEng, kPriceBase };
  static constexpr int kUpgradeRows = 99;
  static const std::array<std::array<std::string_view, 6>, kUpgradeRows> upgrades;
  static const std::array<std::string_view, 45> CarNames;  // in selection order; also the templates' names
  static const std::array<std::string_view, 5> backgrounds;

  // Lookups by exact code; the empty text when no row has it.
  static std::string GetUpgradeTitle(std::string_view name);
  // The part's own caption when the car's part `name` sets custom_caption.
  static std::string GetUpgradeTitle(std::string_view name, const Upgradable& u);
  static std::string GetUpgradeDescription(std::string_view name);
  // The English title for "EN", the Russian one for any other language.
  static std::string GetUpgradeInfo(std::string_view upgrade, std::string_view lang);
  // Prices of a catalogue part; 5 for an unknown code.
  static int UpgradePriceStars(std::string_view name);
  static int UpgradePriceStage(std::string_view name);
  // The stage-point price that honours the descriptor's own price base.
  static int FullUpgradePriceStage(const Upgrade& upgrade);

  // The upgrade points of the garage's upgrade screen: caption and part kinds. A code outside them has the
  // empty caption and one empty kind.
  static std::string GetUpgradePointCaption(std::string_view code);
  static std::vector<std::string> AutopartSubtypesFrom(std::string_view mainType);

  // The installed-parts string: "," and the code of each installed part. Decoding only installs (remotely).
  static std::string EncodeUpgrades(const Upgradable& u);
  static void DecodeUpgrades(std::string_view upgrades_str, Upgradable& u);
  // The 17-character six-bit form: bit j of character k is row 6k + j. Decoding installs and removes
  // (remotely) the rows that the text reaches.
  static std::string EncodeUpgradable(const Upgradable& u);
  static void DecodeUpgradable(std::string_view stroke, Upgradable& u);
  static char Byte6xToChar(int value);
  // The character's place in the six-bit alphabet, 255 outside it.
  static int CharToByte6x(std::string_view character);
  static std::string Bytes6xToStr(const std::vector<int>& values);
  static std::vector<int> StringToBytes6x(std::string_view text);
  static std::array<bool, 6> Byte6xToBitArray(int value);  // flag j is bit j
};

}  // namespace talvyn
