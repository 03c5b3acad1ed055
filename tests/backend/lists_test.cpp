// The leader board, the id lists, the clans and the search, from rows seeded straight into the database.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "backend_fixture.h"

namespace backend_test {
namespace {

// The tests here mostly read, so accounts are written as rows with chosen ids, respect and status.
// The stored password "x" is a mere filler, as no test logs in.
class BackendLists : public testing::Test {
 protected:
  BackendLists() {
    // Ids 1 to 5; respect ties between 2 and 4 are ordered by id. Only 4 has a picture.
    backend.Seed(
        "INSERT INTO accounts (id, name, password_hash, respect, status) VALUES"
        " (1, 'ann', 'x', 10, 0), (2, 'bob', 'x', 50, 1), (3, 'cid', 'x', 5, 0), (4, 'dan', 'x', 50, 3),"
        " (5, 'annika', 'x', 70, 0);"
        "INSERT INTO user_pictures (user_id, png) VALUES (4, x'00');"
        "INSERT INTO clans (id, name, description, free_enter, admin) VALUES (7, 'Owls', 'Night drives', 1, 2),"
        " (9, 'Larks', 'Dawn', 0, 3);"
        "INSERT INTO clan_pictures (clan_id, png) VALUES (9, x'89504e47');"
        "INSERT INTO clan_members (clan_id, user_id) VALUES (7, 3), (7, 1), (9, 2);");
  }
  // The signature covers start and end written together, "08" for 0 and 8; extra fields are sent
  // but not signed. The fields go through a vector because an initializer list cannot grow.
  std::string List(const std::string& endpoint, int start, int end, Fields extra = {}) {
    Fields fields = extra;
    std::vector<std::pair<const char*, std::string>> all(fields);
    all.emplace_back("start", std::to_string(start));
    all.emplace_back("end", std::to_string(end));
    return PostList(endpoint, all, std::to_string(start) + std::to_string(end));
  }
  std::string PostList(const std::string& endpoint, const std::vector<std::pair<const char*, std::string>>& fields,
                       const std::string& signed_text) {
    httplib::Params params(fields.begin(), fields.end());
    params.emplace("hash", Digest(signed_text));
    const auto result = client.http().Post(("/talvyn4/" + endpoint + ".php?").c_str(), params);
    // A separate word for failure, since an empty body is a valid answer: a page past the end.
    return result && result->status == 200 ? result->body : "failed";
  }

  RunningBackend backend;
  Client client = backend.MakeClient();
};

TEST_F(BackendLists, LeadersByRespectThenId) {
  const Fields page = {{"starthash", "starthash"}, {"start", "0"}};
  // A row holds place, name, respect, status and, last, the account's id if it has a picture, else
  // 0. That is why only dan ends in 4.
  EXPECT_EQ(client.Post("display", page, "starthash").body,
            "1|||annika|||70|||0|||0&&&2|||bob|||50|||1|||0&&&3|||dan|||50|||3|||4&&&4|||ann|||10|||0|||0"
            "&&&5|||cid|||5|||0|||0");
  // Three rows are skipped, but places still count from the top of the board.
  EXPECT_EQ(client.Post("display", {{"starthash", "starthash"}, {"start", "3"}}, "starthash").body,
            "4|||ann|||10|||0|||0&&&5|||cid|||5|||0|||0");
  EXPECT_EQ(client.Post("display", {{"starthash", "starthash"}, {"start", "20"}}, "starthash").body, "");
  EXPECT_EQ(client.Post("getuserplace", {{"id", "4"}}, "4").body, "3");
  EXPECT_EQ(client.Post("getuserplace", {{"id", "3"}}, "3").body, "5");
  EXPECT_EQ(client.Post("getuserplace", {{"id", "99"}}, "99").body, "");
  EXPECT_EQ(List("userslist", 0, 8), "5,2,4,1,3");
  // The end is exclusive: of 5,2,4,1,3 the positions 2 and 3 are 4 and 1.
  EXPECT_EQ(List("userslist", 2, 4), "4,1");
  EXPECT_EQ(List("userslist", 8, 16), "");
  EXPECT_EQ(List("userslist", 8, 2), "failed");
}

TEST_F(BackendLists, PlacesFollowChangesOfRespect) {
  EXPECT_EQ(client.Post("getuserplace", {{"id", "3"}}, "3").body, "5");
  backend.Seed("UPDATE accounts SET respect = 60 WHERE id = 3");  // changed from outside the backend
  // The clock moves first, so the test does not demand that a change from outside shows at once.
  backend.clock().Advance(std::chrono::seconds(2));
  EXPECT_EQ(client.Post("getuserplace", {{"id", "3"}}, "3").body, "2");
  // The order is now 5, 3, 2, 4, 1: cid's rise to 60 pushes dan from third to fourth.
  EXPECT_EQ(client.Post("getuserplace", {{"id", "4"}}, "4").body, "4");
}

TEST_F(BackendLists, ClansTheirMembersAndTheSearch) {
  // Name, description, free entry, admin's id and picture flag.
  EXPECT_EQ(client.Post("claninfo", {{"id", "7"}}, "7").body, "Owls,Night drives,1,2,0");
  EXPECT_EQ(client.Post("claninfo", {{"id", "9"}}, "9").body, "Larks,Dawn,0,3,1");
  EXPECT_EQ(client.Post("claninfo", {{"id", "8"}}, "8").body, "");
  // The four bytes seeded as hex come back exactly as stored.
  EXPECT_EQ(client.Get("images/clanimage9.png").body, "\x89PNG");
  EXPECT_EQ(client.Get("images/clanimage7.png").status, 404);
  EXPECT_EQ(List("clanslist", 0, 8), "7,9");
  EXPECT_EQ(List("clanslist", 8, 16), "");
  // Without a clan id the members of all clans follow one another: 1 and 3 of clan 7, then 2 of
  // clan 9.
  EXPECT_EQ(List("clanusers", 0, 8), "1,3,2");
  EXPECT_EQ(List("clanusers", 0, 8, {{"id", "7"}}), "1,3");
  EXPECT_EQ(List("searchusers", 0, 8), "1,2,3,4,5");
  EXPECT_EQ(List("searchusers", 0, 8, {{"username", "ann"}}), "1,5");
  EXPECT_EQ(List("searchusers", 1, 8, {{"username", "ann"}}), "5");
  // The percent sign must count as a plain character. As an SQL wildcard it would match all five
  // names.
  EXPECT_EQ(List("searchusers", 0, 8, {{"username", "%"}}), "");
}

}  // namespace
}  // namespace backend_test
