#pragma once
// Lit surfaces and night-only objects that follow the sky's day and night on the first frame that the sky
// reports a change: window and lamp glass that glows after dark, and objects (light pools, lit window
// panes, beams) that exist only at night.

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace talvyn {

class Sky;

// Sets "_EmissionLM" of its materials to a glow at night and to 0 by day.
class NightIlluminator : public platform::Component {
 public:
  static constexpr float kNightGlow = 1.3f;  // "_EmissionLM" at night

  std::vector<std::shared_ptr<platform::Material>> materials;

  void Start() override;
  void Update() override;

 protected:
  virtual float NightEmission() const { return kNightGlow; }

 private:
  void Check();

  platform::Handle<Sky> sky_;
  bool night_ = false;  // the flag last applied
};

// The same with a glow of the designer's choosing.
class NightIlluminatorCustom : public NightIlluminator {
 public:
  float emission = 1;  // "_EmissionLM" at night

 protected:
  float NightEmission() const override { return emission; }
};

// Keeps its objects active exactly while the sky says it is night.
class KorNightMeshes : public platform::Component {
 public:
  std::vector<platform::Handle<platform::Object>> nightMeshes;

  void Start() override;
  void Update() override;

 private:
  void Apply(bool night);

  platform::Handle<Sky> sky_;
  bool night_ = true;  // the flag last applied
};

// Whether the scene's sky reports night; day where there is none.
bool SkyReportsNight(const platform::Handle<Sky>& sky);
// The scene's sky, on the object "Sky".
platform::Handle<Sky> FindSky(const platform::Component& component);

}  // namespace talvyn
