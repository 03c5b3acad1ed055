// What every request passes: the digest, the body's size and encoding, and the picture addresses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backend_fixture.h"
#include "platform/build/build_settings.h"

namespace backend_test {
namespace {

class BackendRequests : public testing::Test {
 protected:
  RunningBackend backend;
  Client client = backend.MakeClient();
};

TEST_F(BackendRequests, WrongOrMissingDigestIsRefusedAndChangesNothing) {
  const Fields account = {{"username", "Eve"}, {"passhash", PasswordDigest("p")}, {"hasimage", "0"}};
  EXPECT_EQ(client.PostWithDigest("adduser", account, Digest("Mallory")).status, 403);
  EXPECT_EQ(client.PostWithDigest("adduser", account, "").status, 403);
  EXPECT_EQ(client.Post("userexists2", {{"username", "Eve"}}, "Eve").body, "0");
  // Every endpoint checks, the ones with the three other kinds of digest included.
  for (const char* endpoint : {"userexists2", "tuser", "display", "rooms", "maxid", "adduserauto", "userslist",
                               "addroom", "claninfo", "setuserrespect", "updatestatus"}) {
    EXPECT_EQ(client.PostWithDigest(endpoint, {{"username", "Eve"}, {"start", "0"}, {"end", "8"}}, Digest("x")).status,
              403)
        << endpoint;
  }
  EXPECT_EQ(client.PostWithDigest("maxid", {}, NewIdDigest()).body, "1");
  EXPECT_EQ(client.Post("display", {{"starthash", "starthash"}, {"start", "0"}}, "starthash").status, 200);
  EXPECT_EQ(client.Post("adduserauto", {}, "").status, 200);
}

TEST_F(BackendRequests, BodiesOfUnknownOrExcessiveSizeAreRefusedBeforeTheyAreRead) {
  std::string huge(3 << 20, 'a');
  const auto oversized =
      client.http().Post("/talvyn4/userexists2.php?", "username=" + huge, "application/x-www-form-urlencoded");
  // The backend answers 413 and closes; a client still writing its body sees the connection closed instead.
  EXPECT_TRUE(!oversized || oversized->status == 413);

  // The backend closed that connection: the next request goes on one of its own, or it may find it closed.
  Client chunking = backend.MakeClient();
  const std::string form = "username=Eve&hash=" + Digest("Eve");
  const auto chunked = chunking.http().Post(
      "/talvyn4/userexists2.php?",
      [&](size_t, httplib::DataSink& sink) {
        sink.write(form.data(), form.size());
        sink.done();
        return true;
      },
      "application/x-www-form-urlencoded");
  // Answered before its body is read, the connection may be reset under the answer, as with the oversized one.
  EXPECT_TRUE(!chunked || chunked->status == 411);

  Client compressing = backend.MakeClient();
  compressing.http().set_compress(true);
  EXPECT_EQ(compressing.Post("userexists2", {{"username", "Eve"}}, "Eve").status, 415);
  // The backend still answers a well-formed request afterwards.
  EXPECT_EQ(backend.MakeClient().Post("userexists2", {{"username", "Eve"}}, "Eve").body, "0");
}

TEST_F(BackendRequests, PictureAddressesTakeDigitsOnly) {
  for (const char* path : {"images/userimage../../backend.sqlite3", "images/userimage../../x.png",
                           "images/userimage1.png/../../../backend.sqlite3", "images/userimage%2e%2e%2fcert.png",
                           "images/clanimage-1.png", "../backend.sqlite3", "images/userimage0x1.png"}) {
    const Answer answer = client.Get(path);
    EXPECT_GE(answer.status, 400) << path;
    EXPECT_LT(answer.status, 500) << path;
  }
}

TEST_F(BackendRequests, SettingsDocumentHoldsTheGamesVersionAndTheDefaults) {
  const std::string version = std::to_string(std::lround(std::stod(platform::LoadBuildSettings().version) * 100));
  EXPECT_EQ(client.Get("settings").body, version + ",50,0,");
  backend.Seed("UPDATE settings SET value = 'https://example.org/update' WHERE key = 'update_address'");
  backend.Seed("UPDATE settings SET value = '35' WHERE key = 'ad_rate'");
  EXPECT_EQ(client.Get("settings").body, version + ",35,0,https://example.org/update");
}

}  // namespace
}  // namespace backend_test
