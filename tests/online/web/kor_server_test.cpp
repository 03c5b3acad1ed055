/*
 * Checks the game's web client against scripted replies. A test lays down the reply for an
 * endpoint by name, starts a request, lets the world settle, and then looks at what the client
 * kept, what the pages were told and which fields were sent. The reply has to be in place before
 * the request starts, and nothing may be checked before the world has settled. RecordingPages
 * writes down each call as text, such as "ReceivedMaxId 41", so that whole conversations can be
 * compared.
 */
#include "online/web/kor_server.h"

#include <gtest/gtest.h>

#include <set>

#include "core/ads/kor_ads.h"
#include "core/helpers/kor_utils.h"
#include "core/helpers/t4c.h"
#include "core/ui/help_message.h"
#include "garage/hints/help_message_control.h"
#include "garage/stars/local_user_r.h"
#include "online/web/tuser.h"
#include "online/web/web_replies.h"
#include "online/web/web_request.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"
#include "web_fixture.h"

namespace web_test {
namespace {

using talvyn::KorServer;
using talvyn::Tuser;

// One settings reply and the values expected after it. The reply is a body with an optional HTTP
// status; the rows without one are answered normally.
struct SettingsCase {
  const char* name;
  web_test::Answer reply;
  int version, rate, promo;
  const char* link;
};

// The settings document, read at wake: a good one is kept, anything else falls back to version 0 and rate 50 and
// leaves the promotion as it was.
TEST_F(WebTest, SettingsAtWakeAreKeptOrFallBack) {
  // The fields are version, rate, promotion and link, in that order: "170,30,1,..." gives version
  // 170, rate 30 and promotion 1. Version 0 in a complete reply is not a failure, as the second
  // row still gets its promotion and link.
  const SettingsCase cases[] = {
      {"good", {"170,30,1,https://example.org/new"}, 170, 30, 1, "https://example.org/new"},
      {"version 0 keeps the rest", {"0,50,1,https://example.org/x"}, 0, 50, 1, "https://example.org/x"},
      {"one character", {"5"}, 0, 50, 0, ""},
      {"too few fields", {"170,30"}, 0, 50, 0, ""},
      {"no integers", {"a,b,c,d"}, 0, 50, 0, ""},
      {"server error", {"170,30,1,x", 500}, 0, 50, 0, ""},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The ads object is there before the client wakes, so the rate can be checked where it is used
    // as well as in the stored settings.
    platform::Object& ads = world_->CreateObject(talvyn::KorAds::kObjectName);
    ads.AddComponent<talvyn::KorAds>();
    Answer("settings", c.reply);
    platform::Object& holder = world_->CreateObject(KorServer::kObjectName);
    auto& server = holder.AddComponent<KorServer>();
    Settle();
    EXPECT_EQ(world_->settings().GetInt("ActiveVersion", -1), c.version);
    EXPECT_EQ(world_->settings().GetInt("ARate", -1), c.rate);
    EXPECT_EQ(ads.GetComponent<talvyn::KorAds>()->ARate, c.rate);
    EXPECT_EQ(server.ShowUpdPromo, c.promo);
    EXPECT_EQ(server.UpdString, c.link);
    // The settings are read only when a client wakes, so each row needs a new one, and the old one
    // must go first: a second client beside it would remove itself and ask nothing.
    world_->DestroyImmediate(holder);
    world_->DestroyImmediate(ads);
  }
  // One request for each row, so even a server error is not tried again.
  EXPECT_EQ(Seen("settings").size(), std::size(cases));
}

// Where the scene has a version anchor, the bubble says what the settings mean.
TEST_F(WebTest, TheVersionBubbleFollowsTheSettings) {
  platform::Object& bubble = world_->CreateObject(talvyn::HelpMessage::kObjectName);
  auto& message = bubble.AddComponent<talvyn::HelpMessage>();
  message.label = &world_->CreateObject("text", &bubble.transform()).AddComponent<platform::Text>();
  world_->CreateObject(talvyn::HelpMessageControl::kObjectName).AddComponent<talvyn::HelpMessageControl>().mes =
      &message;
  world_->CreateObject("hms_version");
  // The replies are built around the game's own version, so the test holds for later versions too.
  // One above it means an update is due, the same number means none. "5" has too few fields and
  // falls back to version 0, which the bubble shows as no network.
  const int version = talvyn::T4C::Version();
  const std::pair<std::string, const char*> cases[] = {
      {"5", "The network is unavailable."},
      {fmt::format("{},50,0,x", version + 1), "Version is out of date. Please update."},
      {fmt::format("{},50,0,x", version), "No update required."},
  };
  for (const auto& [reply, said] : cases) {
    SCOPED_TRACE(reply);
    Answer("settings", reply);
    platform::Object& holder = world_->CreateObject(KorServer::kObjectName);
    holder.AddComponent<KorServer>();
    Settle();
    EXPECT_EQ(message.message, said);
    world_->DestroyImmediate(holder);
  }
}

TEST_F(WebTest, ASecondClientRemovesItselfAndAsksNothing) {
  KorServer& first = Server();
  platform::Object& second = world_->CreateObject(KorServer::kObjectName);
  second.AddComponent<KorServer>();
  Settle();
  // A single request shows that the second client stepped back before asking, not after.
  EXPECT_EQ(Seen("settings").size(), 1u);
  EXPECT_EQ(world_->Find<KorServer>(KorServer::kObjectName), &first);
}

// One "tuser" reply with the numbers and the status expected of the record after it.
struct TuserCase {
  const char* name;
  web_test::Answer reply;
  talvyn::AccountNumbers numbers;
  Tuser::TuserStatus status;
};

// "tuser" counts only with exactly six parts; a part that is no integer reads as 0; a request that failed in
// transit loads nothing, so the pages can tell it from a refused account.
TEST_F(WebTest, AccountRepliesFillTheRecord) {
  // "5|,|x|,|2|,|0|,|70|,|3" has six parts, so it counts: the x reads as 0 and the other five
  // numbers are kept. With five or seven parts the whole reply is dropped and every number is 0.
  const TuserCase cases[] = {
      {"six parts", {"5|,|1|,|2|,|0|,|70|,|3"}, {5, 1, 2, 0, 70, 3}, Tuser::TuserStatus::tuLoaded},
      {"a letter", {"5|,|x|,|2|,|0|,|70|,|3"}, {5, 0, 2, 0, 70, 3}, Tuser::TuserStatus::tuLoaded},
      {"five parts", {"5|,|1|,|2|,|0|,|70"}, {}, Tuser::TuserStatus::tuLoaded},
      {"seven parts", {"5|,|1|,|2|,|0|,|70|,|3|,|9"}, {}, Tuser::TuserStatus::tuLoaded},
      {"refused", {"0"}, {}, Tuser::TuserStatus::tuLoaded},
      {"failed in transit", {"", 503}, {}, Tuser::TuserStatus::tuFailedToLoad},
  };
  for (const TuserCase& c : cases) {
    SCOPED_TRACE(c.name);
    Answer("tuser", c.reply);
    Tuser user(*world_, &Server());
    // The id starts at 99 so that the rows expecting only zeros show it being cleared, not merely
    // left alone.
    user.id = 99;
    user.username = "Ivan";
    user.password = "s3cret-Pa55";
    int finished = 0;
    user.GetInfo([&finished] { ++finished; });
    Settle();
    // The callback runs exactly once whatever the outcome, a failed request included, so callers
    // must look at the status.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ((talvyn::AccountNumbers{user.id, user.has_image, user.admin, user.banned, user.respect, user.oss}),
              c.numbers);
    EXPECT_EQ(user.status, c.status);
  }
  // The request is signed over the name and carries the password's digest, never the password.
  const SeenRequest request = Seen("tuser").back();
  EXPECT_EQ(request.fields.at("username"), "Ivan");
  EXPECT_EQ(request.fields.at("passhash"), talvyn::PassHash("s3cret-Pa55"));
  EXPECT_EQ(request.fields.at("hash"), talvyn::RequestHash(*world_, "Ivan"));
  // Searching the raw body would find the password under any field name, not just those read
  // above.
  EXPECT_EQ(request.body.find("s3cret"), std::string::npos);
}

TEST_F(WebTest, AnEmptyNameAsksNothingAndNeverFinishes) {
  Tuser user(*world_, &Server());
  bool finished = false;
  user.GetInfo([&finished] { finished = true; });
  Settle();
  // No request means no callback either, so code that waits for the callback must set a name
  // first.
  EXPECT_FALSE(finished);
  EXPECT_TRUE(Seen("tuser").empty());
}

// Only a reply of exactly "1" creates the account: the record takes the name, the stars go back to 0 and the
// pages move on. A failed request tells nothing about the name and keeps everything.
TEST_F(WebTest, NewAccountOnlyOnAnExactOne) {
  RecordingPages& pages = Pages();
  // Near misses of "1": the reply is compared as it is, so a trailing space or newline refuses the
  // account, whereas the number replies in the tests below are trimmed first.
  for (const char* reply : {"1 ", "1\n", "0", ""}) {
    SCOPED_TRACE(reply);
    Answer("adduser", reply);
    Server().AddUser("T_User7", "abcdefghij");
    Settle();
  }
  Fail("adduser", 502);
  Server().AddUser("T_User7", "abcdefghij");
  Settle();
  EXPECT_TRUE(pages.heard.empty());
  EXPECT_TRUE(pages.user->username.empty());

  // Starts from 40 stars so that the reset to 0 can be seen.
  talvyn::LocalUserR::UpdateR(40);
  Answer("adduser", "1");
  Server().AddUser("T_User7", "abcdefghij");
  Settle();
  EXPECT_EQ(pages.heard, std::vector<std::string>{"AddedUserOk"});
  EXPECT_EQ(pages.user->username, "T_User7");
  EXPECT_EQ(pages.user->password, "abcdefghij");
  EXPECT_EQ(talvyn::LocalUserR::GetR(), 0);
  EXPECT_EQ(Seen("adduser").back().fields.at("hasimage"), "0");
}

// Each account follow-up reaches the pages with its result; a failure reads as 0 (or -1 for the highest id),
// while a reply that is no integer calls nothing back.
TEST_F(WebTest, AccountFollowUpsReachThePages) {
  RecordingPages& pages = Pages();
  Answer("userexists2", "1");
  Answer("updateuser", " 1 ");
  Fail("delprofile", 500);
  Fail("maxid", 500);
  // The four requests are under way together and may finish in any order, hence the multiset. " 1
  // " is trimmed and read as 1.
  Server().CheckUserExists("T_User7");
  Server().UpdateUser("old", "new", "pass1", "pass2");
  Server().DeleteUserData("new", "pass2");
  Server().GetMaxId();
  Settle();
  std::multiset<std::string> heard(pages.heard.begin(), pages.heard.end());
  EXPECT_EQ(heard, (std::multiset<std::string>{"SetUsernameResult 1", "UpdateUserLast 1", "DeleteUserDataLast 0",
                                               "ReceivedMaxId -1"}));
  // This request has no account name to sign over, so its hash is made from the build's token
  // alone.
  EXPECT_EQ(Seen("maxid").back().fields.at("hash"), talvyn::KorUtils::Md5Sum(world_->build().digest.new_id_token));
  const SeenRequest update = Seen("updateuser").back();
  // Signed over the old name, the one the account still has when the request arrives.
  EXPECT_EQ(update.fields.at("hash"), talvyn::RequestHash(*world_, "old"));
  EXPECT_EQ(update.fields.at("passhash_new"), talvyn::PassHash("pass2"));

  pages.heard.clear();
  // "yes" is no integer, so UpdateUserLast is not called at all, and only the highest id is heard.
  Answer("updateuser", "yes");
  Answer("maxid", "41");
  Server().UpdateUser("old", "new", "pass1", "pass2");
  Server().GetMaxId();
  Settle();
  EXPECT_EQ(pages.heard, std::vector<std::string>{"ReceivedMaxId 41"});
}

TEST_F(WebTest, PlaceIsKeptWhenTheReplyIsEmptyAndLeadersReportAFailure) {
  KorServer& server = Server();
  platform::Object& page = world_->CreateObject("page");
  auto& owner = page.AddComponent<RecordingPages>();
  int placed = 0;
  Answer("getuserplace", "");
  // An empty reply neither changes the place nor calls back, so after both requests the callback
  // has run once, for " 12\n".
  owner.StartRoutine(server.ieGetUserPlace(7, [&placed] { ++placed; }));
  Settle();
  EXPECT_EQ(server.userplace, KorServer::kNoPlace);
  Answer("getuserplace", " 12\n");
  owner.StartRoutine(server.ieGetUserPlace(7, [&placed] { ++placed; }));
  Settle();
  EXPECT_EQ(server.userplace, 12);
  EXPECT_EQ(placed, 1);

  int shown = 0, failed = 0;
  Fail("display", 500);
  // The first callback is for success and the second for failure. One failed and one good request
  // must leave both counters at 1.
  owner.StartRoutine(server.DisplayLeaders(
      0, [&shown] { ++shown; }, [&failed] { ++failed; }));
  Settle();
  Answer("display", "1|||Ivan|||900|||0|||5&&&");
  owner.StartRoutine(server.DisplayLeaders(
      20, [&shown] { ++shown; }, [&failed] { ++failed; }));
  Settle();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(server.DisplayText, "1|||Ivan|||900|||0|||5&&&");
  // Every page of leaders is signed alike, whatever its start.
  const std::vector<SeenRequest> pages = Seen("display");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].fields.at("hash"), pages[1].fields.at("hash"));
  // This field is sent with its own name as a fixed text; the start itself travels in "start" and
  // is not part of the hash.
  EXPECT_EQ(pages[1].fields.at("starthash"), "starthash");
  EXPECT_EQ(pages[1].fields.at("start"), "20");
}

