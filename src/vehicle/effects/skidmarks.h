#pragma once
// Every car's skid marks in one shared mesh: a ring of sections, each joined to the previous section of its
// wheel's trail by a quad. The object lives for the whole game, so marks stay across scene loads.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "vehicle/wheel/wheel_effects.h"

namespace talvyn {

class Skidmarks : public platform::Component, public SkidMarkLayer {
 public:
  struct MarkSection {
    glm::vec3 pos{0};      // ground point lifted by groundOffset
    glm::vec3 normal{0};   // of the ground
    glm::vec4 tangent{0};  // (side direction, 1)
    glm::vec3 posl{0};     // left edge
    glm::vec3 posr{0};     // right edge
    float intensity = 0;   // 0 … 1, opacity
    int lastIndex = 0;     // running number of the trail's previous section; -1 starts a trail
  };

  int maxMarks = 1024;         // sections in the ring
  float groundOffset = 0.02f;  // m, along the ground normal, so marks do not flicker into the road
  int numMarks = 0;            // sections added since start; only grows
  std::vector<MarkSection> skidmarks;
  bool updated = false;  // a section was added since the last rebuild

  void Awake() override;
  void LateUpdate() override;

  int AddSkidMark(glm::vec3 pos, glm::vec3 normal, float intensity, int lastIndex) override;

  // The one instance that survives scene loads; a later copy removes itself.
  bool isKeeper() const { return keeper_ && !object().destroying(); }
  // The drawn mesh; null on a copy that removed itself.
  const std::shared_ptr<platform::Mesh>& mesh() const { return mesh_; }

 private:
  MarkSection& Slot(int runningNumber) { return skidmarks[static_cast<std::size_t>(runningNumber % maxMarks)]; }
  void CreateRing();
  void JoinToPrevious(MarkSection& section);
  void Rebuild();

  std::shared_ptr<platform::Mesh> mesh_;
  bool keeper_ = false;

  // Scratch arrays for the rebuild, kept so a frame's rebuild reuses their storage.
  std::vector<glm::vec3> vertices_, normals_;
  std::vector<glm::vec4> tangents_;
  std::vector<platform::Color> colors_;
  std::vector<glm::vec2> uv_;
  std::vector<std::uint32_t> triangles_;
};

}  // namespace talvyn
