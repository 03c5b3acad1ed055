/*
 * Makes a self-signed certificate for localhost and serves HTTPS with it from a background thread.
 * The constructor writes the certificate and key and then builds the server from those files;
 * Start() binds, starts the thread and waits until it serves, and Stop() ends the loop and joins
 * the thread.
 */
#include "web_support/tls_test_server.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <random>

namespace test_support {

namespace {

constexpr long kValidSeconds = 24 * 3600;

// `write` must return 1 for success, as OpenSSL's PEM writers do.
bool WritePem(const std::filesystem::path& file, auto&& write) {
  FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return false;
  const bool written = write(out) == 1;
  std::fclose(out);
  return written;
}

}  // namespace

bool MakeLocalhostCertificate(const std::filesystem::path& cert_file, const std::filesystem::path& key_file) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (!key || !cert) return false;
  // X.509 versions count from zero: 2 means version 3, which extensions need.
  X509_set_version(cert, 2);
  // The mask keeps 31 bits, so the serial number is never negative.
  ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::random_device{}() & 0x7fffffff));
  // Valid from a minute ago, so it already holds at the first handshake.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), kValidSeconds);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject are the same name, as a self-signed certificate needs.
  X509_set_issuer_name(cert, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  for (const char* extension : {"subjectAltName=DNS:localhost,IP:127.0.0.1", "basicConstraints=critical,CA:TRUE"}) {
    const std::string text(extension);
    // Splits at the first '=', leaving "critical,CA:TRUE" whole as a value.
    const std::size_t equals = text.find('=');
    X509_EXTENSION* made =
        X509V3_EXT_conf(nullptr, &context, text.substr(0, equals).c_str(), text.substr(equals + 1).c_str());
    if (made) X509_add_ext(cert, made, -1);
    X509_EXTENSION_free(made);
  }
  // Signing comes after every field and extension is set, because the signature covers them.
  // X509_sign returns the signature's size, or 0 on failure.
  const bool signed_ok = X509_sign(cert, key, EVP_sha256()) > 0;
  const bool written = signed_ok && WritePem(cert_file, [cert](FILE* out) { return PEM_write_X509(out, cert); }) &&
                       WritePem(key_file, [key](FILE* out) {
                         return PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
                       });
  X509_free(cert);
  EVP_PKEY_free(key);
  return written;
}

TlsTestServer::TlsTestServer(const std::filesystem::path& folder)
    : cert_(folder / "cert.pem"), key_(folder / "key.pem") {
  MakeLocalhostCertificate(cert_, key_);
  server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key_.c_str());
  // One request a connection: an idle kept-alive connection would hold one of the few worker threads.
  server_->set_keep_alive_max_count(1);
}

TlsTestServer::~TlsTestServer() { Stop(); }

void TlsTestServer::Start() {
  // The port is known before the thread starts, so url() is right once Start() returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the server runs would be lost, and the thread would serve on for ever.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TlsTestServer::Stop() {
  // Covers a server never started and a second Stop(), such as the destructor's.
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

std::string TlsTestServer::url(const std::string& path) const {
  return "https://localhost:" + std::to_string(port_) + path;
}

}  // namespace test_support
