#include "platform/window/presenter.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <utility>

#include "platform/log/log.h"

namespace platform {
namespace {

constexpr GLuint64 kFenceLookNanoseconds = 100'000'000;  // a wait looks again after this, so a stop is seen

void WaitForFence(GLsync fence) {
  while (glClientWaitSync(fence, 0, kFenceLookNanoseconds) == GL_TIMEOUT_EXPIRED) {
  }
  glDeleteSync(fence);
}

}  // namespace

Presenter::Presenter(SDL_Window* window, void* context, Options options)
    : window_(window), context_(context), options_(options), thread_([this] { Run(); }) {}

Presenter::~Presenter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
  if (copied_) glDeleteSync(static_cast<GLsync>(copied_));
}

void Presenter::Show(const FinishedPicture& picture) {
  GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Sends the picture's commands on, so that the rasteriser starts on them while this thread goes on.
  glFlush();
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
    waiting_ = Job{.picture = picture, .drawn = drawn};
  }
  changed_.notify_all();
  WaitForShownCopy();
}

void Presenter::WaitUntilShown() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
  }
  WaitForShownCopy();
}

void Presenter::WaitForShownCopy() {
  void* copied = nullptr;
  {
    std::lock_guard lock(mutex_);
    copied = std::exchange(copied_, nullptr);
  }
  if (!copied) return;
  // The drawing context's next commands, which may draw into the texture just copied, wait for the copy.
  glWaitSync(static_cast<GLsync>(copied), 0, GL_TIMEOUT_IGNORED);
  glDeleteSync(static_cast<GLsync>(copied));
}

void Presenter::Run() {
  if (SDL_GL_MakeCurrent(window_, context_) != 0) {
    log::Error("cannot show pictures in the window: {}", SDL_GetError());
  }
  SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);
  glGenFramebuffers(1, &read_framebuffer_);
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return waiting_ || stopping_; });
      if (!waiting_) break;
      job = *std::exchange(waiting_, std::nullopt);
      busy_ = true;
    }
    ShowOne(job);
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    changed_.notify_all();
  }
  glDeleteFramebuffers(1, &read_framebuffer_);
  SDL_GL_MakeCurrent(window_, nullptr);
}

void Presenter::ShowOne(const Job& job) {
  // The copy reads the picture only once the drawing context has finished it.
  WaitForFence(static_cast<GLsync>(job.drawn));
  const FinishedPicture& picture = job.picture;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read_framebuffer_);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, picture.size.x, picture.size.y, 0, 0, picture.shown.x, picture.shown.y, GL_COLOR_BUFFER_BIT,
                    picture.shown == picture.size ? GL_NEAREST : GL_LINEAR);
  // Not attached between frames: the drawing context may delete the texture once the copy is done.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  GLsync copied = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (options_.offscreen) glFinish();
  SDL_GL_SwapWindow(window_);
  if (GLenum error = glGetError(); error != GL_NO_ERROR)
    log::Error("showing a picture failed with GL error 0x{:x}", error);
  std::lock_guard lock(mutex_);
  if (copied_) glDeleteSync(static_cast<GLsync>(copied_));
  copied_ = copied;
}

}  // namespace platform
