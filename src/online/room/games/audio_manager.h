#pragma once
// The room map's sounds, on the scene object "AudioManager": it plays one of its clips at a point of the map on
// an audio object of its own that goes once the clip has played. The room plays the catch sound (entries 0
// and 1) where a chicken was caught.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "online/room/map_object_links.h"
#include "platform/scene/component.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace talvyn {

class AudioManager : public platform::Component, public RoomAudio {
 public:
  static constexpr const char* kObjectName = "AudioManager";
  static constexpr const char* kSourceName = "audio";
  static constexpr float kLinger = 0.3f;  // s an audio object stays after its clip has ended

  // Plays `sounds[sound]` at `position`; a number with no clip is ignored.
  void PlaySoundById(glm::vec3 position, int sound) override;
  // A new child "audio" at `position` in the manager's own axes, fully positional, not yet playing.
  platform::AudioSource& CreateAudioSource(std::shared_ptr<const platform::AudioClip> clip, glm::vec3 position);

  std::vector<std::shared_ptr<const platform::AudioClip>> sounds;  // set in the template
};

}  // namespace talvyn
