// The user, leader and clan rows and the paged lists, against a backend of the test's own.
#include <gtest/gtest.h>

#include "core/helpers/t4.h"
#include "online/web/clan_record.h"
#include "online/web/paged_id_list.h"
#include "online/web/user_plate.h"
#include "online/web/user_record.h"
#include "online/web/user_record_simple.h"
#include "online/web/web_request.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/slider.h"
#include "web_fixture.h"

namespace web_test {
namespace {

using talvyn::ClanRecord;
using talvyn::UserRecord;
using Mode = UserRecord::UserRecordMode;
using ClanMode = ClanRecord::ClanRecordMode;

// RowsTest's constructor registers a row template under these two keys; UserRow and the lists
// given to MakeList ask for the rows by the same keys, so the two sides have to match.
constexpr const char* kUserRow = "Test/UserRow";
constexpr const char* kClanRow = "Test/ClanRow";

// Encodes a plain picture of the given size for the backend to serve. The size is what the tests
// recognise a fetched picture by, since the colour is the same for all of them.
std::string Png(int width, int height) {
  platform::Texture picture(width, height);
  picture.Fill({0.2f, 0.6f, 0.9f, 1});
  const std::vector<std::uint8_t> bytes = picture.EncodePng();
  // Built from a pair of iterators and not from a C string, because PNG data contains zero bytes
  // that would cut the text short.
  return {bytes.begin(), bytes.end()};
}

class RowsTest : public WebTest {
 protected:
  RowsTest() {
    platform::Resources& resources = world_->resources();
    // The factories below copy this lambda instead of referring to it, as it is a local of the
    // constructor and they are kept in the resources after it returns. The sizes 4, 5 and 6 tell
    // the three stock pictures apart.
    auto picture = [](int size) { return std::make_shared<platform::Texture>(size, size); };
    resources.AddAsset<platform::Texture>(UserRecord::kDefaultPicture, [picture] { return picture(4); });
    resources.AddAsset<platform::Texture>(UserRecord::kHaloPicture, [picture] { return picture(5); });
    resources.AddAsset<platform::Texture>(ClanRecord::kDefaultPicture, [picture] { return picture(6); });
    resources.AddTemplate(kUserRow, [](platform::Object& root) {
      auto& row = root.AddComponent<UserRecord>();
      row.custom_load = true;
      // NameShown reads entry 0 of this list, so a template without a text here would break it.
      row.txtUsername.push_back(&root.world().CreateObject("name", &root.transform()).AddComponent<platform::Text>());
      row.imgUser = &root.world().CreateObject("picture", &root.transform()).AddComponent<platform::RawImage>();
      row.imgHalo = &root.world().CreateObject("halo", &root.transform()).AddComponent<platform::RawImage>();
    });
    resources.AddTemplate(kClanRow, [](platform::Object& root) {
      auto& row = root.AddComponent<ClanRecord>();
      row.lbClanName = &root.world().CreateObject("name", &root.transform()).AddComponent<platform::Text>();
      row.clanImage = &root.world().CreateObject("picture", &root.transform()).AddComponent<platform::RawImage>();
    });
  }

  UserRecord& UserRow() { return *world_->Instantiate(kUserRow)->GetComponent<UserRecord>(); }
  std::string NameShown(const UserRecord& row) { return row.txtUsername[0]->text(); }

