#pragma once
// Marks an object as networked. Its template is spawned by the server and made anew on every client; the
// identity carries the net id that names it on the wire, the template path it was made from, who owns it and
// which of its copies is which. An identity that is never spawned (a car driven offline) does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/net_connection.h"
#include "platform/scene/component.h"

namespace platform {

class NetBehaviour;
class NetManager;

class NetIdentity : public Component {
 public:
  std::string assetName;  // the template path the object was made from; set by whoever spawns it

  std::uint32_t netId() const { return net_id_; }
  bool isServer() const { return is_server_; }
  bool isClient() const { return is_client_; }
  bool isOwned() const { return is_owned_; }
  bool isLocalPlayer() const { return is_local_player_; }
  // On the server: the connection that owns the object, or null for one the server owns.
  NetConnection* connectionToClient() const { return owner_; }
  NetManager* manager() const { return manager_; }

  // The object's networked components in a fixed order (the order of their components on the object and its
  // children), found when the object is spawned.
  const std::vector<NetBehaviour*>& behaviours() const { return behaviours_; }

  void OnDestroy() override;

 private:
  friend class NetManager;

  NetManager* manager_ = nullptr;
  NetConnection* owner_ = nullptr;
  std::vector<NetBehaviour*> behaviours_;
  std::uint32_t net_id_ = 0;
  bool is_server_ = false;
  bool is_client_ = false;
  bool is_owned_ = false;
  bool is_local_player_ = false;
};

}  // namespace platform
