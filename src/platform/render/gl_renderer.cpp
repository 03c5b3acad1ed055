#include "platform/render/gl_renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <list>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/camera_hooks.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_assets.h"
#include "platform/render/gl/gl_drawer.h"
#include "platform/render/gl/gl_interface.h"
#include "platform/render/gl/gl_shadows.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shadow_view.h"
#include "platform/scene/world.h"
#include "platform/window/window.h"

namespace platform {
namespace {

// One colour and depth framebuffer, multisampled or not.
struct Framebuffer {
  GLuint framebuffer = 0, color = 0, depth = 0;

  void Make(glm::ivec2 size, int samples, bool with_depth) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (!with_depth) return;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  void Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    *this = {};
  }
};

// A colour texture and its framebuffer, which the window's presenter copies the finished picture from. It is
// a render target like any other, so that a camera's effects can read what the camera drew into it.
struct PictureTexture {
  std::unique_ptr<Texture> texture;
  GLuint framebuffer = 0, name = 0;

  void Make(glm::ivec2 size, GLuint depth, const gl::GarbageQueue& garbage) {
    texture = std::make_unique<Texture>(
        size.x, size.y,
        TextureOptions{.mipmaps = false, .wrap = WrapMode::kClamp, .renderTarget = true, .depth = false});
    framebuffer = gl::TargetFramebuffer(*texture, garbage);
    name = gl::Upload(*texture, garbage);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  void Release() { *this = {}; }  // the texture queues its names as garbage
};

// The pictures we draw into, two in turn: while one frame is drawn, the one before it is finished and shown.
// With multisampling, cameras draw into `multisampled` and it is resolved into the frame's picture at the end
// of the frame; without, into the picture itself, which then has a depth buffer (one for both: the frames'
// commands run in order).
struct ScreenTarget {
  static constexpr int kPictures = 2;
  Framebuffer multisampled;
  GLuint depth = 0;
  PictureTexture pictures[kPictures];
  int current = 0;  // the picture of the frame being drawn
  glm::ivec2 size{0};
  int samples = 0;

  bool made() const { return pictures[0].texture != nullptr; }
  GLuint framebuffer() const { return samples ? multisampled.framebuffer : pictures[current].framebuffer; }
  const PictureTexture& picture() const { return pictures[current]; }
  // What cameras draw into, as a texture that can be read; null while they draw into `multisampled`.
  Texture* readablePicture() const { return samples ? nullptr : pictures[current].texture.get(); }

