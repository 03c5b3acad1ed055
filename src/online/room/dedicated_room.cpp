/*
 * Runs a room from opening to shutdown. Open checks the settings, starts the server and then makes
 * the room and, if asked, its listing. Update drives both. Stop only sends the notice and
 * withdraws the listing; later calls of Update wait for the players and the delisting, so the
 * owner must keep calling it until stopped() is true.
 */
#include "online/room/dedicated_room.h"

#include "core/helpers/t4.h"
#include "online/room/lobby_codecs.h"
#include "online/room/room_listing.h"
#include "online/room/room_maps.h"
#include "online/room/room_server.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/world.h"

namespace talvyn {

// Defined here because the header only declares RoomServer and RoomListing, and destroying the
// unique_ptr members needs the full types.
DedicatedRoom::DedicatedRoom() = default;
DedicatedRoom::~DedicatedRoom() = default;

std::optional<std::string> DedicatedRoom::Open(Settings settings) {
  settings_ = std::move(settings);
  // The settings are checked before StartServer, so a refusal leaves no port open.
  const std::optional<int> map_index = RoomMapIndex(settings_.map);
  if (!map_index) return "no room map is called \"" + settings_.map + "\"";
  if (settings_.maxPlayers < 1) return "a room takes at least one player";
  if (settings_.name.empty()) settings_.name = RoomListing::ListableName(T4::GetFullMapName(settings_.map, "EN"));
  // Checked after the default is filled in, so a name taken from the map's caption passes the same
  // test.
  if (settings_.name.find_first_of(RoomListing::kSeparators) != std::string::npos) {
    return "a room's name holds none of \"" + std::string(RoomListing::kSeparators) + "\"";
  }

  RegisterLobbyCodecs(codecs());
  networkAddress = settings_.bindAddress;
  // The port has to be set before StartServer, which opens it.
  if (platform::TcpTransport* tcp = transport()) tcp->port = settings_.port;
  if (std::optional<std::string> failed = StartServer()) return failed;

  room_ = std::make_unique<RoomServer>(
      *this,
      RoomServerSettings{.maxPlayers = settings_.maxPlayers, .map = settings_.map, .mapContent = settings_.mapContent});
  if (settings_.listed) {
    // The listing takes port() and not settings_.port, which may be 0 for a free port chosen on
    // opening.
    listing_ = std::make_unique<RoomListing>(world(), RoomListing::Room{.address = settings_.bindAddress,
                                                                        .port = port(),
                                                                        .name = settings_.name,
                                                                        .maxPlayers = settings_.maxPlayers,
                                                                        .map = *map_index});
    room_->onPlayersChanged = [this] { listing_->SetPlayers(room_->playerCount()); };
  }
  platform::log::Info("room \"{}\" on {} for {} players", settings_.name, settings_.map, settings_.maxPlayers);
  return std::nullopt;
}

std::uint16_t DedicatedRoom::port() const {
  const platform::TcpTransport* tcp = transport();
  return tcp ? tcp->serverPort() : 0;
}

void DedicatedRoom::Stop() {
  // A repeated call returns here, so it neither sends the notice twice nor extends the grace.
  if (stop_started_ || stopped_) return;
  stop_started_ = localTime();
  if (room_) room_->SendStopping();
  if (listing_) listing_->Withdraw();
}

void DedicatedRoom::Update() {
  // The room keeps running during the grace, while the listing gets no more updates once Stop has
  // withdrawn it.
  if (room_ && !stopped_) room_->Update();
  if (listing_ && !stop_started_) listing_->Update();
  if (!stop_started_ || stopped_) return;
  // A client leaves on the notice by itself, which also tells that it has read it; one that stays is closed
  // after the grace, by when the notice has long been written. The delisting is done when its transfer is.
  const bool delisted = !listing_ || world().http().inFlight() == 0;
  const bool everyone_left = connections().empty();
  // With Stop at 100 s and a player who stays connected, the first update after 103 s closes the
  // server regardless.
  if ((everyone_left && delisted) || localTime() - *stop_started_ > kStopGrace) FinishStopping();
}

void DedicatedRoom::FinishStopping() {
  // The room goes first, so a disconnect raised while the server closes finds room_ empty and
  // skips it.
  room_.reset();
  StopServer();
  stopped_ = true;
  platform::log::Info("room \"{}\" stopped", settings_.name);
}

void DedicatedRoom::OnServerConnect(platform::NetConnection& connection) {
  if (room_) room_->ClientConnected(connection);
}

void DedicatedRoom::OnServerDisconnect(platform::NetConnection& connection) {
  if (room_) room_->ClientLeft(connection);
  NetManager::OnServerDisconnect(connection);
}

}  // namespace talvyn
