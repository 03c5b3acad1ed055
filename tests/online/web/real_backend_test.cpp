// The web client against the real backend program on a temporary folder: an account's whole life, the clan and
// search lists over seeded rows, a certificate that is not the backend's, and a backend that dies.
#include <gtest/gtest.h>

#include "core/helpers/t4c.h"
#include "online/web/clan_record.h"
#include "online/web/paged_id_list.h"
#include "online/web/user_record.h"
#include "online/web/web_replies.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "web_fixture.h"
#include "web_support/backend_process.h"

namespace web_test {
namespace {

using talvyn::KorServer;
using talvyn::Tuser;

// The fixture registers these two row templates in its world, and the lists and Instantiate ask
// for them by the same names.
constexpr const char* kUserRow = "Test/UserRow";
constexpr const char* kClanRow = "Test/ClanRow";

// Gives each test its own backend on an empty folder and one client world that trusts the
// backend's certificate. Pages started by a test report to the recording pages, whose user is the
// account record that LoadAccount fills.
class RealBackendTest : public ::testing::Test {
 protected:
  RealBackendTest() : backend_(folder_.path() / "backend") {
    // ASSERT cannot be used in a constructor, so a backend that did not start is reported here and
    // the tests fail after it.
    EXPECT_GT(backend_.port(), 0) << "the backend did not start";
    world_ = OpenWorld(backend_.certificate());
    scope_ = std::make_unique<talvyn::GameScope>(*world_);
    server_ = &world_->CreateObject(KorServer::kObjectName).AddComponent<KorServer>();
    pages_ = &world_->CreateObject("garage").AddComponent<RecordingPages>();
    pages_->user = std::make_unique<Tuser>(*world_, server_);
    AddRowTemplates(*world_);
    // The client asks for its settings as soon as it is made; this lets that request finish before
    // a test starts its own.
    Settle(*world_);
  }

  // The certificate to trust is a parameter, while the address is always the fixture's backend, so
  // a test can open a world that trusts the wrong one.
  std::unique_ptr<platform::World> OpenWorld(const std::filesystem::path& trusted) {
    platform::WorldOptions options;
    options.backend = backend_.address();
    options.caFile = trusted;
    return std::make_unique<platform::World>(options);
  }

  static void AddRowTemplates(platform::World& world) {
    // The rows are built in code, with only the one text each that the tests read.
    world.resources().AddTemplate(kUserRow, [](platform::Object& root) {
      auto& row = root.AddComponent<talvyn::UserRecord>();
      row.custom_load = true;
      row.txtUsername.push_back(&root.world().CreateObject("name", &root.transform()).AddComponent<platform::Text>());
    });
    world.resources().AddTemplate(kClanRow, [](platform::Object& root) {
      auto& row = root.AddComponent<talvyn::ClanRecord>();
      row.custom_load = true;
      row.lbClanName = &root.world().CreateObject("name", &root.transform()).AddComponent<platform::Text>();
    });
  }

  // Asks for the account under the record's name and password.
  Tuser& LoadAccount(const std::string& name, const std::string& password) {
    // There is one record, reused by each call: loading again overwrites the earlier result, so a
    // caller must copy what it still needs, as the first test does with the id.
    Tuser& user = *pages_->user;
    user.username = name;
    user.password = password;
    user.GetInfo(nullptr);
    Settle(*world_);
    return user;
  }

  // Hands over the calls heard so far and empties the list, so each check sees only what came
  // since the last one.
  std::vector<std::string> TakeHeard() { return std::exchange(pages_->heard, {}); }

