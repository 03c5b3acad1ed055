/*
 * Gives each library message a writer and a reader and registers the pair with the codecs under
 * the message's full name. The two halves of a pair must handle the same fields in the same order
 * and width, since the bytes carry no field names or types to catch a mismatch. Messages that end
 * in bytes of their own kind put them last, where the reader takes whatever is left.
 */
#include "platform/net/net_messages.h"

namespace platform::net_messages {

namespace {

constexpr std::string_view kReady = "Talvyn.Net+ReadyMessage";
constexpr std::string_view kSpawn = "Talvyn.Net+SpawnMessage";
constexpr std::string_view kUnspawn = "Talvyn.Net+UnspawnMessage";
constexpr std::string_view kStateUpdate = "Talvyn.Net+StateUpdateMessage";
constexpr std::string_view kCommand = "Talvyn.Net+CommandMessage";
constexpr std::string_view kClientCall = "Talvyn.Net+ClientCallMessage";
constexpr std::string_view kPing = "Talvyn.Net+PingMessage";
constexpr std::string_view kPong = "Talvyn.Net+PongMessage";

// Copies the bytes, because ReadBytes returns a view into the reader's buffer and the message may
// outlive it. The reader is then at its end, so a number read afterwards would throw. With nothing
// left the result is empty.
std::vector<std::byte> ReadRest(NetReader& in) {
  const std::span<const std::byte> rest = in.ReadBytes(in.remaining());
  return {rest.begin(), rest.end()};
}

void WriteSpawn(NetWriter& out, const SpawnMessage& m) {
  out.WriteUInt(m.netId);
  out.WriteBool(m.isOwner);
  out.WriteBool(m.isLocalPlayer);
  out.WriteString(m.assetName);
  out.WriteVector3(m.position);
  out.WriteQuaternion(m.rotation);
  // Written without a count, so it has to stay last: ReadSpawn would take a field added after it
  // as part of `state`.
  out.WriteBytes(m.state);
}
SpawnMessage ReadSpawn(NetReader& in) {
  SpawnMessage m;
  m.netId = in.ReadUInt();
  m.isOwner = in.ReadBool();
  m.isLocalPlayer = in.ReadBool();
  m.assetName = in.ReadString();
  m.position = in.ReadVector3();
  m.rotation = in.ReadQuaternion();
  m.state = ReadRest(in);
  return m;
}

void WriteStateUpdate(NetWriter& out, const StateUpdateMessage& m) {
  out.WriteUInt(m.netId);
  out.WriteByte(m.componentIndex);
  out.WriteBytes(m.section);
}
StateUpdateMessage ReadStateUpdate(NetReader& in) {
  StateUpdateMessage m;
  m.netId = in.ReadUInt();
  m.componentIndex = in.ReadByte();
  m.section = ReadRest(in);
  return m;
}

// Commands and client calls share CallMessage's fields, so one template serves both. The fixed
// part is 4 + 1 + 2 = 7 bytes; a message of 10 bytes therefore carries 3 bytes of arguments.
template <class Call>
void WriteCall(NetWriter& out, const Call& m) {
  out.WriteUInt(m.netId);
  out.WriteByte(m.componentIndex);
  out.WriteUShort(m.functionId);
  out.WriteBytes(m.arguments);
}
template <class Call>
Call ReadCall(NetReader& in) {
  Call m;
  m.netId = in.ReadUInt();
  m.componentIndex = in.ReadByte();
  m.functionId = in.ReadUShort();
  m.arguments = ReadRest(in);
  return m;
}

}  // namespace

// Names come from the same constants that RegisterLibraryMessages uses. A new message needs an
// entry here, a larger array size and a Register call.
const std::array<NamedMessage, 8> kLibraryMessages = {{
    {kReady, MessageId(kReady)},
    {kSpawn, MessageId(kSpawn)},
    {kUnspawn, MessageId(kUnspawn)},
    {kStateUpdate, MessageId(kStateUpdate)},
    {kCommand, MessageId(kCommand)},
    {kClientCall, MessageId(kClientCall)},
    {kPing, MessageId(kPing)},
    {kPong, MessageId(kPong)},
}};

void RegisterLibraryMessages(NetCodecs& codecs) {
  codecs.Register<ReadyMessage>(
      kReady, [](NetWriter&, const ReadyMessage&) {}, [](NetReader&) { return ReadyMessage{}; });
  codecs.Register<SpawnMessage>(kSpawn, WriteSpawn, ReadSpawn);
  codecs.Register<UnspawnMessage>(
      kUnspawn, [](NetWriter& out, const UnspawnMessage& m) { out.WriteUInt(m.netId); },
      [](NetReader& in) { return UnspawnMessage{in.ReadUInt()}; });
  codecs.Register<StateUpdateMessage>(kStateUpdate, WriteStateUpdate, ReadStateUpdate);
  codecs.Register<CommandMessage>(kCommand, WriteCall<CommandMessage>, ReadCall<CommandMessage>);
  codecs.Register<ClientCallMessage>(kClientCall, WriteCall<ClientCallMessage>, ReadCall<ClientCallMessage>);
  codecs.Register<PingMessage>(
      kPing, [](NetWriter& out, const PingMessage& m) { out.WriteDouble(m.clientTime); },
      [](NetReader& in) { return PingMessage{in.ReadDouble()}; });
  codecs.Register<PongMessage>(
      kPong,
      [](NetWriter& out, const PongMessage& m) {
        out.WriteDouble(m.clientTime);
        out.WriteDouble(m.serverTime);
      },
      [](NetReader& in) {
        // Both fields are doubles, so reading them in the wrong order would raise no error and
        // would swap the two clocks.
        const double client_time = in.ReadDouble();
        return PongMessage{client_time, in.ReadDouble()};
      });
}

}  // namespace platform::net_messages
