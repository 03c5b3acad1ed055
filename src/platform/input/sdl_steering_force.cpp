/*
 * Holds one endless constant-force effect on a wheel and steers it by changing its level.
 * InitDirectInput opens the device, StartEffect uploads and runs the effect, and SetDeviceForcesXY
 * rewrites its level; a force set before that does nothing. A null handle means no wheel is held,
 * and a negative effect id that nothing is uploaded. FreeDirectInput resets both, so the stages
 * can run again.
 */
#include "platform/input/sdl_steering_force.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log/log.h"

namespace platform {

namespace {

constexpr int kFullAutoCenter = 100;  // SDL's scale, percent
// Maps the game's range onto SDL's signed 16-bit level: 10000 becomes about 32767, -5000 about
// -16383.
constexpr float kLevelPerForce = 32767.0f / SteeringForceDevice::kMaxForce;

class SdlSteeringForce : public SteeringForceDevice {
 public:
  ~SdlSteeringForce() override { FreeDirectInput(); }

  // The game draws in its own window, which SDL's haptics do not need.
  bool GetForegroundWindow() override { return true; }

  bool InitDirectInput() override {
    if (!haptic_) haptic_ = OpenFirstConstantForce();
    return haptic_ != nullptr;
  }

  // An opened SDL haptic device is already the game's alone.
  bool Aquire() override { return haptic_ != nullptr; }

  bool StartEffect() override {
    if (!haptic_) return false;
    if (effect_id_ >= 0) return true;
    SDL_HapticEffect effect{};
    effect.type = SDL_HAPTIC_CONSTANT;
    effect.constant.direction.type = SDL_HAPTIC_CARTESIAN;
    effect.constant.direction.dir[0] = 1;
    // The level stays zero from the initializer, so the wheel feels no push until the first
    // SetDeviceForcesXY.
    effect.constant.length = SDL_HAPTIC_INFINITY;
    effect_ = effect;
    effect_id_ = SDL_HapticNewEffect(haptic_, &effect_);
    if (effect_id_ < 0 || SDL_HapticRunEffect(haptic_, effect_id_, 1) != 0) {
      // Logged before the release below, whose SDL calls could replace the error text. After this
      // failure the device is closed, so InitDirectInput must run again before another start.
      log::Info("the wheel cannot hold a force: {}", SDL_GetError());
      FreeDirectInput();
      return false;
    }
    return true;
  }

  void SetAutoCenter(bool on) override {
    if (haptic_ && (SDL_HapticQuery(haptic_) & SDL_HAPTIC_AUTOCENTER)) {
      SDL_HapticSetAutocenter(haptic_, on ? kFullAutoCenter : 0);
    }
  }

  // The wheel turns about one axis; a second force has nowhere to go.
  void SetDeviceForcesXY(int x, int /*y*/) override {
    if (!haptic_ || effect_id_ < 0) return;
    // Without the clamp a larger force would not fit Sint16.
    const int force = std::clamp(x, -kMaxForce, kMaxForce);
    effect_.constant.level = static_cast<Sint16>(static_cast<float>(force) * kLevelPerForce);
    SDL_HapticUpdateEffect(haptic_, effect_id_, &effect_);
  }

  void StopEffect() override {
    if (haptic_ && effect_id_ >= 0) SDL_HapticStopEffect(haptic_, effect_id_);
  }

  void FreeDirectInput() override {
    if (!haptic_) return;
    // The effect belongs to the open device, so it goes before the close.
    if (effect_id_ >= 0) SDL_HapticDestroyEffect(haptic_, effect_id_);
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
    effect_id_ = -1;
  }

 private:
  static SDL_Haptic* OpenFirstConstantForce() {
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
      SDL_Haptic* haptic = SDL_HapticOpen(i);
      if (!haptic) continue;
      // The first match stays open and passes to the caller; devices without a constant force are
      // closed again.
      if (SDL_HapticQuery(haptic) & SDL_HAPTIC_CONSTANT) return haptic;
      SDL_HapticClose(haptic);
    }
    return nullptr;
  }

  SDL_Haptic* haptic_ = nullptr;
  SDL_HapticEffect effect_{};
  int effect_id_ = -1;
};

}  // namespace

std::unique_ptr<SteeringForceDevice> MakeSdlSteeringForce() { return std::make_unique<SdlSteeringForce>(); }

}  // namespace platform
