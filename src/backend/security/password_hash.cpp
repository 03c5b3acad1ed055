#include "backend/security/password_hash.h"

#include <sodium.h>

#include <algorithm>
#include <array>

namespace backend {

namespace {
constexpr std::size_t kDigestLength = 32;  // hex digits of an MD5
}  // namespace

// Holds one of the hasher's places while it lives; throws Overloaded when it would have to wait and all the
// waiting places are taken.
class PasswordHasher::Slot {
 public:
  explicit Slot(PasswordHasher& hasher) : hasher_(hasher) {
    std::unique_lock lock(hasher_.mutex_);
    if (hasher_.free_slots_ == 0) {
      if (hasher_.free_waiting_ == 0) throw Overloaded();
      --hasher_.free_waiting_;
      hasher_.freed_.wait(lock, [&] { return hasher_.free_slots_ > 0; });
      ++hasher_.free_waiting_;
    }
    --hasher_.free_slots_;
  }
  ~Slot() {
    {
      std::lock_guard lock(hasher_.mutex_);
      ++hasher_.free_slots_;
    }
    hasher_.freed_.notify_one();
  }
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

 private:
  PasswordHasher& hasher_;
};

PasswordHasher::PasswordHasher(int concurrent, int waiting)
    : free_slots_(std::max(concurrent, 1)), free_waiting_(std::max(waiting, 0)) {}

std::optional<std::string> PasswordHasher::Hash(std::string_view password_digest) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  Slot slot(*this);
  if (crypto_pwhash_str_alg(hash.data(), password_digest.data(), password_digest.size(),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  return std::string(hash.data());
}

bool PasswordHasher::Verify(std::string_view stored_hash, std::string_view password_digest) {
  const std::string hash(stored_hash);  // libsodium reads it up to its terminating zero
  Slot slot(*this);
  return crypto_pwhash_str_verify(hash.c_str(), password_digest.data(), password_digest.size()) == 0;
}

bool IsPasswordDigest(std::string_view text) {
  return text.size() == kDigestLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace backend
