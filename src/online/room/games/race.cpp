/*
 * Runs the pickups as a round trip through the room server. A RaceBonus calls CompleteBonus, which
 * pays the stars, finds the occupied places, draws a free one and sends the pickup's number and
 * the place to the server, while the pickup itself stays put. MoveBonus later sets it on the new
 * place and rearms it. Pickups and chickens share one bonus text, which Update fades by the game
 * clock from the moment it was last set. Start has to come first, as it fills the handles that the
 * other methods work with.
 */
#include "online/room/games/race.h"

#include <cmath>

#include "garage/stars/local_user_r.h"
#include "online/room/games/race_bonus.h"
#include "online/room/games/race_lights.h"
#include "online/room/talvyn_network_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

namespace {

constexpr const char* kBonusSound = "Effects/Sounds/cone_complete";
constexpr std::size_t kNumberInName = 5;  // "bonus" + digit

bool ValidLayer(int layer) { return layer >= 0 && layer < platform::kLayerCount; }

RaceLights* Board(platform::World& world) { return world.Find<RaceLights>(RaceLights::kObjectName); }

}  // namespace

// --- Start and the bonus text ---

void Race::Start() {
  places = transform().Find(kPlaces);
  bonuses.clear();
  for (RaceBonus* bonus : object().GetComponentsInChildren<RaceBonus>(true)) bonuses.emplace_back(bonus);
  txtBonus = world().Find<platform::Text>(kBonusText);
  if (RaceLights* board = Board(world())) {
    board->ShowLights(RaceLights::RaceLightKind::rlkGreen, 0);
    // Without a board the race is not started here; StartRace checks the flag itself too, so a
    // later call from the lights does no harm.
    if (!started) StartRace();
  }
  ApplyLayersPhysic(true);
}

void Race::Update() {
  if (!showTxtBonus || !txtBonus) return;
  const double since = world().time().time - bonusGotTime;
  if (since >= kBonusTextShown) {
    showTxtBonus = false;
    return;
  }
  txtBonus->color = {1, 1, 1, BonusTextAlpha(since)};
}

void Race::OnDestroy() {
  if (txtBonus) txtBonus->color.a = 0;
  if (RaceLights* board = Board(world())) board->SetActive(false);
}

// Half a sine wave: about 0.71 at 0.5 s, 1 at 1 s and nearly 0 at 2 s, so Update can stop there
// without a visible jump.
float Race::BonusTextAlpha(double since) { return static_cast<float>(std::sin(since * kBonusTextFade)); }

void Race::StartRace() {
  platform::log::Info("Race.StartRace!");
  if (started) return;
  if (RaceLights* board = Board(world())) board->ShowLights(RaceLights::RaceLightKind::rlkGreen, 0);
  started = true;
}

void Race::ShowBonus(const std::string& text) {
  platform::log::Info("ShowBonus");
  SetBonusText(text);
}

void Race::SetBonusText(const std::string& text) {
  // Setting the time again restarts the fade, so a second payment within the two seconds replaces
  // the first text and gets its full time.
  bonusGotTime = world().time().time;
  showTxtBonus = true;
  if (txtBonus) txtBonus->SetText(text);
}

void Race::PayAndShow(int stars) {
  SetBonusText("+" + std::to_string(stars));
  LocalUserR::UpdateR(stars);
}

// --- Pickups ---

void Race::CompleteBonus(platform::Transform& node, int bonus) {
  // Paid before a place is looked for, so the player gets the stars even on a map without places
  // or when no network manager is found.
  PayAndShow(bonus);
  const int n = bonusNumberFromName(node.object());
  int current = -1;
  const std::vector<bool> taken = TakenPlaces(node, current);
  if (taken.empty()) return;
  const int p = ChooseFreePlace(taken, current, world().random());
  // Still -1 when all places are taken and the pickup stood on none of them: there is nothing to
  // send.
  if (p < 0) return;
  if (auto* room = world().Find<TalvynNetworkManager>(TalvynNetworkManager::kObjectName)) {
    room->MoveBonusSendToServer(n, p);
  }
}

