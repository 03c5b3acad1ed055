/*
 * Drives Upgradable through a PartsCar and checks which parts are on, what the settings hold and
 * which effect calls were recorded. A local change is stored under "Uaz_" plus the part name,
 * while a remote one alters the car alone. The first group of tests covers these changes and the
 * rules between parts. The second runs Start on a car whose settings were filled beforehand and
 * checks what it restores, publishes or leaves alone. Recorded calls are mostly compared as whole
 * lists, so their order counts too.
 */
#include "garage/parts/upgradable.h"

#include <gtest/gtest.h>

#include "core/helpers/t4.h"
#include "garage/parts/car_hosts.h"
#include "parts_car.h"

namespace talvyn {
namespace {

using Names = std::vector<std::string>;

class UpgradableTest : public ::testing::Test {
 protected:
  // The fallback -7 is a value that no test stores, so it tells a key that was never written from
  // a stored 0.
  int Stored(const std::string& part) { return car.settings().GetInt("Uaz_" + part, -7); }
  bool Owned(const std::string& part) { return car.settings().GetBool("Uaz_" + part + "haspart", false); }

  test_support::TempFolder folder;
  test::PartsCar car{folder.path(),
                     {{"muffler1", "muffler"}, {"muffler2", "muffler"}, {"turbo1", "turbo"}, {"xenon1", "xenon"}}};
};

TEST_F(UpgradableTest, InstallingReplacesThePartOfTheSameKindAndStoresTheNewOne) {
  car.Install("muffler1");
  car.Install("muffler2");
  EXPECT_EQ(car.Installed(), Names{"muffler2"});
  EXPECT_EQ(Stored("muffler1"), 0);
  EXPECT_EQ(Stored("muffler2"), 1);
  EXPECT_TRUE(Owned("muffler1"));
  EXPECT_TRUE(Owned("muffler2"));
  // The old muffler is reverted before the new one is applied, so the two sets of effects do not
  // overlap.
  EXPECT_EQ(car.effects->calls, (Names{"install muffler1", "revert muffler1", "install muffler2"}));
  EXPECT_TRUE(car.upgradable->IsInstalled("muffler2"));
  // HasPart goes by ownership, which outlives the removal of muffler1, while IsInstalled goes by
  // what is on the car now.
  EXPECT_TRUE(car.upgradable->HasPart(car.Of("muffler1")));
  EXPECT_FALSE(car.upgradable->HasPart(car.Of("turbo1")));
}

TEST_F(UpgradableTest, RemovingStoresZeroAndKeepsOwnership) {
  car.Install("turbo1");
  car.Remove("turbo1");
  car.Remove("turbo1");  // not installed: nothing more
  EXPECT_EQ(Stored("turbo1"), 0);
  EXPECT_TRUE(Owned("turbo1"));
  EXPECT_EQ(car.effects->calls, (Names{"install turbo1", "revert turbo1"}));
}

TEST_F(UpgradableTest, InstallingAnInstalledPartStoresItButAppliesItOnce) {
  car.Install("turbo1", true);
  // The remote install wrote no key, so the fallback comes back. The local install that follows
  // has just the storing left to do.
  EXPECT_EQ(Stored("turbo1"), -7);
  car.Install("turbo1");
  EXPECT_EQ(Stored("turbo1"), 1);
  EXPECT_TRUE(Owned("turbo1"));
  EXPECT_EQ(car.effects->calls, Names{"install turbo1"});
  car.Remove("turbo1");
  EXPECT_EQ(car.effects->calls, (Names{"install turbo1", "revert turbo1"}));
}

TEST_F(UpgradableTest, RemoteChangesStoreNothingAndKeepOtherPartsOfTheKind) {
  car.Install("muffler1");
  car.Install("muffler2", true);
  EXPECT_EQ(car.Installed(), (Names{"muffler1", "muffler2"}));
  car.Remove("muffler1", true);
  // The player's stored 1 outlives a remote removal, and Start restores parts by that value.
  EXPECT_EQ(Stored("muffler1"), 1);
  EXPECT_FALSE(car.settings().HasKey("Uaz_muffler2"));
}

TEST_F(UpgradableTest, TheSameKindExclusionReadsTheStoredStateNotTheCar) {
  // Stored as installed but not on this car yet: removal leaves it alone, and its stored 1 stays.
  car.settings().SetInt("Uaz_muffler1", 1);
  car.Install("muffler2");
  EXPECT_EQ(Stored("muffler1"), 1);
  // On the car but never stored (a remote install): the exclusion does not see it.
  car.Install("muffler1", true);
  // The key still held 1 from above. With 0 in it the exclusion passes over muffler1 although it
  // is on the car, so both mufflers stay.
  car.settings().SetInt("Uaz_muffler1", 0);
  car.Install("muffler2");
  EXPECT_EQ(car.Installed(), (Names{"muffler1", "muffler2"}));
}

TEST_F(UpgradableTest, DeleteAndLinkedListsRemoveInstalledSiblingsOfAnyKind) {
  car.Of("turbo1").deleteList = {"xenon1", "nothing"};
  car.Of("xenon1").linkedParts = {"muffler1", "turbo1"};
  car.Of("muffler1").linkedParts = {"xenon1"};  // linked both ways: the chain ends
  car.Install("xenon1");
  // The delete list takes xenon1 off before turbo1 counts as installed. In the other order
  // xenon1's linked list, which names turbo1, would take the new part off again. "nothing" matches
  // no sibling and has no effect.
  car.Install("turbo1");
  EXPECT_EQ(car.Installed(), Names{"turbo1"});
  EXPECT_EQ(Stored("xenon1"), 0);

  car.Install("muffler1");
  car.Install("xenon1");
  // The linked list of xenon1 takes muffler1 and turbo1 off with it. muffler1 links back to
  // xenon1, which must already count as removed by then, or the two removals would keep calling
  // each other.
  car.Remove("xenon1");
  EXPECT_TRUE(car.Installed().empty());
  EXPECT_EQ(Stored("muffler1"), 0);
  EXPECT_EQ(Stored("turbo1"), 0);
  // Each part went off once.
  EXPECT_EQ(std::count(car.effects->calls.begin(), car.effects->calls.end(), "revert turbo1"), 1);
  EXPECT_EQ(std::count(car.effects->calls.begin(), car.effects->calls.end(), "revert muffler1"), 1);
}

TEST_F(UpgradableTest, RequirementsHoldOnlyForInstalledSiblings) {
  car.Install("turbo1");
  struct Case {
    Names requireList;
    bool require_one;
    Names requireAll;
    bool installable;
  };
  // With require_one off, requireList needs all its names installed, so an empty list passes. With
  // it on, one installed name is enough, so an empty list fails. requireAll must hold in full in
  // both modes: {"turbo1"} meets the first list, but the absent xenon1 still refuses the part.
  const Case cases[] = {
      {{}, false, {}, true},
      {{}, true, {}, false},
      {{"turbo1"}, false, {}, true},
      {{"turbo1", "xenon1"}, false, {}, false},
      {{"turbo1", "xenon1"}, true, {}, true},
      {{"turbo1"}, true, {"xenon1"}, false},
      {{}, false, {"turbo1"}, true},
      {{"turbo"}, false, {}, false},  // names no sibling
      {{"turbo", "turbo1"}, true, {"nothing"}, false},
  };
  Upgrade& part = car.Of("muffler1");
  for (const Case& c : cases) {
    // The same part serves all the cases, so the three fields are set afresh to carry nothing over
    // from the case before.
    part.requireList = c.requireList;
    part.require_one = c.require_one;
    part.requireAll = c.requireAll;
    EXPECT_EQ(part.CanBeInstalledNow(), c.installable)
        << testing::PrintToString(c.requireList) << c.require_one << testing::PrintToString(c.requireAll);
  }
}

TEST_F(UpgradableTest, TurboAndDrosselPartsTellTheSounds) {
  car.Add("dudki").kind = "intake";
  car.Install("turbo1");
  car.Install("dudki");
  EXPECT_TRUE(car.sounds->hasTurbo);
  EXPECT_TRUE(car.sounds->hasDrossels);
  car.Remove("turbo1");
  EXPECT_FALSE(car.sounds->hasTurbo);
  EXPECT_TRUE(car.sounds->hasDrossels);
}

TEST_F(UpgradableTest, LevelCountAndListOfInstalledParts) {
  car.world().plainSettings().SetString("Lang", "EN");
  EXPECT_EQ(car.upgradable->GetUpgradesList(), "Full stock");
  car.world().plainSettings().SetString("Lang", "RU");
  EXPECT_EQ(car.upgradable->GetUpgradesList(), "Полный сток");
  car.world().CreateObject("DashBoard", &car.upgradable->transform());  // not a part: counts nowhere
  car.Install("xenon1", true);
  car.Install("turbo1", true);
  // Names follow child order, turbo1 before xenon1, although xenon1 went on first. A newline
  // precedes each name, so the text starts with one.
  EXPECT_EQ(car.upgradable->GetUpgradesList(), "\nМаленькая турбина\nКсеноновые фары");
  EXPECT_EQ(car.upgradable->InstalledCount(), 2);

  // Eighteen more parts bring the car to 22, which makes an installed part worth half a level
  // here.
  for (int i = 4; i < 22; ++i) car.Add("p" + std::to_string(i));
  const auto level_with = [&](int installed) {
    // xenon1 and turbo1 are already on, and i - 2 counts them in: for 5 this switches on p4, p5
    // and p6, and 2 + 3 = 5. Parts beyond the count are switched off, so a smaller number may
    // follow a larger one.
    for (int i = 4; i < 22; ++i) car.Of("p" + std::to_string(i)).installed = i - 2 < installed;
    return car.upgradable->Getlevel();
  };
  EXPECT_EQ(level_with(11), 6);  // 5.5, halves to even
  EXPECT_EQ(level_with(5), 2);   // 2.5
  // The mufflers are the last two parts of the 22. Remote installs keep both on, where a second
  // local install would take the first off again.
  car.Install("muffler1", true);
  car.Install("muffler2", true);
  EXPECT_EQ(level_with(22), 11);
}

TEST_F(UpgradableTest, DynoFiguresAreMarkedForMeasuringOfflineOnly) {
  car.upgradable->SetDynoStatusNotMeasured();
  EXPECT_EQ(car.settings().GetInt("Uaz_DynoMaxTorqueRPM", 0), -1);
  // Written over the first call's mark, so that a second marking while online would show.
  car.settings().SetInt("Uaz_DynoMaxPower", 120);
  T4::SetOnline(true);
  car.upgradable->SetDynoStatusNotMeasured();
  EXPECT_EQ(car.settings().GetInt("Uaz_DynoMaxPower", 0), 120);
}

// --- The car's start ---

class CarStartTest : public ::testing::Test {
 protected:
  // Two runs open at once each need a data folder of their own.
  std::unique_ptr<test::PartsCar> Run(const test_support::TempFolder* data = nullptr) {
    // muffler2 comes after muffler1 in child order, which decides between them when Start brings
    // both back.
    auto run = std::make_unique<test::PartsCar>(
        (data ? *data : folder).path(),
        std::vector<test::PartSpec>{{"muffler1", "muffler"}, {"turbo1", "turbo"}, {"muffler2", "muffler"}});
    run->upgradable->powa = 80;
    return run;
  }
  test_support::TempFolder folder;
};

TEST_F(CarStartTest, TheNextRunRestoresWhatThePlayerInstalled) {
  {
    // The inner block ends this run before the next one opens the same folder.
    auto first = Run();
    first->Install("turbo1");
    first->Install("muffler2");
    first->Remove("turbo1");
    first->settings().SetInt("Uaz_DynoMaxPower", 93);
    first->settings().Save();
  }
  auto next = Run();
  next->upgradable->Start();
  EXPECT_EQ(next->Installed(), Names{"muffler2"});
  EXPECT_TRUE(next->upgradable->loaded);
  EXPECT_EQ(next->upgradable->DynoMaxPower, 93);
  EXPECT_EQ(next->sounds->hi4volume, 0);
  // Parts are restored before placement and wheels are loaded. turbo1 was stored as 0 and gets no
  // call.
  EXPECT_EQ(next->effects->calls, (Names{"install muffler2", "placement", "wheels"}));
}

TEST_F(CarStartTest, StockPartsComeBackEveryStartAndTheLaterOfAKindWins) {
  {
    auto first = Run();
    first->Install("muffler1");
    first->Of("muffler2").set_from_stock = true;
    first->Install("muffler2");
    first->Remove("muffler2");
  }
  auto next = Run();
  // The stock mark lives on the part object and not in the settings, so the new run's part needs
  // it again.
  next->Of("muffler2").set_from_stock = true;
  // Now muffler1 is stored as on and muffler2 comes from stock. muffler2 is the later child, so
  // its install takes muffler1 off and stores 0 for it.
  next->settings().SetInt("Uaz_muffler1", 1);
  next->upgradable->Start();
  EXPECT_EQ(next->Installed(), Names{"muffler2"});
  EXPECT_EQ(next->settings().GetInt("Uaz_muffler1", -7), 0);
  EXPECT_EQ(next->settings().GetInt("Uaz_muffler2", -7), 1);
}

TEST_F(CarStartTest, TheDebugPartIsInstalledAndARatedPowerOfZeroGivesNoLoudLayer) {
  auto run = Run();
  run->upgradable->powa = 0;
  // A start value other than 0 shows that the 0 at the end was set by Start.
  run->sounds->hi4volume = 0.5f;
  run->upgradable->DebugUpgradeName = "turbo1";
  run->upgradable->Start();
  EXPECT_EQ(run->Installed(), Names{"turbo1"});
  EXPECT_EQ(run->sounds->hi4volume, 0);
}

TEST_F(CarStartTest, FactoryModeLeavesTheStoredPartsAlone) {
  auto run = Run();
  run->settings().SetBool("FactoryMode", true);
  run->settings().SetInt("Uaz_turbo1", 1);
  run->Of("muffler1").set_from_stock = true;
  run->upgradable->Start();
  EXPECT_TRUE(run->Installed().empty());
  // The flag stays false because the restore is skipped, stock parts included, so later code can
  // tell that no parts were loaded.
  EXPECT_FALSE(run->upgradable->loaded);
  EXPECT_EQ(run->settings().GetInt("Uaz_turbo1", -7), 1);
  EXPECT_FALSE(run->settings().HasKey("Uaz_muffler1"));
  EXPECT_EQ(run->effects->calls, Names{"wheels default"});
}

// The networked car and the garage hub, as far as a car's parts meet them.
class NetCar : public platform::Component, public NetCarLook {
 public:
  bool IsLocalPlayer() const override { return local; }
  void SetUseSpacers(int value) override { use_spacers = value; }
  void SetUpgradeString(const std::string& text) override { ustring = text; }
  void SetWheelsName(const std::string& name) override { wheels = name; }
  void SetPlacement(float, float, float) override {}
  bool local = true;
  // The values -1 and "unset" tell a setter that was not called from one called with 0 or an empty
  // string.
  int use_spacers = -1;
  std::string ustring = "unset", wheels = "unset";
};

// Counts the refresh calls and lets a test set the mode. The wheels string is fixed, so a
// published wheels name can be traced back to the hub.
class Hub : public platform::Component, public GarageCarPanel {
 public:
  int GarageModeNumber() const override { return mode; }
  void SetNeedShowCarParams() override { ++shown; }
  void CheckLedInstalled() override { ++led_checks; }
  std::string InstalledWheelsString() const override { return "w_bbs"; }
  int mode = 0, shown = 0, led_checks = 0;
};

TEST_F(CarStartTest, OnlineTheOwnCarPublishesItsLookAndAnotherPlayersCopyRestoresNothing) {
  auto run = Run();
  T4::SetOnline(true);
  run->settings().SetInt("useSpacers", 1);
  run->settings().SetInt("Uaz_turbo1", 1);
  run->world().CreateObject("garage").AddComponent<Hub>();
  // The networked part sits on the car's root, the parent of the parts holder, and must be there
  // before Start decides whose car this is.
  auto& net = run->upgradable->transform().parent()->object().AddComponent<NetCar>();
  run->upgradable->Start();
  // The look is published after the restore, as a comma list, so the stored turbo1 is already in
  // it.
  EXPECT_EQ(net.ustring, ",turbo1");
  EXPECT_EQ(net.wheels, "w_bbs");
  EXPECT_EQ(net.use_spacers, 1);
  EXPECT_EQ(run->effects->calls, (Names{"install turbo1", "placement"}));  // the stored wheels are offline's

  test_support::TempFolder other_device;
  auto copy = Run(&other_device);
  T4::SetOnline(true);
  copy->settings().SetInt("Uaz_turbo1", 1);
  auto& other = copy->upgradable->transform().parent()->object().AddComponent<NetCar>();
  other.local = false;
  copy->upgradable->Start();
  // The stored turbo1 belongs to this device's player, so it must not reach another player's car,
  // and nothing is published for that car.
  EXPECT_TRUE(copy->upgradable->netshadow);
  EXPECT_TRUE(copy->Installed().empty());
  EXPECT_FALSE(copy->upgradable->loaded);
  EXPECT_EQ(other.ustring, "unset");
}

TEST_F(CarStartTest, TheGarageRefreshesItsPanelOnceThePartsAreLoadedOutsideOnlinePlay) {
  auto run = Run();
  Hub& elsewhere = run->world().CreateObject("garage").AddComponent<Hub>();
  // A hub object is present, but the scene is not "garage", so it gets no refresh.
  run->upgradable->Start();  // not the garage scene
  EXPECT_EQ(elsewhere.shown, 0);

  platform::World& world = run->world();
  world.resources().AddScene("garage", [](platform::World& w) { w.CreateObject("garage").AddComponent<Hub>(); });
  world.LoadScene("garage");
  world.RunFrame(1.0f / 60);
  // The hub is looked up after the frame that follows LoadScene, since the scene's own builder
  // creates it.
  Hub& hub = *world.Find<Hub>("garage");
  auto& parts = world.CreateObject("Upgradable").AddComponent<Upgradable>();
  parts.UpdateGarageCarInfo();
  EXPECT_EQ(hub.shown, 1);
  EXPECT_EQ(hub.led_checks, 1);
  // In this mode the refresh is skipped, so the count stays at 1.
  hub.mode = GarageCarPanel::kOnlineGame;
  parts.UpdateGarageCarInfo();
  EXPECT_EQ(hub.shown, 1);
}

}  // namespace
}  // namespace talvyn
