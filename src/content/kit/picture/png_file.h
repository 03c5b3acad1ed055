#pragma once
// Writing a picture as a PNG file, for looking at what the kit makes.

#include <string>

#include "content/kit/picture/picture.h"

namespace talvyn::kit {

// Writes the picture with its top row first, as PNG viewers expect; false (and a logged error) on failure.
bool SavePng(const Picture& picture, const std::string& path);

}  // namespace talvyn::kit
