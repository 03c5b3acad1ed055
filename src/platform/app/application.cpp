#include "platform/app/application.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "platform/app/interface_input.h"
#include "platform/app/unheld_assets.h"
#include "platform/audio/audio.h"
#include "platform/device/system_memory.h"
#include "platform/input/sdl_input.h"
#include "platform/log/log.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_system.h"

namespace platform {

namespace {

// The software rasteriser and the physics free and map large buffers every frame; keeping them took a dense
// scene from 21 to 32 frames a second. All threads share one pool of the allocator rather than one each: the
// rasteriser's and the workers' pools each kept freed memory of their own (8 MB on a highway with a pool for
// each thread, 4 to 6 MB more with two pools than with one, at the same frame rates).
void TuneAllocator() {
  constexpr int kTrimThreshold = 512 << 20;  // bytes
  constexpr int kMmapThreshold = 32 << 20;   // bytes
  constexpr int kPools = 1;
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  mallopt(M_ARENA_MAX, kPools);
}

// A scene's load paints pictures and builds meshes whose copies go once the graphics card has them, in its
// first frames. The allocator keeps freed memory while drawing (the window asks it to, for speed), so it is
// handed back once, this many frames into a scene, with the assets that only the scenes left behind used.
constexpr int kFramesBeforeReturningMemory = 3;
// Drawing goes on making and dropping: the rasteriser builds a variant of a program for each new state that
// comes into view, a lightmap is repainted with its smaller levels, a speed effect takes its pictures. The
// freed memory is handed back this often as well, each time a couple of milliseconds of one frame; between
// times the frames reuse what they freed.
constexpr std::chrono::seconds kBetweenReturns{2};

}  // namespace

std::unique_ptr<Application> Application::Open(const ApplicationOptions& options, std::string& error) {
  TuneAllocator();
  std::unique_ptr<Application> app(new Application());
  if (options.draw) {
    app->window_ = Window::Open(options.window, error);
    if (!app->window_) return nullptr;
  }
  app->world_ = std::make_unique<World>(options.world);
  World& world = *app->world_;
  if (app->window_) {
    auto renderer = std::make_unique<GlRenderer>(*app->window_);
    world.device().ReportGraphicsDeviceName(renderer->deviceName());
    app->renderer_ = std::move(renderer);
    app->sdl_input_ = std::make_unique<SdlInput>(world.input());
    app->window_->SetEventObserver(
        [input = app->sdl_input_.get()](const void* event) { input->Handle(*static_cast<const SDL_Event*>(event)); });
  } else {
    app->renderer_ = std::make_unique<NullRenderer>(options.window.size);
  }
  if (options.sound && !world.audio().OpenDevice()) log::Info("no sound card: the game runs silent");
  ConnectInterfaceToInput(world);
  world.AddStageHandler(FrameStage::kDraw, [app = app.get()] {
    if (app->drawing_) app->renderer_->Render(*app->world_);
  });
  RenderScene::Of(world).SetScreenReader(
      [renderer = app->renderer_.get()] { return std::make_shared<Texture>(renderer->ReadScreen()); });
  app->FollowScreenSize();
  return app;
}

Application::~Application() {
  // The window's input lends itself to the world's input service, so it leaves first; the world's objects
  // still reach the renderer as they leave, so the renderer outlives the world; the window goes last.
  sdl_input_.reset();
  world_.reset();
  renderer_.reset();
}

void Application::FollowScreenSize() {
  const glm::ivec2 pixels = renderer_->screenSize();
  UiSystem& ui = UiSystem::Of(*world_);
  ui.SetScreenSize(glm::vec2(pixels));
  if (!window_) return;
  const glm::vec2 points = glm::max(glm::vec2(window_->size()), glm::vec2(1));
  ui.SetPixelDensity(static_cast<float>(pixels.x) / points.x);
  sdl_input_->SetScreenSize({points, glm::vec2(pixels)});
}

bool Application::Step(float seconds) {
  if (window_) {
    if (!window_->PumpEvents()) world_->RequestQuit();
    sdl_input_->Poll();
    FollowScreenSize();
  }
  world_->RunFrame(seconds);
  ReturnFreedMemoryNowAndThen();
  return !world_->quitRequested();
}

void Application::ReturnFreedMemoryNowAndThen() {
  const double since_load = world_->time().timeSinceLevelLoad;
  if (since_load < last_level_time_) frames_in_scene_ = 0;
  last_level_time_ = since_load;
  const auto now = std::chrono::steady_clock::now();
  if (++frames_in_scene_ == kFramesBeforeReturningMemory) {
    ForgetUnheldAssets(world_->resources());
  } else if (now < last_return_ + kBetweenReturns) {
    return;
  }
  ReturnFreedMemory();
  last_return_ = now;
}

int Application::Run() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  bool running = true;
  while (running) {
    const Clock::time_point now = Clock::now();
    running = Step(std::chrono::duration<float>(now - last).count());
    last = now;
    // A frame rate cap: the rest of the frame's share of a second is slept away.
    if (const int cap = world_->targetFrameRate(); cap > 0) {
      std::this_thread::sleep_until(
          now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cap)));
    }
  }
  return 0;
}

}  // namespace platform
