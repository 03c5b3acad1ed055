/*
 * Checks the two text forms in which T4 carries a car's installed parts, by encoding a car,
 * decoding into a car and comparing the installed names. The six-bit form gives a bit to a
 * catalogue row and describes a state, so decoding it both installs and removes. The comma list
 * goes by part name and may carry parts outside the catalogue; decoding it leaves other parts on.
 * Both decoders act as remote changes, so they leave no entry in the settings.
 */
#include <gtest/gtest.h>

#include "core/helpers/t4.h"
#include "parts_car.h"

namespace talvyn {
namespace {

// A car that can take every catalogue part, each of its own kind.
std::vector<test::PartSpec> EveryCataloguePart() {
  std::vector<test::PartSpec> parts;
  for (const auto& row : T4::upgrades)
    parts.push_back({std::string(row[T4::kUpgradeCode]), std::string(row[T4::kUpgradeCode])});
  return parts;
}

// A six-bit form of 17 characters, "A" but at the given places.
std::string Form(std::initializer_list<std::pair<int, char>> places) {
  // 'A' stands for six clear bits, so the caller names just the characters that have a part on.
  // Places must lie in 0 to 16, as nothing checks the index; {{4, 'D'}} gives "AAAAD" followed by
  // twelve more 'A's.
  std::string form(17, 'A');
  for (const auto& [at, character] : places) form[static_cast<std::size_t>(at)] = character;
  return form;
}

class CodecsTest : public ::testing::Test {
 protected:
  // Installs add to what the car already carries, so a test takes earlier parts off before it
  // expects a form with the new ones alone.
  std::string SixBit(std::initializer_list<const char*> installed) {
    for (const char* name : installed) car.Install(name, true);
    return T4::EncodeUpgradable(*car.upgradable);
  }
  // Declared before the car so that it is built first and destroyed last, since the car's world
  // keeps its data there.
  test_support::TempFolder folder;
  test::PartsCar car{folder.path(), EveryCataloguePart()};
};

TEST_F(CodecsTest, TheSixBitFormCarriesOneRowABit) {
  EXPECT_EQ(SixBit({}), std::string(17, 'A'));
  EXPECT_EQ(SixBit({"cone_air_filter"}), Form({{0, 'B'}}));
  car.Remove("cone_air_filter", true);
  // Character 4 covers rows 24 to 29, lowest bit first. The two parts are rows 24 and 25, so the
  // value is 1 + 2 = 3, which is 'D'.
  EXPECT_EQ(SixBit({"xenon1", "turbo1"}), Form({{4, 'D'}}));
  car.Remove("xenon1", true);
  car.Remove("turbo1", true);
  EXPECT_EQ(SixBit({"turbo8"}), Form({{16, 'E'}}));
  for (const auto& row : T4::upgrades) car.Install(std::string(row[0]), true);
  // Sixteen full characters cover rows 0 to 95; 'H' is 7, the three low bits for rows 96 to 98.
  EXPECT_EQ(T4::EncodeUpgradable(*car.upgradable), std::string(16, 'y').append("H"));
}

TEST_F(CodecsTest, DecodingTheSixBitFormInstallsAndRemovesTheRowsItReaches) {
  car.Install("turbo8", true);
  car.Install("shifter", true);                  // row 19
  car.Install("suspension1", true);              // row 2
  T4::DecodeUpgradable("AAA", *car.upgradable);  // rows 0 to 17 only
  EXPECT_EQ(car.Installed(), (std::vector<std::string>{"shifter", "turbo8"}));

  T4::DecodeUpgradable(std::string(17, 'A'), *car.upgradable);
  EXPECT_TRUE(car.Installed().empty());

  // A received form puts the car in the sender's state, and encodes back to itself.
  const std::string sent = Form({{0, 'B'}, {4, 'D'}, {16, 'E'}});
  T4::DecodeUpgradable(sent, *car.upgradable);
  EXPECT_EQ(car.Installed(), (std::vector<std::string>{"cone_air_filter", "xenon1", "turbo1", "turbo8"}));
  EXPECT_EQ(T4::EncodeUpgradable(*car.upgradable), sent);
  // Nothing of it is the player's own change.
  EXPECT_FALSE(car.settings().HasKey("Uaz_turbo1"));
}

TEST_F(CodecsTest, CharactersOutsideTheAlphabetSetAllSixBitsAndTheLastLetterClearsThem) {
  EXPECT_EQ(T4::CharToByte6x("!"), 255);
  EXPECT_EQ(T4::CharToByte6x("z"), 64);
  EXPECT_EQ(T4::CharToByte6x("9"), 34);
  EXPECT_EQ(T4::Byte6xToChar(38), '_');
  // The six low bits of 255 are all set, so rows 0 to 5 go on. In 64 those bits are clear, so "z"
  // takes the same rows off.
  T4::DecodeUpgradable("!", *car.upgradable);
  EXPECT_EQ(car.Installed(), (std::vector<std::string>{"cone_air_filter", "cold_air_intake", "suspension1",
                                                       "suspension2", "suspension3", "xenon2"}));
  T4::DecodeUpgradable("z", *car.upgradable);
  EXPECT_TRUE(car.Installed().empty());
}

TEST_F(CodecsTest, WheelObjectsAndChildrenWithoutADescriptorAreNoParts) {
  car.Add("w_turbo1");
  car.world().CreateObject("turbo1_glow", &car.upgradable->transform());
  car.Install("w_turbo1", true);
  EXPECT_EQ(T4::EncodeUpgradable(*car.upgradable), std::string(17, 'A'));
  EXPECT_EQ(T4::EncodeUpgrades(*car.upgradable), ",w_turbo1");
  // An object without an Upgrade, an empty entry and an unknown name are passed over without an
  // error.
  T4::DecodeUpgrades(",turbo1_glow,,nothing", *car.upgradable);
  EXPECT_EQ(car.Installed(), std::vector<std::string>{"w_turbo1"});
}

TEST_F(CodecsTest, TheCommaListOnlyEverAddsParts) {
  EXPECT_EQ(T4::EncodeUpgrades(*car.upgradable), "");
  T4::DecodeUpgrades("", *car.upgradable);
  EXPECT_TRUE(car.effects->calls.empty());

  car.Install("xenon1", true);
  T4::DecodeUpgrades(",turbo1,xenon1", *car.upgradable);
  T4::DecodeUpgrades(",turbo1", *car.upgradable);  // already on: not applied again
  EXPECT_EQ(car.effects->calls, (std::vector<std::string>{"install xenon1", "install turbo1"}));
  EXPECT_EQ(T4::EncodeUpgrades(*car.upgradable), ",xenon1,turbo1");  // child order, not arrival order
  EXPECT_FALSE(car.settings().HasKey("Uaz_turbo1"));

  // Round trip onto a fresh car.
  test_support::TempFolder other_folder;
  test::PartsCar other{other_folder.path(), EveryCataloguePart()};
  other.Install("navi", true);
  T4::DecodeUpgrades(T4::EncodeUpgrades(*car.upgradable), *other.upgradable);
  EXPECT_EQ(other.Installed(), (std::vector<std::string>{"navi", "xenon1", "turbo1"}));
}

}  // namespace
}  // namespace talvyn
