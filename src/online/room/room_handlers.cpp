// The room messages from the room server: each turns into an action on the room map's objects, the players'
// cars or the HUD. Every handler looks its objects up as it runs and skips what the map lacks; an id or an
// index that names nothing here is ignored.
#include <charconv>
#include <cmath>
#include <tuple>

#include "core/helpers/t4.h"
#include "core/helpers/t4c.h"
#include "garage/paint/paint.h"
#include "online/room/room_player_links.h"
#include "online/room/talvyn_network_manager.h"
#include "online/web/room_player_objects.h"
#include "platform/log/log.h"
#include "platform/net/net_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/hud/control.h"

namespace talvyn {

namespace {

using Kind = LobbyUtils::MessageToClientKind;
using platform::Object;

constexpr const char* kChickenPrefix = "chicken";
constexpr const char* kAudioManager = "AudioManager";
constexpr std::array<const char*, 3> kBonusObjects = {"bonus1", "bonus2", "bonus3"};
constexpr std::array<std::string_view, 5> kPlayerObjects = {
    room_objects::kCar, room_objects::kPlate3D, room_objects::kPlate, room_objects::kRow, room_objects::kRacer};
constexpr int kCatchSounds = 2;  // the catch sound is one of two, drawn with equal chance

// Guards positions, points and forces that arrive in messages: one NaN or infinite component
// rejects the whole vector, so it never reaches a transform or a car.
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The handler's message type, from its parameter.
template <class Handler>
struct MessageOf;
// Reads the message type off a handler's own signature, so the tuple below is the single list to
// keep. The general template has no body, so a handler of any other shape in that tuple fails to
// compile.
template <class T>
struct MessageOf<void (TalvynNetworkManager::*)(const T&)> {
  using type = T;
};

// The room handlers in the order they are registered.
constexpr auto kRoomHandlers =
    std::make_tuple(&TalvynNetworkManager::OnSetRoomTime, &TalvynNetworkManager::OnPlayerGetBonusToClients,
                    &TalvynNetworkManager::OnPlayerHitImpulse, &TalvynNetworkManager::OnPlayerHitForce,
                    &TalvynNetworkManager::OnPlayerLeaveRoom, &TalvynNetworkManager::OnServerStopping,
                    &TalvynNetworkManager::OnMessageToClient, &TalvynNetworkManager::OnClientGetAllBonusPos,
                    &TalvynNetworkManager::OnLockActionToClient, &TalvynNetworkManager::OnLockGetStatusToClient,
                    &TalvynNetworkManager::OnDoorGetStatusToClient, &TalvynNetworkManager::OnChickenPosToClient,
                    &TalvynNetworkManager::OnBallPosToClient, &TalvynNetworkManager::OnPlayerHitChicken);

}  // namespace

// Unpacks the tuple and registers the handlers one by one, in tuple order. The stored callbacks
// hold this manager's raw pointer, so they must not be called after it is gone.
void TalvynNetworkManager::RegisterRoomHandlers() {
  std::apply(
      [this](auto... handlers) {
        (RegisterClientHandler<typename MessageOf<decltype(handlers)>::type>(
             [this, handlers](const auto& msg) { (this->*handlers)(msg); }, true),
         ...);
      },
      kRoomHandlers);
}

// Walks the same tuple as the registration and needs only the message types, so a handler added
// there is removed here as well.
void TalvynNetworkManager::UnregisterRoomHandlers() {
  std::apply(
      [this](auto... handlers) { (UnregisterClientHandler<typename MessageOf<decltype(handlers)>::type>(), ...); },
      kRoomHandlers);
}

// --- The room clock and the race ---

void TalvynNetworkManager::OnSetRoomTime(const LobbyUtils::SetRoomTime& msg) {
  // A NaN or infinite time is dropped whole: the old clock stays and the room is not registered.
  // Otherwise roomTime already holds the new value when RegisterRoom runs.
  if (!std::isfinite(msg.roomTime)) return;
  roomTime = msg.roomTime;
  RegisterRoom();
}

void TalvynNetworkManager::OnPlayerGetBonusToClients(const LobbyUtils::PlayerGetBonusToClients& msg) {
  if (RoomRace* race = CurrentRace()) race->MoveBonus(msg.bonusNumber, msg.newBonusPos);
}

void TalvynNetworkManager::OnClientGetAllBonusPos(const LobbyUtils::AllBonusPos& msg) {
  const std::array<glm::vec3, 3> places = {msg.pos1, msg.pos2, msg.pos3};
  // Place i belongs to the object at the same index, so pos1 moves "bonus1". Each pair is checked
  // alone: a missing object or a bad place does not hold back the other two.
  for (std::size_t i = 0; i < places.size(); ++i) {
    Object* bonus = world().Find(kBonusObjects[i]);
    if (bonus && Finite(places[i])) bonus->transform().SetPosition(places[i]);
  }
}

// --- Pushes between cars ---

void TalvynNetworkManager::OnPlayerHitImpulse(const LobbyUtils::HitImpulse&) {}

void TalvynNetworkManager::OnPlayerHitForce(const LobbyUtils::HitForce& msg) {
  RoomPlayerCar* car = OwnCar();
  if (car && Finite(msg.point) && Finite(msg.force)) car->TargetApplyForce(msg.idTarget, msg.point, msg.force);
}

// --- Players leaving and the room closing ---

void TalvynNetworkManager::OnPlayerLeaveRoom(const LobbyUtils::PlayerLeaveRoom& msg) {
  const int id = msg.playerId;
  ForEachDragzone([id](RoomDragzone& zone) { zone.RemovePlayerWithID(id); });
  // The leaver may be this client itself: then inRoom is cleared before its objects go, and the
  // same clean-up still runs for its own car and plates.
  if (id == OwnUserId()) inRoom = false;
  DestroyPlayerObjects(id);
  DeletePlayerFromCollisionsList(id);
}

void TalvynNetworkManager::DestroyPlayerObjects(int id) {
  // For id 7 the first name is "car_7". Kinds that the map does not hold for this player are
  // passed over, so a second call for the same id finds nothing more to destroy.
  for (const std::string_view kind : kPlayerObjects) {
    if (Object* left = world().Find(room_objects::Name(kind, id))) world().Destroy(*left);
  }
}

void TalvynNetworkManager::OnServerStopping(const LobbyUtils::ServerStopping& msg) {
  // A hosting game leaves through its own exit; only a client is sent home by the room.
  if (mode() != platform::NetworkManagerMode::kClientOnly) return;
  platform::SettingsStore& store = world().settings();
  // Both texts go into the settings before ExitRoom, so they are already stored when the exit
  // begins.
  store.SetString("server_stop_message_en", msg.messageEN);
  store.SetString("server_stop_message_ru", msg.messageRU);
  if (Control* hud = Hud()) hud->SetAllCEActiveToFalse();
  ExitRoom();
}

// --- General messages: chat and paint ---

void TalvynNetworkManager::OnMessageToClient(const LobbyUtils::TalvynMessageToClient& msg) {
  // The kind decides how value is read: chat text, a part number in decimal, or a paint record in
  // JSON. A number outside the three cases falls to default and is ignored.
  switch (static_cast<Kind>(msg.messsageKind)) {
    case Kind::RetranslateClientChatMessage:
      if (Control* hud = Hud()) {
        // The name is looked up from the sender's id, not read from the message text.
        hud->AddMessage(T4C::HtmlTagFontSizeLimit(GetPlayerNameFromID(msg.ClientId)) + ":" +
                        T4::GetValidMessageFrom(msg.value));
      }
      break;
    case Kind::SendPaintSettingsToServer:
      SendPaintSetups(msg.ClientId, msg.value);
      break;
    case Kind::SendPaintSettingsToClient:
      platform::log::Info("TalvynNetworkManager: paint for the car of player {}", msg.ClientId);
      ApplyPaintSetup(msg.ClientId, msg.value);
      break;
    default:
      break;
  }
}

// Answers a paint request with the record of every active paint of that kind on the named car.
void TalvynNetworkManager::SendPaintSetups(int ClientId, const std::string& partTypeText) {
  Object* car = world().Find(room_objects::Name(room_objects::kCar, ClientId));
  int part = 0;
  const char* end = partTypeText.data() + partTypeText.size();
  // The whole text has to be a number: "3" passes, while "3a" stops before the end and "" or " 3"
  // gives an error, and nothing is sent.
  auto [stop, error] = std::from_chars(partTypeText.data(), end, part);
  if (!car || error != std::errc() || stop != end) return;
  for (Paint* paint : car->GetComponentsInChildren<Paint>()) {
    if (static_cast<int>(paint->partType) != part) continue;
    // One message goes out per matching paint, so two paints of the kind give two replies and none
    // gives no reply. Each names the car's player, not the asker.
    SendMessageAsClient(LobbyUtils::TalvynMessageToServer{
        static_cast<std::int32_t>(LobbyUtils::MessageToServerKind::ClientSendPaintSettings), ClientId,
        paint->ToSetup().ToJson()});
  }
}

// Paints the named car's parts of the record's kind from the record, hidden parts included.
void TalvynNetworkManager::ApplyPaintSetup(int ClientId, const std::string& setupJson) {
  Object* car = world().Find(room_objects::Name(room_objects::kCar, ClientId));
  const std::optional<PaintSetup> setup = PaintSetup::FromJson(setupJson);
  if (!car || !setup) return;
  for (Paint* paint : car->GetComponentsInChildren<Paint>(true)) {
    // A record is not tied to a single paint: every paint of its kind on the car takes it.
    if (static_cast<int>(paint->partType) == setup->partType) paint->FromSetup(*setup);
  }
}

// --- Doors and locks ---

void TalvynNetworkManager::OnLockActionToClient(const LobbyUtils::LockActionToClient& msg) {
  if (msg.excludePlayerId == OwnCarId()) return;  // the own action, which the lock has done already
  for (RoomLock* lock : world().FindObjectsOfType<RoomLock>()) {
    // The search goes on after a match, so locks that share an id all act.
    if (lock->id() == msg.lockId) lock->DoActionAtPos(msg.actionPos, true);
  }
}

void TalvynNetworkManager::OnLockGetStatusToClient(const LobbyUtils::LockGetStatusToClient& msg) {
  // The reply names the player it is meant for; any other client that receives it leaves its locks
  // as they are.
  if (msg.playerId != OwnUserId()) return;
  for (RoomLock* lock : world().FindObjectsOfType<RoomLock>()) {
    if (lock->id() != msg.lockId) continue;
    // The position is set first, so the label is refreshed with the new one in place.
    lock->SetActionPos(msg.actionPos);
    lock->UpdateHandleLabel();
  }
}

void TalvynNetworkManager::OnDoorGetStatusToClient(const LobbyUtils::DoorGetStatusToClient& msg) {
  if (msg.playerId != OwnUserId()) return;
  for (RoomDoor* door : world().FindObjectsOfType<RoomDoor>()) {
    if (door->id() == msg.doorId) door->SetImmeadiately(msg.isOpened);
  }
}

// --- Chickens and the ball ---

void TalvynNetworkManager::FillChickens() {
  // Slots are made for all ids up front and stay null where the map has no such chicken, so that
  // the index always equals the id in its name: slot 4 is "chicken4".
  chickens.assign(kChickens, nullptr);
  for (int i = 0; i < kChickens; ++i) {
    auto* chicken = world().Find<RoomChicken>(kChickenPrefix + std::to_string(i));
    // The slot keeps the component side of the object, through which its transform is reached; the
    // cast passes a null on as null.
    chickens[i] = dynamic_cast<platform::Component*>(chicken);
  }
}

void TalvynNetworkManager::OnChickenPosToClient(const LobbyUtils::ChickenPosToClient& msg) {
  // The lookup by name runs on the first message, and later ones reuse the filled slots.
  if (chickens.empty()) FillChickens();
  // The last valid id is one below the size; this test has to come before the indexing on the next
  // line.
  if (msg.id >= chickens.size()) return;
  platform::Component* holder = chickens[msg.id].get();
  auto* chicken = dynamic_cast<RoomChicken*>(holder);
  const glm::vec3 position{msg.x, msg.y, msg.z};
  if (!chicken || !Finite(position) || !std::isfinite(msg.a)) return;
  // The first argument is the way still to go on the ground, with height left out and length kept:
  // from (2, 0, 5) to (5, 1, 9) it is (3, 0, 4). The full target, height included, goes in beside
  // it.
  const glm::vec3 now = holder->transform().position();
  chicken->LerpTo({msg.x - now.x, 0, msg.z - now.z}, position, msg.a);
}

// Keeps a reference to the ball without owning it; a later call replaces the earlier ball, and
// positions that come before the first call are ignored.
void TalvynNetworkManager::RegisterBall(platform::Component& ball) { sball = &ball; }

void TalvynNetworkManager::OnBallPosToClient(const LobbyUtils::BallPosToClient& msg) {
  const glm::vec3 position{msg.x, msg.y, msg.z};
  if (auto* ball = dynamic_cast<RoomBall*>(sball.get()); ball && Finite(position)) ball->GetModelPos(position);
}

void TalvynNetworkManager::OnPlayerHitChicken(const LobbyUtils::PlayerHitChicken& msg) {
  // The lookup is repeated on each hit until the audio object is found, then the kept one serves.
  if (!audioManager) audioManager = dynamic_cast<platform::Component*>(world().Find<RoomAudio>(kAudioManager));
  auto* audio = dynamic_cast<RoomAudio*>(audioManager.get());
  if (audio && Finite(msg.pos)) audio->PlaySoundById(msg.pos, world().random().Range(0, kCatchSounds));
}

}  // namespace talvyn
