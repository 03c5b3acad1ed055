#pragma once
// The system's secure random source, for secrets (generated passwords). Unlike the world's random source it is
// never seeded and never repeats a run.

#include <cstdint>

namespace platform {

// Uniform in 0 .. bound - 1 (bound above 0), without the bias of a plain remainder.
std::uint32_t SecureRandomBelow(std::uint32_t bound);

}  // namespace platform
