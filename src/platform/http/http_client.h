#pragma once
// The game's HTTP client. A request is sent at once and its transfer runs beside the game; the reply is handed to
// the main thread, where the transfer reads as done from the start of a frame on. Nothing here blocks a frame.
//
//   std::shared_ptr<HttpTransfer> transfer = world().http().Send(HttpRequest::Get(url));
//   wait::Awaiter arrived = wait::Transfer(transfer);  // named: g++ 12 frees awaiters twice inside co_await
//   co_await arrived;
//   const HttpReply& reply = transfer->reply();
//
// Dropping the last reference to a transfer that is still running abandons it.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/http/http_request.h"
#include "platform/scene/routine.h"

namespace platform {

class HttpTransfer {
 public:
  // Main thread.
  bool done() const { return done_; }
  // The reply; empty and not ok until done.
  const HttpReply& reply() const { return reply_; }

  // Called by a client on the main thread when the reply is complete.
  void Finish(HttpReply reply);

 private:
  HttpReply reply_;
  bool done_ = false;
};

struct HttpClientSettings {
  // The only certificate that a server's may be signed with (PEM); empty: the system's trusted ones.
  std::filesystem::path caFile;
  std::chrono::milliseconds timeLimit{15000};  // for the whole transfer, connection included
  std::size_t maxReplyBytes = 4 << 20;         // a longer reply fails
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Main thread. The transfer is never null.
  virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request) = 0;
  // Transfers sent and not yet done, abandoned ones included.
  virtual std::size_t inFlight() const = 0;
};

// Hands an action to the main thread (a world's dispatcher, or a test's).
using MainThreadPost = std::function<void(std::function<void()>)>;

// The real client: the transfers move on a thread of their own, with certificate checks on.
std::unique_ptr<HttpClient> OpenHttpClient(HttpClientSettings settings, MainThreadPost post);

// For servers and tests that talk to no web server: every request fails at once, and is done on the next frame.
std::unique_ptr<HttpClient> OpenNullHttpClient(MainThreadPost post);

namespace wait {
// Until the transfer is done.
Awaiter Transfer(std::shared_ptr<const HttpTransfer> transfer);
}  // namespace wait

}  // namespace platform
