/*
 * Plays each sound on a child object of its own, so that overlapping sounds do not cut each other
 * off, and schedules that object's removal.
 */
#include "online/room/games/audio_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

void AudioManager::PlaySoundById(glm::vec3 position, int sound) {
  platform::log::Info("PlaySoundById(id={})", sound);
  // The range is tested before the entry is read, and an empty entry counts as no clip.
  if (sound < 0 || sound >= static_cast<int>(sounds.size()) || !sounds[static_cast<std::size_t>(sound)]) return;
  const auto& clip = sounds[static_cast<std::size_t>(sound)];
  platform::AudioSource& source = CreateAudioSource(clip, position);
  source.Play();
  // A clip of 1.2 s has its object removed after 1.5 s.
  world().Destroy(source.object(), static_cast<float>(clip->length()) + kLinger);
}

platform::AudioSource& AudioManager::CreateAudioSource(std::shared_ptr<const platform::AudioClip> clip,
                                                       glm::vec3 position) {
  platform::Object& holder = world().CreateObject(kSourceName, &transform());
  holder.transform().SetLocalPositionAndRotation(position, glm::quat(1, 0, 0, 0));
  auto& source = holder.AddComponent<platform::AudioSource>();
  source.clip = std::move(clip);
  // The caller starts the source, and without looping the clip has ended when the removal falls
  // due.
  source.playOnAwake = false;
  source.spatialBlend = 1;
  source.loop = false;
  return source;
}

}  // namespace talvyn
