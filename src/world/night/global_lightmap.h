#pragma once
// One texture of light spots for a whole map: the pools under street lamps and in front of lit windows,
// which the ground's and the buildings' materials read as "_GLM". It is stamped from the map's light
// sources (LightObject children) when the level starts and again whenever day turns to night or back.

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "world/night/light_stamps.h"

namespace talvyn {

class Sky;

class GlobalLightmap : public platform::Component {
 public:
  using LightSourceMode = night::LightSourceMode;
  using NewPixelInfo = night::NewPixelInfo;

  static constexpr float kDefaultScale = 2.5e-5f;  // texture widths per m: the map repeats every 40 km
  // The materials' light from the map at full strength (see "_GLMStrength").
  static constexpr float kDefaultStrength = 1.5f;

  bool dinamic_update = false;                  // rebuilt every frame, not only when day and night change
  std::shared_ptr<platform::Texture> lightmap;  // 1024 x 1024, made while any texel is lit
  std::vector<NewPixelInfo> newPixels;          // the texels of the last collection
  platform::Handle<Sky> sky;
  bool nightPixelsUpdated = false;  // the night flag the texture was built for
  std::vector<std::shared_ptr<platform::Material>> lmMaterials;
  int npixel = 0;
  float kn = kDefaultScale;
  std::vector<std::shared_ptr<platform::Texture>> add_textures;  // stamps, by LightObject::light_tex
  float strength = kDefaultStrength;

  void Start() override;
  void Update() override;
  // The shared materials it lit read nothing from it once it is gone.
  void OnDestroy() override;

  void UpdateWhole();
  void DrawNightPixels();
  void UpdateMaterials();
  static std::shared_ptr<platform::Texture> RotateImage2(const platform::Texture& texture, float degrees);
  static std::shared_ptr<platform::Texture> RotateImage(const platform::Texture& texture, float degrees);

  // A map-sized texture that can take the stamps.
  static std::shared_ptr<platform::Texture> NewLightmap();

 private:
  void Rebuild();
  bool Night() const;

  night::LightAccumulator sums_;
};

// One light source of the map's lightmap, on a child of the GlobalLightmap's object.
class LightObject : public platform::Component {
 public:
  // Where the light stands: the first object, or this component's own object when the list is empty.
  std::vector<platform::Handle<platform::Object>> lightObjects;
  int light_tex = 0;          // the stamp, in the lightmap's add_textures
  float intensive = 1;        // times the stamp's alpha
  bool axialSymmetry = true;  // round: never turned; otherwise turned with this object's heading
  GlobalLightmap::LightSourceMode lightSourceMode = GlobalLightmap::LightSourceMode::on;

  glm::vec3 SourcePosition() const;
};

}  // namespace talvyn
