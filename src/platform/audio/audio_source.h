#pragma once
// A sound in the world: a clip played at its object's position, with volume, pitch, looping, a place between
// everywhere-heard and fully positional, and the distances over which it fades. It also plays one-shots on top
// of its clip. Sources are cheap to have; only the audible ones use one of the card's voices.

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/spatial.h"
#include "platform/scene/component.h"

namespace platform {

class Audio;

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;  // changing it stops what is playing
  float volume = 1;                       // 0..1
  float pitch = 1;                        // playback speed; 0 or less is silent and holds still
  bool loop = false;
  bool playOnAwake = false;  // plays each time the source is enabled
  bool mute = false;
  float spatialBlend = 0;   // 0: heard the same everywhere; 1: placed in the world
  float minDistance = 1;    // m: full volume within it
  float maxDistance = 500;  // m: silent beyond it
  Rolloff rolloffMode = Rolloff::kLogarithmic;

  // Plays the clip from the start (again, if it was playing).
  void Play();
  void Stop();  // also ends the one-shots
  void Pause();
  void UnPause();
  // Plays `shot` once on top of the clip, at `volumeScale` of the source's volume, whatever `loop` says.
  // Pause() and Stop() hold and end it with the clip.
  void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);

  bool isPlaying() const { return main_.active && !main_.paused; }
  double time() const { return main_.position; }  // s into the clip
  void SetTime(double seconds);
  int oneShotsPlaying() const { return static_cast<int>(shots_.size()); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;

  struct Playback {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // s into the clip
    float volumeScale = 1;
    bool active = false;  // playing or paused
    bool paused = false;
    bool fresh = false;  // started this frame: the first update does not move it on
    int voice = -1;      // the card's voice that plays it, if any
  };

  Spatial spatial() const;
  // Moves the play positions on by one frame and ends what has run out.
  void Advance(float dt);
  void End(Playback& playback);

  Audio* audio_ = nullptr;  // while enabled
  Playback main_;
  std::vector<std::unique_ptr<Playback>> shots_;  // stable addresses: voices point at them
};

}  // namespace platform