// The pickup just taken counts as well, so its own place is not offered as free. A pickup 0.4 m
// from a place occupies it, one at 0.5 m does not. Without the places node the result is empty,
// which CompleteBonus takes as no move.
std::vector<bool> Race::TakenPlaces(const platform::Transform& node, int& current) const {
  std::vector<bool> taken;
  if (!places) return taken;
  taken.resize(static_cast<std::size_t>(places->childCount()));
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const platform::Transform* place = Place(static_cast<int>(i));
    if (!place) continue;
    for (const platform::Handle<RaceBonus>& bonus : bonuses) {
      if (!bonus) continue;
      // Judged by position: a player who joins has the pickups put where the room says, by position alone.
      const platform::Transform& at = bonus->transform();
      if (glm::distance(at.position(), place->position()) >= kSamePlace) continue;
      taken[i] = true;
      if (&at == &node) current = static_cast<int>(i);
    }
  }
  return taken;
}

// With places 0, 1 and 3 taken out of four, the list holds just 2 and the pickup goes there.
int Race::ChooseFreePlace(const std::vector<bool>& taken, int current, platform::Random& random) {
  std::vector<int> free;
  for (std::size_t i = 0; i < taken.size(); ++i) {
    if (!taken[i]) free.push_back(static_cast<int>(i));
  }
  if (free.empty()) return current;
  return free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
}

void Race::MoveBonus(int node, int pos) {
  platform::Transform* place = Place(pos);
  if (!place) return;  // no such place on this map
  for (const platform::Handle<RaceBonus>& bonus : bonuses) {
    if (!bonus || bonusNumberFromName(bonus->object()) != node) continue;
    // Played before the move, so that it sounds where the pickup was taken and not at its new
    // place.
    BonusSoundAtPos(bonus->transform().position());
    bonus->transform().SetParent(place, false);
    // Zeroing the local position puts the pickup exactly on its new parent, which TakenPlaces
    // relies on when it measures distances.
    bonus->transform().SetLocalPosition({0, 0, 0});
    bonus->Rearm();
  }
}

// Reads a single digit: "bonus12" gives 1, and "bonus" alone is too short and gives -1.
int Race::bonusNumberFromName(const platform::Object& obj) {
  const std::string& name = obj.name();
  if (name.size() <= kNumberInName) return -1;
  const char digit = name[kNumberInName];
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

platform::Transform* Race::Place(int pos) const {
  if (!places || pos < 0) return nullptr;
  return places->Find(kPlacePrefix + std::to_string(pos));
}

void Race::BonusSoundAtPos(glm::vec3 position) {
  platform::Resources& resources = world().resources();
  if (!resources.HasAsset<platform::AudioClip>(kBonusSound)) return;
  std::shared_ptr<platform::AudioClip> clip = resources.Load<platform::AudioClip>(kBonusSound);
  // The sound gets an object of its own, since the pickup moves away at once; it is destroyed
  // after the clip's length.
  platform::Object& shot = world().CreateObject("One shot audio");
  shot.transform().SetPosition(position);
  auto& source = shot.AddComponent<platform::AudioSource>();
  source.clip = clip;
  source.spatialBlend = 1;
  source.Play();
  world().Destroy(shot, static_cast<float>(clip->length()));
}

// --- Chickens ---

void Race::CompleteChicken(int chickenId, int bonus) {
  platform::log::Info("Race.CompleteChicken(chickenId={}, bonus={})", chickenId, bonus);
  PayAndShow(bonus);
  if (auto* room = world().Find<TalvynNetworkManager>(TalvynNetworkManager::kObjectName)) {
    room->MoveChickenSendToServer(chickenId);
  }
}

// --- The room's collision rules ---

void Race::ApplyLayersPhysic(bool turnOn) {
  platform::Physics& physics = world().physics();
  for (const LayersCollision& rule : collisions) {
    if (!ValidLayer(rule.layer1) || !ValidLayer(rule.layer2)) {
      platform::log::Error("{}: no layer pair {} and {}", object().name(), rule.layer1, rule.layer2);
      continue;
    }
    // Turning off applies the opposite of each rule rather than a remembered state: a pair with
    // hasCollision true is not ignored when on and is ignored when off. So a pair returns to its
    // earlier state just when that was the opposite of its rule.
    const bool ignore = turnOn ? !rule.hasCollision : rule.hasCollision;
    physics.IgnoreLayerCollision(rule.layer1, rule.layer2, ignore);
  }
}

}  // namespace talvyn
