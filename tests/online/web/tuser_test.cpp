/*
 * Checks what a user's login leaves on the device and how the leaders' text is split into records.
 * The login test opens two worlds one after the other on the same folder, so the second sees only
 * what the first wrote to disk. No server takes part: the user is given a null client, and the
 * record parser works on a plain string.
 */
#include "online/web/tuser.h"

#include <gtest/gtest.h>

#include "core/game/game_scope.h"
#include "online/web/web_replies.h"
#include "platform/scene/world.h"
#include "platform/storage/credentials.h"
#include "support/temp_folder.h"

namespace {

using talvyn::Tuser;

// The password lives in the protected storage only; one that an older version left among the settings moves
// there on the first read, and a logout clears both.
TEST(Tuser, KeepsThePasswordOnlyInTheProtectedStorage) {
  // Declared outside both blocks so that the files outlive the first world.
  test_support::TempFolder folder;
  {
    platform::World world({.dataFolder = folder.path()});
    world.settings().SetString("username", "Ivan");
    world.settings().SetString("password", "old-place-1");
    Tuser user(world, nullptr);
    user.LoadLoginDataFromDevice();
    EXPECT_EQ(user.username, "Ivan");
    EXPECT_EQ(user.password, "old-place-1");
    EXPECT_FALSE(world.settings().HasKey("password"));
    EXPECT_EQ(world.credentials().Load("password"), "old-place-1");

    user.password = "n3w-secret";
    user.SaveLoginDataToDevice();
    world.settings().Flush();
  }
  {
    platform::World world({.dataFolder = folder.path()});
    // Searches the whole settings text, so the password would be found under any key.
    EXPECT_EQ(world.settings().ToJson().find("n3w-secret"), std::string::npos);
    Tuser user(world, nullptr);
    user.LoadLoginDataFromDevice();
    EXPECT_EQ(user.password, "n3w-secret");
    user.id = 5;
    user.status = Tuser::TuserStatus::tuLoaded;
    user.Unlogin();
    EXPECT_EQ(user.id, 0);
    EXPECT_EQ(user.status, Tuser::TuserStatus::tuDefault);
    EXPECT_TRUE(user.username.empty());
    EXPECT_FALSE(world.settings().HasKey("username"));
    EXPECT_EQ(world.credentials().Load("password"), std::nullopt);
  }
}

// Records end at "&&&" and fields at "|||". Dropped are the empty record, Olga for her "x", "four"
// for its place and Vera for having four fields, which leaves Ivan, Petr and Anna.
TEST(LeaderRecords, AMalformedRecordIsSkippedAndTheRestStand) {
  const std::vector<talvyn::LeaderRecord> records = talvyn::ParseLeaderRecords(
      "1|||Ivan|||900|||0|||5&&&&&&2|||Olga|||800|||x|||0&&&3||||||Petr|||700|||2|||0&&&four|||A|||1|||0|||0&&&"
      "4|||Vera|||600|||0&&&5|||Anna|||500|||3|||9&&&");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].username, "Ivan");
  EXPECT_EQ(records[0].image_id, 5);
  EXPECT_EQ(records[1].place, "3");  // an empty field is dropped, not counted
  EXPECT_EQ(records[1].is_admin, 2);
  EXPECT_EQ(records[2].placeNumber, 5);
}

}  // namespace
