/*
 * Runs a backend inside the test process and talks to it as a client would. The constructor
 * settles the configuration, binds a port and serves on a thread of its own, which the destructor
 * stops. Requests become signed forms, and their results are reduced to status and body. Rows can
 * also be written to the database file past the backend.
 */
#include "backend_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/build/build_settings.h"
#include "platform/text/md5.h"

namespace backend_test {

namespace {

constexpr time_t kTimeoutSeconds = 30;

httplib::Params ToParams(Fields fields) {
  httplib::Params params;
  for (const auto& [name, value] : fields) params.emplace(name, value);
  return params;
}

Answer FromResult(const httplib::Result& result) {
  if (!result) return Answer{};
  return Answer{result->status, result->body};
}

}  // namespace

std::string Md5(const std::string& text) { return platform::Md5Hex(text); }

std::string Digest(const std::string& signed_text) {
  const platform::BuildSettings build = platform::LoadBuildSettings();
  return Md5(build.digest.prefix + signed_text + build.digest.client_key);
}

std::string PasswordDigest(const std::string& password) { return Md5(password); }

std::string NewIdDigest() { return Md5(platform::LoadBuildSettings().digest.new_id_token); }

// The certificate is checked against the host name too, so the client connects to "localhost" by
// name.
Client::Client(int port, const std::filesystem::path& ca_file) : http_("localhost", port) {
  http_.set_ca_cert_path(ca_file.c_str());
  http_.enable_server_certificate_verification(true);
  http_.set_read_timeout(kTimeoutSeconds);
  http_.set_write_timeout(kTimeoutSeconds);
}

Answer Client::Post(const std::string& endpoint, Fields fields, const std::string& signed_text) {
  return PostWithDigest(endpoint, fields, Digest(signed_text));
}

Answer Client::PostWithDigest(const std::string& endpoint, Fields fields, const std::string& digest) {
  httplib::Params params = ToParams(fields);
  params.emplace("hash", digest);
  return FromResult(http_.Post(("/talvyn4/" + endpoint + ".php?").c_str(), params));
}

Answer Client::Get(const std::string& path_below_base) {
  return FromResult(http_.Get(("/talvyn4/" + path_below_base).c_str()));
}

RunningBackend::RunningBackend(const std::function<void(backend::BackendConfig&)>& adjust) {
  // Test settings are laid over the build's, and `adjust` runs last so that a test can override
  // them.
  backend::BackendConfig config = backend::ConfigFromBuild(platform::LoadBuildSettings(), folder_.path());
  // A privileged name that is not a privileged account's: names grant nothing, ids do.
  config.privileged.names = {"Plain", ""};
  config.privileged.ids = {kPrivilegedId, 0};
  config.clock = [this] { return clock_.Now(); };
  config.worker_threads = 16;
  config.database_readers = 4;
  if (adjust) adjust(config);
  backend_ = std::make_unique<backend::Backend>(std::move(config));
  // Binding comes before the thread starts, so the port is known once the constructor returns.
  port_ = backend_->Bind();
  serving_ = std::thread([this] { backend_->Serve(); });
}

RunningBackend::~RunningBackend() {
  // Serve has to return before the join can end, and a thread still joinable when destroyed would
  // end the whole process.
  backend_->Stop();
  serving_.join();
}

void RunningBackend::Seed(const std::string& sql) const {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database_file().c_str(), &db), SQLITE_OK);
  // The backend has the same file open, so a lock is waited for, up to 10 s.
  sqlite3_busy_timeout(db, 10000);
  char* error = nullptr;
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(result, SQLITE_OK) << (error != nullptr ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

void CreateAccount(Client& client, const std::string& name, const std::string& password) {
  // A failed assertion leaves only this function; the calling test runs on, marked as failed.
  const Answer answer =
      client.Post("adduser", {{"username", name}, {"passhash", PasswordDigest(password)}, {"hasimage", "0"}}, name);
  ASSERT_EQ(answer.body, "1") << "account " << name;
}

}  // namespace backend_test
