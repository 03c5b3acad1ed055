#pragma once
// The game's window and its OpenGL ES 3.0 contexts: one the game draws with, one that shows finished pictures.
// Works without a display when SDL_VIDEODRIVER=offscreen.
// Sizes come in two units: points (what the desktop calls the window's size) and pixels (what is drawn; more
// than the points on dense displays).
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

#include "platform/window/presenter.h"

namespace platform {

struct WindowOptions {
  std::string title = "Talvyn";
  glm::ivec2 size{1280, 720};  // points
  bool resizable = true;
  bool vsync = true;
  // Pixels drawn per point. 0: what the display gives. A forced value draws the picture that much finer and
  // shows it scaled to the window, so that dense screens can be tried on any display; the environment
  // variable TALVYN_PIXEL_DENSITY forces one too.
  float pixelDensity = 0;
};

class Window {
 public:
  // Null, with one line saying why in `error`, when there is no display or no OpenGL ES 3.0 context.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 size() const;          // points
  glm::ivec2 drawableSize() const;  // pixels the game draws
  // Pixels of the window's own framebuffer, which the finished picture is shown in: the drawable size,
  // unless a pixel density is forced.
  glm::ivec2 framebufferSize() const;
  void SetSize(glm::ivec2 size);  // points
  void SetTitle(const std::string& title);

  // Handles the window's own events (size changes, closing) and passes each event to the observer, as a
  // pointer to SDL's event. False once the player asked to close the window.
  bool PumpEvents();
  void SetEventObserver(std::function<void(const void* sdl_event)> observer) { observer_ = std::move(observer); }

  // Shows a finished picture of the drawing context. Returns once the picture before it has been shown, which
  // may then be drawn into again: the next frame is drawn while this one is finished and shown.
  void Show(const FinishedPicture& picture);
  // Returns once every picture handed over has been shown, before a texture that may be showing is changed.
  void WaitUntilShown();
  // Makes the drawing context current on this thread: all drawing goes into textures, never the window.
  void MakeCurrent();
  // What the driver calls itself, for logs ("OpenGL ES 3.2 Mesa ...").
  const std::string& glVersion() const { return gl_version_; }

 private:
  struct Handles;
  explicit Window(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> handles_;
  std::function<void(const void*)> observer_;
  std::string gl_version_;
  bool close_requested_ = false;
  float forced_density_ = 0;  // pixels per point; 0: none
};

}  // namespace platform
