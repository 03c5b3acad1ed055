#pragma once
// GL names whose assets died. They are freed at the start of the next frame, with the context current;
// a queue outlives its renderer when assets do, and then nothing is freed (the context is gone anyway).
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::gl {

struct Garbage {
  std::vector<std::uint32_t> buffers, vertexArrays, textures, framebuffers, renderbuffers, programs;

  void Free();
};

using GarbageQueue = std::shared_ptr<Garbage>;

}  // namespace platform::gl
