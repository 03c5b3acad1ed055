#pragma once
// Whether uploaded bytes are a PNG picture that the backend will keep and serve.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace backend {

constexpr std::size_t kMaxPictureBytes = 1 << 20;  // 1 MiB
constexpr std::uint32_t kMaxPictureSide = 4096;    // pixels

// The PNG signature, an image header of a sane size first, and the end chunk last; at most kMaxPictureBytes.
bool IsAcceptablePng(std::string_view bytes);

}  // namespace backend
