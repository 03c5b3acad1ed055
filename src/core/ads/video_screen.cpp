/*
 * Polls the world's ads provider on each Update and mirrors its placeholder video onto the card,
 * which Show alone switches on or off.
 */
#include "core/ads/video_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/helpers/t4.h"
#include "platform/ads/local_rewarded_videos.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

platform::LocalRewardedVideos* VideoScreen::Provider() {
  return dynamic_cast<platform::LocalRewardedVideos*>(&world().ads());
}

void VideoScreen::Update() {
  platform::LocalRewardedVideos* provider = Provider();
  if (!provider || !provider->showing()) return Show(false);
  Show(true);
  // Real time: the video plays on while the game's clock is slowed or stopped.
  provider->Watch(world().time().unscaledDeltaTime);
  // Watch has just moved the video on, so its state is read afresh; an empty result hides the card
  // in this same frame.
  const std::optional<platform::PlaceholderVideo> video = provider->showing();
  if (!video) return Show(false);
  if (fill) fill->transform().SetLocalScale({std::clamp(video->progress(), 0.0f, 1.0f), 1, 1});
  if (countdown) {
    // Rounded up: 4.2 s left reads 5, and 0 appears only once the whole length is watched.
    const int left = static_cast<int>(std::ceil(video->length - video->watched));
    countdown->SetText(std::to_string(left) + T4::LangStr(" s", " с"));
  }
}

void VideoScreen::Close() {
  if (platform::LocalRewardedVideos* provider = Provider()) provider->Close();
  Show(false);
}

void VideoScreen::Show(bool visible) {
  // Update calls this each frame, so the card is touched only on a real change.
  if (card && card->activeSelf() != visible) card->SetActive(visible);
}

}  // namespace talvyn
