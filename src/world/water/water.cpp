/*
 * Takes a water surface through a frame. Update scrolls the ripples, LateUpdate shows or hides the
 * renderer by the player's distance, and OnWillRenderObject settles the look, sees that textures
 * and extra cameras exist, renders the pictures and hands them to the material. LateUpdate does
 * nothing until Start has found the player. OnDisable gives up textures and cameras, and the next
 * drawing makes them again. The material is the renderer's shared one, so what is written there
 * reaches every renderer that uses it.
 */
#include "world/water/water.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>

#include "core/graphics/quality_level.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/property_id.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr int kWeakGraphicsMemory = 300;  // MB
constexpr int kWeakSystemMemory = 720;    // MB
constexpr float kUnderwaterTintAlpha = 0.85f;
constexpr double kWaveTimeScale = 1.0 / 20;  // the waves' scroll runs at a twentieth of the level clock

// Marks that a surface is drawing its pictures, for the life of the guard.
class InsideWaterGuard {
 public:
  InsideWaterGuard() { Water::s_InsideWater = true; }
  // Runs however the drawing ends. It sets false rather than the earlier value, so guards must not
  // nest; OnWillRenderObject returns before it would make a second one.
  ~InsideWaterGuard() { Water::s_InsideWater = false; }
  InsideWaterGuard(const InsideWaterGuard&) = delete;
  InsideWaterGuard& operator=(const InsideWaterGuard&) = delete;
};

std::shared_ptr<platform::Texture> MakePicture(int size, const std::string& name) {
  auto picture = std::make_shared<platform::Texture>(
      size, size,
      platform::TextureOptions{
          .mipmaps = false, .wrap = platform::WrapMode::kClamp, .renderTarget = true, .depth = true});
  picture->SetName(name);
  return picture;
}

glm::mat4 WaveMatrix(glm::vec2 offset, glm::vec2 scale) {
  // Scales first, then shifts: with scale 2 and offset 0.25 the coordinate 3 becomes 6.25. The
  // other order would scale the offset as well.
  return glm::scale(glm::translate(glm::mat4(1), glm::vec3(offset, 0)), glm::vec3(scale, 1));
}

}  // namespace

bool IsWeakWaterDevice(int graphicsMemoryMb, int systemMemoryMb, std::optional<int> qualityLevel) {
  // The limits themselves pass: exactly 300 MB and 720 MB is not weak, while falling short of
  // either one is enough to be weak.
  return graphicsMemoryMb < kWeakGraphicsMemory || systemMemoryMb < kWeakSystemMemory ||
         (qualityLevel && *qualityLevel <= 0);
}

Water::WaterMode WaterModeFromTag(const std::optional<std::string>& tag) {
  if (tag == "Refractive") return Water::WaterMode::Refractive;
  if (tag == "Reflective") return Water::WaterMode::Reflective;
  return Water::WaterMode::Simple;
}

void Water::Start() {
  platform::Object* found = world().Find(kPlayerName);
  // Leaving here also skips the check for a weak device and the underwater tint.
  if (!found) return;  // the surface stays as the scene drew it
  player = found->transform();
  set_up_ = true;
  platform::Device& device = world().device();
  std::optional<int> quality;
  if (QualityLevel* level = FindQualityLevel(world())) quality = level->CurrentQualityLevel();
  // This only lowers the wanted look; a strong device keeps whatever was set.
  if (IsWeakWaterDevice(device.GraphicsMemoryMb(), device.SystemMemoryMb(), quality)) m_WaterMode = WaterMode::Simple;
  if (auto* underwater = world().Find<platform::MeshRenderer>(kUnderwaterObjectName)) {
    if (auto material = underwater->sharedMaterial()) {
      const platform::Color& c = UnderwaterFogColor;
      // The fog colour's own alpha is not used; the fixed tint alpha takes its place.
      material->SetColor({c.r, c.g, c.b, kUnderwaterTintAlpha});
    }
  }
}

