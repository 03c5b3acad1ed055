#pragma once
// A light's camera-facing sprite, as a traffic car switches it: it shows only within its reach of the camera,
// so a reach of 0 puts the light out.

namespace talvyn {

class LightSprite {
 public:
  virtual ~LightSprite() = default;
  virtual void SetFar(float reach) = 0;  // m
};

}  // namespace talvyn
