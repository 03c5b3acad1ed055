#pragma once
// The screen of the provider that needs no network: while it shows its placeholder video, this component puts a
// full-screen card over the game with a countdown and a progress bar, plays the video on by the frame's real
// time, and closes it (unwatched, so unrewarded) when the player taps the close button. With any other provider
// the card stays hidden: a real provider draws its own.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class LocalRewardedVideos;
class Object;
class RectTransform;
class Text;
}  // namespace platform

namespace talvyn {

class VideoScreen : public platform::Component {
 public:
  platform::Handle<platform::Object> card;         // shown while a video plays
  platform::Handle<platform::RectTransform> fill;  // the progress bar, scaled along x from its left edge
  platform::Handle<platform::Text> countdown;      // seconds left

  void Update() override;
  // The card's close button.
  void Close();

 private:
  platform::LocalRewardedVideos* Provider();
  void Show(bool visible);
};

}  // namespace talvyn