void Water::Update() {
  auto* renderer = object().GetComponent<platform::MeshRenderer>();
  std::shared_ptr<platform::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
  if (!material) return;
  // The two ripple layers scroll at their own speeds; the offsets wrap so that they never lose precision.
  static const int wave_offset = platform::PropertyToId("_WaveOffset");
  static const int wave_scale4 = platform::PropertyToId("_WaveScale4");
  static const int wave_matrix = platform::PropertyToId("_WaveMatrix");
  static const int wave_matrix2 = platform::PropertyToId("_WaveMatrix2");
  const glm::vec4 speed = material->GetVector("WaveSpeed");
  const float w = material->GetFloat("_WaveScale");
  // The first ripple layer uses x and y, the second z and w at 0.4 and 0.45 of the scale.
  const glm::vec4 scale4{w, w, w * 0.4f, w * 0.45f};
  const double t = world().time().timeSinceLevelLoad * kWaveTimeScale;
  glm::vec4 offset;
  for (int i = 0; i < 4; ++i) {
    // The remainder lies between -0.5 and 0.5. Speed 10, scale 0.1 and a level clock of 54 s give
    // t = 2.7 and a product of 2.7, which wraps to -0.3. The product is taken in double and
    // narrowed only after the wrap.
    offset[i] = static_cast<float>(std::remainder(static_cast<double>(speed[i]) * scale4[i] * t, 1.0));
  }
  material->SetVector(wave_offset, offset);
  material->SetVector(wave_scale4, scale4);
  const glm::vec3 size = renderer->bounds().size();
  // The surface's extent goes into the scale, so a surface twice as wide gets twice as many
  // ripples rather than stretched ones.
  material->SetMatrix(wave_matrix, WaveMatrix({offset.x, offset.y}, {size.x * scale4.x, size.z * scale4.y}));
  material->SetMatrix(wave_matrix2, WaveMatrix({offset.z, offset.w}, {size.x * scale4.z, size.z * scale4.w}));
}

