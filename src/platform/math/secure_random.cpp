#include "platform/math/secure_random.h"

#include <sodium.h>

#include <cassert>
#include <cstdlib>

namespace platform {

std::uint32_t SecureRandomBelow(std::uint32_t bound) {
  assert(bound > 0);
  static const bool ready = sodium_init() >= 0;
  if (!ready) std::abort();  // no secure source: better no secret than a guessable one
  return randombytes_uniform(bound);
}

}  // namespace platform
