/*
 * Checks where the hub's button commands lead: the page shown, the scene asked for and the flag
 * stored. Most cases are rows of one table, and a single parameterized test prepares the hub,
 * clicks the row's command and compares the outcome with the row. Separate tests cover the
 * language commands, the passing of commands to the paint screen, and a purchase followed by a
 * drive.
 */
#include <gtest/gtest.h>

#include <functional>

#include "garage/hub/hub_fixture.h"
#include "garage/stars/local_user_r.h"

namespace talvyn::testing {
namespace {

// The paint screen as the hub drives it: it only records the commands it is handed.
class RecordingTuning : public TuningScreen {
 public:
  std::vector<std::string> commands;
  void UpdatePlayerCar() override {}
  void SetGarageCommand(std::string_view command) override { commands.emplace_back(command); }
  bool more() const override { return false; }
  void HideNeedMore() override {}
  void ShowSelPartStyles() override {}
  void ShowTuningLevel() override {}
  void ShowCarColorToHSBSquare() override {}
  void ShaderParameter(const std::string&) override {}
};

// A null `before` leaves the hub as it started, on its menu, and a null stored_key skips the check
// of the settings.
struct CommandCase {
  const char* name;
  std::function<void(garage&)> before;  // after the hub shows its menu
  const char* command;
  GarageMode page;         // the page once the fade is over
  const char* scene;       // the scene the fader goes to; "" for none
  const char* stored_key;  // a flag the command stores (SettingsStore, or plain store with "plain:")
  int stored_value;
};

// Runs frames until the page is current and its fade is over, so that the command does not arrive
// in mid-switch. The default 0.5 s covers the 0.2 s fade-out and the fade-in after it.
void OnPage(garage& g, GarageMode page, float settle = 0.5f) {
  g.FadeMode(page);
  constexpr float kFrame = 1.0f / 60;  // s
  for (float t = 0; t < settle; t += kFrame) g.world().RunFrame(kFrame);
}

// A free function like OnPage, because the setups in the table are handed only the hub and cannot
// reach the fixture.
void Car(garage& g, const char* name) {
  g.world().settings().SetString("CarName", name);
  g.LoadPlayerCar();
}

// The same command can lead to different places: "exit" goes to "Quit" from the menu but back to
// the menu from the console, and "start" reaches the map only with an open car, otherwise a page
// that depends on why the car is closed. A row that names a scene expects the page Menu, where the
// hub stood when it asked for the scene.
const CommandCase kCases[] = {
    {"options", nullptr, "options", GarageMode::Options, "", nullptr, 0},
    {"back to the menu", [](garage& g) { OnPage(g, GarageMode::Options); }, "back", GarageMode::Menu, "", nullptr, 0},
    {"back from the first controls", [](garage& g) { OnPage(g, GarageMode::FirstControlSetup); }, "back",
     GarageMode::Menu, "", "plain:FirstControlSetup", 1},
    {"back from the note on videos", [](garage& g) { OnPage(g, GarageMode::SubsInfo); }, "back_from_si",
     GarageMode::Menu, "", "plain:SubsInfoShow", 1},
    {"start an open car", nullptr, "start", GarageMode::Menu, "map", "FactoryMode", 0},
    {"start a car not bought", [](garage& g) { Car(g, "SamaraV1"); }, "start", GarageMode::SelectOtherCarBuy, "",
     nullptr, 0},
    {"start the locked race car", [](garage& g) { Car(g, "VestaWtcc"); }, "start", GarageMode::SelectOtherCarWTCC, "",
     nullptr, 0},
    {"polygon with a car not bought", [](garage& g) { Car(g, "Skyline"); }, "polygon", GarageMode::SelectOtherCarBuy,
     "", nullptr, 0},
    {"dyno with a lorry", [](garage& g) { Car(g, "Zil"); }, "dynostand", GarageMode::Menu, "", nullptr, 0},
    {"dyno", nullptr, "dynostand", GarageMode::Menu, "dynamometer", nullptr, 0},
    {"missions with tilt", nullptr, "tester", GarageMode::FactoryControlAware, "", nullptr, 0},
    {"missions with buttons", [](garage& g) { g.world().settings().SetInt("ActiveSchemeIndex", 1); }, "tester",
     GarageMode::Menu, "factory", nullptr, 0},
    {"exit the menu", nullptr, "exit", GarageMode::Menu, "Quit", nullptr, 0},
    {"exit the console", [](garage& g) { OnPage(g, GarageMode::Console); }, "exit", GarageMode::Menu, "", nullptr, 0},
    {"exit the leaders",
     [](garage& g) {
       g.saved_username = "ivan";
       OnPage(g, GarageMode::OnlineLeaders);
     },
     "exit", GarageMode::login, "", nullptr, 0},
    {"drift", nullptr, "drift", GarageMode::Menu, "drift_garage", "DriftMode", 1},
    {"championship", nullptr, "champ", GarageMode::Menu, "", "isChamp", 1},
    {"version notes read", [](garage& g) { OnPage(g, GarageMode::VersionInfo); }, "versioninfo:ok", GarageMode::Menu,
     "", "versioninfo", 1},
    {"log out", [](garage& g) { g.world().settings().SetInt("offline_stars", 7); }, "unlogin", GarageMode::Menu, "",
     "offline_stars", 0},
    {"car page", nullptr, "cars", GarageMode::CarSelect, "", nullptr, 0},
    {"a word the table does not know", nullptr, "Shader:glass", GarageMode::Menu, "", nullptr, 0},
};

class CommandTableTest : public HubTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTableTest, LeadsWhereTheTableSays) {
  const CommandCase& c = GetParam();
  garage& g = HubOnMenu();
  if (c.before) c.before(g);
  // Cleared after the setup, so that a name found later comes from the command alone.
  fader->sceneName.clear();
  g.ButonClick(c.command);
  // Copied before another frame runs: a command that leaves the garage names its scene within the
  // click.
  const std::string scene = fader->sceneName;
  if (scene.empty()) Run(0.5f);  // a scene change ends the garage; a page change settles
  // Compared by name, so that a failed check prints the pages' names.
  EXPECT_EQ(GarageModeName(g.mode), GarageModeName(c.page));
  EXPECT_EQ(scene, c.scene);
  if (c.stored_key) {
    const std::string key = c.stored_key;
    // "plain:" has 6 characters, so "plain:SubsInfoShow" reads SubsInfoShow from the plain store,
    // where -1 tells a key that was not written from a stored 0. In the other store the bool is
    // the fallback for the int, so a row can give one integer for either kind of flag.
    const int stored = key.starts_with("plain:") ? plainSettings().GetInt(key.substr(6), -1)
                                                 : settings().GetInt(key, settings().GetBool(key) ? 1 : 0);
    EXPECT_EQ(stored, c.stored_value) << key;
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique:
// "back to the menu" becomes back_to_the_menu.
INSTANTIATE_TEST_SUITE_P(Commands, CommandTableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                           std::string name = info.param.name;
                           // std::isalnum is defined only for EOF and the values of an unsigned
                           // char, hence the cast.
                           for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

TEST_F(HubTest, TheLanguageCommandsStoreTheLanguageAndTheHubSpeaksIt) {
  garage& g = HubOnMenu();
  g.ButonClick("ru");
  EXPECT_EQ(plainSettings().GetString("Lang"), "RU");
  EXPECT_EQ(g.lang, "RU");
  g.ButonClick("en");
  EXPECT_EQ(g.lang, "EN");
}

TEST_F(HubTest, EveryCommandButThePromotionLinkReachesThePaintScreen) {
  garage& g = HubOnMenu();
  RecordingTuning tuning;
  g.tuning = &tuning;
  // "vupd" is the one command held back; the other four arrive unchanged and in the order of the
  // clicks, including a word the hub's own table does not know.
  for (const char* command : {"options", "vupd", "Shader:glass", "map:rs", "csmBody"}) g.ButonClick(command);
  EXPECT_EQ(tuning.commands, (std::vector<std::string>{"options", "Shader:glass", "map:rs", "csmBody"}));
}

TEST_F(HubTest, ABoughtCarStartsTheDriveThatAskedForItsPurchase) {
  garage& g = HubOnMenu();
  Car(g, "SamaraV1");
  // The balance is exactly the price, so the purchase leaves 0.
  LocalUserR::UpdateR(T4::CarPrice("SamaraV1"));
  g.ButonClick("start");
  Run(0.5f);
  EXPECT_EQ(g.mode, GarageMode::SelectOtherCarBuy);
  g.ButonClick("buy_car");
  EXPECT_EQ(LocalUserR::GetR(), 0);
  // The same command that was turned away to the purchase page now goes through.
  g.ButonClick("start");
  EXPECT_EQ(fader->sceneName, "map");
  // Read with a default of true, so false shows that the drive stored the flag and not merely that
  // the key is absent.
  EXPECT_FALSE(settings().GetBool("FactoryMode", true));
}

}  // namespace
}  // namespace talvyn::testing
