#pragma once
// Components on a camera's object that take part in its picture. The renderer finds them by these
// interfaces each frame, among the object's enabled components, in component order.
#include <vector>

namespace platform {

class Camera;
class Material;
class Texture;

class CameraListener {
 public:
  virtual ~CameraListener() = default;
  // Before the camera picks what it draws: matrices and culling settings may still change.
  virtual void OnPreCull(Camera& /*camera*/) {}
  virtual void OnPreRender(Camera& /*camera*/) {}
  virtual void OnPostRender(Camera& /*camera*/) {}
};

// Draws a picture into another through a material (the material's "_MainTex" reads the source), or copies
// it when there is no material. Given to image effects by the renderer.
class Blitter {
 public:
  virtual ~Blitter() = default;
  virtual void Blit(Texture& source, Texture& destination, const Material* material = nullptr) = 0;
  // A render target of this size for the rest of the camera's effects; it returns to the pool after them.
  virtual Texture& Temporary(int width, int height) = 0;
};

// A full-screen effect: turns the camera's picture (source) into what it shows (destination). Effects chain in
// component order; each must fill its destination.
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void OnRenderImage(Texture& source, Texture& destination, Blitter& blitter) = 0;
  // False while the effect would leave the picture as it is: the renderer then passes it by, and a camera
  // left with no effect draws straight to its target.
  virtual bool changesPicture() const { return true; }
  // True when no pass of the effect reads its source while it writes its destination. As the last effect of
  // a camera whose picture can be read, it is then given that picture as both, which spares a picture of the
  // screen's size and a copy of it each frame.
  virtual bool writesOverItsSource() const { return false; }
};

struct CameraHooks {
  std::vector<CameraListener*> listeners;
  std::vector<ImageEffect*> effects;

  static CameraHooks Of(const Camera& camera);
  void PreCull(Camera& camera) const;
  void PreRender(Camera& camera) const;
  void PostRender(Camera& camera) const;
};

}  // namespace platform
