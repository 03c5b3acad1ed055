/*
 * Ties the room's lifetime, frame step and connections to the net manager. The constructor builds
 * the map, then the state from it, then registers the message handlers, which the destructor takes
 * away again. Each frame steps the map before its movements and the clock go out. Players,
 * refusals and relay allowances are all recorded by connection id, and ClientLeft clears the
 * leaver from all three.
 */
#include "online/room/room_server.h"

#include <algorithm>
#include <utility>

#include "platform/log/log.h"
#include "platform/net/net_manager.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

using L = LobbyUtils;

// A batch's header before a message: its 8-byte clock, and the message's length prefix at its longest for a
// frame (three bytes up to 67823).
constexpr std::size_t kBatchClockBytes = 8;
constexpr std::size_t kLengthPrefixBytes = 3;

}  // namespace

RoomServer::RoomServer(platform::NetManager& manager, RoomServerSettings settings)
    : manager_(manager),
      manager_alive_(&manager),
      settings_(std::move(settings)),
      own_clock_start_(manager.localTime()) {
  // The hooks can run while the map is still being built. The clock start is already set by then,
  // so roomTime works, but the state does not exist yet, hence the check in chickenMoved.
  map_ = std::make_unique<ServerMap>(settings_.map, settings_.mapContent,
                                     RoomStandIn::Hooks{.roomClock = [this] { return roomTime(); },
                                                        .sendClock = [this] { SendClock(); },
                                                        .chickenMoved =
                                                            [this](int id, glm::vec3 position, float heading) {
                                                              if (state_)
                                                                state_->MoveChicken(
                                                                    id, {.position = position, .heading = heading});
                                                            }});
  state_.emplace(map_->bonusPlaces(), map_->bonusStartPlaces(), manager.world().random());
  // Comes last, so that a handler finds both the map and the state in place.
  RegisterHandlers();
}

RoomServer::~RoomServer() {
  // The manager may have gone first, with its handlers, when a world is torn down.
  if (manager_alive_) UnregisterHandlers();
}

void RoomServer::RegisterHandlers() {
  // Each handler is a member; the manager holds them only while this server lives.
  const auto bind = [this](auto method) {
    return [this, method](platform::NetConnection& from, const auto& message) { (this->*method)(from, message); };
  };
  manager_.RegisterServerHandler<L::CreatePlayer>(bind(&RoomServer::OnCreatePlayer));
  manager_.RegisterServerHandler<L::DoorGetStatusToServer>(bind(&RoomServer::OnDoorStatus));
  manager_.RegisterServerHandler<L::LockGetStatusToServer>(bind(&RoomServer::OnLockStatus));
  manager_.RegisterServerHandler<L::LockActionToServer>(bind(&RoomServer::OnLockAction));
  manager_.RegisterServerHandler<L::PlayerNeedAllBonusPos>(bind(&RoomServer::OnNeedAllBonusPos));
  manager_.RegisterServerHandler<L::PlayerGetBonusToServer>(bind(&RoomServer::OnGetBonus));
  manager_.RegisterServerHandler<L::PlayerGetChickenToServer>(bind(&RoomServer::OnGetChicken));
  manager_.RegisterServerHandler<L::TalvynMessageToServer>(bind(&RoomServer::OnMessageToServer));
}

// Must name the same message types as RegisterHandlers. The handlers capture a plain `this`, so
// one left behind would call into a destroyed server.
void RoomServer::UnregisterHandlers() {
  manager_.UnregisterServerHandler<L::CreatePlayer>();
  manager_.UnregisterServerHandler<L::DoorGetStatusToServer>();
  manager_.UnregisterServerHandler<L::LockGetStatusToServer>();
  manager_.UnregisterServerHandler<L::LockActionToServer>();
  manager_.UnregisterServerHandler<L::PlayerNeedAllBonusPos>();
  manager_.UnregisterServerHandler<L::PlayerGetBonusToServer>();
  manager_.UnregisterServerHandler<L::PlayerGetChickenToServer>();
  manager_.UnregisterServerHandler<L::TalvynMessageToServer>();
}