void Water::LateUpdate() {
  if (!set_up_) return;
  platform::Transform* seen_from = player.get();
  // The distance runs to the surface's origin, not to its nearest edge, so a wide surface needs a
  // ViewDistance that allows for its half width. A player that has gone hides the surface.
  bShow = seen_from && glm::distance(seen_from->position(), transform().position()) < ViewDistance;
  if (auto* renderer = object().GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(bShow);
}

Water::WaterMode Water::FindHardwareWaterSupport() const {
  if (!platform::RenderScene::Of(world()).rendersToTextures()) return WaterMode::Simple;
  auto* renderer = object().GetComponent<platform::MeshRenderer>();
  std::shared_ptr<platform::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
  if (!material) return WaterMode::Simple;
  return WaterModeFromTag(material->GetTag(kModeTag));
}

Water::WaterMode Water::GetWaterMode() const {
  // Relies on the enum's values rising with the cost of the look: Refractive (2) wanted and
  // Reflective (1) allowed gives Reflective.
  return static_cast<int>(m_HardwareWaterSupport) < static_cast<int>(m_WaterMode) ? m_HardwareWaterSupport
                                                                                  : m_WaterMode;
}

void Water::OnWillRenderObject(platform::Camera& camera) {
  auto* renderer = object().GetComponent<platform::MeshRenderer>();
  // The last condition stops recursion: rendering an extra camera can bring another surface here
  // while the first is still drawing.
  if (!isActiveAndEnabled() || !renderer || !renderer->isActiveAndEnabled() || !renderer->sharedMaterial() ||
      s_InsideWater) {
    return;
  }
  InsideWaterGuard inside;
  // Must come before GetWaterMode and CreateWaterObjects, which both read the stored support.
  m_HardwareWaterSupport = FindHardwareWaterSupport();
  const WaterMode mode = GetWaterMode();
  // Both cameras exist in every mode, so the pointers can be followed below; the textures are made
  // only for the modes that draw them.
  const ExtraCameras extra = CreateWaterObjects(camera);
  platform::RenderSettings& settings = platform::RenderScene::Of(world()).settings();
  // The light count belongs to the whole scene's settings. It is put back at the end, so no return
  // may be added in between.
  const int pixel_lights = settings.pixelLightCount;
  if (m_DisablePixelLights) settings.pixelLightCount = 0;
  UpdateCameraModes(camera, *extra.reflection);
  UpdateCameraModes(camera, *extra.refraction);
  // Refractive is the higher value, so it passes both tests and draws both pictures.
  if (mode >= WaterMode::Reflective) RenderReflection(camera, *extra.reflection);
  if (mode >= WaterMode::Refractive) RenderRefraction(camera, *extra.refraction);
  SetModeKeywords(mode);
  settings.pixelLightCount = pixel_lights;
}

void Water::RenderReflection(platform::Camera& cam, platform::Camera& reflectionCamera) {
  const glm::vec3 normal = transform().up();
  const glm::vec3 pos = transform().position();
  // The mirror plane lies m_ClipPlaneOffset along the normal from the surface. For a level surface
  // at height 10 and an offset of 0.07, d is -10.07, and an eye at height 12 is mirrored to 8.14.
  const float d = -glm::dot(normal, pos) - m_ClipPlaneOffset;
  const glm::mat4 reflection = CalculateReflectionMatrix({normal, d});
  const glm::vec3 eye = cam.transform().position();
  // World points are mirrored first and then seen through the viewer's own view. This has to be
  // set before CameraSpacePlane, which reads the matrix back from the extra camera.
  reflectionCamera.SetWorldToCameraMatrix(cam.worldToCameraMatrix() * reflection);
  const glm::vec4 clip_plane = CameraSpacePlane(reflectionCamera, pos, normal, 1.0f);
  // Starts from the viewer's projection each time, so the clipping never builds on that of an
  // earlier drawing.
  reflectionCamera.SetProjectionMatrix(CalculateObliqueMatrix(cam.projectionMatrix(), clip_plane));
  reflectionCamera.cullingMask = ~(1u << kWaterLayer) & m_ReflectLayers;
  reflectionCamera.targetTexture = m_ReflectionTexture;
  // The mirror image winds its faces the other way.
  reflectionCamera.invertCulling = true;
  platform::Transform& pose = reflectionCamera.transform();
  const glm::vec3 old_position = pose.position();
  pose.SetPosition(glm::vec3(reflection * glm::vec4(eye, 1)));
  const glm::vec3 euler = cam.transform().eulerAngles();
  pose.SetEulerAngles({-euler.x, euler.y, euler.z});
  reflectionCamera.Render();
  pose.SetPosition(old_position);
  reflectionCamera.invertCulling = false;
  // A material shared by several surfaces holds the picture of the one that drew last, so the
  // texture is set again on every drawing.
  object().GetComponent<platform::MeshRenderer>()->sharedMaterial()->SetTexture("_ReflectionTex", m_ReflectionTexture);
}

void Water::RenderRefraction(platform::Camera& cam, platform::Camera& refractionCamera) {
  refractionCamera.SetWorldToCameraMatrix(cam.worldToCameraMatrix());
  // The sign -1 keeps the side below the plane. The plane is still shifted along the upward
  // normal, so the picture includes the first m_ClipPlaneOffset above the surface. The view is not
  // mirrored, and the culling stays as it is.
  const glm::vec4 clip_plane = CameraSpacePlane(refractionCamera, transform().position(), transform().up(), -1.0f);
  refractionCamera.SetProjectionMatrix(CalculateObliqueMatrix(cam.projectionMatrix(), clip_plane));
  refractionCamera.cullingMask = ~(1u << kWaterLayer) & m_RefractLayers;
  refractionCamera.targetTexture = m_RefractionTexture;
  refractionCamera.transform().SetPositionAndRotation(cam.transform().position(), cam.transform().rotation());
  refractionCamera.Render();
  object().GetComponent<platform::MeshRenderer>()->sharedMaterial()->SetTexture("_RefractionTex", m_RefractionTexture);
}

void Water::SetModeKeywords(WaterMode mode) const {
  std::shared_ptr<platform::Material> material = object().GetComponent<platform::MeshRenderer>()->sharedMaterial();
  constexpr std::pair<WaterMode, const char*> kKeywords[] = {{WaterMode::Simple, "WATER_SIMPLE"},
                                                             {WaterMode::Reflective, "WATER_REFLECTIVE"},
                                                             {WaterMode::Refractive, "WATER_REFRACTIVE"}};
  // Leaves just one of the three keywords on. The others must be turned off, because the material
  // keeps the keyword of an earlier mode.
  for (const auto& [each, keyword] : kKeywords) {
    if (each == mode) {
      material->EnableKeyword(keyword);
    } else {
      material->DisableKeyword(keyword);
    }
  }
}

// Runs before each drawing, so changes to the viewer carry over. The culling mask, target and
// matrices are left to the two render methods.
void Water::UpdateCameraModes(const platform::Camera& src, platform::Camera& dest) {
  dest.clearFlags = src.clearFlags;
  dest.backgroundColor = src.backgroundColor;
  dest.farClipPlane = src.farClipPlane;
  dest.nearClipPlane = src.nearClipPlane;
  dest.orthographic = src.orthographic;
  dest.fieldOfView = src.fieldOfView;
  dest.orthographicSize = src.orthographicSize;
  // Its distances too, so that the pictures leave out what the view itself leaves out far off.
  dest.layerCullDistances = src.layerCullDistances;
}

Water::ExtraCameras Water::CreateWaterObjects(platform::Camera& currentCamera) {
  const WaterMode mode = GetWaterMode();
  const std::string id = std::to_string(object().life().slot);
  // The textures belong to the surface and serve all its viewers in turn, while cameras are kept
  // per viewer. A changed m_TextureSize replaces a texture at the next drawing.
  if (mode >= WaterMode::Reflective && (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize)) {
    m_ReflectionTexture = MakePicture(m_TextureSize, "__WaterReflection" + id);
    m_OldReflectionTextureSize = m_TextureSize;
  }
  if (mode >= WaterMode::Refractive && (!m_RefractionTexture || m_OldRefractionTextureSize != m_TextureSize)) {
    m_RefractionTexture = MakePicture(m_TextureSize, "__WaterRefraction" + id);
    m_OldRefractionTextureSize = m_TextureSize;
  }
  return {&ExtraCamera(m_ReflectionCameras, currentCamera, "Water Refl Camera id"),
          &ExtraCamera(m_RefractionCameras, currentCamera, "Water Refr Camera id")};
}

// Finds the viewer's extra camera in the table or makes one, after clearing out entries whose
// viewer is gone.
platform::Camera& Water::ExtraCamera(CameraTable& table, platform::Camera& viewer, const char* kind) {
  // Cameras that have gone take their extra cameras with them.
  std::erase_if(table, [this](auto& entry) {
    if (entry.first) return false;
    if (platform::Camera* orphan = entry.second.get()) world().Destroy(orphan->object());
    return true;
  });
  for (auto& [seen_by, extra] : table) {
    if (seen_by.get() == &viewer && extra) return *extra;
  }
  // Reached when the viewer has no entry or its extra camera is gone. Removing the stale entry
  // first keeps one entry per viewer.
  std::erase_if(table, [&viewer](auto& entry) { return entry.first.get() == &viewer; });
  platform::Object& holder = world().CreateObject(std::string(kind) + std::to_string(object().life().slot) + " for " +
                                                  std::to_string(viewer.object().life().slot));
  auto& camera = holder.AddComponent<platform::Camera>();
  camera.SetEnabled(false);  // it draws only when the surface asks
  holder.transform().SetPositionAndRotation(viewer.transform().position(), viewer.transform().rotation());
  table.emplace_back(viewer, camera);
  return camera;
}

void Water::OnDisable() { DestroyWaterObjects(); }

void Water::DestroyWaterObjects() {
  m_ReflectionTexture.reset();
  m_RefractionTexture.reset();
  m_OldReflectionTextureSize = m_OldRefractionTextureSize = 0;
  for (CameraTable* table : {&m_ReflectionCameras, &m_RefractionCameras}) {
    for (auto& [seen_by, extra] : *table) {
      // Clearing the table drops only the handles, so the objects holding the cameras have to be
      // destroyed first.
      if (platform::Camera* camera = extra.get()) world().Destroy(camera->object());
    }
    table->clear();
  }
}

// The normal must have length 1, or the result also scales. For the plane (0, 1, 0, -10) the y
// factor is -1 and the y shift 20, so height 12 becomes 8.
glm::mat4 Water::CalculateReflectionMatrix(glm::vec4 plane) {
  const glm::vec3 n(plane);
  const float d = plane.w;
  glm::mat4 m(1);
  // glm is column-major: m[column][row].
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) m[column][row] = (row == column ? 1.0f : 0.0f) - 2 * n[row] * n[column];
  }
  m[3] = glm::vec4(-2 * d * n, 1);
  return m;
}

