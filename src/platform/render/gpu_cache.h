#pragma once
// Where a drawing backend keeps its copy of an asset (buffers, texture names). Copying an asset copies no
// backend state: the copy is uploaded on its own when first drawn.
#include <cstdint>
#include <memory>

namespace platform {

class GpuSlot {
 public:
  virtual ~GpuSlot() = default;
};

class GpuCache {
 public:
  GpuCache() = default;
  GpuCache(const GpuCache&) {}
  GpuCache& operator=(const GpuCache&) {
    slot.reset();
    return *this;
  }
  GpuCache(GpuCache&&) noexcept = default;
  GpuCache& operator=(GpuCache&&) noexcept = default;

  std::unique_ptr<GpuSlot> slot;
};

}  // namespace platform
