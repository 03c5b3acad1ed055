#pragma once
// The base of a networked component: synced variables with a dirty bit each, commands from a client to the
// server and client calls from the server to every client, all identified on the wire by the object's net id,
// the component's index among the object's networked components and, for calls, a 16-bit function id.
//
// A derived component writes and reads its synced variables itself (OnSerialize, OnDeserialize): in full, in
// slot order, at spawn; as changes otherwise: the 64-bit dirty mask (WriteDirtyMask, ReadDirtyMask) and then
// the value of each variable whose bit is set. Its calls are rows of a table it returns from calls().

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/net/net_connection.h"
#include "platform/net/net_reader.h"
#include "platform/net/net_writer.h"
#include "platform/scene/component.h"

namespace platform {

class NetIdentity;
class NetManager;
class NetBehaviour;

enum class SyncDirection {
  kServerToClient,  // the server's copy writes; every client's copy follows
  kClientToServer,  // the owner's copy writes; the server's and then the other clients' copies follow
};

enum class NetCallKind { kCommand, kClientCall };

// One command or client call of a networked component type.
struct NetCall {
  std::uint16_t id = 0;  // FunctionId of the call's signature text
  NetCallKind kind = NetCallKind::kCommand;
  bool ownerOnly = false;  // commands: sent only from the copy the sender owns, refused from anyone else
  std::string_view name;   // "CmdSetWheelsPos", for the log
  // Reads the arguments and runs the body on `self`. `sender` is the connection a command came from (null for
  // client calls). A NetReadError drops the sender.
  void (*invoke)(NetBehaviour& self, NetReader& arguments, NetConnection* sender) = nullptr;
};

class NetBehaviour : public Component {
 public:
  SyncDirection syncDirection = SyncDirection::kServerToClient;
  float syncInterval = 0.1f;  // s between two sends of changes; 0 sends them every frame

  // --- Roles of this copy (valid once spawned) ---
  NetIdentity* identity() const;
  bool isServer() const;
  bool isClient() const;
  bool isOwned() const;        // this client may write its client-to-server state and send owner-only commands
  bool isLocalPlayer() const;  // this client's own player object
  std::uint32_t netId() const;
  // The game's network manager, or null when the object was never spawned.
  NetManager* manager() const;

  // --- Synced state ---
  // Writes the full state (initial) or the changes since the last send.
  virtual void OnSerialize(NetWriter& writer, bool initial_state) = 0;
  // Reads what OnSerialize wrote. A NetReadError drops the sender.
  virtual void OnDeserialize(NetReader& reader, bool initial_state) = 0;

  std::uint64_t syncVarDirtyBits() const { return dirty_bits_; }
  void SetSyncVarDirtyBit(std::uint64_t bits) { dirty_bits_ |= bits; }
  void ClearAllDirtyBits() { dirty_bits_ = 0; }
  // Whether the changes are due: dirty, and syncInterval has passed since the last send.
  bool IsDirty(double now) const;

  // --- Life on the network ---
  virtual void OnStartServer() {}
  virtual void OnStartClient() {}
  virtual void OnStartLocalPlayer() {}
  virtual void OnStopClient() {}
  // The generated networking code is present: this type's calls and state are complete.
  virtual bool Weaved() const { return true; }

  // --- Calls ---
  virtual std::span<const NetCall> calls() const { return {}; }
  // The row of calls() with this id, or null.
  const NetCall* FindCall(std::uint16_t function_id) const;
  // Sends a command to the server. Not sent, with a warning, while the client is not connected and ready, or
  // when the call is owner only and this copy is not owned.
  void SendCommand(std::uint16_t function_id, const NetWriter& arguments);
  // Runs the client call on every ready client that has this object, this process's own client included.
  void SendClientCall(std::uint16_t function_id, const NetWriter& arguments);
  // The error logged when a call's body is reached where it may not run: "Command CmdSetWheelsPos called on
  // client." or "RPC RpcSetWheelsPos called on server.".
  static void LogMisplacedCall(NetCallKind kind, std::string_view name);

 protected:
  void WriteDirtyMask(NetWriter& writer) const { writer.WriteULong(dirty_bits_); }
  // Reads a change mask and remembers it, so that a server can pass the same changes on.
  std::uint64_t ReadDirtyMask(NetReader& reader);

 private:
  friend class NetManager;
  friend class NetIdentity;

  std::uint64_t dirty_bits_ = 0;
  std::uint64_t last_read_mask_ = 0;
  double last_sync_time_ = 0;        // s of the manager's clock
  int index_ = -1;                   // among the object's networked components
  NetIdentity* identity_ = nullptr;  // set when the object is spawned
};

}  // namespace platform
