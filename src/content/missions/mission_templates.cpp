/*
 * Registers builders for two object templates, a mission database and a clock card. The database
 * builder takes its missions from MissionRows and hangs two sound sources under the root as named
 * children. The card builder lays out a panel with three labels and hands pointers to them to a
 * MissionMeasure on the root. Both templates are registered under names declared by the mission
 * classes, so the two sides share one spelling.
 */
#include "content/missions/mission_templates.h"

#include "content/kit/sound/interface_sounds.h"
#include "content/missions/mission_rows.h"
#include "content/scenes/ui_build.h"
#include "content/sounds/sound_clips.h"
#include "core/ui/lang_widgets.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "world/missions/factory_database.h"
#include "world/missions/mission_measure.h"
#include "world/missions/mission_menu.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr const char* kCompleteClip = "Factory/Sounds/checkpoint";
constexpr const char* kPenaltyClip = "Factory/Sounds/cone";

// The child's name comes from FactoryDatabase, so the source can be told apart by it; the clip has
// a name of its own.
void AddSound(Object& database, const char* child, const char* clip_name, const kit::Sound& sound) {
  Object& holder = database.world().CreateObject(child, &database.transform());
  auto& source = holder.AddComponent<platform::AudioSource>();
  source.clip = ToClip(clip_name, sound);
  // Otherwise the sound would play as soon as the database is created.
  source.playOnAwake = false;
}

void BuildDatabase(Object& root) {
  // With a broken table this list is empty, and the database is still built with its sounds.
  root.AddComponent<FactoryDatabase>().missions = MissionRows();
  AddSound(root, FactoryDatabase::kCompleteSound, kCompleteClip, kit::Checkpoint());
  AddSound(root, FactoryDatabase::kPenaltySound, kPenaltyClip, kit::Refused());
}

// The card sits in the top-left corner under the HUD's buttons: the time over the speed, and until the clock
// starts the notice that waits for the car in their place.
void BuildMeasure(Object& root) {
  constexpr float kHudRow = 124;  // canvas units that the HUD's top buttons take from the screen's top
  constexpr float kLine = 40;     // canvas units a line
  constexpr int kFontSize = 28;
  // Room for two lines, with one gap above and one below.
  constexpr glm::vec2 kCard{420, 2 * kLine + 2 * kGap};
  constexpr platform::Color kCardColour{0.04f, 0.06f, 0.09f, 0.6f};
  platform::World& world = root.world();
  platform::RectTransform& whole = platform::RectTransform::Of(root);
  // Stretched over the whole parent with no size of its own, so the card's corner anchors follow
  // the screen's real size.
  whole.SetAnchors({0, 0}, {1, 1});
  whole.SetSizeDelta({0, 0});
  // Placed by its lower left corner on the reference screen, hence the card's height taken off as
  // well as the HUD row.
  Object& card = PlacePanel(world, "MissionCard", root, {kScreenMargin, kReferenceScreen.y - kHudRow - kCard.y}, kCard,
                            kCardColour)
                     .object();
  platform::RectTransform& pinned = platform::RectTransform::Of(card);  // stays under the top-left corner
  pinned.SetAnchors({0, 1}, {0, 1});
  pinned.SetPivot({0, 1});
  pinned.SetAnchoredPosition({kScreenMargin, -kHudRow});
  auto line = [&](const char* name, int index) -> platform::Text& {
    // Heights count up from the card's bottom: index 0 gives kGap + 40, the upper line, and index
    // 1 gives kGap, the lower.
    const float y = kCard.y - kGap - kLine * static_cast<float>(index + 1);
    return PlaceLabel(world, name, card, {kGap, y}, {kCard.x - 2 * kGap, kLine}, kFontSize,
                      platform::TextAnchor::kMiddleLeft);
  };
  auto& measure = root.AddComponent<MissionMeasure>();
  measure.laTime = &line("laTime", 0);
  measure.laSpeed = &line("laSpeed", 1);
  // Both readings start hidden, since laWait lies on the same line as laTime and the two would
  // overlap.
  measure.laTime->object().SetActive(false);
  measure.laSpeed->object().SetActive(false);
  platform::Text& wait = line("laWait", 0);
  auto& words = wait.object().AddComponent<LangLabel>();
  words.EN = "Drive off to start the clock";
  words.RU = "Тронитесь, чтобы пошёл отсчёт";
  // The label starts with the English words; the Russian ones are held only by the LangLabel.
  wait.SetText(words.EN);
  measure.laWait = &wait;
}

}  // namespace

void RegisterMissionTemplates(platform::World& world) {
  platform::Resources& resources = world.resources();
  resources.AddTemplate(MissionMenu::kDatabaseTemplate, BuildDatabase);
  resources.AddTemplate(MissionMeasure::kTemplate, BuildMeasure);
}

}  // namespace talvyn::content
