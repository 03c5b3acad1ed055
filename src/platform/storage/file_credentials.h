#pragma once
// Secrets in an encrypted file: "credentials.box" holds them sealed with a random key from "credentials.key"
// (authenticated secret-key encryption), both readable by the user only. For systems without a keyring.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/credentials.h"

namespace platform {

class FileCredentialStore final : public CredentialStore {
 public:
  explicit FileCredentialStore(std::filesystem::path folder);

  bool Save(std::string_view name, std::string_view secret) override;
  std::optional<std::string> Load(std::string_view name) override;
  bool Delete(std::string_view name) override;

  std::filesystem::path key_file() const { return folder_ / "credentials.key"; }
  std::filesystem::path secrets_file() const { return folder_ / "credentials.box"; }

 private:
  std::filesystem::path folder_;
  bool ready_;
};

}  // namespace platform
