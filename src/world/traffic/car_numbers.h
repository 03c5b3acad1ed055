#pragma once
// The scene's number plate catalogue, on the object "CarNumbers": the materials of the number and region
// fields of plain plates and of special ones. Traffic cars draw their plates from it.

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace talvyn {

class CarNumbers : public platform::Component {
 public:
  static constexpr const char* kObjectName = "CarNumbers";
  using Materials = std::vector<std::shared_ptr<platform::Material>>;

  Materials numbers, regions, cool_numbers, cool_regions;
};

}  // namespace talvyn
