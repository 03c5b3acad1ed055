// The room server's answers to the map objects' messages and its relays of chat, locks and bonuses.
#include "online/room/map_object_links.h"
#include "online/room/room_server.h"
#include "platform/log/log.h"
#include "platform/net/net_manager.h"
#include "platform/net/net_writer.h"

namespace talvyn {

namespace {

using L = LobbyUtils;
using ToServer = L::MessageToServerKind;
using ToClient = L::MessageToClientKind;

// The ball counts as moved once it has gone this far since the clients were last told (m).
constexpr float kBallStill = 0.001f;

}  // namespace

// Status answers go to the asker alone and name the player it named: a client ignores answers meant for
// another, so nothing it claims there reaches anyone else.
// The answers come from the server's copies of the doors and locks; a door the map lacks reads closed, a lock it
// lacks stands on its first step.
void RoomServer::OnDoorStatus(platform::NetConnection& from, const L::DoorGetStatusToServer& message) {
  const RoomDoor* door = map_->FindDoor(message.doorId);
  manager_.SendToConnection(from.id, L::DoorGetStatusToClient{.doorId = message.doorId,
                                                              .playerId = message.playerId,
                                                              .isOpened = door != nullptr && door->isOpened()});
}

void RoomServer::OnLockStatus(platform::NetConnection& from, const L::LockGetStatusToServer& message) {
  const RoomLock* lock = map_->FindLock(message.lockId);
  manager_.SendToConnection(
      from.id, L::LockGetStatusToClient{
                   .lockId = message.lockId, .actionPos = lock ? lock->actionPos() : 0, .playerId = message.playerId});
}

void RoomServer::OnLockAction(platform::NetConnection& from, const L::LockActionToServer& message) {
  const RoomPlayer* player = FindPlayer(from.id);
  RoomLock* lock = map_->FindLock(message.lockId);
  if (player == nullptr || lock == nullptr || !MayRelay(from)) return;
  // The server's copy runs the same steps as the players' copies, and tells nobody: it is the one who relays.
  lock->DoActionAtPos(message.actionPos, true);
  // The worker's own client has run the lock already: it skips the relay by its car's id.
  manager_.SendToAll(
      L::LockActionToClient{.lockId = message.lockId, .actionPos = message.actionPos, .excludePlayerId = player->id});
}

void RoomServer::OnNeedAllBonusPos(platform::NetConnection& from, const L::PlayerNeedAllBonusPos&) {
  // Without the map's places the clients' race keeps its pickups where its template stands them.
  if (state_->knowsBonusPlaces()) manager_.SendToConnection(from.id, state_->BonusPositions());
}

void RoomServer::OnGetBonus(platform::NetConnection& from, const L::PlayerGetBonusToServer& message) {
  if (!MayRelay(from) || !state_->MoveBonus(message.bonusNumber, message.newBonusPos)) return;
  // The taker too moves its pickup only on this.
  manager_.SendToAll(
      L::PlayerGetBonusToClients{.bonusNumber = message.bonusNumber, .newBonusPos = message.newBonusPos});
}

void RoomServer::OnGetChicken(platform::NetConnection& from, const L::PlayerGetChickenToServer& message) {
  // Where the clients were last told it is; a chicken that has not moved yet stands where the map has it.
  std::optional<glm::vec3> at = map_->Chicken(message.chickenId);
  if (const std::optional<RoomCritter> told = state_->Chicken(message.chickenId)) at = told->position;
  if (!at || !MayRelay(from)) return;
  manager_.SendToAll(L::PlayerHitChicken{.pos = *at});
}

void RoomServer::OnMessageToServer(platform::NetConnection& from, const L::TalvynMessageToServer& message) {
  // Paint answers come only to a server that asks for them, and this one never does: the cars' synced state
  // carries their paint. The other kinds are not the game's.
  if (message.messsageKind != static_cast<int>(ToServer::ClientSendChatMessageToServer)) return;
  const RoomPlayer* player = FindPlayer(from.id);
  if (player == nullptr || !MayRelay(from)) return;
  const L::TalvynMessageToClient line{.messsageKind = static_cast<int>(ToClient::RetranslateClientChatMessage),
                                      .ClientId = player->id,
                                      .value = message.value};
  platform::NetWriter sized;
  manager_.codecs().WriteMessage(sized, line);
  if (!FitsOneFrame(sized.size())) {
    platform::log::Warning("room: a chat line of {} bytes from player {} does not fit in a frame", sized.size(),
                           player->id);
    return;
  }
  manager_.SendToAll(line);  // the sender sees its own line only so
}

void RoomServer::SendCritters(platform::NetConnectionId to) {
  for (int id = 0; id < RoomState::kChickenCount; ++id) {
    if (const auto chicken = state_->Chicken(id)) {
      manager_.SendToConnection(to, L::ChickenPosToClient{.id = static_cast<std::uint8_t>(id),
                                                          .x = chicken->position.x,
                                                          .y = chicken->position.y,
                                                          .z = chicken->position.z,
                                                          .a = chicken->heading});
    }
  }
  if (const auto ball = state_->Ball()) {
    manager_.SendToConnection(to,
                              L::BallPosToClient{.x = ball->position.x, .y = ball->position.y, .z = ball->position.z});
  }
}

void RoomServer::NoteBallMove() {
  const std::optional<glm::vec3> ball = map_->Ball();
  if (!ball) return;
  const std::optional<RoomCritter> told = state_->Ball();
  if (!told || glm::distance(told->position, *ball) > kBallStill) state_->MoveBall(*ball);
}

void RoomServer::SendCritterMoves() {
  const double now = manager_.localTime();
  if (now - last_critters_sent_ < kCritterSendInterval) return;
  last_critters_sent_ = now;
  const RoomState::Moves moves = state_->TakeMoves();
  for (int id = 0; id < RoomState::kChickenCount; ++id) {
    const auto chicken = state_->Chicken(id);
    if (!moves.chickens[static_cast<std::size_t>(id)] || !chicken) continue;
    manager_.SendToAll(L::ChickenPosToClient{.id = static_cast<std::uint8_t>(id),
                                             .x = chicken->position.x,
                                             .y = chicken->position.y,
                                             .z = chicken->position.z,
                                             .a = chicken->heading});
  }
  if (const auto ball = state_->Ball(); moves.ball && ball) {
    manager_.SendToAll(L::BallPosToClient{.x = ball->position.x, .y = ball->position.y, .z = ball->position.z});
  }
}

}  // namespace talvyn
