#pragma once
// Shapes shared by the mesh tests.

#include "content/kit/mesh/body_loft.h"

namespace talvyn::kit::testing {

// A small saloon: bonnet, windscreen, roof, rear window and boot over two arches.
inline BodyShape Saloon() {
  return {.top = {{-2.2f, 0.95f},
                  {-1.9f, 1.0f},
                  {-1.3f, 1.05f},
                  {-0.9f, 1.42f},
                  {0.5f, 1.45f},
                  {1.1f, 1.05f},
                  {2.0f, 0.85f},
                  {2.2f, 0.75f}},
          .bottom = {{-2.2f, 0.35f}, {-1.9f, 0.22f}, {1.9f, 0.22f}, {2.2f, 0.35f}},
          .belt = {{-2.2f, 0.95f}, {-1.3f, 1.02f}, {1.1f, 1.0f}, {2.2f, 0.74f}},
          .half_width = {{-2.2f, 0.7f}, {-1.9f, 0.86f}, {1.8f, 0.88f}, {2.2f, 0.72f}},
          .arches = {{.z = -1.35f, .centre_height = 0.31f}, {.z = 1.35f, .centre_height = 0.31f}},
          .side_glass = {-1.25f, 1.05f},
          .windscreen = {0.5f, 1.1f},
          .rear_window = {-1.3f, -0.9f},
          .pillars = {{-0.25f, -0.15f}}};
}

}  // namespace talvyn::kit::testing