TEST_F(WebTest, RoutinesEndWithTheComponentThatStartedThem) {
  KorServer& server = Server();
  platform::Object& page = world_->CreateObject("page");
  int placed = 0;
  Answer("getuserplace", "3");
  page.AddComponent<RecordingPages>().StartRoutine(server.ieGetUserPlace(7, [&placed] { ++placed; }));
  // The routine belongs to the page, not to the client it asks. Destroying the page before the
  // reply is read ends it, so neither the callback nor the client's userplace is touched, though
  // the client lives on.
  world_->DestroyImmediate(page);
  Settle();
  EXPECT_EQ(placed, 0);
  EXPECT_EQ(server.userplace, KorServer::kNoPlace);
}

TEST(CreatePassword, DrawsEveryLetterAndDigitAndNothingElse) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
  std::set<char> seen;
  // 400 passwords of 10 letters make 4000 draws from 62 characters, about 65 each if drawn evenly,
  // so a character that never turns up is left out and not just unlucky.
  for (int i = 0; i < 400; ++i) {
    const std::string password = KorServer::CreatePassword(KorServer::kCreatedPasswordLength);
    ASSERT_EQ(password.size(), 10u);
    for (char c : password) {
      ASSERT_NE(alphabet.find(c), std::string::npos) << c;
      seen.insert(c);
    }
  }
  EXPECT_EQ(seen.size(), alphabet.size());
  // By chance two equal passwords would come up once in 62^10 tries, so equal ones mean the
  // generator starts over on each call.
  EXPECT_NE(KorServer::CreatePassword(10), KorServer::CreatePassword(10));
}

}  // namespace
}  // namespace web_test
