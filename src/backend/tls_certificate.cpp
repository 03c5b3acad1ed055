/*
 * Gives the backend a key and a self-signed certificate for localhost, reusing the pair in the
 * folder when both files exist. Otherwise Make generates a P-256 key, SelfSigned builds and signs
 * a certificate round it, and both are written under ".part" names before being renamed into
 * place. Failures that go through Require, like those of the filesystem calls, leave as
 * exceptions, and the unique_ptr deleters release the OpenSSL objects and streams on the way out.
 */
#include "backend/tls_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace backend {

namespace {

constexpr long kValiditySeconds = 10L * 365 * 24 * 3600;  // ten years: a development certificate never expires mid-test
constexpr const char* kSubjectNames = "DNS:localhost,IP:127.0.0.1,IP:::1";

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
struct ExtensionFree {
  void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
};
struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("cannot make the certificate: ") + what);
}

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here is still freed by its own pointer.
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  std::unique_ptr<X509_EXTENSION, ExtensionFree> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
  Require(extension && X509_add_ext(cert, extension.get(), -1) == 1, "extension");
}

std::unique_ptr<X509, CertFree> SelfSigned(EVP_PKEY* key) {
  std::unique_ptr<X509, CertFree> cert(X509_new());
  Require(cert != nullptr, "no memory");
  // The field counts from zero, so 2 means X.509 v3, the version that allows the extensions added
  // below.
  X509_set_version(cert.get(), 2);
  std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), BN_free);
  Require(serial && BN_rand(serial.get(), 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
              BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())) != nullptr,
          "serial");
  // Starting an hour in the past lets a client whose clock runs a little behind accept a
  // certificate made just now.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  X509_set_pubkey(cert.get(), key);
  AddExtension(cert.get(), NID_subject_alt_name, kSubjectNames);
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
  // Signing comes last because the signature covers every field and extension set above. X509_sign
  // returns the signature's length, hence the test for more than 0.
  Require(X509_sign(cert.get(), key, EVP_sha256()) > 0, "signature");
  return cert;
}

std::unique_ptr<std::FILE, FileClose> OpenForWriting(const std::filesystem::path& file, mode_t mode) {
  // fopen asks for 0666 and the umask takes bits away: for mode 0600 the mask is 0177, which
  // leaves 0600 from the moment the file is created. The umask belongs to the whole process, so it
  // is put back straight after the open.
  const mode_t before = ::umask(0777 & ~mode);
  std::unique_ptr<std::FILE, FileClose> out(std::fopen(file.c_str(), "wb"));
  ::umask(before);
  Require(out != nullptr, "cannot write into the data folder");
  return out;
}

void Make(const CertificateFiles& files) {
  std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
  Require(key != nullptr, "key");
  const auto cert = SelfSigned(key.get());
  const std::filesystem::path key_part = files.key.string() + ".part";
  const std::filesystem::path cert_part = files.cert.string() + ".part";
  {
    auto out = OpenForWriting(key_part, 0600);  // only the backend's user reads the key
    Require(PEM_write_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "key file");
  }
  {
    // The block's end closes the stream, which flushes it before the renames below.
    auto out = OpenForWriting(cert_part, 0644);
    Require(PEM_write_X509(out.get(), cert.get()) == 1, "certificate file");
  }
  std::filesystem::rename(key_part, files.key);
  std::filesystem::rename(cert_part, files.cert);
}

}  // namespace

CertificateFiles LocalhostCertificate(const std::filesystem::path& folder) {
  CertificateFiles files{folder / "cert.pem", folder / "key.pem"};
  // A certificate fits only the key it was made with, so one missing file means making both again.
  if (!std::filesystem::exists(files.cert) || !std::filesystem::exists(files.key)) Make(files);
  return files;
}

}  // namespace backend
