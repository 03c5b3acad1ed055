/*
 * Carries state and calls across the network along two paths. Setters mark a bit, OnSerialize
 * writes the marked values and OnDeserialize reads them back in the same order. Add and Shout pack
 * their arguments and send a function id, which the table from calls() ties to a handler on the
 * receiving side; a shout is then relayed to clients and ends in `heard`.
 */
#pragma once
// A small networked component for the library's tests: two synced variables with change notes, a command that
// only the owner may send, one that anyone may, and a client call; every step of its life is noted in `trail`.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/net/message_id.h"
#include "platform/net/net_behaviour.h"
#include "platform/net/net_identity.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"

namespace platform::testing_net {

class Counter : public NetBehaviour {
 public:
  // One bit for each synced value. OnSerialize and OnDeserialize must test them in the same order,
  // because the stream holds nothing else to tell the values apart.
  static constexpr std::uint64_t kNumberBit = 0x1;
  static constexpr std::uint64_t kTextBit = 0x2;
  static constexpr std::uint16_t kCmdAdd = FunctionId("System.Void Counter::CmdAdd(System.Int32)");
  static constexpr std::uint16_t kCmdShout = FunctionId("System.Void Counter::CmdShout(System.String)");
  static constexpr std::uint16_t kRpcHear = FunctionId("System.Void Counter::RpcHear(System.String)");

  // Setting the value it already has marks nothing, so it causes no update.
  void SetNumber(int value) {
    if (value == number) return;
    number = value;
    SetSyncVarDirtyBit(kNumberBit);
  }
  void SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    SetSyncVarDirtyBit(kTextBit);
  }

  // The first state carries both values and no mask; later ones start with the mask. If only the
  // text changed, the mask is 0x2 and the string follows it directly.
  void OnSerialize(NetWriter& writer, bool initial_state) override {
    const std::uint64_t mask = initial_state ? ~0ull : syncVarDirtyBits();
    if (!initial_state) WriteDirtyMask(writer);
    if (mask & kNumberBit) writer.WriteInt(number);
    if (mask & kTextBit) writer.WriteString(text);
  }
  // Each value is read whenever its bit is set, even if it turns out equal, since skipping it
  // would leave the reader in the wrong place. Only a real change is noted, so a first state with
  // number 0 adds nothing to a fresh component's trail.
  void OnDeserialize(NetReader& reader, bool initial_state) override {
    const std::uint64_t mask = initial_state ? ~0ull : ReadDirtyMask(reader);
    if (mask & kNumberBit) {
      const int old = number;
      number = reader.ReadInt();
      if (old != number) trail.push_back("number " + std::to_string(number));
    }
    if (mask & kTextBit) {
      const std::string old = text;
      text = reader.ReadString();
      if (old != text) trail.push_back("text " + text);
    }
  }

  void OnStartServer() override { trail.push_back("start server"); }
  void OnStartClient() override { trail.push_back("start client"); }
  void OnStartLocalPlayer() override { trail.push_back("start local player"); }
  void OnStopClient() override { trail.push_back("stop client"); }
  void Start() override { trail.push_back("start"); }

  std::span<const NetCall> calls() const override;

  void Add(int amount) {
    NetWriter arguments;
    arguments.WriteInt(amount);
    SendCommand(kCmdAdd, arguments);
  }
  void Shout(const std::string& words) {
    NetWriter arguments;
    arguments.WriteString(words);
    SendCommand(kCmdShout, arguments);
  }

  int number = 0;
  std::string text;
  std::vector<std::string> trail;
  // One entry for each CmdAdd handled, in order, with -1 where the call came without a connection.
  std::vector<NetConnectionId> commandSenders;
  std::vector<std::string> heard;
};

inline std::span<const NetCall> Counter::calls() const {
  // Static because the returned span only points at the table, which must outlive the call. One
  // table serves all counters, so the handlers keep no state and get their component as `self`.
  static const NetCall table[] = {
      {kCmdAdd, NetCallKind::kCommand, true, "CmdAdd",
       [](NetBehaviour& self, NetReader& arguments, NetConnection* sender) {
         auto& counter = static_cast<Counter&>(self);
         // Going through SetNumber marks the sum for sending; writing the field directly would
         // change it here alone.
         counter.SetNumber(counter.number + arguments.ReadInt());
         counter.commandSenders.push_back(sender ? sender->id : -1);
       }},
      {kCmdShout, NetCallKind::kCommand, false, "CmdShout",
       [](NetBehaviour& self, NetReader& arguments, NetConnection*) {
         // The words are read out and packed afresh, because the client call takes a writer with
         // its own arguments.
         NetWriter words;
         words.WriteString(arguments.ReadString());
         self.SendClientCall(kRpcHear, words);
       }},
      {kRpcHear, NetCallKind::kClientCall, false, "RpcHear",
       [](NetBehaviour& self, NetReader& arguments, NetConnection*) {
         static_cast<Counter&>(self).heard.push_back(arguments.ReadString());
       }},
  };
  return table;
}

// "Test/Counter": the server writes it. "Test/OwnedCounter": its owner writes it.
constexpr const char* kServerCounter = "Test/Counter";
constexpr const char* kOwnedCounter = "Test/OwnedCounter";

inline void AddCounterTemplates(Resources& resources) {
  for (const char* path : {kServerCounter, kOwnedCounter}) {
    // The view makes this compare the text; two char pointers would compare addresses.
    const bool owned = std::string_view(path) == kOwnedCounter;
    // `owned` is captured by value, so the callback does not depend on a loop variable that is
    // gone by the time a template is built.
    resources.AddTemplate(path, [owned](Object& root) {
      root.AddComponent<NetIdentity>();
      root.AddComponent<Counter>().syncDirection =
          owned ? SyncDirection::kClientToServer : SyncDirection::kServerToClient;
    });
  }
}

}  // namespace platform::testing_net
