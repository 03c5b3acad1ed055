#pragma once
// The world's sound: its listener, its sources, the master volume and the card. Sources are cheap: each frame
// only the loudest of those playing hold one of the card's voices (256 by default); the others go on playing
// unheard and come back at the point they reached. Without a sound card every source is unheard, and the
// game works the same.

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio_device.h"

namespace platform {

class AudioListener;
class AudioSource;
class World;

class Audio {
 public:
  static constexpr int kDefaultVoices = 256;

  explicit Audio(World& world);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The system's sound card; false, and silence, when there is none.
  bool OpenDevice(int voices = kDefaultVoices);
  // A card that mixes into memory on Render(), for tests.
  bool OpenLoopback(int sample_rate, int voices = kDefaultVoices);
  bool hasDevice() const { return device_ != nullptr; }
  // Loopback: mixes the next frames, interleaved stereo.
  void Render(std::span<float> stereo);

  float volume() const { return volume_; }  // master, 0..1
  void SetVolume(float volume);
  bool paused() const { return paused_; }
  // Holds every source where it is (the game in the background).
  void SetPaused(bool paused) { paused_ = paused; }

  // Called by the world after the late updates, once the frame's poses stand.
  void Update(float dt);
  int voicesInUse() const;
  int voiceCount() const;

 private:
  friend class AudioListener;
  friend class AudioSource;
  struct Voice;
  struct Candidate;

  void Attach(AudioSource& source);
  void Detach(AudioSource& source);
  void Attach(AudioListener& listener);
  void Detach(AudioListener& listener);
  void FreeVoice(int voice);
  void AssignVoices(std::vector<Candidate>& heard);
  bool UseDevice(std::unique_ptr<AudioDevice> device, int voices);

  World& world_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;
  std::vector<Candidate> heard_;  // this frame's audible playbacks, kept to spare the allocation
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;  // the first one hears
  float volume_ = 1;
  bool paused_ = false;
};

}  // namespace platform
