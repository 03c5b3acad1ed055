#include "backend/security/digest.h"

#include <sodium.h>

#include "platform/text/md5.h"

namespace backend {

bool EqualInConstantTime(std::string_view a, std::string_view b) {
  // Never equal when empty: an MD5 that the crypto library refused comes back empty.
  return !a.empty() && a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool DigestCheck::Signs(std::string_view digest, std::string_view text) const {
  std::string signed_text = constants_.prefix;
  signed_text += text;
  signed_text += constants_.client_key;
  return EqualInConstantTime(digest, platform::Md5Hex(signed_text));
}

bool DigestCheck::SignsNewId(std::string_view digest) const {
  return EqualInConstantTime(digest, platform::Md5Hex(constants_.new_id_token));
}

}  // namespace backend
