#pragma once
// The sun's shadow map: a depth picture of the casters seen from the sun, covering the part of the world
// within the shadow distance of the camera, which lit shaders compare against.
#include <cstdint>

namespace platform::gl {

class ShadowMap {
 public:
  ~ShadowMap();
  // Makes the map at this size if it is not so already, and binds it for drawing depth.
  void Begin(int size);
  std::uint32_t texture() const { return texture_; }
  int size() const { return size_; }
  void Release();

 private:
  std::uint32_t texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
};

}  // namespace platform::gl
