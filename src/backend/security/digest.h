#pragma once
// The request digest: MD5 (as 32 lower-case hex digits) of the digest prefix, one text of the request and the
// client key. The new-id request signs with the digest of its token alone.

#include <string>
#include <string_view>
#include <utility>

#include "platform/build/build_settings.h"

namespace backend {

class DigestCheck {
 public:
  explicit DigestCheck(platform::RequestDigest constants) : constants_(std::move(constants)) {}

  // True when `digest` signs `text` (compared in constant time).
  bool Signs(std::string_view digest, std::string_view text) const;
  bool SignsNewId(std::string_view digest) const;

 private:
  platform::RequestDigest constants_;
};

// True when two texts are equal and not empty, in a time that does not depend on where they differ.
bool EqualInConstantTime(std::string_view a, std::string_view b);

}  // namespace backend
