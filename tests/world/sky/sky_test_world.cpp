/*
 * Builds the sky scene in one constructor run: the stored hour enters the settings first, then
 * come the camera and the caller's extra objects, and the sky is instantiated last from a
 * template. The template's builder hangs the sun and dome under the sky, fills its lists and
 * materials, and ends with the caller's hook, which can therefore override any of these defaults.
 */
#include "world/sky/sky_test_world.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/shader.h"

namespace world_test {

namespace {

std::shared_ptr<platform::Material> PlainMaterial() {
  return std::make_shared<platform::Material>(platform::Shader::FromFile("unlit"));
}

}  // namespace

talvyn::SkySample Preset(const char* texture, float shade, float fogginess, glm::quat sun) {
  const platform::Color grey{shade, shade, shade, 1};
  talvyn::SkySample sample;
  sample.TextureName = texture;
  sample.Light = sample.Ambient = sample.Shadow = sample.FogColor = sample.DownHorisontColor = grey;
  sample.fogginess = fogginess;
  sample.LightRotation = sun;
  return sample;
}

SkyWorld::SkyWorld(SkySetUp setUp) {
  if (setUp.storedDayTime) world.plainSettings().SetFloat("DayTime", *setUp.storedDayTime);
  reflection = PlainMaterial();
  glow = PlainMaterial();
  camera = &world.CreateObject("Cam");
  camera->SetTag("MainCamera");
  camera->AddComponent<platform::Camera>();
  camera->transform().SetPosition({10, 2, -30});
  if (setUp.scene) setUp.scene(world);
  // The builder captures the constructor's own parameter by reference, so this template may be
  // instantiated only while the constructor runs.
  world.resources().AddTemplate("Sky", [&](platform::Object& root) {
    sky = &root.AddComponent<talvyn::Sky>();
    platform::Object& sun = world.CreateObject("Sunlight", &root.transform());
    sky->light = &sun.transform();
    sky->l = &sun.AddComponent<platform::Light>();
    world.CreateObject("sky_sphere", &root.transform());
    sky->samples_morning = {Preset("morning", 0.6f)};
    sky->samples_day = {Preset("day", 1)};
    sky->samples_evening = {Preset("evening", 0.4f)};
    sky->samples_night = {Preset("night", 0.1f)};
    sky->up = PlainMaterial();
    sky->down = PlainMaterial();
    sky->m_reflections = {reflection};
    // The same material stands in both lists, so what is written through either one shows in
    // `glow`.
    sky->m_LM_materials = {glow};
    sky->night_illum = {glow};
    if (setUp.sky) setUp.sky(*sky);
  });
  world.Instantiate("Sky");
}

}  // namespace world_test
