#pragma once
// Slows guessing at one account's password: after a few failed checks in a row, the account refuses every
// further check until a pause has passed, and the pause doubles with each failure up to a cap. A check counts as
// failed from the moment it begins (also one then answered busy), so checks sent all at once cannot slip past
// together; a good password clears the record. The records live in memory: a restart forgives.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/config.h"

namespace backend {

// Thrown when an account must wait: the request is answered "too many requests", which the game takes for a
// failed request rather than a wrong password, so a stranger's guesses cannot make a device forget its account.
class Throttled : public std::runtime_error {
 public:
  Throttled() : std::runtime_error("password checks of this account must wait") {}
};

class LoginThrottle {
 public:
  static constexpr int kFreeFailures = 3;                    // failures before the first pause
  static constexpr std::chrono::seconds kFirstPause{1};      // after the first failure beyond those
  static constexpr std::chrono::seconds kLongestPause{300};  // the pause stops doubling here

  explicit LoginThrottle(Clock clock) : clock_(std::move(clock)) {}

  // Counts a check of the account as failed until Succeeded; false while the account must wait, and the check is
  // then refused without looking at the password.
  bool Begin(std::string_view account);
  void Succeeded(std::string_view account);

 private:
  struct Record {
    int failures = 0;
    std::chrono::steady_clock::time_point blocked_until;
  };
  static constexpr std::size_t kMaxRecords = 100000;  // beyond this, records that no longer block are dropped

  void ForgetExpired(std::chrono::steady_clock::time_point now);

  Clock clock_;
  std::mutex mutex_;
  std::unordered_map<std::string, Record> records_;
};

}  // namespace backend
