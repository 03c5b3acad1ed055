#include "platform/window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "platform/log/log.h"
#include "platform/window/presenter.h"

namespace platform {
namespace {

void KeepDriverLoaded() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Keep the EGL libraries and Mesa's software driver loaded for good. SDL unloads them when the last
    // window closes, and loading them again leaks a little each time (the leak checker sees it). Not
    // finding one is fine: another driver is in use.
    for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0"})
      dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    for (const char* path :
         {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"}) {
      if (dlopen(path, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) break;
    }
  });
}

struct ContextAttributes {
  void Apply() const {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Pictures are drawn into textures with depth buffers of their own, and only copied into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  }
};

// The density asked for by the options, else by the environment; 0 for none. Kept to a sane range, so that
// a typing error cannot ask for a picture of millions of pixels a side.
float ForcedDensity(const WindowOptions& options) {
  constexpr float kLargest = 4;
  float density = options.pixelDensity;
  if (density <= 0) {
    if (const char* text = std::getenv("TALVYN_PIXEL_DENSITY")) density = std::strtof(text, nullptr);
  }
  if (!(density > 0)) return 0;
  return std::min(density, kLargest);
}

}  // namespace

// Two contexts that share their objects: the drawing one on a hidden surface of its own, since a surface is
// current on one thread at a time, and the presenter's on the window.
struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_Window* drawing_surface = nullptr;
  SDL_GLContext shown_context = nullptr;
  SDL_GLContext context = nullptr;  // the drawing context
  std::unique_ptr<Presenter> presenter;

  ~Handles() {
    presenter.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (shown_context) SDL_GL_DeleteContext(shown_context);
    if (drawing_surface) SDL_DestroyWindow(drawing_surface);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  KeepDriverLoaded();
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = fmt::format("no display to open a window on: {}", SDL_GetError());
    return nullptr;
  }
  auto handles = std::make_unique<Handles>();
  ContextAttributes{}.Apply();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.size.x, options.size.y, flags);
  if (!handles->window) {
    error = fmt::format("cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  handles->shown_context = SDL_GL_CreateContext(handles->window);
  if (!handles->shown_context) {
    error = fmt::format("no OpenGL ES 3.0 context: {}", SDL_GetError());
    return nullptr;
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  std::string version_text = version ? version : "";
  if (!version_text.starts_with("OpenGL ES 3.")) {
    error = fmt::format("no OpenGL ES 3.0 context: the driver offers \"{}\"", version_text);
    return nullptr;
  }
  constexpr int kSurfacePoints = 16;  // the drawing context's own surface is never drawn into
  handles->drawing_surface = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSurfacePoints,
                                              kSurfacePoints, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  handles->context = handles->drawing_surface ? SDL_GL_CreateContext(handles->drawing_surface) : nullptr;
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  if (!handles->context) {
    error = fmt::format("no second OpenGL ES 3.0 context to draw with: {}", SDL_GetError());
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver && std::string_view(driver) == "offscreen";
  handles->presenter = std::make_unique<Presenter>(handles->window, handles->shown_context,
                                                   Presenter::Options{.vsync = options.vsync, .offscreen = offscreen});
  std::unique_ptr<Window> window(new Window(std::move(handles)));
  window->gl_version_ = std::move(version_text);
  window->forced_density_ = ForcedDensity(options);
  if (window->forced_density_ > 0) log::Info("drawing {} pixels a point", window->forced_density_);
  log::Debug("window open with {}", window->gl_version_);
  return window;
}

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(handles_->window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::framebufferSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(handles_->window, &size.x, &size.y);
  return glm::max(size, glm::ivec2(1));
}

glm::ivec2 Window::drawableSize() const {
  if (forced_density_ <= 0) return framebufferSize();
  return glm::max(glm::ivec2(glm::round(glm::vec2(size()) * forced_density_)), glm::ivec2(1));
}

void Window::SetSize(glm::ivec2 size) { SDL_SetWindowSize(handles_->window, size.x, size.y); }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(handles_->window, title.c_str()); }

bool Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) close_requested_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) close_requested_ = true;
    if (observer_) observer_(&event);
  }
  return !close_requested_;
}

void Window::Show(const FinishedPicture& picture) { handles_->presenter->Show(picture); }

void Window::WaitUntilShown() { handles_->presenter->WaitUntilShown(); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(handles_->drawing_surface, handles_->context); }

}  // namespace platform
