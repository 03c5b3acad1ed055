#pragma once
// The sound card, through OpenAL: a fixed set of voices that each play one clip at a gain, a pitch and a
// direction around the listener. A loopback device mixes into memory instead, on request, so tests can listen.

#include <glm/glm.hpp>

#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"

namespace platform {

struct VoiceSettings {
  float gain = 1;                // 0..1
  float pitch = 1;               // playback speed factor
  glm::vec3 direction{0, 0, 1};  // unit, in the listener's frame: x right, y up, z forward
  bool loop = false;
};

class AudioDevice {
 public:
  // Asks the mixer for room for `voices` mono voices. Null when there is no sound card, or it cannot be opened.
  static std::unique_ptr<AudioDevice> OpenDefault(int voices);
  // Stereo float frames at `sample_rate`; null when the library cannot do it.
  static std::unique_ptr<AudioDevice> OpenLoopback(int sample_rate, int voices);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Makes as many voices as the card allows, up to `wanted`, and returns the count.
  int CreateVoices(int wanted);
  void Start(int voice, const std::shared_ptr<const AudioClip>& clip, double offset_seconds,
             const VoiceSettings& settings);
  void Update(int voice, const VoiceSettings& settings);
  // Fades the voice out over the next frames (a cut would click); the voice itself is free at once.
  void Stop(int voice);
  // Once a game frame: ends the fades that are done.
  void EndFrame();
  // Loopback only: mixes the next frames into `stereo` (interleaved, left first).
  void Render(std::span<float> stereo);

 private:
  struct State;
  explicit AudioDevice(std::unique_ptr<State> state);
  // The sources to ask the library for: the voices and their spares.
  static int WithSpares(int voices);
  std::unique_ptr<State> state_;
};

}  // namespace platform
