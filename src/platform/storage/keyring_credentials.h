#pragma once
// Secrets in the desktop's keyring, reached over its message bus. A call that fails or takes too long makes the keyring
// unusable for the rest of the run, so the caller turns to its fallback at once and the game never waits on a missing
// or stuck keyring twice.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class KeyringCredentials {
 public:
  // Secrets are filed under the data folder as well as their name. Unusable without that bus.
  explicit KeyringCredentials(const std::filesystem::path& data_folder);

  bool usable() const { return usable_; }

  bool Store(std::string_view name, std::string_view secret);
  // Nothing when none is kept, or when the keyring failed (then it is no longer usable).
  std::optional<std::string> Lookup(std::string_view name);
  bool Clear(std::string_view name);

 private:
  void Failed(std::string_view reason);

  std::string folder_;
  bool usable_;
};

}  // namespace platform