  // Works for a list type that has grid, recordPrefab and sbar. All three are filled in before the
  // frame at the end, so that they are in place when the list starts. The grid and the bar are
  // objects of their own, not children of the list's holder.
  template <class List>
  List& MakeList(const char* row_template) {
    platform::Object& holder = world_->CreateObject("list");
    auto& list = holder.AddComponent<List>();
    list.grid = &world_->CreateObject("grid").transform();
    list.recordPrefab = row_template;
    list.sbar = &world_->CreateObject("bar").AddComponent<platform::Slider>();
    world_->RunFrame(1.0f / 60);  // the list starts
    return list;
  }
  // The rows come in the order of the grid's children, which is the order the tests index them by.
  std::vector<platform::Object*> Rows(const talvyn::PagedIdList& list) {
    std::vector<platform::Object*> rows;
    for (platform::Transform* child : list.grid->children()) rows.push_back(&child->object());
    return rows;
  }
};

// Traces the reply "Ivan,0,1,2,5": the third field, 1, makes the row ask for
// images/userimage7.png, the fourth, 2, lights the halo in the colour of status 2, and the fifth
// becomes the respect.
TEST_F(RowsTest, AUserByIdShowsNameStatusAndPicture) {
  Server();
  Answer("userinfo", "Ivan,0,1,2,5");
  // Three pixels wide, while the default picture is four, so the width checked below can only be
  // that of the served one.
  Answer("images/userimage7.png", Png(3, 2));
  UserRecord& row = UserRow();
  row.LoadRecord(7);
  Settle();
  EXPECT_EQ(row.mode, Mode::Loaded);
  EXPECT_EQ(NameShown(row), "Ivan");
  EXPECT_EQ(row.user_image_id, 7);
  EXPECT_EQ(row.respect, 5);
  ASSERT_TRUE(row.imgUser->texture);
  EXPECT_EQ(row.imgUser->texture->width(), 3);
  // Compares pointers: the row shows the very texture it keeps in tex, not a second copy.
  EXPECT_EQ(row.imgUser->texture, row.tex);
  EXPECT_TRUE(row.imgHalo->object().activeSelf());
  EXPECT_EQ(row.imgHalo->color, talvyn::T4::GetStatusColor(2));
  // The hash goes out with the request and is made over the id as text, here "7".
  EXPECT_EQ(Seen("userinfo").back().fields.at("hash"), talvyn::RequestHash(*world_, "7"));
}

// No picture, a picture that does not come, and a reply that is not a user: the row always ends somewhere the
// player can read, with the default picture where no other came.
TEST_F(RowsTest, MissingPicturesAndBadRepliesLeaveTheDefault) {
  Server();
  // The checks against this are by pointer, so they rely on Load giving the row and the test one
  // shared texture for the same path.
  const std::shared_ptr<platform::Texture> fallback =
      world_->resources().Load<platform::Texture>(UserRecord::kDefaultPicture);
  Answer("userinfo", "Olga,0,0,0,1");
  UserRecord& no_picture = UserRow();
  no_picture.LoadRecord(8);
  Settle();
  EXPECT_EQ(no_picture.mode, Mode::Loaded);
  EXPECT_EQ(no_picture.imgUser->texture, fallback);
  // With 0 in the third field the picture is not even asked for, which is different from asking
  // and getting nothing.
  EXPECT_TRUE(Seen("images/userimage8.png").empty());
  EXPECT_FALSE(no_picture.imgHalo->object().activeSelf());

  Answer("userinfo", "Petr,0,1,0,1");
  UserRecord& lost_picture = UserRow();  // the picture address answers 404
  lost_picture.LoadRecord(9);
  Settle();
  // A picture that fails to come does not fail the row: the user's data was read, so the mode is
  // still Loaded.
  EXPECT_EQ(lost_picture.mode, Mode::Loaded);
  EXPECT_EQ(lost_picture.imgUser->texture, fallback);

  // The letter stands where the picture flag should be. One unreadable field is enough to refuse
  // the whole reply, and even the readable name "Petr" is not shown.
  Answer("userinfo", "Petr,0,x,0,1");
  UserRecord& malformed = UserRow();
  malformed.Start();  // the error text follows the language
  malformed.LoadRecord(10);
  Settle();
  EXPECT_EQ(malformed.mode, Mode::LoadingError);
  EXPECT_EQ(NameShown(malformed), "<color=#ff0000>Error</color>");
}

// A lookup by name goes to "userimage", whose reply carries the status second and the id third:
// "0,3,12,0,4" gives status 3 and id 12. An id of 0 means that no such user was found, although
// the reply itself is well formed.
TEST_F(RowsTest, AUserByNameWithoutAnIdIsAnErrorAndRunsTheFailure) {
  Server();
  // Set ahead of Start, so that the row takes its error text in this language.
  world_->plainSettings().SetString("Lang", "RU");
  Answer("userimage", "0,0,0,0,0");
  UserRecord& row = UserRow();
  row.Start();
  int succeeded = 0, failed = 0;
  row.LoadRecord(
      "Nobody", [&] { ++succeeded; }, [&] { ++failed; });
  Settle();
  EXPECT_EQ(row.mode, Mode::LoadingError);
  // One number checks both counters: 10 is a single failure and no success, 11 would mean that
  // both callbacks ran, and 20 that the failure ran twice.
  EXPECT_EQ(succeeded + 10 * failed, 10);
  EXPECT_EQ(NameShown(row), "<color=#ff0000>Ошибка</color>");

  Answer("userimage", "0,3,12,0,4");
  // The same row is loaded again after its error, so this also shows that a failed load leaves
  // nothing behind that blocks the next one.
  row.LoadRecord(
      "Admin", [&] { ++succeeded; }, [&] { ++failed; });
  Settle();
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(row.userid, 12);
  EXPECT_EQ(row.user_status, 3);
  // The reply has no name in it; the row shows the one it was asked for.
  EXPECT_EQ(NameShown(row), "Admin");
}

// Once loaded offline, a row takes a new id from InvokeLoadRecord but sends no request for it and
// keeps its name and mode.
TEST_F(RowsTest, AnOfflineRowNeverAsks) {
  Server();
  UserRecord& row = UserRow();
  int succeeded = 0;
  row.LoadRecordOffline(
      "Guest", [&] { ++succeeded; }, nullptr);
  row.InvokeLoadRecord(5);
  // Two seconds of game time, 120 frames of 1/60, give a delayed load the time to show itself.
  // Settle alone would stop after a few quiet frames and could miss it.
  for (int frame = 0; frame < 120; ++frame) world_->RunFrame(1.0f / 60);
  Settle();
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(row.userid, 5);
  EXPECT_EQ(row.mode, Mode::Loaded);
  EXPECT_EQ(NameShown(row), "Guest");
  EXPECT_TRUE(Seen("userinfo").empty());
}

// Counts the refreshes a row asks of its plate; the pictures handed to it are dropped, as the test
// looks at the count alone.
class CountingPlate : public platform::Component, public talvyn::UserPlate {
 public:
  void UpdateAvatar(const UserRecord&) override { ++updates; }
  void SetPicture(std::shared_ptr<platform::Texture>) override {}
  int updates = 0;
};

TEST_F(RowsTest, ALinkedPlateFollowsTheRowOnceItHasLoaded) {
  Server();
  Answer("userinfo", "Ivan,0,0,1,5");
  UserRecord& row = UserRow();
  row.LoadRecord(7);
  auto& plate = world_->CreateObject("avatar_7").AddComponent<CountingPlate>();
  // Linked while the request is still out: linking must not refresh the plate yet, and the end of
  // the load must do it exactly once.
  row.SetAutoUpdateAvatar(&plate);
  EXPECT_EQ(plate.updates, 0);  // still loading
  Settle();
  EXPECT_EQ(plate.updates, 1);
  auto& late = world_->CreateObject("avatar3d_7").AddComponent<CountingPlate>();
  row.SetAutoUpdateAvatar3D(&late);
  EXPECT_EQ(late.updates, 1);  // linked to a loaded row: refreshed at once
}

// Rows of a room climb one place a call while they are further on than the row before.
TEST_F(RowsTest, RoomRowsClimbOnePlaceACall) {
  platform::Object& list = world_->CreateObject("players");
  std::vector<UserRecord*> rows;
  // The rows start at places 0, 1 and 2 with progress 1, 2 and 9, the reverse of the order they
  // should end in.
  for (float progress : {1.0f, 2.0f, 9.0f}) {
    UserRecord& row = UserRow();
    row.transform().SetParent(&list.transform(), false);
    row.RoomProgress = progress;
    rows.push_back(&row);
  }
  rows[0]->SortSibling();  // the first stays first
  EXPECT_EQ(rows[0]->transform().siblingIndex(), 0);
  // Two calls carry the row with 9 past 2 and then past 1, leaving the order 9, 1, 2. The row with
  // 2 then passes the one with 1 and stops behind 9.
  rows[2]->SortSibling();
  EXPECT_EQ(rows[2]->transform().siblingIndex(), 1);
  rows[2]->SortSibling();
  EXPECT_EQ(rows[2]->transform().siblingIndex(), 0);
  rows[1]->SortSibling();  // further on than the row before it, but not than the leader
  EXPECT_EQ(rows[1]->transform().siblingIndex(), 1);
  rows[1]->SortSibling();
  EXPECT_EQ(rows[1]->transform().siblingIndex(), 1);
}

// A page of ids makes one row each, named by page and index; the bar at its very end asks for the next page,
// an id that is no number is passed over, and an empty page ends the list.
TEST_F(RowsTest, APagedListGrowsByPagesUntilAnEmptyOne) {
  Server();
  Answer("userinfo", "Someone,0,0,0,0");
  Answer("userslist", "12,7,30");
  auto& list = MakeList<talvyn::LeadersList>(kUserRow);
  list.LoadList();
  Settle();
  std::vector<platform::Object*> rows = Rows(list);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->name(), "00");
  EXPECT_EQ(rows[2]->name(), "02");
  EXPECT_EQ(rows[1]->GetComponent<UserRecord>()->userid, 7);
  // The first page runs from 0 to 8, and the hash is made over both bounds written one after the
  // other, "0" and "8".
  EXPECT_EQ(Seen("userslist").back().fields.at("hash"), talvyn::RequestHash(*world_, "08"));

