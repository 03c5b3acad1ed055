// The rear-view mirror: its camera draws into a square picture whose edge the player chose, and a car with
// a glass of its own shows that picture on it, glowing a little in the dark.

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "world/mirror/custom_mirror.h"
#include "world/mirror/kor_mirror_reflection.h"

namespace talvyn {
namespace {

struct MirrorCamera {
  MirrorCamera() {
    platform::Object& cam = world.CreateObject("MirrorCamera");
    camera = &cam.AddComponent<platform::Camera>();
    reflection = &cam.AddComponent<KorMirrorReflection>();
  }
  platform::World world;
  platform::Camera* camera = nullptr;
  KorMirrorReflection* reflection = nullptr;
};

TEST(KorMirrorReflection, DrawsIntoASquareOfTheStoredEdgeOr128) {
  struct Row {
    int stored;  // 0: no key
    int edge;
  };
  // A damaged store still gives a picture, and one the console could have chosen.
  for (const Row& row : {Row{0, 128}, Row{256, 256}, Row{1 << 20, 1024}, Row{-5, 16}}) {
    MirrorCamera m;
    if (row.stored) m.world.settings().SetInt("mirrorquality", row.stored);
    m.reflection->InitMirror();
    ASSERT_NE(m.reflection->m_ReflectionTexture, nullptr);
    EXPECT_EQ(m.camera->targetTexture, m.reflection->m_ReflectionTexture);
    EXPECT_EQ(m.reflection->m_TextureSize, row.edge);
    EXPECT_EQ(m.camera->targetTexture->width(), row.edge);
    EXPECT_EQ(m.camera->targetTexture->height(), row.edge);
    EXPECT_TRUE(m.camera->targetTexture->isRenderTarget());
  }
}

TEST(CustomMirror, PutsThePictureOnTheCarsOwnGlass) {
  MirrorCamera m;
  m.reflection->InitMirror();
  platform::Object& car = m.world.CreateObject("car");
  auto& glass = m.world.CreateObject("glass", &car.transform()).AddComponent<platform::MeshRenderer>();
  auto& custom = car.AddComponent<CustomMirror>();
  custom.mirror = glass;
  custom.MirrorMaterial = std::make_shared<platform::Material>(platform::Shader::FromSource("glass", ""));
  custom.Init(m.camera->transform());
  EXPECT_EQ(glass.sharedMaterial(), custom.MirrorMaterial);
  EXPECT_EQ(m.reflection->MirrorMaterial, custom.MirrorMaterial);
  EXPECT_EQ(custom.MirrorMaterial->GetTexture("_MainTex"), m.reflection->m_ReflectionTexture);
  EXPECT_EQ(custom.MirrorMaterial->GetTexture("_Illum"), m.reflection->m_ReflectionTexture);
  EXPECT_EQ(custom.MirrorMaterial->GetFloat("_EmissionLM"), 3);
}

}  // namespace
}  // namespace talvyn
