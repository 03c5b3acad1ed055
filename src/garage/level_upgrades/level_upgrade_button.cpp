/*
 * Drives one button of the upgrades window: shows whether its part suits the car and is installed,
 * and fits or removes it on a click. upgrade_caption ties it together, naming the part object
 * under the holder, the title and the picture. Init finds the part, checks what it requires and
 * sets canInstall and needMore; CheckInstalled and OnClick only read these two, so Init has to run
 * first. After a click the installed state is read back from the car's parts, not assumed.
 */
#include "garage/level_upgrades/level_upgrade_button.h"

#include "core/helpers/t4.h"
#include "garage/level_upgrades/wnd_upgrades.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::level_upgrades {

namespace {

constexpr const char* kPartsHolder = "Upgradable";
constexpr const char* kPictures = "GUI/Upgrades/";
constexpr const char* kLangKey = "Lang";
constexpr const char* kWindowLang = "RU";  // while no language is stored

// Looks at immediate children only, so an object of the same name deeper inside a part is not
// taken for the part itself.
platform::Object* DirectChild(platform::Object& parent, const std::string& name) {
  for (platform::Transform* child : parent.transform().children()) {
    if (child->object().name() == name) return &child->object();
  }
  return nullptr;
}

}  // namespace

Upgradable* UpgradeButton::Parts() const { return world().Find<Upgradable>(kPartsHolder); }

void UpgradeButton::Init() {
  platform::Object* holder = world().Find(kPartsHolder);
  // Without a holder the button stays as built: flags, language, labels and icon are not touched.
  if (!holder) return;
  platform::Object* part = DirectChild(*holder, upgrade_caption);
  canInstall = part != nullptr;
  u = part ? part->GetComponent<Upgrade>() : nullptr;
  if (u) {
    // Every listed part is needed here, also where the part asks for only one of them.
    for (const std::string& required : u->requireList) {
      platform::log::Info("{}", required);
      platform::Object* other = DirectChild(*holder, required);
      const Upgrade* descriptor = other ? other->GetComponent<Upgrade>() : nullptr;
      // A required part counts as missing when the car has no such object, when the object has no
      // Upgrade or when it is not installed. needMore lets CheckInstalled tell "needs other parts"
      // from "does not fit this car".
      if (!descriptor || !descriptor->installed) {
        canInstall = false;
        needMore = true;
      }
    }
  }
  // Read before CheckInstalled, which picks its texts by it.
  lang = world().plainSettings().GetString(kLangKey, kWindowLang);
  CheckInstalled();
  ShowIcon();
}

void UpgradeButton::ShowState(const char* english, const char* russian) {
  if (!labelState) return;
  if (lang == "EN") labelState->SetText(english);
  if (lang == "RU") labelState->SetText(russian);
}

void UpgradeButton::CheckInstalled() {
  if (canInstall) {
    platform::log::Info("{}.CheckInstalled.CanInstall=true", upgrade_caption);
    Upgradable* parts = Parts();
    installed = parts && parts->IsInstalled(upgrade_caption);
    if (labelCaption && parts) labelCaption->SetText(T4::GetUpgradeTitle(upgrade_caption, *parts));
    // The empty text matters: it clears "installed" after the part is taken off.
    ShowState(installed ? "installed" : "", installed ? "установлено" : "");
    return;
  }
  platform::log::Info("{}.CheckInstalled.CanInstall=false", upgrade_caption);
  if (u) {
    platform::log::Info("{}.CheckInstalled.CanInstall=false.2", upgrade_caption);
    // A part without a caption of its own goes by its catalogue title rather than by no name at all.
    const std::string& own = lang == "EN" ? u->cap_eng : u->cap_rus;
    const std::string title = own.empty() ? T4::GetUpgradeInfo(upgrade_caption, lang) : own;
    // With a third language, own holds the Russian caption, so the label is left alone instead of
    // showing it.
    if (labelCaption && (lang == "EN" || lang == "RU")) labelCaption->SetText(title);
  } else {
    platform::log::Info("{}.CheckInstalled.CanInstall=false.1", upgrade_caption);
    if (labelCaption) labelCaption->SetText(T4::GetUpgradeInfo(upgrade_caption, lang));
  }
  if (needMore) {
    ShowState("(to istall this you need additional parts)", "(для установки нужны другие запчасти)");
  } else {
    ShowState("(can not be installed on this car)", "(не устанавливается в эту машину)");
  }
}

void UpgradeButton::OnClick() {
  Upgradable* parts = Parts();
  // Tested before the part itself, so a refused button is heard even when the car has no object
  // for it.
  if (!canInstall) {
    PlayAudio(kRefusedSound);
    return;
  }
  // A button built before the level had a car stays empty and silent.
  if (!parts || !u) return;
  if (installed) {
    parts->UnistallUpgrade(u->object(), false);
  } else {
    parts->InstallUpgrade(u->object(), false);
  }
  // Refreshes installed, which decides whether the next click fits or removes the part.
  CheckInstalled();
  // Fitting a part takes off the one of its kind that was on: the other buttons' state lines follow.
  if (auto* window = object().GetComponentInParent<wndUpgrades>()) window->RefreshStates();
  parts->SetDynoStatusNotMeasured();
  PlayAudio(kFittedSound);
}

void UpgradeButton::PlayAudio(const std::string& path) {
  platform::Resources& resources = world().resources();
  // A missing sound is skipped quietly; by then OnClick has done its work.
  if (!resources.HasAsset<platform::AudioClip>(path)) return;
  std::shared_ptr<platform::AudioClip> clip = resources.Load<platform::AudioClip>(path);
  if (!clip) return;
  platform::Object& audio = world().CreateObject("audio", &transform());
  audio.transform().SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
  auto& source = audio.AddComponent<platform::AudioSource>();
  source.clip = clip;
  source.playOnAwake = false;
  source.Play();
  // Each sound gets an object of its own that goes away after the clip's length, so quick clicks
  // can overlap and leave no objects behind.
  world().Destroy(audio, static_cast<float>(clip->length()));
}

// Fits a picture into a square of kIconBox with its proportions kept: 200 by 100 has ratio 2 and
// gives full width and half height, 100 by 200 gives half width and full height. A square picture
// fills the box. The height must not be 0, which ShowIcon checks before calling.
glm::vec2 UpgradeButton::IconSize(float width, float height) {
  const float ratio = width / height;
  if (width > height) return {kIconBox, kIconBox / ratio};
  return {kIconBox * ratio, kIconBox};
}

void UpgradeButton::ShowIcon() {
  if (!icon) return;
  icon->SetEnabled(false);  // drawn only with a picture
  const std::string path = kPictures + upgrade_caption;
  platform::Resources& resources = world().resources();
  if (!resources.HasAsset<platform::Texture>(path)) return;  // a missing picture leaves the icon empty
  std::shared_ptr<platform::Texture> texture = resources.Load<platform::Texture>(path);
  if (!texture || texture->width() == 0 || texture->height() == 0) return;
  icon->texture = texture;
  icon->SetEnabled(true);
  platform::RectTransform::Of(icon->object())
      .SetSizeDelta(IconSize(static_cast<float>(texture->width()), static_cast<float>(texture->height())));
}

}  // namespace talvyn::level_upgrades