  // Ten entries against a page of eight: "9" and "10" are left out. The "x" still uses up its
  // index, so the names go 80, 81, 83 and there is no 82.
  Answer("userslist", "1,2,x,4,5,6,7,8,9,10");
  // Just short of the end must not ask for a page; the request count stays at 1 until the bar
  // stands at exactly 1.
  list.sbar->SetValue(0.999f);
  list.OnScrollChange();
  Settle();
  EXPECT_EQ(Seen("userslist").size(), 1u);
  list.sbar->SetValue(1);
  list.OnScrollChange();
  Settle();
  const SeenRequest second = Seen("userslist").back();
  EXPECT_EQ(second.fields.at("start"), "8");
  EXPECT_EQ(second.fields.at("end"), "16");
  rows = Rows(list);
  ASSERT_EQ(rows.size(), 3u + 7u);  // eight ids taken, the letter passed over
  EXPECT_EQ(rows[3]->name(), "80");
  EXPECT_EQ(rows[5]->name(), "83");
  EXPECT_EQ(rows.back()->GetComponent<UserRecord>()->userid, 8);

  // A blank reply is the empty page. Its request still moves start on, from 16 to 24, but the
  // scroll after it sends nothing, so three requests are all there are.
  Answer("userslist", " ");
  list.OnScrollChange();
  Settle();
  EXPECT_EQ(list.end_of_list, 17);
  list.OnScrollChange();
  Settle();
  EXPECT_EQ(Seen("userslist").size(), 3u);
  EXPECT_EQ(list.start, 24);
  EXPECT_FALSE(list.loading);
}

TEST_F(RowsTest, ClanRowsLoadTheirClanAndShowAnErrorInRed) {
  Server();
  Answer("clanslist", "4,5");
  Answer("claninfo", "Wolves,Night riders,1,0,0");
  auto& list = MakeList<talvyn::ClansList>(kClanRow);
  list.LoadList();
  Settle();
  const std::vector<platform::Object*> rows = Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  auto& clan = *rows[0]->GetComponent<ClanRecord>();
  // Taken while the row is in good order, because the error below paints the name red and the last
  // part of the test needs the colour to return to.
  const platform::Color name_color = clan.lbClanName->color;
  EXPECT_EQ(clan.mode, ClanMode::Loaded);
  EXPECT_EQ(clan.lbClanName->text(), "Wolves");
  EXPECT_EQ(clan.clanImage->texture, world_->resources().Load<platform::Texture>(ClanRecord::kDefaultPicture));
  // A row from a template that loads by itself asks once from the list and once when it starts, for one clan.
  const std::vector<SeenRequest> asked = Seen("claninfo");
  EXPECT_EQ(asked.size(), 4u);
  EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [](const SeenRequest& r) { return r.fields.at("id") == "4"; }),
            2);

  // Replaces the earlier reply for the endpoint as a whole, whichever clan is asked about. The
  // letter in the last field makes it unreadable.
  Answer("claninfo", "Wolves,Night riders,1,0,x");
  clan.LoadRecord(4);
  Settle();
  EXPECT_EQ(clan.mode, ClanMode::LoadingError);
  EXPECT_EQ(clan.lbClanName->text(), "ERROR");
  EXPECT_EQ(clan.lbClanName->color, (platform::Color{1, 0, 0, 1}));

  // A clan that loads after the error shows its name in the row's own colour again.
  Answer("claninfo", "Bears,,0,1,1");
  Answer("images/clanimage4.png", Png(2, 2));
  clan.LoadRecord(4);
  Settle();
  EXPECT_EQ(clan.mode, ClanMode::Loaded);
  EXPECT_EQ(clan.lbClanName->text(), "Bears");
  EXPECT_EQ(clan.lbClanName->color, name_color);
  ASSERT_TRUE(clan.clanImage->texture);
  // The served picture is 2 wide and the default 6, so the old default picture is gone from the
  // row.
  EXPECT_EQ(clan.clanImage->texture->width(), 2);
}

