#include "platform/text/md5.h"

#include <openssl/evp.h>

#include <array>

#include "platform/log/log.h"

namespace platform {

std::string Md5Hex(std::string_view bytes) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
    // Only a crypto library set up to refuse MD5 gets here; requests then go out unsigned and are refused.
    log::Error("MD5 is not available from the crypto library");
    return {};
  }
  std::string hex;
  hex.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHexDigits[digest[i] >> 4];
    hex += kHexDigits[digest[i] & 0x0F];
  }
  return hex;
}

}  // namespace platform
