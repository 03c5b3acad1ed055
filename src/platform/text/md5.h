#pragma once
// The MD5 digest that signs requests to the web backend.

#include <string>
#include <string_view>

namespace platform {

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace platform
