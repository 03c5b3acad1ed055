// The account endpoints against a real backend: the whole cycle of one account, wrong passwords and their
// throttle, the names refused, and the status rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "backend/security/login_throttle.h"
#include "backend_fixture.h"

namespace backend_test {
namespace {

// The smallest complete PNG: one transparent pixel.
const std::string kPng(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\rIDATx\x9c"
    "c\0\x01\0\0\x05\0\x01\r\n-\xb4\0\0\0\0IEND\xae\x42\x60\x82",
    67);

// Each test gets a new fixture, so a new backend whose first account has id 1; the replies
// expected below count on that. The backend must be declared before the client, which needs its
// port and certificate.
class BackendAccounts : public testing::Test {
 protected:
  // The reply to a right password starts with the account's id, then the picture flag; the fifth
  // value is the respect. A lone "0" means refused.
  Answer Tuser(const std::string& name, const std::string& password) {
    return client.Post("tuser", {{"username", name}, {"passhash", PasswordDigest(password)}}, name);
  }
  std::string Exists(const std::string& name) { return client.Post("userexists2", {{"username", name}}, name).body; }
  // The form has a file part, so it cannot go through Client::Post and has to add the signature
  // over the name itself.
  Answer UploadPicture(const std::string& name, const std::string& password, const std::string& png) {
    httplib::MultipartFormDataItems items = {
        {"username", name, "", ""},
        {"passhash", PasswordDigest(password), "", ""},
        {"hash", Digest(name), "", ""},
        {"fileUpload", png, "screenShot.png", "image/png"},
    };
    const auto result = client.http().Post("/talvyn4/addimage.php?", items);
    return result ? Answer{result->status, result->body} : Answer{};
  }

