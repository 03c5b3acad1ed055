/*
 * Runs the clock and turns it into a two-slot blend. Awake restores the hour and fills the slots;
 * from then on each Update advances the time, replaces the presets whose switching hour was
 * passed, and writes the mix of sample1 and sample2 to the light, render settings and materials.
 * The weights a1 and a2 tie these steps together, so they are computed before anything is blended.
 * Materials are held weakly and skipped once their owners drop them, and the dome queries at the
 * end work from the mesh alone.
 */
#include "world/sky/sky.h"

#include <array>
#include <utility>

#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "world/sky/background.h"
#include "world/sky/dome_point.h"

namespace talvyn {

namespace {

using platform::Color;
using sky::SkyList;

constexpr float kFogStart = 20;          // m, no fog nearer than this
constexpr float kFogShowsAbove = 0.01f;  // blended fog amounts up to this leave the fog off
constexpr float kSkySizePerScale = 900;  // m of fog reach per unit of the sky object's depth scale
constexpr float kNightEmission = 1;      // "_EmissionLM" of lit materials at night
constexpr const char* kDayTimeKey = "DayTime";
constexpr float kDefaultDayTime = 18;  // h

int DayOfYear(const platform::LocalTime& time) {
  static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const bool leap = (time.year % 4 == 0 && time.year % 100 != 0) || time.year % 400 == 0;
  // The month indexes the table, so it must be 1..12. 1 March of a leap year gives 59 + 1 + 1 =
  // 61.
  return kDaysBefore[time.month - 1] + time.day + (leap && time.month > 2 ? 1 : 0);
}

// Runs `apply` on every material of the list that still exists.
template <class Apply>
void ForEachLive(const Sky::MaterialList& materials, Apply&& apply) {
  for (const auto& weak : materials) {
    if (auto material = weak.lock()) apply(*material);
  }
}

// A missing picture is logged and yields null, which SetSlotPictures passes on to the materials in
// place of the previous picture.
std::shared_ptr<platform::Texture> LoadIfPresent(platform::Resources& resources, const std::string& path) {
  if (resources.HasAsset<platform::Texture>(path)) return resources.Load<platform::Texture>(path);
  platform::log::Warning("sky: no picture \"{}\"", path);
  return nullptr;
}

// A preset's dome picture and its glossy and matte reflection pictures.
std::array<std::string, 3> PicturePaths(const std::string& texture_name) {
  return {"Textures/Sky/" + texture_name, "Cubemaps/Sky/" + texture_name, "Cubemaps/Sky/matte/" + texture_name};
}

}  // namespace

void Sky::Awake() {
  const platform::LocalTime now = world().device().Local();
  // Seeding must precede FirstInit, whose picks draw from this generator. Starts with the same sum
  // of second, hour and day of the year get the same seed.
  world().random().Seed(static_cast<std::uint64_t>(now.second + now.hour + DayOfYear(now)));
  // A whole hour written as an int (a script's "12") counts too.
  const platform::PlainSettingsStore& store = world().plainSettings();
  // The float entry wins; the int entry is only its fallback, and 18 h applies when neither is
  // stored.
  DayTime = store.GetFloat(kDayTimeKey, static_cast<float>(store.GetInt(kDayTimeKey, kDefaultDayTime)));
  FirstInit();
}

void Sky::Start() {
  FindTransforms();
  sky_size = transform().localScale().z * kSkySizePerScale;
  // ApplyFogAndAmbient describes the fog by a start and an end distance, which is the linear
  // model.
  platform::RenderScene::Of(world()).settings().fogMode = platform::FogMode::kLinear;
}

void Sky::FirstInit() { FillSlots(sky::InitialFill(DayTime)); }

std::vector<SkySample>& Sky::List(SkyList list) {
  switch (list) {
    case SkyList::kMorning:
      return samples_morning;
    case SkyList::kDay:
      return samples_day;
    case SkyList::kEvening:
      return samples_evening;
    case SkyList::kNight:
      break;
  }
  return samples_night;
}

void Sky::FillSlots(const std::vector<SkyList>& lists) {
  // A slot picked twice shows only its later preset, so the earlier one's pictures are never painted. The
  // rest are painted side by side on worker threads, then set slot by slot in the order they were picked.
  if (lists.empty()) return;
  // Taken before Pick overwrites the samples, so that the cleanup at the end can tell which
  // presets were replaced.
  const std::array<std::string, 2> shown{sample1.TextureName, sample2.TextureName};
  std::vector<std::pair<int, std::string>> picked;
  for (SkyList list : lists) {
    if (!Pick(list)) continue;
    // Erasing and appending keeps one entry per slot, the latest. Day, morning, evening ends as
    // day for slot 0 and evening for slot 1.
    std::erase_if(picked, [&](const auto& earlier) { return earlier.first == sky::SlotOf(list); });
    picked.emplace_back(sky::SlotOf(list), tn);
  }
  // All pictures are requested before the first one is loaded below; loading inside this loop
  // would wait for each in turn.
  for (const auto& [slot, name] : picked) {
    for (const std::string& path : PicturePaths(name)) world().resources().MakeAhead(path);
  }
  for (const auto& [slot, name] : picked) {
    // SetSlotPictures takes the name from tn, which after the picking loop holds only the last
    // pick.
    tn = name;
    SetSlotPictures(slot);
  }
  // The pictures of a preset that no slot shows now are painted again should it come back: kept, each day
  // would hold every preset's pictures (a dome picture alone is 1.5 MB).
  for (const std::string& name : shown) {
    if (name == sample1.TextureName || name == sample2.TextureName) continue;
    for (const std::string& path : PicturePaths(name)) world().resources().Forget(path);
  }
}

// Changes the slot's sample and index at once but leaves the materials alone; the pictures follow
// in SetSlotPictures. On an empty list the slot keeps its old preset.
bool Sky::Pick(SkyList list) {
  const std::vector<SkySample>& samples = List(list);
  if (samples.empty()) {
    platform::log::Error("sky on \"{}\": a preset list is empty", object().name());
    return false;
  }
  const int index = world().random().Range(0, static_cast<int>(samples.size()));
  const int slot = sky::SlotOf(list);
  (slot == 0 ? s1 : s2) = index;
  (slot == 0 ? sample1 : sample2) = samples[static_cast<std::size_t>(index)];
  tn = samples[static_cast<std::size_t>(index)].TextureName;
  return true;
}

void Sky::SetSlotPictures(int slot) {
  platform::Resources& resources = world().resources();
  const auto [dome, glossy_path, matte_path] = PicturePaths(tn);
  if (up) up->SetTexture(texNames[static_cast<std::size_t>(slot)], LoadIfPresent(resources, dome));
  // Shader properties count from 1: slot 0 is "_Sky1", slot 1 is "_Sky2".
  const std::string property = "_Sky" + std::to_string(slot + 1);
  auto glossy = LoadIfPresent(resources, glossy_path);
  auto matte = LoadIfPresent(resources, matte_path);
  ForEachLive(m_reflections, [&](platform::Material& m) { m.SetTexture(property, glossy); });
  ForEachLive(m_matte_reflections, [&](platform::Material& m) { m.SetTexture(property, matte); });
}

// Looks up only what is still unset. Update calls it each frame, so a main camera that appears
// after Start is still picked up.
void Sky::FindTransforms() {
  if (!tr) tr = &transform();
  if (!cam_tr) {
    if (platform::Camera* camera = platform::RenderScene::Of(world()).mainCamera()) cam_tr = &camera->transform();
  }
}

void Sky::Update() {
  // This freezes the clock as well as the visuals, because DayTime advances further down.
  if (hide_update) return;
  FindTransforms();
  DayTime = sky::AdvanceDayTime(DayTime, world().time().deltaTime, DayLength);
  isNight = sky::IsNightAt(DayTime, DayBegin, DayEnd);
  SwitchNightEmission();
  // Moving along with the camera keeps the dome centred on the viewer.
  if (tr && cam_tr) tr->SetPosition(cam_tr->position());
  a1 = crvA1.Evaluate(DayTime / sky::kHoursPerDay);
  a2 = 1 - a1;
  // Must run before DayTimeLast is overwritten, since a switch is detected between the two.
  // DayTimeLast starts at 0, so the first frame passes every switching hour up to now: at 22 h it
  // draws day, night, morning and evening, and the slots end with night and evening.
  FillSlots(sky::SlotChanges(DayTimeLast, DayTime));
  DayTimeLast = DayTime;
  if (up) {
    up->SetFloat("_a1", a1);
    up->SetFloat("_a2", a2);
  }
  ApplyBlend();
}

void Sky::SwitchNightEmission() {
  // Writes only when day and night change over. SetNight starts true, so a start by day sets the
  // emission to 0 in the first frame, while a start at night writes nothing.
  if (isNight == SetNight) return;
  SetNight = isNight;
  const float emission = isNight ? kNightEmission : 0;
  ForEachLive(night_illum, [&](platform::Material& m) { m.SetFloat("_EmissionLM", emission); });
}

void Sky::ApplyBlend() {
  // The curve may leave 0..1, so the blend factor is clamped; the materials receive a1 and a2 as
  // they are. At 0 the result is all sample1, at 1 all sample2.
  const float t = std::clamp(a2, 0.0f, 1.0f);
  if (light) light->SetLocalRotation(platform::Nlerp(sample1.LightRotation, sample2.LightRotation, t));
  if (l) l->color = platform::Lerp(sample1.Light, sample2.Light, t);
  // Under water the fog and ambient settings are left untouched, so whatever was last set there
  // stays.
  if (!underwater) ApplyFogAndAmbient(t);
  if (down) down->SetColor(platform::Lerp(sample1.DownHorisontColor, sample2.DownHorisontColor, t));
  SetWeights(m_reflections);
  SetWeights(m_matte_reflections);
  // Unlike night_illum, these materials are written every frame, so one added to the list later
  // gets the right value on the next update.
  const float emission = isNight ? kNightEmission : 0;
  ForEachLive(m_LM_materials, [&](platform::Material& m) { m.SetFloat("_EmissionLM", emission); });
}

void Sky::ApplyFogAndAmbient(float t) {
  platform::RenderSettings& settings = platform::RenderScene::Of(world()).settings();
  if (hideFog) {
    settings.fog = false;
  } else {
    fogDensity = sample1.fogginess + (sample2.fogginess - sample1.fogginess) * t;
    // With the fog off, its distances and colour keep their last values.
    settings.fog = fogDensity > kFogShowsAbove;
    if (settings.fog) {
      settings.fogStartDistance = kFogStart;
      // A sky_size of 900 and a density of 0.5 put the end at 900 + 100 - 450 = 550 m.
      settings.fogEndDistance = sky::FogEndDistance(sky_size, fogDensity);
      settings.fogColor = platform::Lerp(sample1.FogColor, sample2.FogColor, t);
    }
  }
  if (hide_ambient) {
    settings.ambientLight = ConstantAmbient;
    // A constant ambient comes with black shadows, whatever the presets say.
    settings.shadowColor = platform::kBlack;
  } else {
    settings.ambientLight = platform::Lerp(sample1.Ambient, sample2.Ambient, t);
    settings.shadowColor = platform::Lerp(sample1.Shadow, sample2.Shadow, t);
  }
}

void Sky::SetWeights(const MaterialList& materials) const {
  ForEachLive(materials, [&](platform::Material& m) {
    m.SetFloat("_a1", a1);
    m.SetFloat("_a2", a2);
  });
}

void Sky::SaveDayTime() { world().plainSettings().SetFloat(kDayTimeKey, DayTime); }

void Sky::SetNorth(glm::vec3 north) {
  // May be called before Start has filled tr.
  if (!tr) tr = &transform();
  tr->SetRotation(platform::LookRotation(north));
}

// The first list holding the name decides, in the order day, night, morning, evening; within that
// list the last match wins. An unknown name gives black.
Color Sky::GetHorizonColor(const std::string& texture_name) const {
  for (const auto* list : {&samples_day, &samples_night, &samples_morning, &samples_evening}) {
    const SkySample* found = nullptr;
    for (const SkySample& sample : *list) {
      if (sample.TextureName == texture_name) found = &sample;
    }
    if (found) return found->DownHorisontColor;
  }
  return platform::kBlack;
}

void Sky::SetHorizonColor(Color color) {
  if (down) down->SetColor(color);
}

// A non-null mesh implies that `dome` is set too, so callers need to check only the mesh.
const platform::Mesh* Sky::DomeMesh(platform::Transform*& dome) const {
  dome = transform().Find("sky_sphere");
  auto* renderer = dome ? dome->object().GetComponent<platform::MeshRenderer>() : nullptr;
  return renderer ? renderer->sharedMesh.get() : nullptr;
}

glm::vec3 Sky::UvToWorld(glm::vec2 uv) const {
  platform::Transform* dome = nullptr;
  const platform::Mesh* mesh = DomeMesh(dome);
  if (!mesh) return transform().position();
  auto point = sky::PointAtUv(mesh->vertices(), mesh->uv(), mesh->triangleCount(), uv);
  // Mesh points are in the dome's own space, hence the transform. A position outside every
  // triangle falls back to the nearest vertex.
  return dome->TransformPoint(point ? *point : sky::VertexNearestUv(mesh->vertices(), mesh->uv(), uv));
}

glm::vec3 Sky::UvNearestVertexToWorld(glm::vec2 uv) const {
  platform::Transform* dome = nullptr;
  const platform::Mesh* mesh = DomeMesh(dome);
  if (!mesh) return transform().position();
  return dome->TransformPoint(sky::VertexNearestUv(mesh->vertices(), mesh->uv(), uv));
}

void Sky::BackgroundLoaded() {
  platform::Object* found = world().Find("/Background");  // the map's, not a panel's
  const Background* background = found ? found->GetComponent<Background>() : nullptr;
  if (!background) {
    // Only the colour is reset here; hide_ambient and the children's active state stay as they
    // were.
    ConstantAmbient = platform::kWhite;
    return;
  }
  hide_ambient = background->hide_sky;
  for (const char* child : {"Sunlight", "sky_sphere"}) {
    if (platform::Transform* part = transform().Find(child)) part->object().SetActive(!background->hide_sky);
  }
  ConstantAmbient = background->AmbientColor;
}

}  // namespace talvyn