glm::vec4 Water::CameraSpacePlane(const platform::Camera& cam, glm::vec3 pos, glm::vec3 normal, float sideSign) const {
  const glm::vec3 offset_pos = pos + normal * m_ClipPlaneOffset;
  const glm::mat4 m = cam.worldToCameraMatrix();
  const glm::vec3 cpos(m * glm::vec4(offset_pos, 1));
  // The w of 0 keeps the camera's position out of the normal. The sign is applied before the
  // distance is worked out, so both turn together.
  const glm::vec3 cnormal = glm::normalize(glm::vec3(m * glm::vec4(normal, 0))) * sideSign;
  return {cnormal, -glm::dot(cpos, cnormal)};
}

glm::mat4 Water::CalculateObliqueMatrix(glm::mat4 projection, glm::vec4 clipPlane) {
  // q is the view-space point at the far corner of the frustum on the side the clip plane faces.
  const glm::vec4 q = glm::inverse(projection) * glm::vec4(sgn(clipPlane.x), sgn(clipPlane.y), 1.0f, 1.0f);
  // Scaled so that c · q is 2. The new third row then gives 2 - 1 = 1 at q, the far depth, and
  // minus w on the clip plane, the near depth. The other rows stay, so nothing shifts sideways in
  // the picture.
  const glm::vec4 c = clipPlane * (2.0f / glm::dot(clipPlane, q));
  // The third row becomes c minus the fourth.
  for (int column = 0; column < 4; ++column) projection[column][2] = c[column] - projection[column][3];
  return projection;
}

}  // namespace talvyn
