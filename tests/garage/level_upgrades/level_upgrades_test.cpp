/*
 * Tests the upgrade window of a level, where parts are fitted without payment. A trigger zone
 * opens the window, SetupUpgradeButtons builds one button for each code in the level's list, and a
 * tap on a button changes the car's parts and their stored state. Tests that are not about the
 * zone call SetupUpgradeButtons themselves, then read the buttons by their place in the list.
 */
#include <gtest/gtest.h>

#include "core/helpers/t4.h"
#include "core/ui/message_system.h"
#include "garage/level_upgrades/level_upgrade_button.h"
#include "garage/level_upgrades/upgrades_trigger.h"
#include "garage/level_upgrades/wnd_upgrades.h"
#include "garage/parts/parts_car.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/graphics/text.h"
#include "world/level/game_control.h"

namespace talvyn {
namespace {

using level_upgrades::UpgradeButton;
using level_upgrades::UpgradesTrigger;
using level_upgrades::wndUpgrades;

// A level with the player's car, its message window holding the upgrade window, and the level's list.
class LevelUpgradesTest : public ::testing::Test {
 protected:
  LevelUpgradesTest() {
    platform::World& world = car.world();
    // The window's buttons are made from this template, so both labels are created and linked here
    // for the tests to read.
    world.resources().AddTemplate(UpgradeButton::kTemplate, [](platform::Object& root) {
      auto& button = root.AddComponent<UpgradeButton>();
      button.labelCaption = root.world().CreateObject("Caption", &root.transform()).AddComponent<platform::Text>();
      button.labelState = root.world().CreateObject("State", &root.transform()).AddComponent<platform::Text>();
    });
    world.resources().AddAsset<platform::AudioClip>(UpgradeButton::kRefusedSound, [] {
      // A refusal is recognised by the button's "audio" child and not by what is heard, so silence
      // will do.
      const float silence[100] = {};
      return std::const_pointer_cast<platform::AudioClip>(platform::AudioClip::FromSamples("error", silence, 1000));
    });
    // This car has turbo1 but no turbo2, so the gauge's needs cannot be met in full in these
    // tests.
    car.Of("boost_gauge").requireList = {"turbo1", "turbo2"};
    car.Of("boost_gauge").require_one = true;  // one turbo would do in the garage, not here
    auto& level = world.CreateObject(GameControl::kObjectName).AddComponent<GameControl>();
    // The order fixes the button numbers used below: 0 and 2 are the same muffler, 1 is the other
    // muffler, 3 is the gauge and 4 is a part this car does not have.
    level.upgrades = {"muffler1", "muffler2", "muffler1", "boost_gauge", "turbo8"};
    level.SetEnabled(false);  // only its list is wanted here, not its spawn of a car
    messages = &world.CreateObject("MessageSystem").AddComponent<MessageSystem>();
    platform::Object& window = world.CreateObject("wndUpgrades", &messages->transform());
    list = &world.CreateObject("UpgradeButtonsList", &window.transform());
    upgrades = &window.AddComponent<wndUpgrades>();
    upgrades->UpgradeButtonsList = list;
    messages->wndUpgrades = &window;
    // Closed at the start, so that the zone test can tell when the window opens.
    window.SetActive(false);
  }

  // Neither the child nor the component is checked, so SetupUpgradeButtons must have run and the
  // index must be below the number of buttons.
  UpgradeButton& Button(int index) { return *list->transform().child(index).object().GetComponent<UpgradeButton>(); }
  std::string State(int index) { return Button(index).labelState->text(); }
  std::string Caption(int index) { return Button(index).labelCaption->text(); }
  bool Sounded(int index) { return Button(index).transform().Find("audio") != nullptr; }
  // -7 means that nothing was stored, which keeps a part that was not touched apart from one taken
  // off, stored as 0.
  int Stored(const std::string& part) { return car.settings().GetInt("Uaz_" + part, -7); }

  // Declared before the car, which is built on its path: members are destroyed in reverse order,
  // so the folder outlasts the car.
  test_support::TempFolder folder;
  test::PartsCar car{folder.path(),
                     {{"muffler1", "muffler"}, {"muffler2", "muffler"}, {"turbo1", "turbo"}, {"boost_gauge", "gauge"}}};
  MessageSystem* messages = nullptr;
  platform::Object* list = nullptr;
  wndUpgrades* upgrades = nullptr;
};

TEST_F(LevelUpgradesTest, AnythingPassingThroughTheZoneOpensTheWindowAndClosesItOnLeaving) {
  platform::World& world = car.world();
  platform::Object& zone = world.CreateObject("UpgradesZone");
  zone.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(4));
  zone.GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
  zone.AddComponent<UpgradesTrigger>();
  // Not a car at all: a crate that falls through the zone.
  platform::Object& crate = world.CreateObject("Crate");
  // The crate's lower face starts at 5.5 and the zone reaches up to 2, so the crate begins outside
  // and has to enter.
  crate.transform().SetPosition({0, 6, 0});
  crate.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(1));
  crate.AddComponent<platform::Rigidbody>().SetMass(50);
  bool opened = false;
  // 150 frames of 0.02 s make 3 s. The crate is clear of the zone once its centre is below -2.5, a
  // fall of 8.5 that takes about 1.3 s under ordinary gravity.
  for (int frame = 0; frame < 150; ++frame) {
    world.RunFrame(0.02f);
    // Remembered from frame to frame, because the window is closed again by the end of the loop.
    opened = opened || messages->wndUpgrades->activeSelf();
  }
  EXPECT_TRUE(opened);
  EXPECT_FALSE(messages->wndUpgrades->activeSelf());
  EXPECT_EQ(list->transform().childCount(), 5);  // built on the first entry, one button per listed code
  upgrades->SetupUpgradeButtons();
  EXPECT_EQ(list->transform().childCount(), 5);  // and only then
}

