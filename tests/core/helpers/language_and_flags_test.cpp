/*
 * Checks the T4 helpers that answer from stored settings or from an object in the world: language,
 * online state, options, dedicated-server mode and privileged accounts. The fixture offers two
 * separate stores; the language is read from the plain one, the online flags and options from the
 * other. Each test starts with a fresh world, so an unset key shows the default.
 */
#include <gtest/gtest.h>

#include "core/helpers/room_run_mode.h"
#include "core/helpers/t4.h"
#include "game_fixture.h"

namespace talvyn {
namespace {

using LanguageAndFlags = testing::GameTest;

TEST_F(LanguageAndFlags, OnlyTheExactEnglishCodeOrNoLanguageAtAllIsEnglish) {
  EXPECT_TRUE(T4::english());  // nothing stored yet
  EXPECT_EQ(T4::LangStr("Garage", "Гараж"), "Garage");

  // A stored empty text is not the same as a missing key: it counts as a language other than
  // English. Case matters too, so "en" gives Russian.
  for (const char* russian : {"RU", "ru", "", "en"}) {
    plainSettings().SetString("Lang", russian);
    EXPECT_FALSE(T4::english()) << '"' << russian << '"';
    std::string chosen;
    T4::LangStr("Garage", "Гараж", chosen);
    EXPECT_EQ(chosen, "Гараж");
  }
  plainSettings().SetString("Lang", "EN");
  EXPECT_TRUE(T4::english());
}

TEST_F(LanguageAndFlags, LanguageIsReadFromThePlainStoreOnly) {
  settings().SetString("Lang", "RU");  // the same key in the other store names another value
  EXPECT_TRUE(T4::english());
}

TEST_F(LanguageAndFlags, OnlineOnlyOutsideTheFactoryDriftAndChampionshipModes) {
  EXPECT_FALSE(T4::IsOnline());
  T4::SetOnline(true);
  EXPECT_TRUE(settings().GetBool("isOnline"));
  EXPECT_TRUE(T4::IsOnline());
  // Each mode is cleared before the next is set, so a refusal comes from that one mode while
  // isOnline stays true.
  for (const char* mode : {"FactoryMode", "DriftMode", "isChamp"}) {
    settings().SetBool(mode, true);
    EXPECT_FALSE(T4::IsOnline()) << mode;
    settings().SetBool(mode, false);
  }
  T4::SetOnline(false);
  EXPECT_FALSE(T4::IsOnline());
}

TEST_F(LanguageAndFlags, OptionsAreStoredIntsWhereAnythingButZeroIsYes) {
  EXPECT_TRUE(T4::GetOption("sortRooms", 1));
  EXPECT_FALSE(T4::GetOption("oldgarage", 0));
  // The stored values contradict the defaults passed below, which shows that the default counts
  // only while the key is missing.
  settings().SetInt("sortRooms", 0);
  settings().SetInt("oldgarage", -3);
  EXPECT_FALSE(T4::GetOption("sortRooms", 1));
  EXPECT_TRUE(T4::GetOption("oldgarage", 0));
}

// Both a component and a RoomRunMode, so it can sit on the manager's object and have its run mode
// switched by the test.
class FakeNetworkManager : public platform::Component, public RoomRunMode {
 public:
  bool IsServerOnly() const override { return server_only; }
  bool server_only = false;
};

TEST_F(LanguageAndFlags, ServerOnlyNeedsAManagerThatRunsAsADedicatedServer) {
  EXPECT_FALSE(T4::IsServerOnly());  // no manager object
  platform::Object& holder = world.CreateObject("TalvynNetworkManager");
  EXPECT_FALSE(T4::IsServerOnly());  // an object without the manager
  auto& manager = holder.AddComponent<FakeNetworkManager>();
  EXPECT_FALSE(T4::IsServerOnly());
  manager.server_only = true;
  EXPECT_TRUE(T4::IsServerOnly());
}

TEST_F(LanguageAndFlags, NobodyIsPrivilegedWhenTheBuildNamesNoAccounts) {
  // The unset names and ids must not match a player who is not logged in.
  EXPECT_FALSE(T4::IsMyAcc());
  EXPECT_FALSE(T4::IsMyAcc(""));
  EXPECT_FALSE(T4::IsMyID(0));
  settings().SetString("username", "someone");
  EXPECT_FALSE(T4::IsMyAcc());
}

}  // namespace
}  // namespace talvyn
