#include "platform/storage/keyring_credentials.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/log/log.h"

namespace platform {

namespace {

// Long enough for the player to unlock a locked keyring when it asks, short enough that a stuck bus is noticed.
constexpr std::chrono::seconds kCallLimit{5};

// Without an address no bus can be reached, and looking for one could start a bus or wait on one. An address that
// names a socket file which is not there fails just as surely, so that is checked here too.
bool DesktopBusAvailable() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || *address == '\0') return false;
  constexpr std::string_view kSocketPath = "unix:path=";
  std::string_view text(address);
  if (!text.starts_with(kSocketPath)) return true;
  text.remove_prefix(kSocketPath.size());
  std::error_code ignored;
  return std::filesystem::exists(std::string(text.substr(0, text.find_first_of(",;"))), ignored);
}

const SecretSchema* Schema() {
  static const SecretSchema schema = {
      "org.talvyn.Credential",
      SECRET_SCHEMA_NONE,
      {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}}};
  return &schema;
}

// Cancels the keyring call of its lifetime once it has taken kCallLimit.
class CallDeadline {
 public:
  CallDeadline() : cancellable_(g_cancellable_new()), watch_([this] { Watch(); }) {}
  ~CallDeadline() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    finished_.notify_all();
    watch_.join();
    g_object_unref(cancellable_);
  }
  CallDeadline(const CallDeadline&) = delete;
  CallDeadline& operator=(const CallDeadline&) = delete;

  GCancellable* cancellable() const { return cancellable_; }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!finished_.wait_for(lock, kCallLimit, [this] { return done_; })) g_cancellable_cancel(cancellable_);
  }

  GCancellable* cancellable_;
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::thread watch_;  // last: starts once the rest is set
};

// The reason of a failed call, freeing it; empty when the call succeeded.
std::string TakeError(GError*& error) {
  if (error == nullptr) return {};
  std::string reason = error->message;
  g_clear_error(&error);
  return reason;
}

}  // namespace

KeyringCredentials::KeyringCredentials(const std::filesystem::path& data_folder)
    : folder_(data_folder.string()), usable_(DesktopBusAvailable()) {}

void KeyringCredentials::Failed(std::string_view reason) {
  usable_ = false;
  log::Warning("credentials: the keyring cannot be used ({}); secrets go to an encrypted file", reason);
}

bool KeyringCredentials::Store(std::string_view name, std::string_view secret) {
  if (!usable_) return false;
  std::string label = "Talvyn " + std::string(name);
  std::string name_text(name), secret_text(secret);
  CallDeadline deadline;
  GError* error = nullptr;
  gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret_text.c_str(),
                                               deadline.cancellable(), &error, "folder", folder_.c_str(), "name",
                                               name_text.c_str(), nullptr);
  explicit_bzero(secret_text.data(), secret_text.size());
  if (std::string reason = TakeError(error); !reason.empty() || !stored) {
    Failed(reason.empty() ? "not stored" : reason);
    return false;
  }
  return true;
}

std::optional<std::string> KeyringCredentials::Lookup(std::string_view name) {
  if (!usable_) return std::nullopt;
  std::string name_text(name);
  CallDeadline deadline;
  GError* error = nullptr;
  gchar* found = secret_password_lookup_sync(Schema(), deadline.cancellable(), &error, "folder", folder_.c_str(),
                                             "name", name_text.c_str(), nullptr);
  if (std::string reason = TakeError(error); !reason.empty()) {
    Failed(reason);
    return std::nullopt;
  }
  if (found == nullptr) return std::nullopt;
  std::string secret = found;
  secret_password_free(found);
  return secret;
}

bool KeyringCredentials::Clear(std::string_view name) {
  if (!usable_) return false;
  std::string name_text(name);
  CallDeadline deadline;
  GError* error = nullptr;
  secret_password_clear_sync(Schema(), deadline.cancellable(), &error, "folder", folder_.c_str(), "name",
                             name_text.c_str(), nullptr);
  if (std::string reason = TakeError(error); !reason.empty()) {
    Failed(reason);
    return false;
  }
  return true;
}

}  // namespace platform
