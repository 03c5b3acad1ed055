#pragma once
// A game world whose web backend is a small HTTPS server of the test's own: each endpoint answers what the test
// sets, and every request it gets is kept for the test to read.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/game/game_scope.h"
#include "online/web/account_pages.h"
#include "online/web/kor_server.h"
#include "online/web/tuser.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"
#include "web_support/tls_test_server.h"

namespace web_test {

// One request as the server saw it: its endpoint ("tuser"), its fields and its raw body.
struct SeenRequest {
  std::string endpoint;
  std::map<std::string, std::string> fields;
  std::string body;
};

// What an endpoint answers: a text with status 200, or an error status.
struct Answer {
  std::string text;
  int status = 200;
};

// The garage's account pages as the client reaches them, writing down what it heard.
class RecordingPages : public platform::Component, public talvyn::AccountPages {
 public:
  void SetUsernameResult(const std::string& reply) override { heard.push_back("SetUsernameResult " + reply); }
  void UpdateUserLast(int updated) override { heard.push_back("UpdateUserLast " + std::to_string(updated)); }
  void DeleteUserDataLast(int deleted) override { heard.push_back("DeleteUserDataLast " + std::to_string(deleted)); }
  void ReceivedMaxId(std::int64_t id) override { heard.push_back("ReceivedMaxId " + std::to_string(id)); }
  void AddedRoomOk() override { heard.push_back("AddedRoomOk"); }
  void AddedUserOk() override { heard.push_back("AddedUserOk"); }
  talvyn::Tuser& accountUser() override { return *user; }

  std::unique_ptr<talvyn::Tuser> user;
  std::vector<std::string> heard;
};

// Frames of the world until `done` holds; false after a generous while.
bool RunUntil(platform::World& world, const std::function<bool()>& done);
// Frames until every request sent so far has been answered and handled, and nothing new has been sent.
void Settle(platform::World& world);

class WebTest : public ::testing::Test {
 protected:
  WebTest();
  ~WebTest() override;

  // The endpoint (or "images/userimage7.png", "settings") answers this from now on.
  void Answer(const std::string& endpoint, web_test::Answer answer);
  void Answer(const std::string& endpoint, std::string text) { Answer(endpoint, web_test::Answer{std::move(text)}); }
  // The endpoint fails with this HTTP status from now on.
  void Fail(const std::string& endpoint, int status) { Answer(endpoint, web_test::Answer{"", status}); }
  std::vector<SeenRequest> Seen(const std::string& endpoint);

  bool RunUntil(const std::function<bool()>& done) { return web_test::RunUntil(*world_, done); }
  void Settle() { web_test::Settle(*world_); }

  // A client on "WebBackend" and recording pages on "garage".
  talvyn::KorServer& Server();
  RecordingPages& Pages();

  test_support::TempFolder folder_;
  test_support::TlsTestServer backend_;
  std::unique_ptr<platform::World> world_;
  std::unique_ptr<talvyn::GameScope> scope_;

 private:
  std::mutex mutex_;
  std::map<std::string, web_test::Answer> answers_;
  std::vector<SeenRequest> seen_;
  talvyn::KorServer* server_ = nullptr;
  RecordingPages* pages_ = nullptr;
};

}  // namespace web_test
