#pragma once
// A real backend on loopback for one test, on a temporary data folder, with a clock the test moves by hand,
// and a client that speaks to it over HTTPS with the certificate checked and the requests signed.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "backend/backend.h"
#include "support/temp_folder.h"

namespace backend_test {

class ManualClock {
 public:
  std::chrono::steady_clock::time_point Now() const {
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(nanoseconds_.load()));
  }
  void Advance(std::chrono::nanoseconds step) { nanoseconds_ += step.count(); }

 private:
  std::atomic<std::int64_t> nanoseconds_{1'000'000'000'000};
};

struct Answer {
  int status = 0;  // 0: the request failed in transit
  std::string body;
};

using Fields = std::initializer_list<std::pair<const char*, std::string>>;

// Signs and sends requests the way the game does.
class Client {
 public:
  Client(int port, const std::filesystem::path& ca_file);

  // A form POST to "talvyn4/" endpoint ".php?", signed over `signed_text`.
  Answer Post(const std::string& endpoint, Fields fields, const std::string& signed_text);
  // The same with a digest given as it is.
  Answer PostWithDigest(const std::string& endpoint, Fields fields, const std::string& digest);
  Answer Get(const std::string& path_below_base);

  httplib::SSLClient& http() { return http_; }

 private:
  httplib::SSLClient http_;
};

std::string Md5(const std::string& text);
std::string Digest(const std::string& signed_text);  // with the development digest constants
std::string PasswordDigest(const std::string& password);
std::string NewIdDigest();  // the new-id request's

class RunningBackend {
 public:
  // `adjust` may change the test configuration before the backend starts.
  explicit RunningBackend(const std::function<void(backend::BackendConfig&)>& adjust = {});
  ~RunningBackend();

  int port() const { return port_; }
  const std::filesystem::path& data_dir() const { return folder_.path(); }
  std::filesystem::path database_file() const { return folder_.path() / "backend.sqlite3"; }
  ManualClock& clock() { return clock_; }
  Client MakeClient() const { return Client(port_, folder_.path() / "cert.pem"); }

  // Runs SQL on the database file from outside, as whoever runs the backend seeds clans and test rows.
  void Seed(const std::string& sql) const;

 private:
  test_support::TempFolder folder_;
  ManualClock clock_;
  std::unique_ptr<backend::Backend> backend_;
  int port_ = 0;
  std::thread serving_;
};

// The test backend's privileged account: the second one made, named as below.
inline constexpr int kPrivilegedId = 2;
inline constexpr const char* kPrivilegedName = "Chief";

// Makes an account through "adduser"; the test fails unless it was made.
void CreateAccount(Client& client, const std::string& name, const std::string& password);

}  // namespace backend_test
