#pragma once
// What one backend process is told when it starts: where it keeps its data, where it listens, the constants that
// sign requests, who may raise a status, and how hard it works for one request.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/build/build_settings.h"

namespace backend {

using Clock = std::function<std::chrono::steady_clock::time_point()>;

struct BackendConfig {
  std::filesystem::path data_dir;  // holds the database and, when none is given, the certificate
  std::string bind_address = "127.0.0.1";
  int port = 0;                     // 0: a free one
  std::filesystem::path cert_file;  // PEM; empty: one for localhost is made in data_dir
  std::filesystem::path key_file;

  platform::RequestDigest digest;
  platform::PrivilegedAccounts privileged;
  std::string game_version;  // decimal text of the build, "1.62": the settings document's default version

  int worker_threads = 96;             // each open keep-alive connection holds one
  int database_readers = 16;           // read connections to the database
  int concurrent_password_checks = 2;  // each maps 64 MB for 0.1 s; three at once stalled the process
  int waiting_password_checks = 16;    // more are answered "busy" at once
  std::chrono::seconds keep_alive_timeout{2};
  std::chrono::seconds room_lifetime{60};  // a room is dropped this long after its host's last announcement

  Clock clock = [] { return std::chrono::steady_clock::now(); };  // tests move it by hand
};

// The settings of the build (with the environment's digest constants) for a backend on `data_dir`.
BackendConfig ConfigFromBuild(const platform::BuildSettings& build, std::filesystem::path data_dir);

}  // namespace backend
