/*
 * Answers each request with a failed reply, handed over through the main-thread post, so that Send
 * returns an unfinished transfer and callers can wait as usual.
 */
#include "platform/http/http_client.h"

namespace platform {

namespace {

class NullHttpClient final : public HttpClient {
 public:
  explicit NullHttpClient(MainThreadPost post) : post_(std::move(post)) {}

  std::shared_ptr<HttpTransfer> Send(HttpRequest /*request*/) override {
    auto transfer = std::make_shared<HttpTransfer>();
    ++*in_flight_;
    post_([transfer, in_flight = in_flight_] {
      --*in_flight;
      transfer->Finish({.ok = false, .status = 0, .error = "no network in this program", .body = {}});
    });
    return transfer;
  }

  std::size_t inFlight() const override { return *in_flight_; }

 private:
  MainThreadPost post_;
  // Shared with the posted actions, so one that runs after the client is destroyed still has a
  // count to lower.
  std::shared_ptr<std::size_t> in_flight_ = std::make_shared<std::size_t>(0);
};

}  // namespace

std::unique_ptr<HttpClient> OpenNullHttpClient(MainThreadPost post) {
  return std::make_unique<NullHttpClient>(std::move(post));
}

}  // namespace platform
