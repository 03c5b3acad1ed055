#pragma once
// One clan row: loads a clan's name, description and numbers by id, then its picture.

#include <memory>
#include <optional>
#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace platform {
class RawImage;
class Text;
class Texture;
}  // namespace platform

namespace talvyn {

class ClanRecord : public platform::Component {
 public:
  enum class ClanRecordMode {
    Loaded = 0,
    Stopped = 1,
    LoadingInfo = 2,
    GettingPicture = 3,
    LoadingPictureById = 4,
    LoadingError = 5
  };
  static constexpr const char* kDefaultPicture = "GUI/Textures/no_clan_avatar";
  static constexpr int kPictureSize = 80;  // px

  std::string clanInfoURL;  // "claninfo"; the backend's own when left empty
  int id = 0;
  ClanRecordMode mode = ClanRecordMode::Stopped;
  platform::Text* lbClanName = nullptr;
  platform::RawImage* clanImage = nullptr;
  platform::Text* lbClanDescription = nullptr;  // may be absent
  std::string clan_name;
  std::string clan_description;
  int clan_freeenter = 0;
  int clan_admin = 0;
  int clan_has_image = 0;    // above 0: the clan has a picture
  bool custom_load = false;  // the row waits for LoadRecord
  std::shared_ptr<platform::Texture> tex;

  void Start() override;
  void Update() override;

  void LoadRecord(int id);
  void SetDefaultTexture();

 private:
  platform::Routine GetInfo(int clan_id);
  platform::Routine DownloadPicture(int clan_id);
  std::shared_ptr<platform::Texture> DefaultPicture();
  void RefreshImage();
  void ShowError();

  // The name's own colour while the red of an error covers it, so that a clan loaded later shows as it should.
  std::optional<platform::Color> name_color_;
};

}  // namespace talvyn
