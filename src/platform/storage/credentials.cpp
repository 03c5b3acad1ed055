#include "platform/storage/credentials.h"

#include <map>

#include "platform/storage/file_credentials.h"
#include "platform/storage/keyring_credentials.h"

namespace platform {

namespace {

// The keyring first; the file while the keyring cannot be used. A secret kept in the file while the keyring was
// away is still found, and leaves the file once the keyring has taken a newer one.
class KeyringOrFile final : public CredentialStore {
 public:
  explicit KeyringOrFile(const std::filesystem::path& data_folder) : keyring_(data_folder), file_(data_folder) {}

  bool Save(std::string_view name, std::string_view secret) override {
    if (keyring_.usable() && keyring_.Store(name, secret)) {
      file_.Delete(name);
      return true;
    }
    return file_.Save(name, secret);
  }

  std::optional<std::string> Load(std::string_view name) override {
    if (std::optional<std::string> secret = keyring_.Lookup(name)) return secret;
    return file_.Load(name);
  }

  bool Delete(std::string_view name) override {
    bool cleared = !keyring_.usable() || keyring_.Clear(name);
    return file_.Delete(name) && cleared;
  }

 private:
  KeyringCredentials keyring_;
  FileCredentialStore file_;
};

class InMemory final : public CredentialStore {
 public:
  bool Save(std::string_view name, std::string_view secret) override {
    secrets_.insert_or_assign(std::string(name), std::string(secret));
    return true;
  }
  std::optional<std::string> Load(std::string_view name) override {
    auto found = secrets_.find(name);
    if (found == secrets_.end()) return std::nullopt;
    return found->second;
  }
  bool Delete(std::string_view name) override {
    if (auto found = secrets_.find(name); found != secrets_.end()) secrets_.erase(found);
    return true;
  }

 private:
  std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace

std::unique_ptr<CredentialStore> OpenMemoryCredentialStore() { return std::make_unique<InMemory>(); }

std::unique_ptr<CredentialStore> OpenCredentialStore(const std::filesystem::path& data_folder) {
  return std::make_unique<KeyringOrFile>(data_folder);
}

}  // namespace platform
