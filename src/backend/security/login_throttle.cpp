/*
 * Counts password attempts per account and makes the account wait once the free ones are used up.
 * An attempt counts from Begin on, so checks running in parallel are included, and Succeeded drops
 * the whole record.
 */
#include "backend/security/login_throttle.h"

#include <algorithm>

namespace backend {

bool LoginThrottle::Begin(std::string_view account) {
  std::lock_guard lock(mutex_);
  const auto now = clock_();
  if (const auto found = records_.find(std::string(account)); found != records_.end()) {
    if (now < found->second.blocked_until) return false;
  }
  if (records_.size() >= kMaxRecords) ForgetExpired(now);
  Record& record = records_[std::string(account)];
  ++record.failures;
  const int beyond_free = record.failures - kFreeFailures;
  if (beyond_free <= 0) return true;
  // With beyond_free at 1 the pause is kFirstPause, at 3 four times that; the cap of 16 keeps the
  // shift within int.
  const int doublings = std::min(beyond_free - 1, 16);
  const auto pause = std::min<std::chrono::seconds>(kFirstPause * (1 << doublings), kLongestPause);
  record.blocked_until = now + pause;
  return true;
}

void LoginThrottle::Succeeded(std::string_view account) {
  std::lock_guard lock(mutex_);
  records_.erase(std::string(account));
}

void LoginThrottle::ForgetExpired(std::chrono::steady_clock::time_point now) {
  std::erase_if(records_, [now](const auto& entry) { return entry.second.blocked_until <= now; });
}

}  // namespace backend