TEST_F(LevelUpgradesTest, FactoryMissionsHaveNoZones) {
  car.settings().SetBool("FactoryMode", true);
  platform::Object& zone = car.world().CreateObject("UpgradesZone");
  zone.AddComponent<UpgradesTrigger>();
  car.world().RunFrame(0.02f);
  // In factory mode the zone's whole object is removed, not only its trigger component.
  EXPECT_EQ(car.world().Find("UpgradesZone"), nullptr);
}

TEST_F(LevelUpgradesTest, ButtonsSayWhatEachPartIsAndWhetherItFitsInTheWindowsLanguage) {
  upgrades->SetupUpgradeButtons();  // "Lang" is not stored: the window is Russian
  EXPECT_EQ(Caption(0), T4::GetUpgradeTitle("muffler1"));
  EXPECT_EQ(State(0), "");
  EXPECT_EQ(Caption(2), Caption(0));  // listed twice, shown twice
  EXPECT_EQ(Caption(3), T4::GetUpgradeInfo("boost_gauge", "RU"));
  // Neither turbo is fitted, so the gauge names its missing parts, while the muffler above, which
  // could go on at once, has an empty state.
  EXPECT_EQ(State(3), "(для установки нужны другие запчасти)");
  EXPECT_EQ(Caption(4), "Ihi IS12");  // the catalogue's last row, which this car lacks
  EXPECT_EQ(State(4), "(не устанавливается в эту машину)");
}

TEST_F(LevelUpgradesTest, ATapFitsThePartFreeAndTheNextTakesItOff) {
  // Stored before the buttons are set up, so that their texts come out in English.
  car.world().plainSettings().SetString("Lang", "EN");
  upgrades->SetupUpgradeButtons();
  Button(0).OnClick();
  EXPECT_EQ(State(0), "installed");
  EXPECT_EQ(Stored("muffler1"), 1);
  EXPECT_TRUE(car.settings().GetBool("Uaz_muffler1haspart", false));
  EXPECT_EQ(car.settings().GetInt("Uaz_DynoMaxPower", 0), -1);  // to be measured again
  EXPECT_EQ(State(2), "installed");                             // the same part's second button follows
  Button(1).OnClick();                                          // the other muffler takes the first one's place
  EXPECT_EQ(State(1), "installed");
  // Both mufflers are of the kind "muffler", and only one of a kind can be on. Button 0 was not
  // tapped this time, yet its state has to follow.
  EXPECT_EQ(State(0), "");
  Button(1).OnClick();
  EXPECT_EQ(State(1), "");
  // Taking a part off stores 0 and keeps the key.
  EXPECT_EQ(Stored("muffler2"), 0);
  EXPECT_EQ(car.settings().GetInt("offline_stars", 0), 0);  // nothing is paid
}

TEST_F(LevelUpgradesTest, PartsThatCannotGoOnStayOff) {
  car.world().plainSettings().SetString("Lang", "EN");
  car.Install("turbo1");  // one of the two listed turbos: not enough here
  upgrades->SetupUpgradeButtons();
  EXPECT_EQ(State(3), "(to istall this you need additional parts)");
  EXPECT_EQ(Caption(4), "IHI IS12");
  Button(3).OnClick();
  Button(4).OnClick();
  EXPECT_TRUE(Sounded(3) && Sounded(4));  // refused aloud
  // A refused tap stores nothing, not even a 0.
  EXPECT_EQ(Stored("boost_gauge"), -7);
  EXPECT_EQ(car.Installed(), std::vector<std::string>{"turbo1"});
}

TEST_F(LevelUpgradesTest, WithoutACarTheButtonsStayEmptyAndDoNothing) {
  // The buttons are still built from the level's list, but with no parts holder to ask they have
  // neither a caption nor an effect.
  car.world().DestroyImmediate(car.upgradable->object());
  upgrades->SetupUpgradeButtons();
  EXPECT_EQ(Caption(0), "");
  Button(0).OnClick();
  EXPECT_FALSE(car.settings().HasKey("Uaz_muffler1"));
  EXPECT_FALSE(Sounded(0));  // not even the refusal
}

// The longer side becomes 100 and the other follows in proportion: 200 by 100 is halved to 100 by
// 50, and 64 by 64 is enlarged to fill the box.
TEST(LevelUpgradeIcon, ThePictureFitsTheBoxWithItsProportions) {
  EXPECT_EQ(UpgradeButton::IconSize(200, 100), glm::vec2(100, 50));
  EXPECT_EQ(UpgradeButton::IconSize(50, 100), glm::vec2(50, 100));
  EXPECT_EQ(UpgradeButton::IconSize(64, 64), glm::vec2(100, 100));
}

}  // namespace
}  // namespace talvyn
