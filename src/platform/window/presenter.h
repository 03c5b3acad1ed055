#pragma once
// Shows finished pictures in the window from a thread of its own, with a context of its own on the window.
// A window's swap waits until everything its context has sent is drawn. Were the frames drawn and shown by one
// context, the drawing thread would stand idle while each frame is rasterised, and on a software rasteriser
// that is a third of the frame. Here the drawing thread hands a finished picture over and goes on with the
// next frame while this one is rasterised, copied into the window and shown.
#include <glm/glm.hpp>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct SDL_Window;

namespace platform {

// A picture that the drawing context finished: a colour texture of the shared objects.
struct FinishedPicture {
  unsigned texture = 0;  // GL name
  glm::ivec2 size{0};    // pixels drawn
  glm::ivec2 shown{0};   // pixels of the window's framebuffer; a picture of another size is scaled to it
};

class Presenter {
 public:
  struct Options {
    bool vsync = true;
    // Drawn for nobody to see: the swap shows nothing and waits for nothing, so the presenter waits for the
    // copy to be drawn instead, and a frame costs what it would on a screen.
    bool offscreen = false;
  };

  // `context`: an SDL context on `window` whose objects the drawing context shares, current on no thread.
  Presenter(SDL_Window* window, void* context, Options options);
  ~Presenter();  // shows what was handed over, then stops
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // On the drawing thread, once the picture's last draw is sent: returns when the picture handed over before
  // it has been shown, after which that picture's texture may be drawn into again.
  void Show(const FinishedPicture& picture);
  // Returns once every picture handed over has been shown (before textures it may read are changed).
  void WaitUntilShown();

 private:
  struct Job {
    FinishedPicture picture;
    void* drawn = nullptr;  // GLsync: the drawing context's commands up to the picture's end
  };

  void Run();
  void ShowOne(const Job& job);
  void WaitForShownCopy();  // the drawing context waits for the last copy out of a texture it may now change

  SDL_Window* window_;
  void* context_;
  Options options_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> waiting_;  // handed over, not yet taken
  bool busy_ = false;           // a picture is being shown
  bool stopping_ = false;
  void* copied_ = nullptr;         // GLsync: the presenter's copy of the last picture shown
  unsigned read_framebuffer_ = 0;  // the presenter's own: framebuffers are not shared between contexts
  std::thread thread_;
};

}  // namespace platform
