/*
 * Runs a game world against a local HTTPS server and steps its frames from the test's thread.
 * Requests are handled on the server's side, outside that thread, so the answers and the record of
 * requests are shared under one mutex. A test sets answers, acts, lets the world settle and then
 * reads what was seen.
 */
#include "web_fixture.h"

#include <thread>

#include "platform/http/http_client.h"
#include "platform/scene/object.h"

namespace web_test {

using namespace std::chrono_literals;

bool RunUntil(platform::World& world, const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    world.RunFrame(1.0f / 60);
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

void Settle(platform::World& world) {
  // A handled reply may send the next request (a row asks for its picture), so quiet means quiet for a while.
  constexpr int kQuietFrames = 5;
  int quiet = 0;
  // The count is taken before each frame, and one request in flight sets it back to 0. Six quiet
  // checks in a row are needed, so at least five frames run even when nothing was sent.
  const bool settled = RunUntil(world, [&] {
    quiet = world.http().inFlight() == 0 ? quiet + 1 : 0;
    return quiet > kQuietFrames;
  });
  EXPECT_TRUE(settled);
}

WebTest::WebTest() : backend_(folder_.path()) {
  auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    std::string endpoint = request.matches[1].str();
    SeenRequest seen{endpoint, {}, request.body};
    for (const auto& [name, value] : request.params) seen.fields[name] = value;
    for (const auto& [name, part] : request.files) seen.fields[name] = part.content;
    std::lock_guard lock(mutex_);
    // Recorded before the answer is looked up, so a request that gets a 404 is seen too.
    seen_.push_back(std::move(seen));
    auto found = answers_.find(endpoint);
    if (found == answers_.end()) {
      response.status = 404;
      return;
    }
    response.status = found->second.status;
    response.set_content(found->second.text, "text/plain");
  };
  backend_.routes().Post(R"(/talvyn4/(\w+)\.php)", serve);
  backend_.routes().Get(R"(/talvyn4/(settings|images/\w+\.png))", serve);
  backend_.Start();
  platform::WorldOptions options;
  // The port is read after Start, once the server is listening.
  options.backend = "https://localhost:" + std::to_string(backend_.port());
  options.caFile = backend_.certificate();
  world_ = std::make_unique<platform::World>(options);
  scope_ = std::make_unique<talvyn::GameScope>(*world_);
}

WebTest::~WebTest() {
  // Taken down in the reverse order of making, with the server last, so that the world never
  // outlives its backend.
  scope_.reset();
  world_.reset();
  backend_.Stop();
}

void WebTest::Answer(const std::string& endpoint, web_test::Answer answer) {
  std::lock_guard lock(mutex_);
  answers_[endpoint] = std::move(answer);
}

std::vector<SeenRequest> WebTest::Seen(const std::string& endpoint) {
  std::lock_guard lock(mutex_);
  std::vector<SeenRequest> found;
  for (const SeenRequest& request : seen_) {
    if (request.endpoint == endpoint) found.push_back(request);
  }
  return found;
}

talvyn::KorServer& WebTest::Server() {
  if (!server_) {
    server_ = &world_->CreateObject(talvyn::KorServer::kObjectName).AddComponent<talvyn::KorServer>();
    bool has_settings = false;
    {
      std::lock_guard lock(mutex_);
      has_settings = answers_.count("settings") > 0;
    }
    if (!has_settings) Answer("settings", "100,50,0,https://example.org/update");
    Settle();  // its settings request at wake
  }
  return *server_;
}

RecordingPages& WebTest::Pages() {
  if (!pages_) {
    pages_ = &world_->CreateObject("garage").AddComponent<RecordingPages>();
    pages_->user = std::make_unique<talvyn::Tuser>(*world_, &Server());
  }
  return *pages_;
}

}  // namespace web_test
