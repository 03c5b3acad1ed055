#pragma once
// Argon2id hashes of the players' password digests. The digest itself is never stored: only the hash, which
// carries its own salt and cost. A hash takes about 64 MB and 0.1 s, so only a few run at once and a few more
// wait; beyond those the hasher refuses at once (Overloaded), so that a crowd of logins cannot hold every one
// of the server's threads while the reads queue behind them.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

// Thrown when every place and every waiting place is taken; the request is answered "busy" and changes nothing.
class Overloaded : public std::runtime_error {
 public:
  Overloaded() : std::runtime_error("password checks overloaded") {}
};

class PasswordHasher {
 public:
  PasswordHasher(int concurrent, int waiting);

  // Empty when the machine could not give the memory.
  std::optional<std::string> Hash(std::string_view password_digest);
  bool Verify(std::string_view stored_hash, std::string_view password_digest);

 private:
  class Slot;
  std::mutex mutex_;
  std::condition_variable freed_;
  int free_slots_;
  int free_waiting_;
};

// A password digest as the game sends it: 32 lower-case hex digits.
bool IsPasswordDigest(std::string_view text);

}  // namespace backend