  RunningBackend backend;
  Client client = backend.MakeClient();
};

TEST_F(BackendAccounts, LiveFromCreationToDeletion) {
  // The endpoint gives the id that the next account will get, here 1 on an empty database. It is
  // signed with a fixed token's digest instead of a text from the request.
  const std::string proposed = "T_User" + client.PostWithDigest("maxid", {}, NewIdDigest()).body;
  EXPECT_EQ(proposed, "T_User1");
  EXPECT_EQ(Exists(proposed), "0");
  CreateAccount(client, proposed, "first pass");
  EXPECT_EQ(Exists(proposed), "1");
  EXPECT_EQ(Tuser(proposed, "first pass").body, "1|,|0|,|0|,|0|,|0|,|0");

  EXPECT_EQ(UploadPicture(proposed, "first pass", kPng).body, "1");
  // The values start with picture flag, status and id; the id then forms the picture's address in
  // the next request.
  EXPECT_EQ(client.Post("userimage", {{"username", proposed}}, proposed).body, "1,0,1,0,0");
  EXPECT_EQ(client.Get("images/userimage1.png").body, kPng);

  // Takes id 2 and a name, so that the rename below has something to collide with.
  CreateAccount(client, "Other", "p");
  const auto rename_to = [&](const std::string& new_name) {
    return client.Post("updateuser",
                       {{"username_old", proposed},
                        {"username_new", new_name},
                        {"passhash_old", PasswordDigest("first pass")},
                        {"passhash_new", PasswordDigest("second pass")}},
                       proposed);
  };
  // One name is taken and the other holds a separator. Both requests carry the right old password,
  // so only the new name can be the reason for the refusal.
  EXPECT_EQ(rename_to("Other").body, "0");
  EXPECT_EQ(rename_to("a|||b").body, "0");
  // A refused rename must not have stored the new password either: the old pair still logs in, now
  // with the picture flag set.
  EXPECT_EQ(Tuser(proposed, "first pass").body, "1|,|1|,|0|,|0|,|0|,|0");

  // This request names the account by id and is signed over the password digest, not over the
  // name.
  const Answer set_respect =
      client.Post("setuserrespect", {{"id", "1"}, {"passhash", PasswordDigest("first pass")}, {"respect", "42"}},
                  PasswordDigest("first pass"));
  EXPECT_EQ(set_respect.body, "1");
  EXPECT_EQ(client.Post("getrespect", {{"username", proposed}}, proposed).body, "42");

  const Answer renamed = client.Post("updateuser",
                                     {{"username_old", proposed},
                                      {"username_new", "Водитель"},
                                      {"passhash_old", PasswordDigest("first pass")},
                                      {"passhash_new", PasswordDigest("second pass")}},
                                     proposed);
  EXPECT_EQ(renamed.body, "1");
  // The rename replaces name and password in one go, while id, picture and respect stay with the
  // account. The Russian name also shows that letters outside ASCII come back unchanged.
  EXPECT_EQ(Exists(proposed), "0");
  EXPECT_EQ(Tuser("Водитель", "first pass").body, "0");
  EXPECT_EQ(Tuser("Водитель", "second pass").body, "1|,|1|,|0|,|0|,|42|,|0");
  EXPECT_EQ(client.Post("userinfo", {{"id", "1"}}, "1").body, "Водитель,0,1,0,42");

  // Only the new name and password can delete the account now, and its picture must go with it.
  const Answer deleted =
      client.Post("delprofile", {{"username", "Водитель"}, {"passhash", PasswordDigest("second pass")}}, "Водитель");
  EXPECT_EQ(deleted.body, "1");
  EXPECT_EQ(Exists("Водитель"), "0");
  EXPECT_EQ(client.Get("images/userimage1.png").status, 404);
  // An id without an account gets blank and zero values, not an error.
  EXPECT_EQ(client.Post("userinfo", {{"id", "1"}}, "1").body, ",0,0,0,0");
  // Ids are not given again: the next account does not inherit the place or the picture address.
  EXPECT_EQ(client.PostWithDigest("maxid", {}, NewIdDigest()).body, "3");
}

TEST_F(BackendAccounts, AutomaticAccountsAndTheOlderLogin) {
  // This account gets id 1, so the next id is 2 and the automatic name would be T_User2. As that
  // is taken, the number in the name moves on to 3 while the id stays 2.
  CreateAccount(client, "T_User2", "taken by hand");  // the name that the next id would give
  // Nothing is sent, so the signature covers an empty text.
  const Answer made = client.Post("adduserauto", {}, "");
  // Name, password and id: "T_User3," ten characters ",2".
  ASSERT_EQ(made.body.size(), 20u) << made.body;
  // The name with its comma fills positions 0 to 7, the password 8 to 17, and the id starts after
  // the comma at 18.
  EXPECT_EQ(made.body.substr(0, 8), "T_User3,");
  EXPECT_EQ(made.body.substr(18), ",2");
  const std::string password = made.body.substr(8, 10);
  EXPECT_EQ(Tuser("T_User3", password).body, "2|,|0|,|0|,|0|,|0|,|0");

  // This login is signed over the name followed directly by the version, as in "T_User3100".
  const auto login = [&](const std::string& password_used, const std::string& version) {
    return client
        .Post("userlogin", {{"username", "T_User3"}, {"passhash", PasswordDigest(password_used)}, {"version", version}},
              "T_User3" + version)
        .body;
  };
  EXPECT_EQ(login(password, "100"), "1");
  // The password is right here, so the version alone causes the refusal. The reply holds the
  // English and the Russian message, split by a comma.
  EXPECT_EQ(login(password, "99"), "Version is out of date. Please update.,Версия устарела. Пожалуйста, обновите.");
  EXPECT_EQ(login("wrong", "100"), "Wrong user name or password,Неверное имя пользователя или пароль");
}

TEST_F(BackendAccounts, WrongPasswordChangesNothingAndRepeatedFailuresMustWait) {
  CreateAccount(client, "Sam", "right");
  // Three endpoints take the wrong password in turn: login, deletion and rename. Their failures
  // add up on one account, which makes the next wrong login the fourth.
  EXPECT_EQ(Tuser("Sam", "wrong").body, "0");
  EXPECT_EQ(client.Post("delprofile", {{"username", "Sam"}, {"passhash", PasswordDigest("wrong")}}, "Sam").body, "0");
  EXPECT_EQ(client
                .Post("updateuser",
                      {{"username_old", "Sam"},
                       {"username_new", "Max"},
                       {"passhash_old", PasswordDigest("wrong")},
                       {"passhash_new", PasswordDigest("x")}},
                      "Sam")
                .body,
            "0");
  EXPECT_EQ(Exists("Sam"), "1");
  EXPECT_EQ(Exists("Max"), "0");

  // A fourth failure in a row makes the account wait: even the right password is refused for a while, as a
  // request that failed, so that the player's device does not take it for a wrong password and forget the account.
  EXPECT_EQ(Tuser("Sam", "wrong").body, "0");
  EXPECT_EQ(Tuser("Sam", "right").status, 429);
  // The wait runs on the test's own clock, so two seconds pass at once and the test does not
  // sleep.
  backend.clock().Advance(std::chrono::seconds(2));
  EXPECT_EQ(Tuser("Sam", "right").body, "1|,|0|,|0|,|0|,|0|,|0");
  // A password digest that is no digest is refused like a wrong one.
  EXPECT_EQ(client.Post("tuser", {{"username", "Sam"}, {"passhash", "right"}}, "Sam").body, "0");
}

TEST_F(BackendAccounts, RefusesNamesThatAreEmptyTooLongBrokenOrHoldSeparators) {
  // Replies join their values with these separators, so a name holding one would split wrongly. A
  // single bar at the end is refused too: "ends|" before "|||" would give four bars in a row. The
  // name with \xff is not valid UTF-8.
  const std::string refused[] = {
      "", std::string(33, 'a'), "bad\xff", "line\nbreak", "tab\there", "a,b", "a|,|b", "a|||b", "a&&&b", "ends|",
  };
  // Stands in the table before the odd names arrive, so that its survival can be checked at the
  // end.
  CreateAccount(client, "keeper", "p");
  for (const std::string& name : refused) {
    const Answer answer =
        client.Post("adduser", {{"username", name}, {"passhash", PasswordDigest("p")}, {"hasimage", "0"}}, name);
    EXPECT_EQ(answer.body, "0") << name;
    EXPECT_EQ(Exists(name), "0") << name;
  }
  // Quotes are only characters of a name: the statement around them stays as it was.
  const std::string tricky = "x'); DROP TABLE accounts;--";
  CreateAccount(client, tricky, "p");
  EXPECT_EQ(Exists(tricky), "1");
  EXPECT_EQ(Exists("keeper"), "1");
  // All zeros is the reply for a name without an account. Had the quotes become part of the
  // condition, it would hold for each row and an account would be found.
  EXPECT_EQ(client.Post("userimage", {{"username", "' OR '1'='1"}}, "' OR '1'='1").body, "0,0,0,0,0");
}

TEST_F(BackendAccounts, RefusesPicturesThatAreNoPngOrTooLarge) {
  CreateAccount(client, "Pic", "p");
  // These checks only rule out the success reply and leave open which refusal comes.
  EXPECT_NE(UploadPicture("Pic", "p", "GIF89a not a picture").body, "1");
  std::string huge = kPng;
  // The signature takes 8 bytes and the header chunk 25, hence 33. Header and end stay intact
  // while the file grows to 1048643 bytes, so the size is what gets tested.
  huge.insert(33, std::string((1 << 20), '\0'));  // past the header, still ending in the end chunk
  EXPECT_NE(UploadPicture("Pic", "p", huge).body, "1");
  EXPECT_NE(UploadPicture("Pic", "wrong", kPng).body, "1");
  // The first value is still 0: none of the three uploads left a picture behind.
  EXPECT_EQ(client.Post("userimage", {{"username", "Pic"}}, "Pic").body, "0,0,1,0,0");
}

TEST_F(BackendAccounts, OnlyPrivilegedAccountsRaiseTheirStatus) {
  // The order matters: privilege hangs on id 2, so Chief must be made second. Plain gets id 1,
  // although the fixture lists that very name among the privileged ones.
  CreateAccount(client, "Plain", "p");
  CreateAccount(client, kPrivilegedName, "q");
  const auto set_status = [&](const std::string& name, const std::string& password, const std::string& status) {
    return client
        .Post("updatestatus", {{"username", name}, {"passhash", PasswordDigest(password)}, {"new_status", status}},
              name)
        .body;
  };
  EXPECT_EQ(set_status("Plain", "p", "2"), "0");
  EXPECT_EQ(client.Post("userimage", {{"username", "Plain"}}, "Plain").body, "0,0,1,0,0");
  EXPECT_EQ(set_status(kPrivilegedName, "q", "3"), "1");
  EXPECT_EQ(client.Post("userimage", {{"username", kPrivilegedName}}, kPrivilegedName).body, "0,3,2,0,0");
  EXPECT_EQ(set_status(kPrivilegedName, "wrong", "0"), "0");

  // Plain cannot reach status 2 through the endpoint, so the row is changed directly to have
  // something to lower.
  backend.Seed("UPDATE accounts SET status = 2 WHERE name = 'Plain'");
  EXPECT_EQ(set_status("Plain", "p", "1"), "1");  // going down is anyone's choice
  EXPECT_EQ(client.Post("userimage", {{"username", "Plain"}}, "Plain").body, "0,1,1,0,0");
  // Status 4 fails as a bad request, unlike a rise that is not permitted, which is answered with
  // "0".
  EXPECT_EQ(client
                .Post("updatestatus", {{"username", "Plain"}, {"passhash", PasswordDigest("p")}, {"new_status", "4"}},
                      "Plain")
                .status,
            400);
}

// Sends `count` requests at once, each from a client of its own, and collects the answers in order.
std::vector<Answer> AllAtOnce(const RunningBackend& backend, int count,
                              const std::function<Answer(Client&, int)>& request) {
  // Sized before the threads start: each writes only its own element and the vector never moves,
  // so no lock is needed.
  std::vector<Answer> answers(count);
  std::vector<std::thread> senders;
  for (int i = 0; i < count; ++i) {
    // The index is copied because the loop goes on changing it. The rest may be referenced, as all
    // threads are joined before the function returns.
    senders.emplace_back([&, i] {
      Client client = backend.MakeClient();
      answers[i] = request(client, i);
    });
  }
  for (auto& thread : senders) thread.join();
  return answers;
}

// Guesses sent all at once are counted as they arrive, not as they end: no more get checked than one by one.
TEST(BackendPasswordChecks, GuessesSentTogetherAreThrottledLikeOnesInARow) {
  // With one check at a time the other guesses pile up while the first is being worked on. The
  // clock stands still, so no wait can run out during the test.
  RunningBackend backend([](backend::BackendConfig& config) { config.concurrent_password_checks = 1; });
  Client owner = backend.MakeClient();
  CreateAccount(owner, "Sam", "right");
  constexpr int kGuesses = 10;
  const std::vector<Answer> answers = AllAtOnce(backend, kGuesses, [](Client& client, int) {
    return client.Post("tuser", {{"username", "Sam"}, {"passhash", PasswordDigest("guess")}}, "Sam");
  });
  const auto checked = std::count_if(answers.begin(), answers.end(), [](const Answer& a) { return a.body == "0"; });
  const auto waiting = std::count_if(answers.begin(), answers.end(), [](const Answer& a) { return a.status == 429; });
  EXPECT_EQ(checked, backend::LoginThrottle::kFreeFailures + 1);
  // Leaves no room for a third kind of answer: each guess was either checked or told to wait.
  EXPECT_EQ(checked + waiting, kGuesses);
}

TEST(BackendPasswordChecks, BeyondTheWaitingPlacesRequestsAreBusyAndChangeNothing) {
  // One check may run and none may queue, so a request that arrives during a check has to be
  // turned away.
  RunningBackend backend([](backend::BackendConfig& config) {
    config.concurrent_password_checks = 1;
    config.waiting_password_checks = 0;
  });
  constexpr int kCrowd = 8;
  const std::vector<Answer> answers = AllAtOnce(backend, kCrowd, [](Client& client, int i) {
    const std::string name = "Crowd" + std::to_string(i);
    return client.Post("adduser", {{"username", name}, {"passhash", PasswordDigest("p")}, {"hasimage", "0"}}, name);
  });
  Client client = backend.MakeClient();
  int busy = 0;
  for (int i = 0; i < kCrowd; ++i) {
    const std::string name = "Crowd" + std::to_string(i);
    const bool made = answers[i].body == "1";
    busy += answers[i].status == 503;
    EXPECT_TRUE(made || answers[i].status == 503) << i << ": " << answers[i].status << " " << answers[i].body;
    // The reply and the database must agree: a name answered with 503 must not exist afterwards.
    EXPECT_EQ(client.Post("userexists2", {{"username", name}}, name).body, made ? "1" : "0");
  }
  EXPECT_GT(busy, 0);  // eight at once, and one check takes a tenth of a second
  // At least one request must get through, or a backend that turned all of them away would pass.
  EXPECT_LT(busy, kCrowd);
}

}  // namespace
}  // namespace backend_test