  // The order of these members matters. The backend needs the folder when it starts, and as
  // members are destroyed in reverse, the scope ends before its world, the world before the
  // backend, and the folder is removed last.
  test_support::TempFolder folder_;
  BackendProcess backend_;
  std::unique_ptr<platform::World> world_;
  std::unique_ptr<talvyn::GameScope> scope_;
  KorServer* server_ = nullptr;
  RecordingPages* pages_ = nullptr;
};

// Each step builds on the one before: the name comes from the highest id, the rename needs the
// account made under that name, and the deletion needs the new name and password.
TEST_F(RealBackendTest, AnAccountIsProposedCreatedRenamedShownAndDeleted) {
  server_->GetMaxId();
  Settle(*world_);
  ASSERT_EQ(pages_->heard.size(), 1u);
  EXPECT_GE(server_->maxid, 0);
  // The proposed name is the highest id behind a fixed prefix, so a highest id of 0 gives
  // "T_User0".
  const std::string name = "T_User" + std::to_string(server_->maxid);
  const std::string password = KorServer::CreatePassword(KorServer::kCreatedPasswordLength);
  TakeHeard();

  server_->CheckUserExists(name);
  Settle(*world_);
  // What the backend says of a free name is not fixed here; it must reach the pages unchanged and
  // must not be "1", the sign of a taken name.
  EXPECT_EQ(TakeHeard(), std::vector<std::string>{"SetUsernameResult " + server_->user_exists});
  EXPECT_NE(server_->user_exists, "1");

  server_->AddUser(name, password);
  Settle(*world_);
  EXPECT_EQ(TakeHeard(), std::vector<std::string>{"AddedUserOk"});
  server_->CheckUserExists(name);
  Settle(*world_);
  EXPECT_EQ(TakeHeard(), std::vector<std::string>{"SetUsernameResult 1"});

  EXPECT_TRUE(LoadAccount(name, password).valid());
  const int id = pages_->user->id;
  // A wrong password is still an answer: the id is 0 but the status is tuLoaded, which tells a
  // refusal from a request that failed.
  EXPECT_EQ(LoadAccount(name, "wrong password").id, 0);
  EXPECT_EQ(pages_->user->status, Tuser::TuserStatus::tuLoaded);

  server_->UpdateUser(name, "Rally_Ivan", password, "n3w-Password");
  Settle(*world_);
  EXPECT_EQ(TakeHeard(), std::vector<std::string>{"UpdateUserLast 1"});
  // The same id under the new name and password shows that the account was renamed and not made
  // anew.
  EXPECT_EQ(LoadAccount("Rally_Ivan", "n3w-Password").id, id);

  // The leader board and a row by name show the renamed account.
  platform::Object& page = world_->CreateObject("page");
  auto& owner = page.AddComponent<RecordingPages>();
  bool shown = false;
  owner.StartRoutine(server_->DisplayLeaders(0, [&shown] { shown = true; }));
  Settle(*world_);
  ASSERT_TRUE(shown);
  const std::vector<talvyn::LeaderRecord> leaders = talvyn::ParseLeaderRecords(server_->DisplayText);
  ASSERT_FALSE(leaders.empty());
  // The folder was empty at the start, so this is the only account and it must hold first place.
  EXPECT_EQ(leaders[0].username, "Rally_Ivan");
  EXPECT_EQ(leaders[0].placeNumber, 1);
  auto& row = *world_->Instantiate(kUserRow)->GetComponent<talvyn::UserRecord>();
  row.LoadRecord("Rally_Ivan", nullptr, nullptr);
  Settle(*world_);
  EXPECT_EQ(row.userid, id);
  EXPECT_EQ(row.txtUsername[0]->text(), "Rally_Ivan");

  // Both requests are sent before either is answered, so the replies are sorted before comparing.
  // The wrong password gives 0 in either order, whether the account is still there or already
  // gone.
  server_->DeleteUserData("Rally_Ivan", "wrong password");
  server_->DeleteUserData("Rally_Ivan", "n3w-Password");
  Settle(*world_);
  std::vector<std::string> heard = TakeHeard();
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"DeleteUserDataLast 0", "DeleteUserDataLast 1"}));
  EXPECT_EQ(LoadAccount("Rally_Ivan", "n3w-Password").id, 0);
}

