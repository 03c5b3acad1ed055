#pragma once
// One row of the leader board: place, user name, points and the avatar picture. Rows stand one under the other by
// place, and sort themselves among their siblings.

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace platform {
class RawImage;
class Text;
class Texture;
}  // namespace platform

namespace talvyn {

class UserRecordSimple : public platform::Component {
 public:
  static constexpr float kRowHeight = 48;  // px, between the tops of two places
  static constexpr const char* kRowNameSuffix = ".Player";

  platform::Text* lbPlace = nullptr;
  platform::Text* lbUsername = nullptr;
  platform::Text* lbUserPts = nullptr;
  platform::RawImage* imgUser = nullptr;
  std::shared_ptr<platform::Texture> tex;

  // The status (`is_admin`) is not shown.
  void FastLoad(const std::string& place, const std::string& username, const std::string& points, int picture_id,
                int is_admin);
  void SetDefaultTexture();
  void LoadUserImageTexture(int picture_id);
  void SortSibling();

  int place() const { return place_; }

 private:
  platform::Routine DownloadPicture(int picture_id);

  int place_ = 0;  // 1 = first
};

}  // namespace talvyn
