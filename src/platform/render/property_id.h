#pragma once
// Material and shader property names ("_Color", "_MainTex") become small ids once, so drawing compares ints.
#include <string>
#include <string_view>

namespace platform {

int PropertyToId(std::string_view name);
// The name an id was made from.
const std::string& PropertyName(int id);

}  // namespace platform