TEST_F(RealBackendTest, ClanAndSearchListsShowSeededRows) {
  for (const char* name : {"Anna", "Boris", "Vera"}) {
    server_->AddUser(name, "password1");
  }
  Settle(*world_);
  // The accounts must exist before this runs, because the second statement makes every account
  // found at that moment a member of clan 4.
  ASSERT_TRUE(backend_.Execute(
      "INSERT INTO clans (id, name, description, free_enter, admin) VALUES (4, 'Wolves', 'Night riders', 1, 0),"
      " (9, 'Bears', 'Slow and sure', 0, 0);"
      "INSERT INTO clan_members (clan_id, user_id) SELECT 4, id FROM accounts;"));

  // One helper for three list types. The grid and the row template are set before the frame runs,
  // so the list already has them in its first frame, and loading starts only after that.
  auto list_of = [this]<class List>(List& list, const char* row) -> List& {
    list.grid = &world_->CreateObject("grid").transform();
    list.recordPrefab = row;
    world_->RunFrame(1.0f / 60);
    list.LoadList();
    Settle(*world_);
    return list;
  };
  auto& clans = list_of(world_->CreateObject("clans").AddComponent<talvyn::ClansList>(), kClanRow);
  ASSERT_EQ(clans.grid->childCount(), 2);
  std::vector<std::string> names;
  for (platform::Transform* child : clans.grid->children()) {
    auto* clan = child->object().GetComponent<talvyn::ClanRecord>();
    // Being in the grid is not enough: each row must also have received its clan's data.
    EXPECT_EQ(clan->mode, talvyn::ClanRecord::ClanRecordMode::Loaded);
    names.push_back(clan->clan_name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Bears", "Wolves"}));

  auto& found = list_of(world_->CreateObject("search").AddComponent<talvyn::SearchList>(), kUserRow);
  std::vector<std::string> users;
  for (platform::Transform* child : found.grid->children()) {
    users.push_back(child->object().GetComponent<talvyn::UserRecord>()->txtUsername[0]->text());
  }
  std::sort(users.begin(), users.end());  // the three accounts were made at once, in no fixed order
  // The test sets no search text, and the list then shows all the accounts.
  EXPECT_EQ(users, (std::vector<std::string>{"Anna", "Boris", "Vera"}));
  auto& members = list_of(world_->CreateObject("members").AddComponent<talvyn::ClanUsersList>(), kUserRow);
  EXPECT_EQ(members.grid->childCount(), 3);
  EXPECT_EQ(members.end_of_list, talvyn::PagedIdList::kNoEnd);
}

TEST_F(RealBackendTest, ARoomIsAnnouncedListedAndRemoved) {
  server_->AddRoomOnline("127.0.0.1", 7777, "EveningRide", 2, 8, 3, "", talvyn::T4C::Version());
  Settle(*world_);
  EXPECT_EQ(TakeHeard(), std::vector<std::string>{"AddedRoomOk"});
  platform::Object& page = world_->CreateObject("page");
  auto& owner = page.AddComponent<RecordingPages>();
  int listed = 0;
  owner.StartRoutine(server_->DisplayRooms([&listed] { ++listed; }, [&listed] { listed += 10; }));
  Settle(*world_);
  // The first callback adds 1 and the second 10, so 11 means that each ran once. The second is not
  // a failure callback here, as it is in DisplayLeaders.
  EXPECT_EQ(listed, 11);
  const std::vector<std::string_view> rooms = talvyn::SplitDroppingEmpty(server_->DisplayText, "&&&");
  ASSERT_EQ(rooms.size(), 1u);
  // Empty fields are kept so that they do not shift the ones after them, and the name stays at
  // index 3. Between rooms the empty piece after the last separator is dropped instead, or it
  // would count as a room.
  const std::vector<std::string_view> fields = talvyn::SplitKeepingEmpty(rooms[0], "|||");
  ASSERT_GE(fields.size(), 9u);
  EXPECT_EQ(fields[3], "EveningRide");
  EXPECT_EQ(fields[4], "2");

  server_->DelRoom("EveningRide");
  Settle(*world_);
  // Both callbacks may be null; the test reads the list from DisplayText after settling.
  owner.StartRoutine(server_->DisplayRooms(nullptr, nullptr));
  Settle(*world_);
  EXPECT_TRUE(talvyn::SplitDroppingEmpty(server_->DisplayText, "&&&").empty());
}

// A backend whose certificate is not the trusted one, and a backend that has died, both read as no reply at all:
// the account is not taken for refused, and the name check says nothing.
TEST_F(RealBackendTest, AStrangeCertificateOrADeadBackendIsNoReply) {
  server_->AddUser("Kept", "password1");
  Settle(*world_);
  // Shows that the account loads with the right certificate, so the failures below cannot come
  // from the name or password.
  ASSERT_TRUE(LoadAccount("Kept", "password1").valid());

  test_support::TempFolder elsewhere;
  // This second backend is started only for its certificate. The doubting world still calls the
  // fixture's backend but trusts the other certificate, so the secure connection is refused and no
  // reply arrives.
  BackendProcess stranger(elsewhere.path());
  {
    std::unique_ptr<platform::World> doubting = OpenWorld(stranger.certificate());
    // This scope and its world end with the block, before the fixture's own world is used again.
    talvyn::GameScope scope(*doubting);
    auto& client = doubting->CreateObject(KorServer::kObjectName).AddComponent<KorServer>();
    Tuser user(*doubting, &client);
    user.username = "Kept";
    user.password = "password1";
    bool finished = false;
    user.GetInfo([&finished] { finished = true; });
    Settle(*doubting);
    EXPECT_TRUE(finished);
    EXPECT_EQ(user.status, Tuser::TuserStatus::tuFailedToLoad);
    EXPECT_EQ(doubting->settings().GetInt("ActiveVersion", -1), 0);  // its settings failed alike
  }

  backend_.Kill();
  EXPECT_EQ(LoadAccount("Kept", "password1").status, Tuser::TuserStatus::tuFailedToLoad);
  // The id from the good load is cleared, so a dead backend does not leave the player looking
  // logged in.
  EXPECT_EQ(pages_->user->id, 0);
  // Drops what was heard from creating the account, so that only the two calls below are compared.
  TakeHeard();
  server_->CheckUserExists("Kept");
  server_->GetMaxId();
  Settle(*world_);
  // Both calls still reach the pages after a failure. The highest id reads as -1, which a live
  // backend does not give, so no name can be mistaken for a proposed one.
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"SetUsernameResult ", "ReceivedMaxId -1"}));
}

}  // namespace
}  // namespace web_test
