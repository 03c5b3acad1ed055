#pragma once
// The backend's certificate when none is given: a self-signed one for "localhost" (and 127.0.0.1, ::1), kept in
// the data folder so that a restarted backend stays trusted by a game that was given its cert.pem.

#include <filesystem>

namespace backend {

struct CertificateFiles {
  std::filesystem::path cert;
  std::filesystem::path key;
};

// The certificate and key in `folder` (cert.pem, key.pem), made first when either is missing. Throws on failure.
CertificateFiles LocalhostCertificate(const std::filesystem::path& folder);

}  // namespace backend
