#pragma once
// The scene's sky, on the object "Sky" with the sun ("Sunlight") and the dome ("sky_sphere") among its
// children. It runs the time of day, decides day and night, and blends two presets drawn from four lists:
// slot 0 a night or day preset, slot 1 a morning or evening one. The blend drives the sun's direction and
// colour, linear fog, ambient light, the shadow colour, the dome and horizon materials, the reflective
// materials' sky cubemaps and the night glow of lit materials.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/graphics/scene_hooks.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/sky/sky_clock.h"
#include "world/sky/sky_sample.h"

namespace talvyn {

class Sky : public platform::Component, public SkyFog {
 public:
  using MaterialList = std::vector<std::weak_ptr<platform::Material>>;

  float DayTime = 18;          // h, 0..24
  float DayTimeLast = 0;       // h, the previous frame's
  platform::KeyedCurve crvA1;  // day fraction (DayTime / 24) to the weight of slot 0
  int s1 = 0, s2 = 0;          // the current presets' places in their lists
  float a1 = 0, a2 = 0;        // slot weights; a2 = 1 - a1
  std::vector<SkySample> samples_morning, samples_day, samples_evening, samples_night;  // none may be empty
  float DayLength = 60;                                                                 // s of play for 24 hours
  platform::Handle<platform::Transform> tr;
  bool isNight = false;
  float DayBegin = 9;    // h
  float DayEnd = 20;     // h
  bool SetNight = true;  // "_EmissionLM" of night_illum was last set for the night
  MaterialList night_illum;
  float Fogginess = 0;  // the scene's fixed fog level, for the ambient glow of lit props
  platform::Handle<platform::Transform> cam_tr;
  platform::Handle<platform::Transform> light;
  std::array<std::string, 2> texNames{"_MainTex", "_Tex"};
  std::string tn;                            // texture name of the preset drawn last
  std::shared_ptr<platform::Material> up;    // dome: two pictures and their weights
  std::shared_ptr<platform::Material> down;  // horizon
  SkySample sample1, sample2;
  platform::Handle<platform::Light> l;
  float sky_size = 900;  // m, the fog's reach
  float fogDensity = 0;  // blended fog amount of the last frame
  MaterialList m_reflections, m_matte_reflections;
  MaterialList m_LM_materials;
  bool underwater = false;
  bool hideFog = false;
  bool hide_ambient = false;
  platform::Color ConstantAmbient{1, 1, 1, 1};
  bool hide_update = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void FirstInit();
  void BackgroundLoaded();
  void SetUnderWater(bool under) { underwater = under; }
  void SaveDayTime();
  void SetNorth(glm::vec3 north);
  // Weather levels 0..1; the sky keeps its presets whatever they say.
  void SetCloudy(float /*level*/) {}
  void SetFog(float /*level*/) {}
  platform::Color GetHorizonColor(const std::string& texture_name) const;
  void SetHorizonColor(platform::Color color);
  glm::vec3 UvToWorld(glm::vec2 uv) const;
  glm::vec3 UvNearestVertexToWorld(glm::vec2 uv) const;

  void SetHideFog(bool hidden) override { hideFog = hidden; }

  std::vector<SkySample>& List(sky::SkyList list);

 private:
  // Picks a preset of each list in turn for its slot and sets the pictures of what the slots end up with.
  void FillSlots(const std::vector<sky::SkyList>& lists);
  // Picks a preset of the list for its slot (false, logged, when the list is empty).
  bool Pick(sky::SkyList list);
  void SetSlotPictures(int slot);
  void FindTransforms();
  void SwitchNightEmission();
  void ApplyBlend();
  void ApplyFogAndAmbient(float t);
  void SetWeights(const MaterialList& materials) const;
  const platform::Mesh* DomeMesh(platform::Transform*& dome) const;
};

}  // namespace talvyn
