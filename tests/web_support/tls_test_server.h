#pragma once
// A small HTTPS server on loopback for tests of the web client: a certificate of its own for "localhost", made
// when it starts, and routes that a test sets before Start().

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace test_support {

// Writes a new self-signed certificate for "localhost" (and 127.0.0.1) and its key as PEM files.
bool MakeLocalhostCertificate(const std::filesystem::path& cert_file, const std::filesystem::path& key_file);

class TlsTestServer {
 public:
  // The certificate and key go into `folder`.
  explicit TlsTestServer(const std::filesystem::path& folder);
  ~TlsTestServer();
  TlsTestServer(const TlsTestServer&) = delete;
  TlsTestServer& operator=(const TlsTestServer&) = delete;

  httplib::SSLServer& routes() { return *server_; }
  // Listens on a free loopback port and serves on a thread until Stop().
  void Start();
  void Stop();

  int port() const { return port_; }
  std::string url(const std::string& path) const;  // path starts with "/"
  const std::filesystem::path& certificate() const { return cert_; }

 private:
  std::filesystem::path cert_, key_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace test_support
