#pragma once
// The ranges of the stored settings that the developer console writes.

#include <string_view>

namespace talvyn {

// `value` held to the range of the console entry `entry` (lower case); entries without a range of their own
// are yes/no values, 0 or 1.
int ClampConsoleValue(std::string_view entry, int value);

// The mirror texture's edge: a power of two from 16 to 1024 px, the largest one not above `value`.
int MirrorTextureEdge(int value);

}  // namespace talvyn
