#pragma once
// Writes a gauge's reading into the 3D text on an object; an object without one, or none, is skipped.

#include <string>

#include "platform/scene/handle.h"

namespace platform {
class Object;
}  // namespace platform

namespace talvyn::gauges {

void ShowText(const platform::Handle<platform::Object>& text_object, std::string text);

}  // namespace talvyn::gauges
