#pragma once
// Runs fitters and layout groups from a root down: each object sizes itself, then places its children.

namespace platform {

class Object;

void RunLayout(Object& root);

}  // namespace platform
