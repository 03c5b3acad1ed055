#pragma once
// Small scenes for drawing tests: a window with a GL renderer shared by a suite, flat-coloured quads and
// boxes, and helpers to read the picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/world.h"
#include "platform/window/window.h"

namespace render_test {

using platform::Cube;
using platform::Quad;
using platform::Sphere;

std::shared_ptr<platform::Shader> LoadShader(const std::string& name);
std::shared_ptr<platform::Material> Flat(platform::Color color, const std::string& shader = "unlit");

platform::MeshRenderer& Place(platform::World& world, std::shared_ptr<platform::Mesh> mesh,
                              std::shared_ptr<platform::Material> material, glm::vec3 position,
                              glm::quat rotation = {1, 0, 0, 0});
// A camera at `position` looking along +z, clearing to black.
platform::Camera& AddCamera(platform::World& world, glm::vec3 position = glm::vec3(0));

inline constexpr platform::Color kRed{1, 0, 0, 1};
inline constexpr platform::Color kGreen{0, 1, 0, 1};
inline constexpr platform::Color kBlue{0, 0, 1, 1};
inline constexpr platform::Color kBlack{0, 0, 0, 1};

// The colour at a point given in 0..1 of the picture, from its bottom left.
platform::Color At(const platform::Texture& picture, float x, float y);

// Compares colours to the nearest of 8 bits.
testing::AssertionResult Near(platform::Color actual, platform::Color expected, float tolerance = 0.02f);

// Tests that draw share one offscreen window.
class DrawTest : public testing::Test {
 protected:
  static constexpr int kSize = 64;  // px, the screen's width and height

  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // Runs one frame of the world and returns the screen.
  platform::Texture DrawFrame(platform::World& world);
  // Saves a picture for a person to look at, beside the test program.
  static void Keep(const platform::Texture& picture, const std::string& name);

  static std::unique_ptr<platform::Window> window_;
  static std::unique_ptr<platform::GlRenderer> renderer_;
  static std::string error_;
};

}  // namespace render_test