  // False when nothing changed; else the window must have shown every picture (the textures are remade).
  bool NeedsRemaking(glm::ivec2 wanted, int wanted_samples) const {
    return !made() || wanted != size || wanted_samples != samples;
  }
  void Make(glm::ivec2 wanted, int wanted_samples, const gl::GarbageQueue& garbage) {
    Release();
    size = wanted;
    samples = wanted_samples;
    if (samples) {
      multisampled.Make(size, samples, true);
    } else {
      glGenRenderbuffers(1, &depth);
      glBindRenderbuffer(GL_RENDERBUFFER, depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    }
    for (PictureTexture& picture : pictures) picture.Make(size, depth, garbage);
  }
  void StartFrame() { current = (current + 1) % kPictures; }
  void Resolve() const {
    if (!samples) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictures[current].framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  void Release() {
    multisampled.Release();
    if (depth) glDeleteRenderbuffers(1, &depth);
    depth = 0;
    for (PictureTexture& picture : pictures) picture.Release();
  }
};

// Multisampling per quality level. A software rasteriser pays about three times the time for it, so it
// only multisamples at the two top levels.
int SamplesFor(int quality, bool software, int most) {
  constexpr int kHardware[kQualityLevels] = {0, 0, 2, 2, 4, 4, 4};
  constexpr int kSoftware[kQualityLevels] = {0, 0, 0, 0, 0, 2, 4};
  return std::min(software ? kSoftware[quality] : kHardware[quality], most);
}

// Render targets that effects borrow for one camera; kept between frames so they are made once.
class TargetPool : public Blitter {
 public:
  TargetPool(gl::Drawer& drawer, std::shared_ptr<Material> copy) : drawer_(drawer), copy_(std::move(copy)) {}

  // Effects draw flat pictures, which need no depth buffer (at 1280x720 one is 3.6 MB).
  Texture& Temporary(int width, int height) override { return Borrow(width, height, false); }
  // The picture a camera with effects draws the scene into.
  Texture& CameraPicture(int width, int height) { return Borrow(width, height, true); }
  void ReturnAll() {
    for (Entry& entry : entries_) entry.busy = false;
  }

  void Blit(Texture& source, Texture& destination, const Material* material) override {
    BlitInto(source, gl::TargetFramebuffer(destination, drawer_.garbage()), {destination.width(), destination.height()},
             material);
  }

  void BlitInto(Texture& source, GLuint framebuffer, glm::ivec2 size, const Material* material) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    PropertyBlock reads_source;
    // The pass reads the source through a handle that does not own it.
    reads_source.Set(PropertyToId("_MainTex"), std::shared_ptr<Texture>(std::shared_ptr<Texture>(), &source));
    drawer_.DrawFullScreen(material ? *material : *copy_, &reads_source, false);
  }

 private:
  struct Entry {
    Texture texture;
    bool busy;
  };

  Texture& Borrow(int width, int height, bool depth) {
    for (Entry& entry : entries_) {
      const Texture& texture = entry.texture;
      if (!entry.busy && texture.width() == width && texture.height() == height && texture.options().depth == depth) {
        entry.busy = true;
        return entry.texture;
      }
    }
    entries_.push_back(
        {Texture(width, height,
                 TextureOptions{.mipmaps = false, .wrap = WrapMode::kClamp, .renderTarget = true, .depth = depth}),
         true});
    return entries_.back().texture;
  }

  gl::Drawer& drawer_;
  std::shared_ptr<Material> copy_;
  std::list<Entry> entries_;  // a list: handed-out references stay valid as it grows
};

// A shader of the base set the renderer itself needs; a missing one is an error, and draws nothing.
std::shared_ptr<Shader> LoadBase(const char* name) {
  std::string error;
  auto shader = Shader::FromFile(name, &error);
  if (!shader) log::Error("the renderer's {} shader cannot be loaded: {}", name, error);
  return shader;
}

}  // namespace

struct GlRenderer::State {
  Window& window;
  gl::GarbageQueue garbage = std::make_shared<gl::Garbage>();
  gl::Drawer drawer{garbage};
  TargetPool pool{drawer, std::make_shared<Material>(LoadBase("blit"))};
  ScreenTarget screen;
  gl::ShadowMap shadow_map;
  gl::InterfacePainter interface { garbage };
  std::shared_ptr<Material> caster = std::make_shared<Material>(LoadBase("shadow_caster"));
  FrameStats stats;
  // Of the frame being drawn:
  RenderScene* scene = nullptr;
  float time = 0;  // s
  int quality = 4;
  // Of the driver:
  std::string device_name;
  bool software = false;  // a CPU rasteriser: multisampling is dear
  int most_samples = 0;
  float most_anisotropy = 1;  // 1 where the driver cannot filter so

  explicit State(Window& w) : window(w) {
    window.MakeCurrent();
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    device_name = renderer ? renderer : "";
    software = device_name.find("llvmpipe") != std::string::npos || device_name.find("softpipe") != std::string::npos ||
               device_name.find("Software") != std::string::npos;
    glGetIntegerv(GL_MAX_SAMPLES, &most_samples);
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions &&
        std::string_view(extensions).find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos) {
      constexpr GLenum kMaxAnisotropyLimit = 0x84FF;  // GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT
      glGetFloatv(kMaxAnisotropyLimit, &most_anisotropy);
    }
  }

