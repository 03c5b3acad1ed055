/*
 * Checks how a shader's `//!` header lines turn into state, defaults and keyword choices, and how
 * materials and mesh renderers build on them. The tests share one header but parse it afresh, so a
 * value changed in one cannot reach another. Expected values such as the colour 1, 0.5, 0.25 come
 * straight from that header, so an edit there must be matched in the tests.
 */
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace {

using namespace platform;

// The source has header lines and no GLSL body. EXPECT_TRUE stands here because gtest's ASSERT
// macros cannot be used in a function that returns a value; after a failed parse the null pointer
// still reaches the caller.
std::shared_ptr<Shader> Declaring() {
  std::string error;
  auto shader = Shader::FromSource("test", R"(//! queue 3000
//! blend alpha
//! keywords GLOSS DECAL
//! plain on
//! plain-ignores DECAL
//! switch TINTED _Tinted
//! property _Color color 1 0.5 0.25 1
//! property _Glossiness float 0.5
//! property _Decal texture black
//! property _Overlay texture clear
//! tag RenderType Transparent
)",
                                   &error);
  EXPECT_TRUE(shader) << error;
  return shader;
}

TEST(Shader, ReadsStateDefaultsAndTagsAndRejectsBadHeaders) {
  auto shader = Declaring();
  EXPECT_EQ(shader->state().queue, render_queue::kTransparent);
  EXPECT_EQ(shader->state().blend, BlendMode::kAlpha);
  EXPECT_EQ(shader->state().plainIgnores, std::vector<std::string>{"DECAL"});
  // Ends the test on a wrong count, since the next lines index the first entry.
  ASSERT_EQ(shader->state().switches.size(), 1u);
  EXPECT_EQ(shader->state().switches[0].keyword, "TINTED");
  EXPECT_EQ(shader->state().switches[0].uniform, PropertyToId("_Tinted"));
  EXPECT_EQ(shader->defaultTexture(PropertyToId("_Decal")), DefaultTexture::kBlack);
  EXPECT_EQ(shader->defaultTexture(PropertyToId("_Overlay")), DefaultTexture::kClear);
  EXPECT_EQ(shader->Tag("RenderType"), "Transparent");
  std::string error;
  EXPECT_FALSE(Shader::FromSource("bad", "//! blend sometimes\n", &error));
  EXPECT_NE(error.find("unknown blend"), std::string::npos) << error;
  // A float default must be a number, and a switch needs a uniform after its keyword.
  EXPECT_FALSE(Shader::FromSource("bad", "//! property _X float one\n", &error));
  EXPECT_FALSE(Shader::FromSource("bad", "//! switch TINTED\n", &error));
  EXPECT_NE(error.find("a switch takes"), std::string::npos) << error;
}

TEST(Material, ValuesFallBackToTheShadersDefaults) {
  Material material(Declaring());
  EXPECT_EQ(material.color(), (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.5f);
  material.SetFloat("_Glossiness", 0.9f);
  EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.9f);
  EXPECT_TRUE(material.HasProperty("_Decal"));
  EXPECT_FALSE(material.HasProperty("_Unknown"));
  EXPECT_EQ(material.renderQueue(), render_queue::kTransparent);
  material.SetRenderQueue(2100);
  EXPECT_EQ(material.renderQueue(), 2100);

  // Offset and scale share one vector, _MainTex_ST, with the scale in xy and the offset in zw.
  // Setting the scale second must therefore leave the offset already stored untouched.
  material.SetTextureOffset("_MainTex", {0.25f, 0.5f});
  material.SetTextureScale("_MainTex", {2, 3});
  EXPECT_EQ(material.GetTextureOffset("_MainTex"), glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(material.GetVector("_MainTex_ST"), glm::vec4(2, 3, 0.25f, 0.5f));
}

TEST(Material, OnlyKeywordsTheShaderKnowsSelectAVariant) {
  Material material(Declaring());
  material.EnableKeyword("DECAL");
  material.EnableKeyword("NOT_IN_SHADER");
  material.EnableKeyword("GLOSS");
  material.EnableKeyword("GLOSS");
  // The result follows the order of the header's keywords line, not the order of enabling: DECAL
  // came first, yet GLOSS leads. The second GLOSS adds nothing, and the unknown keyword is left
  // out.
  EXPECT_EQ(material.activeKeywords(), (std::vector<std::string>{"GLOSS", "DECAL"}));
  material.DisableKeyword("GLOSS");
  EXPECT_FALSE(material.IsKeywordEnabled("GLOSS"));
  EXPECT_EQ(material.activeKeywords(), (std::vector<std::string>{"DECAL"}));
}

TEST(MeshRenderer, SharesMaterialsUntilOneAsksForItsOwn) {
  World world;
  auto shared = std::make_shared<Material>(Declaring());
  auto& first = world.CreateObject("a").AddComponent<MeshRenderer>();
  auto& second = world.CreateObject("b").AddComponent<MeshRenderer>();
  first.SetSharedMaterial(shared);
  second.SetSharedMaterial(shared);

  std::shared_ptr<Material> own = first.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(first.material(), own);  // asked again: the same copy
  own->SetColor({0, 1, 0, 1});
  EXPECT_EQ(second.sharedMaterial(), shared);
  // Still the header's default, so painting the copy green did not reach the material that the
  // second renderer uses.
  EXPECT_EQ(shared->color(), (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(own->GetFloat("_Glossiness"), 0.5f);  // the copy keeps the rest
}

}  // namespace
