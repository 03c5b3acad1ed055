#pragma once
// The engine's quality level (0 lowest to 6), as start-up, the graphics settings and the console change it.
// The renderer belongs to the program rather than to the world, so the program puts a component with this
// interface on the long-lived object "Graphics"; a world without one (a server, most tests) has no level to
// switch and those steps are skipped.

#include <string_view>

#include "platform/scene/component.h"

namespace platform {
class Renderer;
class World;
}  // namespace platform

namespace talvyn {

inline constexpr std::string_view kGraphicsObjectName = "Graphics";

class QualityLevel {
 public:
  virtual ~QualityLevel() = default;
  virtual int CurrentQualityLevel() const = 0;
  // `apply_expensive_changes`: rebuild what the level decides (multisampled targets, shadow maps) now rather
  // than when the renderer next gets round to it.
  virtual void SetQualityLevel(int level, bool apply_expensive_changes) = 0;
};

// The quality level of the world's "Graphics" object, or null.
QualityLevel* FindQualityLevel(platform::World& world);

// Gives the world the "Graphics" object, kept across scene loads, that switches the levels of `renderer`.
// The program calls it once, before the first scene; the renderer must outlive the world's objects.
QualityLevel& InstallQualityLevel(platform::World& world, platform::Renderer& renderer);

// The quality level of a renderer that the program owns and keeps alive longer than this component.
class RendererQualityLevel : public platform::Component, public QualityLevel {
 public:
  explicit RendererQualityLevel(platform::Renderer& renderer) : renderer_(renderer) {}

  int CurrentQualityLevel() const override;
  void SetQualityLevel(int level, bool apply_expensive_changes) override;

 private:
  platform::Renderer& renderer_;
};

}  // namespace talvyn