  // Remakes the pictures for a new size or multisampling, once none of them is being shown.
  void FitScreen(int wanted_quality) {
    glm::ivec2 wanted = window.drawableSize();
    int wanted_samples = SamplesFor(wanted_quality, software, most_samples);
    if (!screen.NeedsRemaking(wanted, wanted_samples)) return;
    window.WaitUntilShown();
    screen.Make(wanted, wanted_samples, garbage);
  }

  Filtering filtering() const {
    Filtering wanted = FilteringFor(quality, software);
    wanted.anisotropy = std::min(wanted.anisotropy, most_anisotropy);
    return wanted;
  }

  // `on_demand`: a picture a surface asked for as another camera drew, which leaves out the sun's shadows.
  void DrawCamera(Camera& camera, bool on_demand = false);
  // Draws the sun's shadow map for this camera; the view's shadow fields say what the lit pass reads.
  void DrawShadows(const Camera& camera, const LightSet& lights, gl::Drawer::View& view);
  void DrawCube(Camera& camera, Texture& cube);
  void Clear(const Camera& camera);
  void DrawItems(const Camera& camera, std::span<const DrawItem> items);
  // `in_place`: `picture` is the camera's output itself, which `framebuffer` draws into.
  void RunEffects(const CameraHooks& hooks, Texture& picture, GLuint framebuffer, glm::ivec2 size, bool in_place);
};

void GlRenderer::State::Clear(const Camera& camera) {
  glm::vec2 size(camera.pixelSize());
  glm::ivec4 viewport(glm::round(
      glm::vec4(camera.rect.x * size.x, camera.rect.y * size.y, camera.rect.z * size.x, camera.rect.w * size.y)));
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
  glEnable(GL_SCISSOR_TEST);
  GLbitfield clear = 0;
  if (camera.clearFlags == CameraClear::kSkybox || camera.clearFlags == CameraClear::kSolidColor) {
    Color c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (camera.clearFlags == CameraClear::kDepth) {
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  glDepthMask(GL_TRUE);
  if (clear) glClear(clear);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::State::DrawItems(const Camera& camera, std::span<const DrawItem> items) {
  const Material* sky = camera.clearFlags == CameraClear::kSkybox ? scene->skybox().get() : nullptr;
  bool sky_drawn = !sky;
  for (std::size_t first = 0; first < items.size();) {
    // The sky goes after opaque things, where only the uncovered pixels pay for it.
    if (!sky_drawn && items[first].queue > render_queue::kAlphaTest) {
      drawer.DrawFullScreen(*sky, nullptr, true);
      sky_drawn = true;
    }
    std::size_t last = BatchEnd(items, first);
    drawer.Draw(items.subspan(first, last - first), stats);
    first = last;
  }
  if (!sky_drawn) drawer.DrawFullScreen(*sky, nullptr, true);
}

void GlRenderer::State::RunEffects(const CameraHooks& hooks, Texture& picture, GLuint framebuffer, glm::ivec2 size,
                                   bool in_place) {
  Texture* source = &picture;
  for (std::size_t i = 0; i < hooks.effects.size(); ++i) {
    ImageEffect& effect = *hooks.effects[i];
    // The last effect writes straight into the output where it can.
    const bool last = i + 1 == hooks.effects.size();
    const bool into_output = in_place && last && (source != &picture || effect.writesOverItsSource());
    Texture& destination = into_output ? picture : pool.Temporary(size.x, size.y);
    effect.OnRenderImage(*source, destination, pool);
    source = &destination;
  }
  if (source != &picture) pool.BlitInto(*source, framebuffer, size, nullptr);
  pool.ReturnAll();
}

void GlRenderer::State::DrawCamera(Camera& camera, bool on_demand) {
  CameraHooks hooks = CameraHooks::Of(camera);
  Texture* target = camera.targetTexture.get();
  glm::ivec2 size = target ? glm::ivec2(target->width(), target->height()) : screen.size;
  camera.SetPixelSize(size);
  hooks.PreCull(camera);
  std::vector<DrawItem> items = BuildDrawList(*scene, camera, LodBiasAt(quality));
  // Surfaces that show the scene from this camera (water) draw their pictures now, before this one starts.
  NotifyWillRender(items, camera);
  camera.SetPixelSize(size);
  GLuint output = target ? gl::TargetFramebuffer(*target, garbage) : screen.framebuffer();
  // With effects, the camera draws into its output as without, and the effects read it from there and write
  // their result back; only an output that cannot be read (the multisampled screen) takes a picture of its own.
  Texture* picture = nullptr;
  GLuint draw_into = output;
  if (!hooks.effects.empty()) {
    picture = target ? target : screen.readablePicture();
    if (!picture) {
      picture = &pool.CameraPicture(size.x, size.y);
      draw_into = gl::TargetFramebuffer(*picture, garbage);
    }
  }
  hooks.PreRender(camera);
  gl::Drawer::View view{.scene = scene,
                        .view = camera.worldToCameraMatrix(),
                        .projection = camera.projectionMatrix(),
                        .viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix(),
                        .eye = camera.transform().position(),
                        .lights = ChooseLights(*scene, camera),
                        .invertCulling = camera.invertCulling,
                        .time = time,
                        .filtering = filtering(),
                        .plain = PlainShadingAt(quality)};
  if (!on_demand) DrawShadows(camera, view.lights, view);
  glBindFramebuffer(GL_FRAMEBUFFER, draw_into);
  Clear(camera);
  drawer.Begin(view);
  DrawItems(camera, items);
  hooks.PostRender(camera);
  if (picture) RunEffects(hooks, *picture, output, size, draw_into == output);
  ++stats.cameras;
}

void GlRenderer::State::DrawShadows(const Camera& camera, const LightSet& lights, gl::Drawer::View& view) {
  std::optional<ShadowView> shadows = ChooseShadowCasters(*scene, camera, lights, quality);
  if (!shadows) return;
  int size = ShadowMapSize(quality);
  shadow_map.Begin(size);
  drawer.Begin({.scene = scene, .viewProjection = shadows->viewProjection, .time = time});
  // Pushes depths back a little, so lit faces do not shadow themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 4);
  std::span<const DrawItem> casters = shadows->casters;
  for (std::size_t first = 0; first < casters.size();) {
    std::size_t last = BatchEnd(casters, first);
    drawer.DrawWith(*caster, casters.subspan(first, last - first), stats);
    first = last;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // From -1..1 clip space to the map's 0..1.
  glm::mat4 to_texture = glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
  view.shadowMap = shadow_map.texture();
  view.shadowMatrix = to_texture * shadows->viewProjection;
  view.shadowTexel = 1.f / static_cast<float>(size);
}

void GlRenderer::State::DrawCube(Camera& camera, Texture& cube) {
  camera.SetPixelSize({cube.width(), cube.height()});
  glm::vec4 rect = std::exchange(camera.rect, glm::vec4(0, 0, 1, 1));
  for (int face = 0; face < kCubeFaces; ++face) {
    glBindFramebuffer(GL_FRAMEBUFFER, gl::TargetFramebuffer(cube, garbage, face));
    Clear(camera);
    glm::mat4 view_projection = camera.CubeFaceViewProjection(face);
    std::vector<DrawItem> items = BuildDrawList(*scene, camera, view_projection, LodBiasAt(quality));
    drawer.Begin({.scene = scene,
                  .view = camera.CubeFaceView(face),
                  .projection = camera.CubeFaceProjection(),
                  .viewProjection = view_projection,
                  .eye = camera.transform().position(),
                  .lights = ChooseLights(*scene, camera),
                  .invertCulling = !camera.invertCulling,
                  .time = time,
                  .filtering = filtering(),
                  .plain = PlainShadingAt(quality)});
    DrawItems(camera, items);
  }
  camera.rect = rect;
  ++stats.cameras;
}

GlRenderer::GlRenderer(Window& window) : state_(std::make_unique<State>(window)) {}

const std::string& GlRenderer::deviceName() const { return state_->device_name; }

GlRenderer::~GlRenderer() {
  state_->window.MakeCurrent();
  state_->window.WaitUntilShown();
  state_->screen.Release();
  state_->shadow_map.Release();
  gl::GarbageQueue garbage = state_->garbage;
  state_.reset();
  garbage->Free();
}

void GlRenderer::Render(World& world) {
  State& s = *state_;
  s.window.MakeCurrent();
  s.garbage->Free();
  s.stats = {};
  s.time = static_cast<float>(world.time().time);
  s.FitScreen(quality_);
  s.screen.StartFrame();
  s.quality = quality_;
  s.scene = &RenderScene::Of(world);
  // While this frame draws, a camera may be drawn on demand into its target.
  s.scene->SetImmediateDrawer([&s](Camera& camera) {
    if (!camera.targetTexture) return;
    s.DrawCamera(camera, /*on_demand=*/true);
    // The camera that asked goes on with the state it had set.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
  });
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Front faces wind clockwise.
  glFrontFace(GL_CW);
  for (auto& request : s.scene->TakeCubeRequests()) {
    if (Camera* camera = request.camera.get()) s.DrawCube(*camera, *request.cube);
  }
  for (Camera* camera : CamerasInOrder(*s.scene)) s.DrawCamera(*camera);
  s.scene->SetImmediateDrawer(nullptr);
  SettleVisibility(*s.scene);
  glBindFramebuffer(GL_FRAMEBUFFER, s.screen.framebuffer());
  // Pictures that the interface draws through materials see the scene's globals and no camera.
  s.drawer.Begin({.scene = s.scene, .time = s.time});
  s.interface.Draw(world, s.screen.size, s.stats, s.drawer);
  glBindVertexArray(0);
  s.screen.Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (GLenum error = glGetError(); error != GL_NO_ERROR) log::Error("drawing failed with GL error 0x{:x}", error);
  // The window's framebuffer differs from the picture only when a finer drawing is forced.
  s.window.Show({.texture = s.screen.picture().name, .size = s.screen.size, .shown = s.window.framebufferSize()});
}

glm::ivec2 GlRenderer::screenSize() const {
  return state_->screen.made() ? state_->screen.size : state_->window.drawableSize();
}

namespace {

void ReadFramebuffer(GLuint framebuffer, Texture& into) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL's rows start at the bottom, as ours do.
  glReadPixels(0, 0, into.width(), into.height(), GL_RGBA, GL_UNSIGNED_BYTE, into.pixels().data());
}

}  // namespace

Texture GlRenderer::ReadScreen() {
  State& s = *state_;
  s.window.MakeCurrent();
  s.FitScreen(quality_);
  Texture picture(s.screen.size.x, s.screen.size.y, TextureOptions{.mipmaps = false});
  ReadFramebuffer(s.screen.picture().framebuffer, picture);
  return picture;
}

void GlRenderer::ReadBack(Texture& target) {
  if (!target.isRenderTarget()) return;
  state_->window.MakeCurrent();
  std::size_t face_size = static_cast<std::size_t>(target.width()) * static_cast<std::size_t>(target.height());
  for (int face = 0; face < target.faceCount(); ++face) {
    glBindFramebuffer(GL_FRAMEBUFFER, gl::TargetFramebuffer(target, state_->garbage, face));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 target.pixels().data() + static_cast<std::size_t>(face) * face_size);
  }
}

const FrameStats& GlRenderer::stats() const { return state_->stats; }

}  // namespace platform
