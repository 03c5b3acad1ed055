/*
 * Assembles an HTTPS server around one SQLite database and runs it. The constructor opens the
 * database, loads the certificate, creates the schema and registers the endpoints, so a backend
 * that cannot start fails there with an exception. The handlers work on one shared set of stores
 * owned by Parts. Bind() must come before Serve(), which blocks its thread until Stop() is called
 * from another.
 */
#include "backend/backend.h"

#include <httplib.h>
#include <sodium.h>
#include <sys/socket.h>

#include <cmath>
#include <csignal>
#include <stdexcept>

#include "backend/endpoints/services.h"
#include "backend/http/request_guard.h"
#include "backend/http/router.h"
#include "backend/security/digest.h"
#include "backend/store/schema.h"
#include "backend/tls_certificate.h"
#include "platform/log/log.h"

namespace backend {

namespace {

constexpr std::size_t kKeepAliveRequests = 100000;  // one connection carries a client's requests one after another
constexpr const char* kDatabaseFile = "backend.sqlite3";
constexpr int kVersionScale = 100;  // "1.62" is 162

// Rounds instead of truncating because decimal fractions are inexact in binary: "1.15" times 100
// comes out just below 115 and would be cut to 114. Empty or non-numeric text gives 0.
int VersionNumber(const std::string& text) {
  try {
    return static_cast<int>(std::lround(std::stod(text) * kVersionScale));
  } catch (const std::exception&) {
    return 0;
  }
}

// Only cert_file decides: when it is set, key_file is passed on as it stands, even if empty.
CertificateFiles Certificate(const BackendConfig& config) {
  if (!config.cert_file.empty()) return {config.cert_file, config.key_file};
  return LocalhostCertificate(config.data_dir);
}

// Only SO_REUSEADDR: the library's default also sets SO_REUSEPORT, which lets a second backend take the same port.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

// Members are initialised in the order they are declared, so config and database must stay above
// the stores built from them, certificate above server, and services last.
struct Backend::Parts {
  explicit Parts(BackendConfig settings)
      : config(std::move(settings)),
        database(OpenDatabase(config)),
        accounts(database, config.clock),
        clans(database),
        rooms(config.clock, config.room_lifetime),
        hasher(config.concurrent_password_checks, config.waiting_password_checks),
        throttle(config.clock),
        digest(config.digest),
        certificate(Certificate(config)),
        server(certificate.cert.c_str(), certificate.key.c_str()),
        services{config, database, accounts, clans, rooms, hasher, throttle} {}

  // Static because it runs while Parts is still being constructed. The folder is created first,
  // since SQLite makes a missing file but not a missing directory.
  static Database OpenDatabase(const BackendConfig& config) {
    std::filesystem::create_directories(config.data_dir);
    return Database(config.data_dir / kDatabaseFile, config.database_readers);
  }

  BackendConfig config;
  Database database;
  AccountStore accounts;
  ClanStore clans;
  RoomList rooms;
  PasswordHasher hasher;
  LoginThrottle throttle;
  DigestCheck digest;
  CertificateFiles certificate;
  httplib::SSLServer server;
  Services services;
};

Backend::Backend(BackendConfig config) {
  // A repeated call returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  // A client that hangs up while its reply is written must not end the process: the write fails instead.
  ::signal(SIGPIPE, SIG_IGN);
  parts_ = std::make_unique<Parts>(std::move(config));
  Parts& p = *parts_;
  if (!p.server.is_valid()) throw std::runtime_error("the certificate or its key cannot be read");
  CreateSchema(p.database, SettingsDefaults{.active_version = VersionNumber(p.config.game_version)});

  const int workers = p.config.worker_threads;
  // The server calls this when it starts listening and deletes the pool itself.
  p.server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  p.server.set_tcp_nodelay(true);
  p.server.set_socket_options(ReuseAddressOnly);
  p.server.set_keep_alive_max_count(kKeepAliveRequests);
  p.server.set_keep_alive_timeout(p.config.keep_alive_timeout.count());
  p.server.set_payload_max_length(kMaxBodyBytes);
  GuardRequests(p.server);

  Router router(p.server, p.digest);
  for (auto group : {AccountEndpoints, UserEndpoints, PictureEndpoints, ClanEndpoints, RoomEndpoints}) {
    for (Endpoint& endpoint : group(p.services)) router.Post(std::move(endpoint));
  }
  AddPictureDownloads(router, p.services);
  AddSettingsDocument(router, p.services);
}

// Defined here, where Parts is complete, as unique_ptr needs to delete it.
Backend::~Backend() = default;

int Backend::Bind() {
  const BackendConfig& config = parts_->config;
  httplib::SSLServer& server = parts_->server;
  const char* address = config.bind_address.c_str();
  // Both branches end in a port or -1: port 0 yields whichever free port was bound, while 8443
  // yields 8443 or -1.
  const int port = config.port == 0 ? server.bind_to_any_port(address)
                                    : (server.bind_to_port(address, config.port) ? config.port : -1);
  if (port < 0) throw std::runtime_error("cannot listen on " + config.bind_address + ":" + std::to_string(config.port));
  return port;
}

void Backend::Serve() { parts_->server.listen_after_bind(); }

void Backend::Stop() { parts_->server.stop(); }

const BackendConfig& Backend::config() const { return parts_->config; }

}  // namespace backend
