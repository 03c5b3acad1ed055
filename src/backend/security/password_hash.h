#pragma once
// Argon2id hashes of the players' password digests. The digest itself is never stored: only the hash, which
// carries its own salt and cost. A hash takes about 64 MB and 0.1 s, so only a few run at once and the rest wait.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class PasswordHasher {
 public:
  explicit PasswordHasher(int concurrent);

  // Empty when the machine could not give the memory.
  std::optional<std::string> Hash(std::string_view password_digest);
  bool Verify(std::string_view stored_hash, std::string_view password_digest);

 private:
  class Slot;
  std::mutex mutex_;
  std::condition_variable freed_;
  int free_slots_;
};

// A password digest as the game sends it: 32 lower-case hex digits.
bool IsPasswordDigest(std::string_view text);

}  // namespace backend