TEST_F(RowsTest, LeaderRowsStandByPlaceAndFetchTheirPictureOverHttps) {
  Server();
  Answer("images/userimage5.png", Png(4, 4));
  platform::Object& parent = world_->CreateObject("content");
  // The return type is spelled out because a lambda would otherwise deduce a plain value and try
  // to copy the component.
  auto row = [&](const char* name) -> talvyn::UserRecordSimple& {
    platform::Object& object = world_->CreateObject(name, &parent.transform());
    auto& simple = object.AddComponent<talvyn::UserRecordSimple>();
    simple.imgUser = &object.AddComponent<platform::RawImage>();
    return simple;
  };
  talvyn::UserRecordSimple& third = row("3.Player");
  talvyn::UserRecordSimple& first = row("1.Player");
  // The fourth argument is the picture's id: 0 leaves the default picture, while 5 in the next
  // call fetches images/userimage5.png.
  third.FastLoad("3", "Olga", "700", 0, 0);
  first.FastLoad("1", "Ivan", "900", 5, 1);
  // Sorted in the order they were created, with the third place first, so the final order cannot
  // come from the order of creation.
  third.SortSibling();
  first.SortSibling();
  Settle();
  // Places are 48 units apart going down from the first: place 3 lies two steps below, at -96, and
  // place 1 at 0.
  EXPECT_FLOAT_EQ(third.transform().localPosition().y, -96);
  EXPECT_FLOAT_EQ(first.transform().localPosition().y, 0);
  EXPECT_EQ(first.transform().siblingIndex(), 0);
  EXPECT_EQ(third.imgUser->texture, world_->resources().Load<platform::Texture>(UserRecord::kDefaultPicture));
  ASSERT_TRUE(first.imgUser->texture);
  EXPECT_EQ(first.imgUser->texture->width(), 4);
  EXPECT_EQ(Seen("images/userimage5.png").size(), 1u);
}

}  // namespace
}  // namespace web_test
