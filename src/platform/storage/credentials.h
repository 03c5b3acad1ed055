#pragma once
// Protected storage for secrets such as the account password, one text per name. A secret is never logged and never
// lies on disk in the clear. Main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  // False when it could not be kept (the reason is logged, the secret is not).
  virtual bool Save(std::string_view name, std::string_view secret) = 0;
  // Nothing when none is kept under the name.
  virtual std::optional<std::string> Load(std::string_view name) = 0;
  // True when none is kept under the name any more.
  virtual bool Delete(std::string_view name) = 0;
};

// The system keyring when the desktop's message bus is there to reach it, else (and whenever the keyring fails) an
// encrypted file in `data_folder`. Secrets are kept apart per data folder, so a test run with a fresh folder sees
// none of the player's.
std::unique_ptr<CredentialStore> OpenCredentialStore(const std::filesystem::path& data_folder);
// Secrets kept in this process only, for a world without a data folder (tests, servers).
std::unique_ptr<CredentialStore> OpenMemoryCredentialStore();

}  // namespace platform