void RoomServer::Update() {
  DisconnectRefused();
  // Steps before the ball and critter calls below, so that they work from this frame's positions.
  map_->Step(manager_.world().time().deltaTime);
  NoteBallMove();
  SendCritterMoves();
  // SendClock records its own time, so a notice sent through the map's hook also puts off this
  // one.
  if (roomTime() - last_clock_sent_ >= kClockResendInterval) SendClock();
}

void RoomServer::ClientConnected(platform::NetConnection& connection) {
  platform::log::Info("room: {} connected as connection {}", connection.address, connection.id);
  // A newcomer's drag zones take their phases from the room clock.
  manager_.SendToConnection(connection.id, L::SetRoomTime{.roomTime = roomTime()});
}

void RoomServer::ClientLeft(platform::NetConnection& connection) {
  // Allowances and refusals can belong to a connection that never became a player, so both are
  // cleared before the early return below.
  relays_.erase(connection.id);
  std::erase_if(refused_, [&](const RefusedConnection& refused) { return refused.connection == connection.id; });
  const auto found = players_.find(connection.id);
  if (found == players_.end()) return;
  // Moved out before the erase: the id, nick and car stay usable below, while playerCount no
  // longer includes the leaver when onPlayersChanged runs.
  const RoomPlayer player = std::move(found->second);
  players_.erase(found);
  platform::log::Info("room: player {} ({}) left", player.id, player.nick);
  map_->ForgetCar(player.id);
  // The handle is empty when the car has already gone, and a car in the middle of being destroyed
  // is left to finish.
  if (platform::Object* car = player.carObject.get(); car && !car->destroying()) manager_.Unspawn(*car);
  for (platform::NetConnection* other : manager_.connections()) {
    if (other->id != connection.id) manager_.SendToConnection(other->id, L::PlayerLeaveRoom{.playerId = player.id});
  }
  if (onPlayersChanged) onPlayersChanged();
}

void RoomServer::SendStopping() {
  manager_.SendToAll(L::ServerStopping{.messageEN = kStoppingEN, .messageRU = kStoppingRU});
}

double RoomServer::roomTime() const {
  // With its own clock, a server made at manager time 12.5 reads 7.5 when the manager's clock
  // shows 20.
  return settings_.roomClock ? settings_.roomClock() : manager_.localTime() - own_clock_start_;
}

const RoomPlayer* RoomServer::FindPlayer(platform::NetConnectionId connection) const {
  const auto found = players_.find(connection);
  return found == players_.end() ? nullptr : &found->second;
}

std::vector<RoomPlayer> RoomServer::Players() const {
  std::vector<RoomPlayer> all;
  // Copies, in order of connection id, so the result stays valid when a player leaves.
  for (const auto& [connection, player] : players_) all.push_back(player);
  return all;
}

void RoomServer::SendClock() {
  last_clock_sent_ = roomTime();
  manager_.SendToAll(L::SetRoomTime{.roomTime = last_clock_sent_});
}

bool RoomServer::MayRelay(const platform::NetConnection& from) {
  const double now = manager_.localTime();
  // A sender's first relay opens a full allowance of 20, which then refills at 10 a second up to
  // that cap. With 0.5 left, a message 0.25 s later finds 0.5 + 2.5 = 3 and leaves 2.
  RelayAllowance& allowance = relays_.try_emplace(from.id, RelayAllowance{.since = now}).first->second;
  allowance.left = std::min(kRelayBurst, allowance.left + (now - allowance.since) * kRelaysPerSecond);
  // Moves on even when the message is then dropped: the time up to now is already counted in
  // `left`, and would otherwise be credited twice.
  allowance.since = now;
  if (allowance.left < 1) return false;
  allowance.left -= 1;
  return true;
}

bool RoomServer::FitsOneFrame(std::size_t bytes) const {
  const platform::TcpTransport* transport = manager_.transport();
  const std::size_t limit = transport ? transport->maxMessageSize : 16384;
  // With the fallback limit of 16384, the largest message that passes is 16384 - 8 - 3 = 16373
  // bytes.
  return bytes + kBatchClockBytes + kLengthPrefixBytes <= limit;
}

}  // namespace talvyn
